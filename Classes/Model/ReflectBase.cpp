// ReflectBase: the property map.

#include "Model/ReflectBase.h"

Condition* ReflectBase::getCondition(const std::string& name) const {
    const auto it = propertyMap_.find(name);
    return it == propertyMap_.end() ? nullptr : it->second.get();
}

void ReflectBase::setProperty(const std::string& name, DataType type, void* pointer, const std::string& generic) {
    Condition* cell = Condition::create(type, pointer, name);
    if (!generic.empty()) cell->setGeneric(generic);
    propertyMap_[name] = cell;  // releases an earlier cell of that name
}
