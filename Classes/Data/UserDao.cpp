// UserDao: gold, wins and table lookups.

#include "Data/UserDao.h"

#include <climits>

#include "Data/BackgroundDao.h"
#include "Data/CountryInfo.h"
#include "Data/CsvFileStream.h"
#include "Data/RobotInfo.h"
#include "Data/RoomInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/events/NotificationCenter.h"
#include "engine/storage/UserDefault.h"

using namespace frond;

// Built on the first call and not deleted, so the pointer stays valid until the process ends.
UserDao* UserDao::getInstance() {
    static UserDao* instance = new UserDao();
    return instance;
}

int UserDao::getUserGold() { return UserDefault::getInstance()->getIntegerForKey(kGoldKey, 0); }

void UserDao::addUerGold(int delta) {
    // Summed in long long because an int sum could overflow: 2147483647 + 1 becomes 2147483648
    // here and is caught by the check against INT_MAX.
    const long long updated = static_cast<long long>(getUserGold()) + delta;
    if (updated < 0) return;
    if (updated > INT_MAX) {
        log::error("UserDao: gold %d + %d is past the largest amount; not stored", getUserGold(), delta);
        return;
    }
    UserDefault* settings = UserDefault::getInstance();
    settings->setIntegerForKey(kGoldKey, static_cast<int>(updated));
    settings->flush();
    // Posted after the store, so an observer that calls getUserGold() reads the new amount.
    NotificationCenter::getInstance()->postNotification(kFlushGoldNotification);
}

int UserDao::win(int count) {
    UserDefault* settings = UserDefault::getInstance();
    const long long sum = static_cast<long long>(settings->getIntegerForKey(kWinNumKey, 0)) + count;
    // Unlike gold, a count out of range is clamped rather than dropped: INT_MAX plus 1 stays
    // INT_MAX, and a negative sum becomes 0.
    const int winNum = static_cast<int>(sum > INT_MAX ? INT_MAX : (sum < 0 ? 0 : sum));
    settings->setIntegerForKey(kWinNumKey, winNum);
    settings->flush();
    BackgroundDao::getInstance()->unlockBackgrounds(winNum);
    return winNum;
}

int UserDao::bookWin(std::optional<int> prize) {
    int wins = 0;
    UserDefault::getInstance()->runInTransaction([&] {
        wins = win(1);
        // Tests whether a prize was given, not its amount: a prize of 0 still goes through
        // addUerGold and posts.
        if (prize) addUerGold(*prize);
    });
    return wins;
}

int UserDao::bookLoss() {
    UserDefault* settings = UserDefault::getInstance();
    const long long sum = static_cast<long long>(settings->getIntegerForKey(kLoseNumKey, 0)) + 1;
    const int losses = static_cast<int>(sum > INT_MAX ? INT_MAX : (sum < 0 ? 0 : sum));
    settings->setIntegerForKey(kLoseNumKey, losses);
    settings->flush();
    return losses;
}

std::vector<CountryInfo*> UserDao::getAllCountryInfo() { return CsvFileStream::getInstance()->getRecords<CountryInfo>(); }

CountryInfo* UserDao::getCountryInfoById(int id) {
    for (CountryInfo* country : getAllCountryInfo()) {
        if (country->getId() == id) return country;
    }
    return nullptr;
}

std::vector<RobotInfo*> UserDao::getRobotInfo() { return CsvFileStream::getInstance()->getRecords<RobotInfo>(); }

std::vector<RefPtr<RobotInfo>> UserDao::getRandomRobot(int count) {
    const std::vector<RobotInfo*> robots = getRobotInfo();
    std::vector<RefPtr<RobotInfo>> drawn;
    // With an empty table `last` would be -1, leaving no valid index to draw; with 5 robots the
    // draw runs over 0..4.
    if (robots.empty() || count <= 0) return drawn;
    const int last = static_cast<int>(robots.size()) - 1;
    for (int i = 0; i < count; ++i) drawn.emplace_back(robots[static_cast<std::size_t>(random::uniformInt(0, last))]);
    return drawn;
}

RoomInfo* UserDao::getRoomInfo(int playerCount, int index) {
    for (RoomInfo* room : CsvFileStream::getInstance()->getRecords<RoomInfo>()) {
        if (room->getPlayerCount() == playerCount && room->getIndex() == index) return room;
    }
    return nullptr;
}

bool UserDao::enterNetRoom(int playerCount, int index) {
    RoomInfo* room = getRoomInfo(playerCount, index);
    if (!room) return false;
    // The fee is negated below, so a fee of -50 would add 50 gold instead of taking it.
    if (room->getCost() < 0) {
        log::error("UserDao: room %d has the negative entry fee %d; not entered", room->getId(), room->getCost());
        return false;
    }
    // addUerGold drops an overdraft without telling its caller, so the balance is checked here
    // first. Gold 100 with fee 100 passes and leaves 0.
    if (getUserGold() < room->getCost()) return false;
    addUerGold(-room->getCost());
    return true;
}
