// DataBase: member registration.

#include "Model/DataBase.h"

#include "Model/ClassFactory.h"

namespace {

DynamicClass registerDataBase("DataBase", &DataBase::createInstance);

}  // namespace

// The qualified call runs this class's registration; a subclass's override cannot be reached while
// its base is being built.
DataBase::DataBase() { DataBase::setPropertys(); }

// The name is ignored, and the record is returned without autorelease because getClassByName()
// does that.
ModelBase* DataBase::createInstance(const std::string& className) { return new DataBase(); }

void DataBase::setPropertys() {
    setProperty("id", DATA_TYPE_INT, &id);
    setProperty("version", DATA_TYPE_INT, &version);
}
