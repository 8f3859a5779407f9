// SynchronousData: member registration.

#include "Model/SynchronousData.h"

#include "Model/ClassFactory.h"

namespace {

// Registers the class's creator by name during static initialisation, and maps each record's
// members to their JSON keys in its constructor.
DynamicClass registerSynchronousData("SynchronousData", &SynchronousData::createInstance);

}  // namespace

SynchronousData::SynchronousData() { SynchronousData::setPropertys(); }

ModelBase* SynchronousData::createInstance(const std::string& className) { return new SynchronousData(); }

// These names serve both as JSON keys and as the member part of getObjectWithMapInfo keys, so
// renaming one changes both.
void SynchronousData::setPropertys() {
    setProperty("id", DATA_TYPE_INT, &id);
    setProperty("sqlStr", DATA_TYPE_STRING, &sqlStr);
    setProperty("name", DATA_TYPE_STRING, &name);
    setProperty("is_info", DATA_TYPE_INT, &is_info);
    setProperty("type", DATA_TYPE_INT, &type);
    setProperty("statementType", DATA_TYPE_INT, &statementType);
    setProperty("sqlId", DATA_TYPE_INT, &sqlId);
}

// Values go through the virtual setters, so a subclass that overrides one also takes part here.
void SynchronousData::initData(int idValue, const std::string& sqlStrValue, const std::string& nameValue,
                               int isInfoValue, int typeValue, int statementTypeValue, int sqlIdValue) {
    setId(idValue);
    setSqlStr(sqlStrValue);
    setName(nameValue);
    setIsInfo(isInfoValue);
    setType(typeValue);
    setStatementType(statementTypeValue);
    setSqlId(sqlIdValue);
}
