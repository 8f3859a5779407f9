#pragma once
// The notifications the match setup dialogs post to the main menu, and the exact
// shapes of their payloads. Every post is synchronous: the payload lives on the
// poster's stack or in the poster's fields, so a receiver copies what it keeps
// during the call.
//
//   "select_player_count"  EventCustom "select_player_count", user data: int* (2..4)
//   "cancle_select_color"  no object
//   "game_start"           EventCustom "game_start", user data: GameStartPayload*
//                          with "colorData" -> std::vector<int>* (4 colour indices,
//                          entry k for seat k + 1) and "nameData" ->
//                          std::vector<std::string>* (4 names, "" for a seat not in play)

#include <string>
#include <unordered_map>
#include <vector>

#include "Service/MatchNotifications.h"

namespace setup {

inline constexpr const char* kSelectPlayerCount = notice::kSelectPlayerCount;
inline constexpr const char* kCancelSelectColor = notice::kCancleSelectColor;
inline constexpr const char* kGameStart = notice::kGameStart;
inline constexpr const char* kColorDataKey = "colorData";
inline constexpr const char* kNameDataKey = "nameData";

// The four seat entries every seat list holds.
inline constexpr int kSeatEntries = 4;

using GameStartPayload = std::unordered_map<std::string, void*>;

void postPlayerCount(int playerCount);
void postCancelSelectColor();
// Posts "game_start" pointing at the two lists (they must hold four entries each).
void postGameStart(std::vector<int>& colors, std::vector<std::string>& names);

}  // namespace setup
