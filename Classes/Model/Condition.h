#pragma once
// Condition: a typed value cell — either a view on a record's member (reflection) or a
// value of its own (literals and results) — with two-operand arithmetic, comparison and
// logic operators.
//
// Numbers are integer cells (DATA_TYPE_INT) or float cells (DATA_TYPE_FLOAT). Every
// operator result is a new autoreleased cell; an unknown operator, or arithmetic on
// cells that are not numbers, gives the left cell itself. Integer "/" by zero gives 0
// with a log line; float "/" by zero follows IEEE arithmetic.

#include <string>
#include <variant>
#include <vector>

#include "Model/DataType.h"
#include "Model/IntEnc.h"
#include "engine/base/Ref.h"

class ModelArray;
class ModelBase;

class Condition : public frond::Ref {
public:
    // A cell on external member storage of the given type (see DataType for the type
    // each tag points at).
    static Condition* create(DataType type, void* pointer, const std::string& name);
    // Cells owning a copy of a value; the cell's type follows the value's kind.
    static Condition* createByValue(DataType type, float value);
    static Condition* createByValue(DataType type, const IntEnc& value);
    static Condition* createByValue(DataType type, bool value);
    // A literal: "\"text\"" → string; text with "." → float; "" → bool false;
    // anything else → integer (atoi).
    static Condition* create(const std::string& text);

    ~Condition() override = default;

    virtual const std::string& getName() const { return name; }
    virtual void setName(const std::string& value) { name = value; }
    virtual const std::string& getGeneric() const { return generic; }
    virtual void setGeneric(const std::string& value) { generic = value; }
    virtual DataType getType() const { return type; }

    // "^", "*", "/", "+", "-", "=", "==", "!=", ">", "<", ">=", "!<", "<=", "!>", "&&", "||".
    Condition* compute(const std::string& op, Condition* other);

    // The value read as T: float, int, bool or std::string. Numbers convert among
    // themselves; other mismatches give 0, false or "".
    template <class T>
    T getValue();

    // Typed access to the storage; null when the cell is of another type.
    bool* boolValue();
    IntEnc* intValue();
    float* floatValue();
    std::string* stringValue();
    std::vector<int>* intListValue();
    std::vector<std::string>* stringListValue();
    ModelArray* arrayValue();
    ModelBase* objectValue();

    bool isNumber() const { return type == DATA_TYPE_INT || type == DATA_TYPE_FLOAT; }

private:
    Condition() = default;
    static Condition* make(DataType type);
    // A cell of `type` that holds `held` itself.
    template <class T>
    static Condition* makeHolding(DataType type, T held);

    // Compares by the left cell's type; false in `comparable` when the two cannot be.
    int compareWith(Condition* other, bool& comparable);
    bool equals(Condition* other, bool& comparable);
    bool asBool();
    double asDouble();

    std::string name;
    std::string generic;  // element class name of an array member
    DataType type = DATA_TYPE_NONE;
    void* value = nullptr;  // the member storage, or ownedValue
    bool ownsValue = false;
    std::variant<std::monostate, bool, IntEnc, float, std::string> ownedValue;
    float floatScratch = 0.0f;  // the converted value getValue<float>() reads
};
