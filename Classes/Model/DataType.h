#pragma once
// DataType: the type tag of a reflected member (stored values are part of the JSON
// mapping, so they never change).

enum DataType {
    DATA_TYPE_BOOL = 0,         // bool
    DATA_TYPE_INT = 1,          // IntEnc; JSON integer
    DATA_TYPE_FLOAT = 2,        // float
    DATA_TYPE_STRING = 3,       // std::string; JSON string when not empty
    DATA_TYPE_INT_LIST = 4,     // std::vector<int>; read from JSON only
    DATA_TYPE_STRING_LIST = 5,  // std::vector<std::string>; read from JSON only
    DATA_TYPE_ARRAY = 6,        // ModelArray of records; JSON array of objects
    DATA_TYPE_OBJECT = 7,       // a nested ModelBase; read from JSON only
    DATA_TYPE_NONE = 10,        // not a registered member
};
