#pragma once
// ArmatureDataManager: the armature definitions loaded from armature files,
// by armature name.
//
// A file is registered by name (its path for the file reader); each
// registration counts, and the file's armatures stay until it has been
// unregistered as often. A file that is missing or broken logs one line naming
// it and registers nothing.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/nodes/ArmatureData.h"

namespace frond {

class ArmatureDataManager {
public:
    static ArmatureDataManager* getInstance();

    // True when the file is (now) registered.
    bool addArmatureFileInfo(const std::string& configFile);
    void removeArmatureFileInfo(const std::string& configFile);
    bool isArmatureFileRegistered(const std::string& configFile) const;

    // Registers definitions made in code (tests, tools) under a file name.
    void addArmatureData(const std::string& configFile, std::vector<ArmatureData> armatures);
    // The definition of the armature `name`, or null. Shared: armatures made from it
    // keep it alive after the file is unregistered.
    std::shared_ptr<const ArmatureData> getArmatureData(const std::string& name) const;

    // Forgets every file (tests).
    void removeAll();

private:
    ArmatureDataManager() = default;
    struct FileEntry {
        int registrations = 0;
        std::vector<std::string> armatureNames;
    };
    struct ArmatureEntry {
        std::string file;  // the file that defined it last
        std::shared_ptr<const ArmatureData> data;
    };
    std::unordered_map<std::string, FileEntry> files_;
    std::unordered_map<std::string, ArmatureEntry> armatures_;
};

}  // namespace frond
