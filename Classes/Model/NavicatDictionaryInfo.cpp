// NavicatDictionaryInfo: member registration.

#include "Model/NavicatDictionaryInfo.h"

#include "Model/ClassFactory.h"

namespace {

// Registers the creator under the class name during static initialisation, for creation through
// the ClassFactory. The constructor maps four members by address, which lets ModelBase read, write
// and copy them without code here.
DynamicClass registerNavicatDictionaryInfo("NavicatDictionaryInfo", &NavicatDictionaryInfo::createInstance);

}  // namespace

NavicatDictionaryInfo::NavicatDictionaryInfo() { NavicatDictionaryInfo::setPropertys(); }

ModelBase* NavicatDictionaryInfo::createInstance(const std::string& className) { return new NavicatDictionaryInfo(); }

void NavicatDictionaryInfo::setPropertys() {
    setProperty("id", DATA_TYPE_INT, &id);
    setProperty("des", DATA_TYPE_STRING, &des);
    setProperty("value", DATA_TYPE_STRING, &value);
    setProperty("key", DATA_TYPE_STRING, &key);
}
