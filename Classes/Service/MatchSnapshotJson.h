#pragma once
// The JSON form of a saved match (MatchSnapshot) and the pieces a replay record
// shares with it: seats and journal steps. Reading checks every field (type,
// range, the board's pawn count, a readable random state) and names the first
// that is wrong, so an older format or a damaged value is refused whole.

#include <string>

#include "Service/MatchSnapshot.h"
#include "rapidjson/document.h"
#include "rapidjson/writer.h"
#include "rapidjson/stringbuffer.h"

namespace match_json {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

std::string snapshotToJson(const MatchSnapshot& snapshot);
// False with `error` set when the text is not a saved match of this format.
[[nodiscard]] bool snapshotFromJson(const std::string& text, MatchSnapshot& snapshot, std::string& error);

// Pieces shared with the replay record. `withPawns`: the seat's progress too.
void writeSeat(Writer& out, const SeatSnapshot& seat, bool withPawns);
[[nodiscard]] bool readSeat(const rapidjson::Value& in, SeatSnapshot& seat, bool withPawns, std::string& error);
void writeSteps(Writer& out, const std::vector<JournalStep>& steps);
[[nodiscard]] bool readSteps(const rapidjson::Value& in, std::vector<JournalStep>& steps, std::string& error);
const char* gameName(EM_GAME_TYPE type);  // "ludo" / "snake"
const char* modeName(EM_GAME_MODE mode);  // "ai" / "local" / "online"
[[nodiscard]] bool readGameAndMode(const rapidjson::Value& in, EM_GAME_TYPE& type, EM_GAME_MODE& mode,
                                   std::string& error);

}  // namespace match_json
