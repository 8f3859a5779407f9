/*
 * Keeps armature definitions in two tables: one by file, which counts registrations, and one by
 * armature name, which answers lookups. The first registration reads and parses the file, and
 * later ones only raise its count. The removal that brings the count to zero drops the definitions
 * still owned by that file. Lookups hand out shared pointers, so dropping an entry does not free
 * data that a caller still holds.
 */
#include "engine/nodes/ArmatureDataManager.h"

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace frond {

ArmatureDataManager* ArmatureDataManager::getInstance() {
    static ArmatureDataManager* instance = new ArmatureDataManager();
    return instance;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& configFile) {
    if (auto it = files_.find(configFile); it != files_.end()) {
        ++it->second.registrations;
        return true;
    }
    FileUtils* files = FileUtils::getInstance();
    if (files->fullPathForFilename(configFile).empty()) {
        log::error("armature: %s: file not found", configFile.c_str());
        return false;
    }
    std::optional<std::vector<ArmatureData>> armatures =
        parseArmatureFile(files->getStringFromFile(configFile), configFile);
    // files_ has not been touched yet, so a broken file leaves no entry behind and a later call
    // reads it again.
    if (!armatures) return false;
    addArmatureData(configFile, std::move(*armatures));
    return true;
}

void ArmatureDataManager::addArmatureData(const std::string& configFile, std::vector<ArmatureData> armatures) {
    FileEntry& entry = files_[configFile];
    // A new entry starts at 0 and becomes 1 here. Adding under a known file name raises the count
    // and replaces armatures of the same name.
    ++entry.registrations;
    for (ArmatureData& armature : armatures) {
        // Copied first, because the armature is moved from below while its name is still needed as
        // the key.
        const std::string name = armature.name;
        entry.armatureNames.push_back(name);
        armatures_[name] = ArmatureEntry{configFile, std::make_shared<const ArmatureData>(std::move(armature))};
    }
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& configFile) {
    auto it = files_.find(configFile);
    if (it == files_.end()) return;
    // Two registrations need two removals: the first takes the count from 2 to 1 and stops here.
    if (--it->second.registrations > 0) return;
    for (const std::string& name : it->second.armatureNames) {
        auto armature = armatures_.find(name);
        // A later file may have redefined the name; that definition stays.
        if (armature != armatures_.end() && armature->second.file == configFile) armatures_.erase(armature);
    }
    files_.erase(it);
}

bool ArmatureDataManager::isArmatureFileRegistered(const std::string& configFile) const {
    return files_.count(configFile) != 0;
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(const std::string& name) const {
    auto it = armatures_.find(name);
    return it != armatures_.end() ? it->second.data : nullptr;
}

void ArmatureDataManager::removeAll() {
    files_.clear();
    armatures_.clear();
}

}  // namespace frond
