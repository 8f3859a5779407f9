#pragma once
// ModelBase: a reflected record — members registered by name and type tag — that can be
// set generically, copied member by member, written to and filled from JSON, and made
// anew from its class name through the ClassFactory.
//
// JSON: integers and non-empty strings are written, and arrays of records as arrays of
// objects; reading also fills integer and string lists and nested records. Missing or
// null keys give the defaults (integer −1, string "", lists and arrays unchanged).
// Text that is not a JSON object is refused with a log line and changes nothing.

#include <string>

#include <rapidjson/document.h>

#include "Model/ModelValue.h"
#include "Model/ReflectBase.h"
#include "engine/base/Ref.h"

class ModelBase : public frond::Ref, public ReflectBase {
public:
    ModelBase() = default;
    ~ModelBase() override = default;

    virtual std::string getClassName() const { return "ModelBase"; }
    // Runs after copyWithOther; records with derived fields refresh them here.
    virtual void serializeEnd() {}
    // Registers the class's members; each constructor calls its own.
    virtual void setPropertys() {}

    static ModelBase* createInstance(const std::string& className);

    DataType getPropertyType(const std::string& name) const;
    void setPropertyValue(const std::string& name, int value);
    // Float: strtod; string: trimmed of spaces; integer: atoi. Other types: nothing.
    void setPropertyValue(const std::string& name, const std::string& text);
    // Array member: appends the records of a ModelArray; nested record: copies a record.
    void setPropertyValue(const std::string& name, frond::Ref* object);

    void copyWithOther(ModelBase* other);
    // Writes this record as one compact JSON object into `out`; returns a copy of it.
    std::string serialize(std::string& out);
    // Fills the members from JSON text; 0 when done, −1 (nothing changed, one log line)
    // for text that is not a JSON object.
    int deSerialize(const std::string& jsonText);
    // Fills the members from a parsed JSON object.
    void deSerializeValue(const rapidjson::Value& object);
    // A new record of this class: a copy of this one, overridden by the map's non-zero,
    // non-empty values under "<class>.<member>".
    ModelBase* getObjectWithMapInfo(const ModelValueMap& map);

    // Records nested deeper than this are not read from JSON (a guard against hostile
    // input that nests arrays of records without end).
    static constexpr int kMaxNestingDepth = 32;

private:
    void writeObject(rapidjson::Value& object, rapidjson::Document::AllocatorType& allocator) const;
    void readObject(const rapidjson::Value& object, int depth);
};
