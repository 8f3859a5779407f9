#pragma once
// Conversions of stored settings (engine internal, used by UserDefault): a value as the
// store holds it, read through a getter of another type.
//
//   integer  <- whole numbers that fit an int; fractions cut towards zero; number text
//               such as "12" or " -3 " (other text, or out of range: none)
//   bool     <- any number (non-zero is true); text "true"/"false" (any case) or a number
//   double   <- any number; number text
//   string   <- text as stored; numbers as their shortest exact text; booleans as
//               "true"/"false"
// None means "give the caller's default".

#include <optional>
#include <string>

namespace frond::settings {

enum class Storage { Null, Integer, Real, Text, Blob };

// One stored value as the database returned it.
struct StoredValue {
    Storage storage = Storage::Null;
    long long integer = 0;
    double real = 0;
    std::string text;
    std::string type;  // the setter that wrote it: "integer", "boolean", "float", "double", "text"
};

std::optional<int> toInteger(const StoredValue& v);
std::optional<double> toDouble(const StoredValue& v);
std::optional<bool> toBool(const StoredValue& v);
std::optional<std::string> toText(const StoredValue& v);

}  // namespace frond::settings
