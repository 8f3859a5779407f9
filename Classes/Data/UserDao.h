#pragma once
// UserDao: the player's gold and wins in the stored settings, and lookups of nations,
// rooms and computer opponents in the data tables.
//
// Gold and wins are never cached: every read goes to the stored settings and every
// write is committed before the call returns. Gold never goes below 0 (a change that
// would is dropped) and never past the int range (likewise dropped, with a log line).

#include <optional>
#include <string>
#include <vector>

#include "Data/BaseDao.h"
#include "Service/MatchNotifications.h"
#include "engine/base/RefPtr.h"

class CountryInfo;
class RobotInfo;
class RoomInfo;

class UserDao : public BaseDao {
public:
    static constexpr const char* kGoldKey = "gold";
    static constexpr const char* kWinNumKey = "winNum";
    static constexpr const char* kLoseNumKey = "loseNum";
    // Posted (no payload) after every stored gold change.
    static constexpr const char* kFlushGoldNotification = notice::kFlushGold;

    static UserDao* getInstance();

    int getUserGold();
    // Adds a signed amount to the gold; a result below 0 (or past the int range) is
    // dropped without a notification. An addition of 0 stores and posts as well.
    void addUerGold(int delta);
    // Adds to the won games, unlocks the themes now reached and returns the new count.
    int win(int count);
    // Books a won match: one more win (and the themes it unlocks) with `prize` gold, in
    // one transaction, so a crash keeps both or neither. No prize (a local match) books
    // the win alone and posts no gold change. Returns the new win count.
    int bookWin(std::optional<int> prize);
    // Books a lost match: one more loss, stored at once. Returns the new loss count.
    int bookLoss();

    std::vector<CountryInfo*> getAllCountryInfo();
    // The first nation with that id, or null.
    CountryInfo* getCountryInfoById(int id);
    std::vector<RobotInfo*> getRobotInfo();
    // `count` opponents drawn independently (so possibly repeated) with the shared
    // random engine; empty for count ≤ 0 or an empty table.
    std::vector<frond::RefPtr<RobotInfo>> getRandomRobot(int count);
    // The first room with that player count and stake level, or null.
    RoomInfo* getRoomInfo(int playerCount, int index);
    // Takes the room's entry fee; false (nothing changed) without enough gold or room.
    bool enterNetRoom(int playerCount, int index);

private:
    UserDao() = default;
};
