#pragma once
// ProfileDao: the one owner of the player's profile keys in the stored settings —
// the guest profile ("name", "head", "nationId", "createGuest"), the lost games
// ("loseNum"), and the game the main menu last showed ("mode"). Gold and wins are
// read through UserDao, which owns them. Screens read and write the profile here,
// never the settings store directly. Every write is committed before it returns.

#include <string>

#include "Data/BaseDao.h"
#include "Data/GuestProfile.h"

class ProfileDao : public BaseDao {
public:
    static constexpr const char* kNameKey = GuestProfile::kNameKey;
    static constexpr const char* kHeadKey = GuestProfile::kHeadKey;
    static constexpr const char* kNationIdKey = GuestProfile::kNationIdKey;
    static constexpr const char* kCreateGuestKey = GuestProfile::kCreateGuestKey;
    static constexpr const char* kLoseNumKey = "loseNum";
    static constexpr const char* kModeKey = "mode";

    static ProfileDao* getInstance();

    // The guest profile ("" / 0 when none was stored), held to the limits of its
    // writer: a name cleaned and cut to 8 characters, an avatar one of the known ones.
    std::string getName();
    // Stores `typed` without the characters a name may not hold, cut to 8; returns what was stored.
    std::string setName(const std::string& typed);
    std::string getHead();
    void setHead(const std::string& head);
    int getNationId();
    void setNationId(int id);
    // A guest profile has been made (the login screen is not shown again).
    bool hasGuest();
    void setGuestCreated();

    int getGold();
    int getWinNum();
    int getLoseNum();

    // The game the main menu last showed (0 when none was stored).
    int getShownGame();
    void setShownGame(int game);

private:
    ProfileDao() = default;
};
