// NavicatDictionary: member registration.

#include "Model/NavicatDictionary.h"

#include "Model/ClassFactory.h"

namespace {

// Registers the class's creator under its name during static initialisation, so the ClassFactory
// can make records by name; each constructor then registers its members for JSON and copying.
DynamicClass registerNavicatDictionary("NavicatDictionary", &NavicatDictionary::createInstance);

}  // namespace

NavicatDictionary::NavicatDictionary() { NavicatDictionary::setPropertys(); }

ModelBase* NavicatDictionary::createInstance(const std::string& className) { return new NavicatDictionary(); }

void NavicatDictionary::setPropertys() {
    setProperty("id", DATA_TYPE_INT, &id);
    setProperty("value", DATA_TYPE_STRING, &value);
    setProperty("key", DATA_TYPE_STRING, &key);
}
