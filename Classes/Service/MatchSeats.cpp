/*
 * Turns the stored equipment and a set-up's colours and names into PlayerData for seats 1 to 4. A
 * SeatProfile is read first and handed to either builder, which gives the player's own look to the
 * player and draws skins for computer seats. Both builders return four entries, whether or not a
 * seat is in play.
 */
#include "Service/MatchSeats.h"

#include <cstdio>

#include "Data/BackgroundDao.h"
#include "Data/BackgroundData.h"
#include "Data/BallData.h"
#include "Data/ProfileDao.h"
#include "Data/RobotInfo.h"
#include "Service/PlayerData.h"
#include "engine/base/Random.h"

using namespace frond;

namespace {
constexpr const char* kDefaultHead = "AvatarHead_Default.png";
constexpr const char* kComputerHead = "AvatarHead_0.png";
constexpr int kSeats = 4;
}  // namespace

SeatProfile readSeatProfile() {
    SeatProfile profile;
    BackgroundDao* backgrounds = BackgroundDao::getInstance();
    // The theme comes first because its id selects the skin set counted next; with no theme, the
    // default id 1 is counted.
    if (BackgroundData* theme = backgrounds->getEquipBackgroundData()) profile.themeId = theme->getId();
    profile.ballCount = static_cast<int>(backgrounds->getBallDataByType(profile.themeId).size());
    if (BallData* equipped = backgrounds->getEquipBallData()) {
        profile.ballIndex = equipped->getIndex();
        profile.equippedBallId = equipped->getId();
    }
    profile.head = ProfileDao::getInstance()->getHead();
    if (profile.head.empty()) profile.head = kDefaultHead;
    return profile;
}

int randomBallIndex(const SeatProfile& profile) {
    // With 5 skins the draw 0..4 becomes index 1..5. The test keeps an empty set from asking for a
    // range that ends at -1.
    return profile.ballCount > 0 ? 1 + random::uniformInt(0, profile.ballCount - 1) : 1;
}

std::map<int, PlayerData*> buildMenuSeats(EM_GAME_MODE mode, const std::vector<int>& colors,
                                          const std::vector<std::string>& names, const SeatProfile& profile) {
    std::map<int, PlayerData*> seats;
    for (int i = 0; i < kSeats; ++i) {
        const auto entry = static_cast<std::size_t>(i);
        const bool playersOwn = i == 0 || mode == EM_GAME_MODE_LOCAL_MULTI;
        const int ball = playersOwn ? profile.ballIndex : randomBallIndex(profile);
        // at() throws when either list has fewer than four entries, so unused seats need an entry
        // too.
        seats[i + 1] = PlayerData::create(i + 1, colors.at(entry), names.at(entry),
                                          playersOwn ? profile.head : kComputerHead, -1, profile.themeId, ball);
    }
    return seats;
}

std::map<int, PlayerData*> buildOnlineSeats(const OnlineSeatRequest& request, const SeatProfile& profile) {
    std::map<int, PlayerData*> seats;
    int color = request.firstColor;
    seats[1] = PlayerData::create(1, color, request.playerName, profile.head, request.playerFlag, profile.themeId,
                                  profile.ballIndex);
    for (int seat = 2; seat <= kSeats; ++seat) {
        // Colours wrap after 3 and advance over empty seats as well: a first colour of 2 gives 2,
        // 3, 0, 1.
        color = (color + 1) % kSeats;
        // Two players sit in seats 1 and 3; otherwise seat s holds robot s − 1.
        const int robotSlot =
            request.playerCount == 2 ? (seat == 3 ? 0 : -1) : (seat <= request.playerCount ? seat - 2 : -1);
        // With three players, seats 2 and 3 take robots 0 and 1 and seat 4 gets -1. A seat whose
        // robot is not in the list is also built empty.
        if (robotSlot < 0 || robotSlot >= static_cast<int>(request.robots.size())) {
            seats[seat] = PlayerData::create(seat, color, "", "", 0, profile.themeId, 1);
            continue;
        }
        const RobotInfo& robot = *request.robots[static_cast<std::size_t>(robotSlot)];
        seats[seat] = PlayerData::create(seat, color, robot.getName(), avatarFrameName(robot.getHead()),
                                         robot.getCountryId(), profile.themeId, randomBallIndex(profile));
    }
    return seats;
}

std::string avatarFrameName(int number) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "AvatarHead_%d.png", number);
    return buffer;
}
