// GuestProfile: the guest profile's stored keys and their limits.

#include "Data/GuestProfile.h"

#include <cstdio>
#include <map>

#include "Util/NameText.h"
#include "engine/base/Log.h"
#include "engine/storage/UserDefault.h"

using namespace frond;

namespace GuestProfile {

namespace {

// One line per key and stored value: screens read the profile again and again.
void logHeldBack(const char* key, const std::string& stored, const std::string& shown) {
    // Kept for the whole run. Only the latest value per key is remembered, so a value that returns
    // after a different one is logged again.
    static std::map<std::string, std::size_t> logged;  // key -> hash of the value last logged
    const std::size_t fingerprint = std::hash<std::string>{}(stored);
    // emplace leaves an existing entry alone and returns it, so `it` still holds the earlier hash
    // for the comparison below.
    auto [it, fresh] = logged.emplace(key, fingerprint);
    if (!fresh && it->second == fingerprint) return;
    it->second = fingerprint;
    log::error("GuestProfile: the stored \"%s\" (%zu bytes) is not what the profile may hold; shown as \"%s\"", key,
               stored.size(), shown.c_str());
}

}  // namespace

std::string avatarFrameName(int n) {
    // The longest int takes 11 characters, giving 11 + 11 + 4 plus the terminator = 27 bytes, so
    // the name is never cut.
    char name[32];
    std::snprintf(name, sizeof name, "AvatarHead_%d.png", n);
    return name;
}

// Compares whole names with the generated ones, so "AvatarHead_01.png" and "AvatarHead_10.png" are
// both refused.
bool isKnownAvatar(const std::string& frameName) {
    for (int n = 1; n <= kAvatarCount; ++n) {
        if (frameName == avatarFrameName(n)) return true;
    }
    return false;
}

std::string readName() {
    const std::string stored = UserDefault::getInstance()->getStringForKey(kNameKey);
    std::string name = name_text::cleanName(stored, kMaxNameLength);
    if (name != stored) logHeldBack(kNameKey, stored, name);
    return name;
}

std::string readHead() {
    const std::string stored = UserDefault::getInstance()->getStringForKey(kHeadKey);
    // Empty text means no avatar was chosen. It is returned before the log call, since
    // isKnownAvatar would reject it and cause a needless line.
    if (stored.empty() || isKnownAvatar(stored)) return stored;
    logHeldBack(kHeadKey, stored, "");
    return "";
}

int readNationId() { return UserDefault::getInstance()->getIntegerForKey(kNationIdKey); }

std::string storeName(const std::string& typed) {
    // Uses the same cleaning and limit as readName. Change both together, or names stored here may
    // be altered and logged when read back.
    std::string name = name_text::cleanName(typed, kMaxNameLength);
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey(kNameKey, name);
    store->flush();
    return name;
}

bool storeHead(const std::string& frameName) {
    // Checked before any write, so a refused name leaves the previously stored avatar in place.
    if (!isKnownAvatar(frameName)) {
        log::error("GuestProfile: \"%s\" is not an avatar; not stored", frameName.c_str());
        return false;
    }
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey(kHeadKey, frameName);
    store->flush();
    return true;
}

}  // namespace GuestProfile
