/*
 * Gives screens one way to the player's profile while keeping no copy of any value, so a read
 * reflects what the stores hold at that moment. Name and avatar pass through GuestProfile, which
 * applies their limits in both directions, and gold comes from UserDao. The other values are plain
 * integers in the settings store, and their setters share one helper that writes and then flushes.
 */
#include "Data/ProfileDao.h"

#include "Data/GuestProfile.h"
#include "Data/UserDao.h"
#include "engine/storage/UserDefault.h"

using namespace frond;

namespace {
void storeInt(const char* key, int value) {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey(key, value);
    store->flush();
}

}  // namespace

ProfileDao* ProfileDao::getInstance() {
    static ProfileDao* instance = new ProfileDao();
    return instance;
}

// The guest profile's values are held to the limits of their writer (GuestProfile).
std::string ProfileDao::getName() { return GuestProfile::readName(); }
std::string ProfileDao::setName(const std::string& typed) { return GuestProfile::storeName(typed); }
std::string ProfileDao::getHead() { return GuestProfile::readHead(); }
// The result of storeHead is dropped, so a caller learns of a refused avatar only from the log or
// by reading it back.
void ProfileDao::setHead(const std::string& head) { GuestProfile::storeHead(head); }
int ProfileDao::getNationId() { return GuestProfile::readNationId(); }
void ProfileDao::setNationId(int id) { storeInt(kNationIdKey, id); }
bool ProfileDao::hasGuest() { return UserDefault::getInstance()->getIntegerForKey(kCreateGuestKey) != 0; }
void ProfileDao::setGuestCreated() { storeInt(kCreateGuestKey, 1); }

int ProfileDao::getGold() { return UserDao::getInstance()->getUserGold(); }
int ProfileDao::getWinNum() { return UserDefault::getInstance()->getIntegerForKey(UserDao::kWinNumKey); }
int ProfileDao::getLoseNum() { return UserDefault::getInstance()->getIntegerForKey(kLoseNumKey); }

int ProfileDao::getShownGame() { return UserDefault::getInstance()->getIntegerForKey(kModeKey); }
void ProfileDao::setShownGame(int game) { storeInt(kModeKey, game); }
