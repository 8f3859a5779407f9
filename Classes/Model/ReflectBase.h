#pragma once
// ReflectBase: the property map of a reflected record — member name → Condition on the
// member's storage. A record registers each member once, in its constructor.

#include <string>
#include <unordered_map>

#include "Model/Condition.h"
#include "engine/base/RefPtr.h"

class ReflectBase {
public:
    using PropertyMap = std::unordered_map<std::string, frond::RefPtr<Condition>>;

    virtual ~ReflectBase() = default;

    const PropertyMap& getReflectMap() const { return propertyMap_; }
    // The member's cell, or null.
    Condition* getCondition(const std::string& name) const;
    // Registers (or replaces) a member: a cell of `type` on `pointer`, with the element
    // class name `generic` for array members.
    void setProperty(const std::string& name, DataType type, void* pointer, const std::string& generic = "");

private:
    PropertyMap propertyMap_;
};
