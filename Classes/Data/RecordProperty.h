#pragma once
// RECORD_PROPERTY: a field of a data record with its virtual getter and setter
// (getName/setName). Numbers start at 0 and texts empty.

#define RECORD_PROPERTY(Type, field, Name)        \
protected:                                        \
    Type field{};                                 \
                                                  \
public:                                           \
    virtual Type get##Name() const { return field; } \
    virtual void set##Name(Type value) { field = value; }
