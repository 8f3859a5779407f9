// A match saved at a turn boundary and restored goes on exactly as it would
// have: every pawn on its square, the same seat to throw, the same misses and
// the same dice to come, to the same end. A save that cannot be read is refused
// whole, naming what is wrong.

#include <gtest/gtest.h>

#include <cstring>

#include "GameUI/BaseLayer/GridCell.h"
#include "ReplayFixture.h"
#include "Service/MatchSnapshotJson.h"
#include "Service/PlayerBase.h"
#include "Service/ReplayRecord.h"

using replay_testing::HeadlessMatchTest;
using replay_testing::MatchCase;

namespace {

const MatchCase kCases[] = {
    {"LudoFourAgainstComputer", EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4},
    {"LudoTwoOnline", EM_GAME_TYPE_LUDO, EM_GAME_MODE_ONLINE_MULTI, 2},
    {"LudoFourOnline", EM_GAME_TYPE_LUDO, EM_GAME_MODE_ONLINE_MULTI, 4},
    {"SnakeThreeLocal", EM_GAME_TYPE_SNAKE, EM_GAME_MODE_LOCAL_MULTI, 3},
};

class Resume : public HeadlessMatchTest, public testing::WithParamInterface<MatchCase> {};

bool sameSteps(const std::vector<JournalStep>& a, const std::vector<JournalStep>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].kind != b[i].kind || a[i].seat != b[i].seat || a[i].value != b[i].value || a[i].board != b[i].board) {
            return false;
        }
    }
    return true;
}

std::size_t firstDifference(const std::vector<JournalStep>& a, const std::vector<JournalStep>& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i].kind == b[i].kind && a[i].seat == b[i].seat && a[i].value == b[i].value &&
           a[i].board == b[i].board) {
        ++i;
    }
    return i + 1;
}

TEST_P(Resume, ARestoredMatchGoesOnExactlyAsTheSavedOneDid) {
    const MatchCase& c = GetParam();
    // Saved where the app saves: as the match awaits a throw, some way into the match.
    std::string saved;
    MatchHooks hooks;
    hooks.throwAwaited = [&] {
        if (saved.empty() && game()->getJournal().throwCount() >= 40) {
            saved = match_json::snapshotToJson(game()->captureSnapshot());
        }
    };
    game()->setHooks(hooks);
    start(c, 1234);
    ASSERT_TRUE(playToTheEnd());
    game()->setHooks({});
    ASSERT_FALSE(saved.empty());
    const std::vector<JournalStep> played = game()->getJournal().steps();
    const std::vector<int> order = currentResult(*game()).finishOrder;
    game()->clear();

    MatchSnapshot snapshot;
    std::string error;
    ASSERT_TRUE(match_json::snapshotFromJson(saved, snapshot, error)) << error;
    frond::random::seed(999);  // whatever the stream did since, the save brings its place back
    screen->prepareForNextMatch();
    ASSERT_TRUE(game()->restoreSnapshot(snapshot, screen.get(), nullptr, seats()));
    // The rebuilt match is the saved one: pawns on their squares, seat, misses.
    EXPECT_EQ(game()->getCurPlayerNum(), snapshot.curPlayerNum);
    for (int seat = 1; seat <= 4; ++seat) {
        const SeatSnapshot& s = snapshot.seats[static_cast<std::size_t>(seat - 1)];
        PlayerData* data = game()->getPlayerData(seat);
        EXPECT_EQ(data->getGoFalseNum(), s.goFalseNum) << "seat " << seat;
        for (int i = 0; i < data->getPlayerCellNum(); ++i) {
            PlayerBase* pawn = data->getPlayerCell(i);
            EXPECT_EQ(pawn->getCurIndex(), s.pawns[static_cast<std::size_t>(i)]) << "seat " << seat << " pawn " << i;
            if (pawn->getCurIndex() > 0 && pawn->getGridCell() && pawn->getGridCell()->getPlayerCellCount() == 1) {
                const GridCell* square = game()->getPlayerPath(seat)[static_cast<std::size_t>(pawn->getCurIndex() - 1)];
                EXPECT_EQ(pawn->getGridCell(), square);
                EXPECT_EQ(pawn->getPosition(), square->getGridPosition());
            }
        }
    }
    ASSERT_TRUE(playToTheEnd());
    EXPECT_TRUE(sameSteps(game()->getJournal().steps(), played))
        << "the same dice and choices to the end; they part at step " << firstDifference(game()->getJournal().steps(), played)
        << " of " << played.size() << ", the save holds " << snapshot.journal.size();
    EXPECT_EQ(currentResult(*game()).finishOrder, order);
}

INSTANTIATE_TEST_SUITE_P(Matches, Resume, testing::ValuesIn(kCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

// ---- Saves that cannot be read ---------------------------------------------------------

struct DamageCase {
    const char* name;
    const char* from;  // text in a good save
    const char* to;    // what it becomes
    const char* named; // part of the error
};

const DamageCase kDamage[] = {
    {"OlderFormat", "\"format\":1", "\"format\":0", "format 0"},
    {"SeatOutOfRange", "\"curPlayerNum\":", "\"curPlayerNum\":9,\"x\":", "curPlayerNum"},
    {"PawnPastTheEnd", "\"pawns\":[", "\"pawns\":[99,", "pawn"},
    {"UnknownGame", "\"game\":\"ludo\"", "\"game\":\"chess\"", "game"},
    {"RandomStateGarbled", "\"random\":\"", "\"random\":\"x", "random"},
    {"StepOutOfRange", "[\"t\",", "[\"t\",7,", "step 1"},
    {"CutShort", "\"steps\"", "", "JSON"},
};

class DamagedSave : public HeadlessMatchTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedSave, IsRefusedWholeNamingWhatIsWrong) {
    const DamageCase& d = GetParam();
    start({"", EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4}, 5);
    ASSERT_TRUE(playUntil([&] { return game()->getJournal().throwCount() >= 5 && game()->isAwaitingThrow(); }));
    std::string text = match_json::snapshotToJson(game()->captureSnapshot());
    const std::size_t at = text.find(d.from);
    ASSERT_NE(at, std::string::npos);
    if (*d.to) {
        text.replace(at, std::strlen(d.from), d.to);
    } else {
        text.resize(at);
    }
    MatchSnapshot snapshot;
    std::string error;
    EXPECT_FALSE(match_json::snapshotFromJson(text, snapshot, error));
    EXPECT_NE(error.find(d.named), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Saves, DamagedSave, testing::ValuesIn(kDamage),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
