#pragma once
// GuestProfile: the guest profile in the stored settings — "name", "head" (the avatar's
// picture name), "nationId" and "createGuest". The one place that knows these keys
// and the limits their writer (the guest dialog) applies.
//
// Values read back are held to those limits, whatever the file holds: a name to
// kMaxNameLength characters allowed in names (Util/NameText), an avatar to one of the
// kAvatarCount pictures (anything else reads as ""). A value held back logs one line;
// the stored value itself is left untouched, so nothing the player owns is lost.

#include <string>

namespace GuestProfile {

constexpr const char* kNameKey = "name";
constexpr const char* kHeadKey = "head";
constexpr const char* kNationIdKey = "nationId";
constexpr const char* kCreateGuestKey = "createGuest";
constexpr int kMaxNameLength = 8;
constexpr int kAvatarCount = 9;

// "AvatarHead_%d.png" for avatar n (1 .. kAvatarCount).
std::string avatarFrameName(int n);
bool isKnownAvatar(const std::string& frameName);

// The stored name, cleaned and cut to kMaxNameLength characters.
std::string readName();
// The stored avatar picture name, or "" when it is not one of the avatars.
std::string readHead();
int readNationId();

// `typed` without the characters a name may not hold, cut to kMaxNameLength; stores
// and returns it.
std::string storeName(const std::string& typed);
// Stores a known avatar; anything else is refused with one log line.
bool storeHead(const std::string& frameName);

}  // namespace GuestProfile
