// ClassFactory: the class registry.

#include "Model/ClassFactory.h"

#include "Model/ModelBase.h"

ClassFactory* ClassFactory::getInstance() {
    // A function-local static: ready for the registrations of static initialisers in any
    // order, and destroyed at exit.
    static ClassFactory instance;
    return &instance;
}

void ClassFactory::registClass(const std::string& name, Creator creator) {
    if (creator) creators_.emplace(name, creator);
}

ModelBase* ClassFactory::getClassByName(const std::string& name) const {
    const auto it = creators_.find(name);
    if (it == creators_.end()) return nullptr;
    ModelBase* record = it->second(name);
    if (record) record->autorelease();
    return record;
}
