/*
 * Turns a decided match into a replay record, converts that record to and from JSON, and sums up a
 * result as one line of text. recordFinishedMatch takes the setup and the journal from a snapshot
 * and the result from currentResult. replayToJson and replayFromJson have to agree on every key
 * and value form. resultLine gets the result apart from the record, so a result obtained elsewhere
 * can be printed against the same match data.
 */
#include "Service/ReplayRecord.h"

#include <algorithm>

#include "Data/RoomInfo.h"
#include "Service/GameService.h"
#include "Service/MatchSnapshotJson.h"
#include "Service/PlayerData.h"

ReplayResult currentResult(const GameService& game) {
    ReplayResult result;
    // Finished seats in finishing order: the journal's last throw of each finished seat orders them.
    std::vector<std::pair<std::size_t, int>> finished;
    const std::vector<JournalStep>& steps = game.getJournal().steps();
    for (int seat = 1; seat <= 4; ++seat) {
        const PlayerData* data = game.getPlayerData(seat);
        if (!data || !data->getIsOver()) continue;
        std::size_t last = 0;
        // Runs through the whole journal without stopping at a match, so `last` ends on the seat's
        // latest throw. The index counts steps of every kind, which is fine because only the order
        // matters.
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (steps[i].kind == JournalStep::Kind::Throw && steps[i].seat == seat) last = i;
        }
        finished.emplace_back(last, seat);
    }
    // Pairs sort by step index first, then by seat. If seat 1 threw last at step 40 and seat 3 at
    // step 31, (40,1) and (31,3) become (31,3), (40,1), and finishOrder is 3, 1.
    std::sort(finished.begin(), finished.end());
    for (const auto& [when, seat] : finished) result.finishOrder.push_back(seat);
    const std::vector<MatchOutcome>& outcomes = game.getOutcomes();
    // Without outcomes the result keeps its defaults, won false and place 1.
    if (!outcomes.empty()) {
        result.won = false;
        result.place = 0;
        // A winning outcome decides the result wherever it stands in the list; the last entry's
        // place counts only when nobody won. A loss at place 2 followed by a win at place 1 gives
        // won and place 1.
        for (const MatchOutcome& o : outcomes) {
            if (o.won) {
                result.won = true;
                result.place = o.place;
            }
        }
        if (!result.won) result.place = outcomes.back().place;
    }
    return result;
}

ReplayRecord recordFinishedMatch(const GameService& game, std::optional<std::uint32_t> seed) {
    ReplayRecord r;
    const MatchSnapshot s = game.captureSnapshot();
    r.seed = seed;
    r.type = s.type;
    r.mode = s.mode;
    r.playerCount = s.playerCount;
    r.snakeMap = s.snakeMap;
    r.roomIndex = s.roomIndex;
    r.seats = s.seats;
    // The snapshot shows the seats as they stand at the end, while a replay begins before the
    // first throw. Pawns and counters are therefore emptied and the rest of the seat is kept.
    for (SeatSnapshot& seat : r.seats) {
        seat.pawns.clear();
        seat.overNum = seat.isOver = seat.goFalseNum = 0;
    }
    r.steps = s.journal;
    r.result = currentResult(game);
    return r;
}

namespace {

void writeResult(match_json::Writer& out, const ReplayResult& result) {
    out.StartObject();
    out.Key("finishOrder");
    out.StartArray();
    for (int seat : result.finishOrder) out.Int(seat);
    out.EndArray();
    out.Key("won"); out.Bool(result.won);
    out.Key("place"); out.Int(result.place);
    out.EndObject();
}

}  // namespace

std::string replayToJson(const ReplayRecord& r) {
    rapidjson::StringBuffer buffer;
    match_json::Writer out(buffer);
    out.StartObject();
    out.Key("format"); out.Int(ReplayRecord::kFormat);
    out.Key("seed");
    // An unknown seed is written as null and not left out, since replayFromJson rejects a text
    // without the key.
    if (r.seed) out.Uint(*r.seed); else out.Null();
    out.Key("game"); out.String(match_json::gameName(r.type));
    out.Key("mode"); out.String(match_json::modeName(r.mode));
    out.Key("playerCount"); out.Int(r.playerCount);
    out.Key("snakeMap"); out.Int(r.snakeMap);
    out.Key("roomIndex"); out.Int(r.roomIndex);
    out.Key("seats");
    out.StartArray();
    // The same `false` goes to readSeat on loading; change both calls together.
    for (const SeatSnapshot& seat : r.seats) match_json::writeSeat(out, seat, false);
    out.EndArray();
    out.Key("steps");
    match_json::writeSteps(out, r.steps);
    out.Key("result");
    writeResult(out, r.result);
    out.EndObject();
    return buffer.GetString();
}

// Stops at the first problem and puts the reason in `error`. Fields are stored as their checks
// pass, so after false `r` may be half filled and should be discarded. Pass a fresh record and an
// empty `error`: a null seed leaves r.seed as it was, and the steps check looks at whether `error`
// is empty.
bool replayFromJson(const std::string& text, ReplayRecord& r, std::string& error) {
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        error = "not a JSON object";
        return false;
    }
    // The order of the tests matters here and below: RapidJSON requires a member to exist before
    // it is indexed and to have the right type before GetInt.
    if (!doc.HasMember("format") || !doc["format"].IsInt() || doc["format"].GetInt() != ReplayRecord::kFormat) {
        error = "no replay record of format " + std::to_string(ReplayRecord::kFormat);
        return false;
    }
    // IsUint takes 0 to 4294967295; a negative number, a fraction or a string ends in the error
    // branch.
    if (doc.HasMember("seed") && doc["seed"].IsUint()) r.seed = doc["seed"].GetUint();
    else if (!doc.HasMember("seed") || !doc["seed"].IsNull()) {
        error = "\"seed\" is neither a number nor null";
        return false;
    }
    if (!match_json::readGameAndMode(doc, r.type, r.mode, error)) return false;
    if (!doc.HasMember("playerCount") || !doc["playerCount"].IsInt() || doc["playerCount"].GetInt() < 2 ||
        doc["playerCount"].GetInt() > 4) {
        error = "\"playerCount\" is not 2..4";
        return false;
    }
    r.playerCount = doc["playerCount"].GetInt();
    // A Snake match needs a real map, 1 to 6; other games may also carry 0, the field's default.
    const int lowestMap = r.type == EM_GAME_TYPE_SNAKE ? 1 : 0;
    if (!doc.HasMember("snakeMap") || !doc["snakeMap"].IsInt() || doc["snakeMap"].GetInt() < lowestMap ||
        doc["snakeMap"].GetInt() > 6) {
        error = "\"snakeMap\" is not a map number";
        return false;
    }
    r.snakeMap = doc["snakeMap"].GetInt();
    if (!doc.HasMember("roomIndex") || !doc["roomIndex"].IsInt() || doc["roomIndex"].GetInt() < 0) {
        error = "\"roomIndex\" is not a whole number from 0";
        return false;
    }
    r.roomIndex = doc["roomIndex"].GetInt();
    if (!doc.HasMember("seats") || !doc["seats"].IsArray() || doc["seats"].Size() != 4) {
        error = "\"seats\" is not a list of 4 seats";
        return false;
    }
    for (rapidjson::SizeType i = 0; i < 4; ++i) {
        if (!match_json::readSeat(doc["seats"][i], r.seats[i], false, error)) return false;
    }
    if (!doc.HasMember("steps") || !match_json::readSteps(doc["steps"], r.steps, error)) {
        // readSteps gives its own reason for bad steps; `error` is still empty when the key itself
        // is absent.
        if (error.empty()) error = "\"steps\" is missing";
        return false;
    }
    if (!doc.HasMember("result") || !doc["result"].IsObject()) {
        error = "\"result\" is missing";
        return false;
    }
    const rapidjson::Value& res = doc["result"];
    if (!res.HasMember("finishOrder") || !res["finishOrder"].IsArray() || !res.HasMember("won") ||
        !res["won"].IsBool() || !res.HasMember("place") || !res["place"].IsInt()) {
        error = "\"result\" needs finishOrder, won and place";
        return false;
    }
    r.result.finishOrder.clear();
    for (const rapidjson::Value& seat : res["finishOrder"].GetArray()) {
        // The range protects resultLine, which uses seat - 1 as an index into the four seats.
        if (!seat.IsInt() || seat.GetInt() < 1 || seat.GetInt() > 4) {
            error = "\"finishOrder\" holds a seat outside 1..4";
            return false;
        }
        r.result.finishOrder.push_back(seat.GetInt());
    }
    r.result.won = res["won"].GetBool();
    r.result.place = res["place"].GetInt();
    return true;
}

std::string resultLine(const ReplayRecord& r, const ReplayResult& result) {
    std::string order;
    for (int seat : result.finishOrder) order += (order.empty() ? "" : " ") + std::to_string(seat);
    // 0 stands for no finisher and keeps the name lookup from indexing below the array; winner 3
    // reads seats[2].
    const int winner = result.finishOrder.empty() ? 0 : result.finishOrder.front();
    const std::string name = winner ? r.seats[static_cast<std::size_t>(winner - 1)].name : "";
    int throws = 0;
    // Throws are counted from the record's journal, not from `result`; choices are left out.
    for (const JournalStep& s : r.steps) throws += s.kind == JournalStep::Kind::Throw ? 1 : 0;
    return std::string("result: ") + match_json::gameName(r.type) + " " + match_json::modeName(r.mode) + " " +
           std::to_string(r.playerCount) + " players, winner seat " + std::to_string(winner) + " (" + name +
           "), finish order " + (order.empty() ? "none" : order) + ", won " + (result.won ? "1" : "0") +
           ", place " + std::to_string(result.place) + ", " + std::to_string(throws) + " throws";
}
