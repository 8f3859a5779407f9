// Condition: value cells and their operators.

#include "Model/Condition.h"

#include <cmath>
#include <cstdlib>

#include "Model/ModelArray.h"
#include "Model/ModelBase.h"
#include "engine/base/Log.h"

using namespace frond;

// ---- Creation -------------------------------------------------------------------------

Condition* Condition::make(DataType cellType) {
    auto* cell = new Condition();
    cell->type = cellType;
    // The pool takes over the creating reference, so a caller that keeps the cell longer must
    // retain it.
    cell->autorelease();
    return cell;
}

Condition* Condition::create(DataType cellType, void* pointer, const std::string& cellName) {
    Condition* cell = make(cellType);
    // The pointer is kept as it is, with no copy and no reference taken: the storage must outlive
    // the cell and be of the type the tag names, because the accessors cast by the tag alone.
    cell->value = pointer;
    cell->name = cellName;
    return cell;
}

template <class T>
Condition* Condition::makeHolding(DataType cellType, T held) {
    Condition* cell = make(cellType);
    cell->ownedValue = std::move(held);
    // The value must be stored first: std::get throws while the variant holds another alternative.
    // The pointer then leads into this cell's own variant, so typed access works alike for views
    // and owned values.
    cell->value = &std::get<T>(cell->ownedValue);
    cell->ownsValue = true;
    return cell;
}

// In these three overloads the tag argument is ignored and the C++ type of the value sets the
// cell's type.
Condition* Condition::createByValue(DataType, float number) { return makeHolding(DATA_TYPE_FLOAT, number); }

// A plain int would convert equally well to float and bool and make the call ambiguous, hence the
// IntEnc wrapper.
Condition* Condition::createByValue(DataType, const IntEnc& number) { return makeHolding(DATA_TYPE_INT, number); }

Condition* Condition::createByValue(DataType, bool flag) { return makeHolding(DATA_TYPE_BOOL, flag); }

Condition* Condition::create(const std::string& text) {
    // Tested before the dot, so a quoted "1.5" stays text. Without a closing quote the whole text
    // is dropped and the cell holds an empty string.
    if (!text.empty() && text.front() == '"') {
        // A quoted text; a lone quote is the empty text.
        const bool closed = text.size() >= 2 && text.back() == '"';
        return makeHolding(DATA_TYPE_STRING, closed ? text.substr(1, text.size() - 2) : std::string());
    }
    // The dot alone decides: "2.50" becomes 2.5, while "1e3" goes on to atoi and becomes integer
    // 1.
    if (text.find('.') != std::string::npos) {
        return createByValue(DATA_TYPE_FLOAT, static_cast<float>(std::strtod(text.c_str(), nullptr)));
    }
    if (text.empty()) return createByValue(DATA_TYPE_BOOL, false);
    // atoi stops at the first character that is not a digit, so "12abc" gives 12 and a word such
    // as "true" gives integer 0.
    return createByValue(DATA_TYPE_INT, IntEnc(std::atoi(text.c_str())));
}

// ---- Typed access ---------------------------------------------------------------------

bool* Condition::boolValue() { return type == DATA_TYPE_BOOL ? static_cast<bool*>(value) : nullptr; }
// The tag is the only guard on the cast. A cell with the right tag but a null pointer also gives
// null, which callers cannot tell from a wrong type.
IntEnc* Condition::intValue() { return type == DATA_TYPE_INT ? static_cast<IntEnc*>(value) : nullptr; }
float* Condition::floatValue() { return type == DATA_TYPE_FLOAT ? static_cast<float*>(value) : nullptr; }
std::string* Condition::stringValue() { return type == DATA_TYPE_STRING ? static_cast<std::string*>(value) : nullptr; }
std::vector<int>* Condition::intListValue() {
    return type == DATA_TYPE_INT_LIST ? static_cast<std::vector<int>*>(value) : nullptr;
}
std::vector<std::string>* Condition::stringListValue() {
    return type == DATA_TYPE_STRING_LIST ? static_cast<std::vector<std::string>*>(value) : nullptr;
}
ModelArray* Condition::arrayValue() { return type == DATA_TYPE_ARRAY ? static_cast<ModelArray*>(value) : nullptr; }
ModelBase* Condition::objectValue() { return type == DATA_TYPE_OBJECT ? static_cast<ModelBase*>(value) : nullptr; }

// A double holds any int or float exactly, so mixed numbers meet here without loss; text, lists
// and records read as 0.
double Condition::asDouble() {
    if (const IntEnc* i = intValue()) return i->getValue();
    if (const float* f = floatValue()) return *f;
    if (const bool* b = boolValue()) return *b ? 1 : 0;
    return 0;
}

bool Condition::asBool() {
    if (const bool* b = boolValue()) return *b;
    if (const IntEnc* i = intValue()) return i->getValue() != 0;
    if (const float* f = floatValue()) return *f != 0;
    if (const std::string* s = stringValue()) return !s->empty();
    // Lists, arrays and records count as true when their storage exists, even if they are empty. A
    // typed cell with null storage also ends here and is false.
    return value != nullptr;
}

template <>
float Condition::getValue<float>() {
    floatScratch = static_cast<float>(asDouble());
    return floatScratch;
}

template <>
int Condition::getValue<int>() {
    if (const IntEnc* i = intValue()) return i->getValue();
    const double number = asDouble();
    // Casting a double outside the int range is undefined, hence the clamp: 3e9 gives 2147483647,
    // and -2.7 is cut to -2. NaN and infinity must be caught first, since fmin and fmax would turn
    // them into a limit.
    if (!std::isfinite(number)) return 0;
    return static_cast<int>(std::fmax(std::fmin(number, 2147483647.0), -2147483648.0));
}

template <>
bool Condition::getValue<bool>() {
    return asBool();
}

template <>
std::string Condition::getValue<std::string>() {
    if (const std::string* s = stringValue()) return *s;
    return "";
}

// ---- Operators ------------------------------------------------------------------------

bool Condition::equals(Condition* other, bool& comparable) {
    comparable = true;
    // A bool on either side turns the test into one of truth, so integer 5 equals true, and such a
    // pair is always comparable.
    if (type == DATA_TYPE_BOOL || other->type == DATA_TYPE_BOOL) return asBool() == other->asBool();
    switch (type) {
        case DATA_TYPE_INT:
            if (IntEnc* right = other->intValue()) return intValue()->getValue() == right->getValue();
            if (other->isNumber()) return asDouble() == other->asDouble();
            break;
        case DATA_TYPE_FLOAT:
            // The right side is narrowed to the float the left cell holds, so integer 16777217 is
            // compared as 16777216.
            if (other->isNumber()) return *floatValue() == static_cast<float>(other->asDouble());
            break;
        case DATA_TYPE_STRING:
            if (std::string* right = other->stringValue()) return *stringValue() == *right;
            break;
        case DATA_TYPE_OBJECT:
            // Records are equal only when both cells point at the same object; their members are
            // not compared.
            if (other->type == DATA_TYPE_OBJECT) return value == other->value;
            break;
        default:
            break;
    }
    comparable = false;
    return false;
}

int Condition::compareWith(Condition* other, bool& comparable) {
    comparable = true;
    auto order = [](auto a, auto b) { return a < b ? -1 : (b < a ? 1 : 0); };
    switch (type) {
        case DATA_TYPE_BOOL:
            // Only a bool on the left orders by truth: true against integer 5 gives 0. With the
            // number on the left and the bool on the right, the pair is not comparable.
            return order(asBool(), other->asBool());
        case DATA_TYPE_INT:
            if (IntEnc* right = other->intValue()) return order(intValue()->getValue(), right->getValue());
            if (other->isNumber()) return order(asDouble(), other->asDouble());
            break;
        case DATA_TYPE_FLOAT:
            if (other->isNumber()) return order(*floatValue(), static_cast<float>(other->asDouble()));
            break;
        case DATA_TYPE_STRING:
            if (std::string* right = other->stringValue()) {
                // Text is ordered character by character, so "10" comes before "9"; the result is
                // reduced to its sign.
                const int c = stringValue()->compare(*right);
                return c < 0 ? -1 : (c > 0 ? 1 : 0);
            }
            break;
        default:
            break;
    }
    comparable = false;
    return 0;
}

Condition* Condition::compute(const std::string& op, Condition* other) {
    // Without a right operand the caller gets this very cell back, not a copy, so writing through
    // the result changes the operand.
    if (!other) return this;
    const bool numbers = isNumber() && other->isNumber();
    const bool bothInts = type == DATA_TYPE_INT && other->type == DATA_TYPE_INT;

    if (op == "^" || op == "*" || op == "/" || op == "+" || op == "-") {
        if (!numbers) return this;
        if (op == "^") {
            // A power is a float cell even for two integers: 2 ^ 3 gives 8.0, and a later "/" on
            // it is float division.
            const double result = bothInts ? std::pow(static_cast<double>(intValue()->getValue()),
                                                      static_cast<double>(other->intValue()->getValue()))
                                           : std::pow(static_cast<float>(asDouble()), static_cast<float>(other->asDouble()));
            return createByValue(DATA_TYPE_FLOAT, static_cast<float>(result));
        }
        // One float operand makes the whole operation float: 7 / 2.0 gives 3.5, where 7 / 2 below
        // gives 3.
        if (!bothInts) {
            const float left = static_cast<float>(asDouble());
            const float right = static_cast<float>(other->asDouble());
            float result = 0;
            if (op == "*") result = left * right;
            if (op == "/") result = left / right;
            if (op == "+") result = left + right;
            if (op == "-") result = left - right;
            return createByValue(DATA_TYPE_FLOAT, result);
        }
        // Integer arithmetic in 64 bits, wrapped back like the cell's int.
        const long long left = intValue()->getValue();
        // In 64 bits no operation on two ints can overflow, not even -2147483648 / -1. Only the
        // final cast wraps: 2147483647 + 1 becomes -2147483648.
        const long long right = other->intValue()->getValue();
        long long result = 0;
        if (op == "*") result = left * right;
        if (op == "+") result = left + right;
        if (op == "-") result = left - right;
        if (op == "/") {
            if (right == 0) {
                log::error("Condition: integer division of %lld by zero; the result is 0", left);
            } else {
                // Division cuts toward zero, so -7 / 2 gives -3.
                result = left / right;
            }
        }
        return createByValue(DATA_TYPE_INT, IntEnc(static_cast<int>(static_cast<unsigned long long>(result))));
    }

    if (op == "=" || op == "==" || op == "!=") {
        bool comparable = false;
        const bool same = equals(other, comparable);
        // Cells that cannot be compared give false for "!=" as well: the text "a" against integer
        // 5 is neither equal nor unequal.
        return createByValue(DATA_TYPE_BOOL, comparable && (op == "!=" ? !same : same));
    }
    if (op == ">" || op == "<" || op == ">=" || op == "!<" || op == "<=" || op == "!>") {
        bool comparable = false;
        const int order = compareWith(other, comparable);
        bool result = false;
        // For a pair without an order each of these operators gives false, so "!<" is not simply
        // the opposite of "<" there.
        if (comparable) {
            if (op == ">") result = order > 0;
            if (op == "<") result = order < 0;
            if (op == ">=" || op == "!<") result = order >= 0;
            if (op == "<=" || op == "!>") result = order <= 0;
        }
        return createByValue(DATA_TYPE_BOOL, result);
    }
    // The result is a bool cell, not one of the operands. Text counts as true unless it is empty,
    // so even the text "0" is true.
    if (op == "&&") return createByValue(DATA_TYPE_BOOL, asBool() && other->asBool());
    if (op == "||") return createByValue(DATA_TYPE_BOOL, asBool() || other->asBool());
    // An unknown operator ends here without a log line.
    return this;
}
