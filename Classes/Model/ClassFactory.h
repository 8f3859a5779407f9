#pragma once
// ClassFactory: the registry of reflected record classes — class name → creation
// function. Classes register while the program loads, through one static DynamicClass
// each; the first registration of a name is kept.

#include <map>
#include <string>

class ModelBase;

class ClassFactory {
public:
    // Returns a new (not autoreleased) record of the named class.
    using Creator = ModelBase* (*)(const std::string& className);

    static ClassFactory* getInstance();

    // Adds the pair; a name already registered keeps its first creator.
    void registClass(const std::string& name, Creator creator);
    // A new autoreleased record of the class, or null for a name not registered.
    ModelBase* getClassByName(const std::string& name) const;

private:
    ClassFactory() = default;
    std::map<std::string, Creator> creators_;
};

// Registers a class when constructed; declare one static instance per class.
class DynamicClass {
public:
    DynamicClass(const std::string& name, ClassFactory::Creator creator) {
        ClassFactory::getInstance()->registClass(name, creator);
    }
};
