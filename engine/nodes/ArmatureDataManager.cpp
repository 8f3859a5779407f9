#include "engine/nodes/ArmatureDataManager.h"

namespace frond {

ArmatureDataManager* ArmatureDataManager::getInstance() {
    static ArmatureDataManager* instance = new ArmatureDataManager();
    return instance;
}
bool ArmatureDataManager::addArmatureFileInfo(const std::string&) { return false; }
void ArmatureDataManager::removeArmatureFileInfo(const std::string&) {}
bool ArmatureDataManager::isArmatureFileRegistered(const std::string& f) const { return files_.count(f) != 0; }
void ArmatureDataManager::addArmatureData(const std::string&, std::vector<ArmatureData>) {}
std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(const std::string&) const { return nullptr; }
void ArmatureDataManager::removeAll() { files_.clear(); armatures_.clear(); }

}  // namespace frond
