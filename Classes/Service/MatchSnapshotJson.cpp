/*
 * Writes a match as one JSON object and reads it back in a fixed order, stopping at the first
 * value that fails. snapshotFromJson reads the game first, because the map range, pawn count and
 * path length depend on it, and leaves seats and steps to the shared readers. These check what
 * holds for both games; the rules that need the whole match are applied afterwards. Values go
 * straight into the caller's object, so after a false result it may hold a mix of old and new and
 * must not be used.
 */
#include "Service/MatchSnapshotJson.h"

#include <random>
#include <sstream>

namespace match_json {

namespace {

bool readInt(const rapidjson::Value& in, const char* key, int low, int high, int& out, std::string& error) {
    if (!in.IsObject() || !in.HasMember(key) || !in[key].IsInt()) {
        error = std::string("\"") + key + "\" is missing or not a whole number";
        return false;
    }
    const int value = in[key].GetInt();
    if (value < low || value > high) {
        error = std::string("\"") + key + "\" is " + std::to_string(value) + ", outside " + std::to_string(low) +
                ".." + std::to_string(high);
        return false;
    }
    out = value;
    return true;
}

bool readText(const rapidjson::Value& in, const char* key, std::string& out, std::string& error) {
    if (!in.IsObject() || !in.HasMember(key) || !in[key].IsString()) {
        error = std::string("\"") + key + "\" is missing or not text";
        return false;
    }
    out = in[key].GetString();
    return true;
}

}  // namespace

// Any type other than snake is written as "ludo"; modeName likewise falls back to "ai".
// readGameAndMode must accept each word these two produce.
const char* gameName(EM_GAME_TYPE type) { return type == EM_GAME_TYPE_SNAKE ? "snake" : "ludo"; }

const char* modeName(EM_GAME_MODE mode) {
    switch (mode) {
        case EM_GAME_MODE_LOCAL_MULTI: return "local";
        case EM_GAME_MODE_ONLINE_MULTI: return "online";
        default: return "ai";
    }
}

// Both words are fetched before either is interpreted, yet `type` may already be set when the mode
// is refused.
bool readGameAndMode(const rapidjson::Value& in, EM_GAME_TYPE& type, EM_GAME_MODE& mode, std::string& error) {
    std::string game, how;
    if (!readText(in, "game", game, error) || !readText(in, "mode", how, error)) return false;
    if (game == "ludo") type = EM_GAME_TYPE_LUDO;
    else if (game == "snake") type = EM_GAME_TYPE_SNAKE;
    else {
        error = "\"game\" is \"" + game + "\", not ludo or snake";
        return false;
    }
    if (how == "ai") mode = EM_GAME_MODE_VS_AI;
    else if (how == "local") mode = EM_GAME_MODE_LOCAL_MULTI;
    else if (how == "online") mode = EM_GAME_MODE_ONLINE_MULTI;
    else {
        error = "\"mode\" is \"" + how + "\", not ai, local or online";
        return false;
    }
    return true;
}

void writeSeat(Writer& out, const SeatSnapshot& seat, bool withPawns) {
    out.StartObject();
    out.Key("playerNum"); out.Int(seat.playerNum);
    out.Key("colorIndex"); out.Int(seat.colorIndex);
    out.Key("name"); out.String(seat.name.c_str());
    out.Key("head"); out.String(seat.head.c_str());
    out.Key("flagIndex"); out.Int(seat.flagIndex);
    out.Key("backgroundIndex"); out.Int(seat.backgroundIndex);
    out.Key("ballIndex"); out.Int(seat.ballIndex);
    // Without pawns only the seat's identity is written. Such a seat must be read with the same
    // flag, since readSeat insists on the progress fields when it is true.
    if (withPawns) {
        out.Key("overNum"); out.Int(seat.overNum);
        out.Key("isOver"); out.Int(seat.isOver);
        out.Key("goFalseNum"); out.Int(seat.goFalseNum);
        out.Key("pawns");
        out.StartArray();
        for (int p : seat.pawns) out.Int(p);
        out.EndArray();
    }
    out.EndObject();
}

bool readSeat(const rapidjson::Value& in, SeatSnapshot& seat, bool withPawns, std::string& error) {
    if (!in.IsObject()) {
        error = "a seat is not an object";
        return false;
    }
    if (!readInt(in, "playerNum", 0, 4, seat.playerNum, error) || !readInt(in, "colorIndex", 0, 3, seat.colorIndex, error) ||
        !readText(in, "name", seat.name, error) || !readText(in, "head", seat.head, error) ||
        !readInt(in, "flagIndex", -1, 100000, seat.flagIndex, error) ||
        !readInt(in, "backgroundIndex", 0, 1000, seat.backgroundIndex, error) ||
        !readInt(in, "ballIndex", 0, 1000, seat.ballIndex, error)) {
        return false;
    }
    // The progress fields of `seat` keep whatever they held before.
    if (!withPawns) return true;
    if (!readInt(in, "overNum", 0, 4, seat.overNum, error) || !readInt(in, "isOver", 0, 1, seat.isOver, error) ||
        !readInt(in, "goFalseNum", 0, 100, seat.goFalseNum, error)) {
        return false;
    }
    // The game is not known here, so any count up to 4 passes; snapshotFromJson then demands the
    // exact number for seats in play.
    if (!in.HasMember("pawns") || !in["pawns"].IsArray() || in["pawns"].Size() > 4) {
        error = "\"pawns\" is missing or not a list of up to 4 positions";
        return false;
    }
    seat.pawns.clear();
    for (const rapidjson::Value& p : in["pawns"].GetArray()) {
        // 100 is the longer of the two path lengths; the shorter Ludo limit is applied in
        // snapshotFromJson.
        if (!p.IsInt() || p.GetInt() < 0 || p.GetInt() > 100) {
            error = "a pawn position is not 0..100";
            return false;
        }
        seat.pawns.push_back(p.GetInt());
    }
    return true;
}

void writeSteps(Writer& out, const std::vector<JournalStep>& steps) {
    out.StartArray();
    for (const JournalStep& step : steps) {
        // A step is a short array, not an object: seat 2 throwing 6 on board 1234 becomes
        // ["t",2,6,1234], and seat 2 choosing pawn 3 becomes ["c",2,3].
        out.StartArray();
        if (step.kind == JournalStep::Kind::Throw) {
            out.String("t");
            out.Int(step.seat);
            out.Int(step.value);
            // The fingerprint may use all 32 bits. Written as signed, one above 2147483647 would
            // come out negative and fail the IsUint test in readSteps.
            out.Uint(step.board);
        } else {
            out.String("c");
            out.Int(step.seat);
            out.Int(step.value);
        }
        out.EndArray();
    }
    out.EndArray();
}

bool readSteps(const rapidjson::Value& in, std::vector<JournalStep>& steps, std::string& error) {
    if (!in.IsArray()) {
        error = "\"steps\" is not a list";
        return false;
    }
    steps.clear();
    for (rapidjson::SizeType i = 0; i < in.Size(); ++i) {
        const rapidjson::Value& s = in[i];
        const std::string where = "step " + std::to_string(i + 1);
        // The size and types are settled first, so the reads of elements 0 to 2 below are valid
        // for either kind.
        if (!s.IsArray() || s.Size() < 3 || !s[0].IsString() || !s[1].IsInt() || !s[2].IsInt()) {
            error = where + " is not [kind, seat, value, ...]";
            return false;
        }
        JournalStep step;
        const std::string kind = s[0].GetString();
        step.seat = s[1].GetInt();
        step.value = s[2].GetInt();
        if (step.seat < 1 || step.seat > 4) {
            error = where + " has seat " + std::to_string(step.seat);
            return false;
        }
        // The length must match the kind exactly, and the size test guards s[3]. ["t",2,7,9] fits
        // neither branch because 7 is no die value, and ["c",1,5] fails because pawns end at 4.
        if (kind == "t" && s.Size() == 4 && s[3].IsUint() && step.value >= 1 && step.value <= 6) {
            step.kind = JournalStep::Kind::Throw;
            step.board = s[3].GetUint();
        } else if (kind == "c" && s.Size() == 3 && step.value >= 1 && step.value <= 4) {
            step.kind = JournalStep::Kind::Choice;
        } else {
            error = where + " is not a throw [\"t\", seat, 1..6, board] or a choice [\"c\", seat, pawn 1..4]";
            return false;
        }
        steps.push_back(step);
    }
    return true;
}

std::string snapshotToJson(const MatchSnapshot& s) {
    rapidjson::StringBuffer buffer;
    Writer out(buffer);
    out.StartObject();
    out.Key("format"); out.Int(MatchSnapshot::kFormat);
    out.Key("game"); out.String(gameName(s.type));
    out.Key("mode"); out.String(modeName(s.mode));
    out.Key("playerCount"); out.Int(s.playerCount);
    out.Key("snakeMap"); out.Int(s.snakeMap);
    out.Key("curPlayerNum"); out.Int(s.curPlayerNum);
    out.Key("overPlayerNum"); out.Int(s.overPlayerNum);
    out.Key("finishingOrder");
    out.StartArray();
    for (int seat : s.finishingOrder) out.Int(seat);
    out.EndArray();
    out.Key("roomPlayerCount"); out.Int(s.roomPlayerCount);
    out.Key("roomIndex"); out.Int(s.roomIndex);
    out.Key("feePaid"); out.Int(s.feePaid);
    out.Key("seats");
    out.StartArray();
    // All four seats are written, empty ones included, because the reader requires exactly four
    // and finds a seat by its place in the list.
    for (const SeatSnapshot& seat : s.seats) writeSeat(out, seat, true);
    out.EndArray();
    out.Key("steps");
    writeSteps(out, s.journal);
    out.Key("random"); out.String(s.randomState.c_str());
    out.EndObject();
    return buffer.GetString();
}

bool snapshotFromJson(const std::string& text, MatchSnapshot& s, std::string& error) {
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    // Text such as [] parses without error, so the object test is needed before members are looked
    // up.
    if (doc.HasParseError() || !doc.IsObject()) {
        error = "not a JSON object";
        return false;
    }
    int format = 0;
    // The range is wider than the one accepted format so that another number reaches the clearer
    // message below.
    if (!readInt(doc, "format", 0, 1000, format, error)) return false;
    if (format != MatchSnapshot::kFormat) {
        error = "format " + std::to_string(format) + ", this version reads " + std::to_string(MatchSnapshot::kFormat);
        return false;
    }
    // The chain runs left to right, so s.type is set before it picks the lower bound for snakeMap:
    // Snakes and Ladders needs 1..6, while Ludo also takes 0.
    if (!readGameAndMode(doc, s.type, s.mode, error) || !readInt(doc, "playerCount", 2, 4, s.playerCount, error) ||
        !readInt(doc, "snakeMap", s.type == EM_GAME_TYPE_SNAKE ? 1 : 0, 6, s.snakeMap, error) ||
        !readInt(doc, "curPlayerNum", 1, 4, s.curPlayerNum, error) ||
        !readInt(doc, "overPlayerNum", 0, 3, s.overPlayerNum, error) ||
        !readInt(doc, "roomPlayerCount", 0, 4, s.roomPlayerCount, error) ||
        !readInt(doc, "roomIndex", 0, 1000, s.roomIndex, error) ||
        !readInt(doc, "feePaid", 0, 1000000000, s.feePaid, error)) {
        return false;
    }
    // The list length must agree with the count read above: an overPlayerNum of 2 needs two seats
    // here.
    if (!doc.HasMember("finishingOrder") || !doc["finishingOrder"].IsArray() ||
        static_cast<int>(doc["finishingOrder"].Size()) != s.overPlayerNum) {
        error = "\"finishingOrder\" is not a list of the finished seats";
        return false;
    }
    s.finishingOrder.clear();
    for (const rapidjson::Value& seat : doc["finishingOrder"].GetArray()) {
        if (!seat.IsInt() || seat.GetInt() < 1 || seat.GetInt() > 4) {
            error = "\"finishingOrder\" holds a seat outside 1..4";
            return false;
        }
        s.finishingOrder.push_back(seat.GetInt());
    }
    if (!doc.HasMember("seats") || !doc["seats"].IsArray() || doc["seats"].Size() != 4) {
        error = "\"seats\" is not a list of 4 seats";
        return false;
    }
    const int pawnsPerSeat = s.type == EM_GAME_TYPE_LUDO ? 4 : 1;
    const int length = s.type == EM_GAME_TYPE_LUDO ? 55 : 100;
    for (rapidjson::SizeType i = 0; i < 4; ++i) {
        SeatSnapshot& seat = s.seats[i];
        if (!readSeat(doc["seats"][i], seat, true, error)) return false;
        // Only occupied seats must have the full set of pawns. An empty seat may have none, but
        // positions it does list are still held to the path length.
        const bool inPlay = seat.playerNum != 0;
        if (inPlay && static_cast<int>(seat.pawns.size()) != pawnsPerSeat) {
            error = "seat " + std::to_string(i + 1) + " has " + std::to_string(seat.pawns.size()) + " pawns";
            return false;
        }
        for (int p : seat.pawns) {
            // A position equal to the length means home and is allowed: in Ludo 55 passes and 56
            // is refused.
            if (p > length) {
                error = "seat " + std::to_string(i + 1) + " has a pawn past the end of its path";
                return false;
            }
        }
    }
    // curPlayerNum was limited to 1..4 above, so the index stays within 0..3. The match resumes
    // with this seat's throw, so somebody must sit there.
    if (s.seats[static_cast<std::size_t>(s.curPlayerNum - 1)].playerNum == 0) {
        error = "the seat to throw is empty";
        return false;
    }
    if (!doc.HasMember("steps") || !readSteps(doc["steps"], s.journal, error)) {
        // A missing key skips readSteps, which would have set a message of its own. An empty
        // `error` therefore means the key is absent, provided the caller passed the string in
        // empty.
        if (error.empty()) error = "\"steps\" is missing";
        return false;
    }
    if (!readText(doc, "random", s.randomState, error)) return false;
    // The state is parsed into a throwaway engine purely to see whether it can be read. The text
    // itself is what the snapshot keeps, and the shared engine is not touched.
    std::mt19937 probe;
    std::istringstream state(s.randomState);
    state >> probe;
    if (state.fail()) {
        error = "\"random\" is not a random engine state";
        return false;
    }
    return true;
}

}  // namespace match_json
