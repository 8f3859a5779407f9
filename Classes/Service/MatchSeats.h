#pragma once
// The four seats of a new match, built the same way wherever a match starts:
// the main menu (against the computer and local play), the online search, and
// the desktop program's --start option.

#include <map>
#include <string>
#include <vector>

#include "Service/GameEnums.h"
#include "engine/base/RefPtr.h"

class PlayerData;
class RobotInfo;

// The player's side of a match, read from the profile store.
struct SeatProfile {
    int themeId = 1;         // the equipped theme, 1 when there is none
    int ballIndex = 1;       // the equipped skin's index in the theme's set, 1 when none
    int ballCount = 0;       // skins in the theme's set (the computer draws from them)
    int equippedBallId = 0;  // the equipped skin's id for analytics, 0 when none
    std::string head;        // the stored avatar, "AvatarHead_Default.png" when none
};

SeatProfile readSeatProfile();

// A computer's skin: uniform over the theme's set (skin 1 when the set is empty).
int randomBallIndex(const SeatProfile& profile);

// Seats 1..4 from the colour and name lists of "game_start" (four entries each):
// seat 1, and every seat in local play, gets the player's avatar and skin; the
// others the computer's avatar and a random skin. Autoreleased.
std::map<int, PlayerData*> buildMenuSeats(EM_GAME_MODE mode, const std::vector<int>& colors,
                                          const std::vector<std::string>& names, const SeatProfile& profile);

struct OnlineSeatRequest {
    int playerCount = 2;
    int firstColor = 0;  // seat 1's colour; the next seats take the following colours
    std::string playerName;
    int playerFlag = 0;
    std::vector<frond::RefPtr<RobotInfo>> robots;  // in reveal order
};

// Seats 1..4 of an online match: the player in seat 1, robots in the seats in play
// (seat 3 with two players); empty seats keep their number and no name. Autoreleased.
std::map<int, PlayerData*> buildOnlineSeats(const OnlineSeatRequest& request, const SeatProfile& profile);

// "AvatarHead_<n>.png"
std::string avatarFrameName(int number);
