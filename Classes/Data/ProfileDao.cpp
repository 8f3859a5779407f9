#include "Data/ProfileDao.h"

#include "Data/UserDao.h"
#include "engine/storage/UserDefault.h"

using namespace frond;

namespace {
void storeInt(const char* key, int value) {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey(key, value);
    store->flush();
}

void storeText(const char* key, const std::string& value) {
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey(key, value);
    store->flush();
}
}  // namespace

ProfileDao* ProfileDao::getInstance() {
    static ProfileDao* instance = new ProfileDao();
    return instance;
}

std::string ProfileDao::getName() { return UserDefault::getInstance()->getStringForKey(kNameKey); }
void ProfileDao::setName(const std::string& name) { storeText(kNameKey, name); }
std::string ProfileDao::getHead() { return UserDefault::getInstance()->getStringForKey(kHeadKey); }
void ProfileDao::setHead(const std::string& head) { storeText(kHeadKey, head); }
int ProfileDao::getNationId() { return UserDefault::getInstance()->getIntegerForKey(kNationIdKey); }
void ProfileDao::setNationId(int id) { storeInt(kNationIdKey, id); }
bool ProfileDao::hasGuest() { return UserDefault::getInstance()->getIntegerForKey(kCreateGuestKey) != 0; }
void ProfileDao::setGuestCreated() { storeInt(kCreateGuestKey, 1); }

int ProfileDao::getGold() { return UserDao::getInstance()->getUserGold(); }
int ProfileDao::getWinNum() { return UserDefault::getInstance()->getIntegerForKey(UserDao::kWinNumKey); }
int ProfileDao::getLoseNum() { return UserDefault::getInstance()->getIntegerForKey(kLoseNumKey); }

int ProfileDao::addLoss() {
    const int losses = getLoseNum() + 1;
    storeInt(kLoseNumKey, losses);
    return losses;
}

int ProfileDao::getShownGame() { return UserDefault::getInstance()->getIntegerForKey(kModeKey); }
void ProfileDao::setShownGame(int game) { storeInt(kModeKey, game); }
