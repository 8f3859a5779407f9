// Recorded matches play back to their recorded result; a record with one step
// changed is caught at that step; a record that cannot be read is refused.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ReplayFixture.h"
#include "Service/ReplayRecord.h"
#include "Service/ReplayStore.h"
#include "Simulation/MatchRunner.h"
#include "Simulation/ReplayPlayer.h"
#include "engine/storage/FileUtils.h"
#include "support/TempFolder.h"

using replay_testing::MatchCase;

namespace {

namespace fs = std::filesystem;

// Every test here simulates matches with one fixed seed into its own temporary folder and judges
// files from there. Playback tests pass a path to the headless player and check its exit code and
// printed text: 0 for a match that reaches its recorded result, 1 for one that parts from its
// record or outruns it, 2 for a file that cannot be read. Changed records go through the same
// reader and writer as good ones, so they stay well formed, while damaged files are edited as raw
// text.
const MatchCase kCases[] = {
    {"LudoFourAgainstComputer", EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4},
    {"LudoFourOnline", EM_GAME_TYPE_LUDO, EM_GAME_MODE_ONLINE_MULTI, 4},
    {"SnakeTwoLocal", EM_GAME_TYPE_SNAKE, EM_GAME_MODE_LOCAL_MULTI, 2},
};

class Replay : public testing_support::EngineTest, public testing::WithParamInterface<MatchCase> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fatal failure here keeps the test body from running; with an empty folder the record
        // paths would start at the root, as in "/sim-0001.json".
        ASSERT_FALSE(dir_.empty()) << "no folder under /tmp";
    }
    // Simulates `matches` matches of the case and writes their records; the record files.
    std::vector<std::string> record(const MatchCase& c, int matches) {
        SimulationSettings settings;
        settings.matches = matches;
        settings.game = c.game;
        settings.players = c.players;
        settings.mode = c.mode;
        settings.seed = 77;
        settings.recordDir = dir_.string();
        // A non-fatal check, because a fatal one cannot be used in a function that returns a
        // value.
        EXPECT_EQ(runSimulation(settings).errors, 0);
        std::vector<std::string> files;
        for (int i = 1; i <= matches; ++i) {
            char name[32];
            // Numbers start at 1 and are padded to four digits, so the first match is
            // "/sim-0001.json".
            std::snprintf(name, sizeof name, "/sim-%04d.json", i);
            files.push_back(dir_.string() + name);
        }
        return files;
    }
    // The headless replay's exit code and what it printed.
    static std::pair<int, std::string> replay(const std::string& path) {
        // Only one capture of standard output can be open at a time, so nothing may return between
        // this line and the one that collects the text.
        testing::internal::CaptureStdout();
        const int code = runReplayHeadless(path);
        return {code, testing::internal::GetCapturedStdout()};
    }
    static ReplayRecord read(const std::string& path) {
        // A file that does not open gives empty text, which then fails the parse check below.
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        ReplayRecord r;
        std::string error;
        EXPECT_TRUE(replayFromJson(text.str(), r, error)) << error;
        return r;
    }
    std::string write(const ReplayRecord& r, const std::string& name) {
        const std::string path = (dir_ / name).string();
        EXPECT_TRUE(replay_store::writeRecord(r, path));
        return path;
    }
    testing_support::TempFolder temp_{"replay"};
    // Initialised from temp_, so it must stay declared after it.
    const fs::path dir_ = temp_.path();
};

TEST_P(Replay, ARecordedMatchPlaysBackToItsRecordedResult) {
    for (const std::string& path : record(GetParam(), 2)) {
        const ReplayRecord r = read(path);
        const auto [code, printed] = replay(path);
        EXPECT_EQ(code, 0) << printed;
        // The whole output is compared, so one extra printed line fails the test.
        EXPECT_EQ(printed, resultLine(r, r.result) + "\n");
    }
}

TEST_P(Replay, AChangedChoiceIsNamedAtItsStep) {
    const std::string path = record(GetParam(), 1).front();
    ReplayRecord r = read(path);
    // The tenth choice of the match goes to another pawn (a seat's only pawn: the tenth throw's value).
    std::size_t changed = r.steps.size();
    // Counts only steps of the wanted kind; if there are fewer than ten, changed keeps the size of
    // the list and the assertion below stops the test.
    int seen = 0;
    const bool snake = GetParam().game == EM_GAME_TYPE_SNAKE;
    for (std::size_t i = 0; i < r.steps.size(); ++i) {
        const bool wanted = snake ? r.steps[i].kind == JournalStep::Kind::Throw : r.steps[i].kind == JournalStep::Kind::Choice;
        if (wanted && ++seen == 10) {
            changed = i;
            break;
        }
    }
    ASSERT_LT(changed, r.steps.size());
    JournalStep& step = r.steps[changed];
    // The new value always differs but stays in range, so the record still parses and the change
    // is found in playback: a throw of 6 becomes 1 and 3 becomes 4, pawn 4 becomes 1.
    step.value = snake ? step.value % 6 + 1 : step.value % 4 + 1;
    const auto [code, printed] = replay(write(r, "changed.json"));
    EXPECT_EQ(code, 1) << printed;
    // Printed steps count from 1, so index 30 is "step 31 (". The bracket closes the number, so a
    // search for step 3 cannot match step 31.
    const std::string named = "step " + std::to_string(changed + 1) + " (";
    if (snake) {
        // A thrown value changes where the pawn goes: the next throw's board differs.
        EXPECT_NE(printed.find("replay differs: step " + std::to_string(changed + 2) + " ("), std::string::npos) << printed;
    } else {
        EXPECT_NE(printed.find("replay differs: " + named), std::string::npos) << printed;
    }
}

INSTANTIATE_TEST_SUITE_P(Matches, Replay, testing::ValuesIn(kCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

// Reuses the helpers without a parameter, so tests on this fixture name their case themselves and
// must not call GetParam.
class ReplayRecordFile : public Replay {};

TEST_F(ReplayRecordFile, ARecordCutShortEndsTheReplayWhereItEnds) {
    const std::string path = record(kCases[0], 1).front();
    ReplayRecord r = read(path);
    const std::size_t kept = r.steps.size() / 2;
    r.steps.resize(kept);
    const auto [code, printed] = replay(write(r, "short.json"));
    EXPECT_EQ(code, 1);
    // With 301 steps, 150 are kept and the replay must stop at step 151, the first one the record
    // lacks.
    EXPECT_NE(printed.find("step " + std::to_string(kept + 1) + ": the record has ended"), std::string::npos) << printed;
}

TEST_F(ReplayRecordFile, ADamagedRecordIsRefusedWithExitCode2) {
    const std::string path = record(kCases[0], 1).front();
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const std::string whole = text.str();
    // Each edit changes the first match of its pattern. If the pattern is absent, replace throws,
    // so a change in the written format fails the test instead of leaving a good file under a
    // damaged name.
    const struct {
        const char* name;
        std::string content;
    } damaged[] = {
        {"cut.json", whole.substr(0, whole.size() / 2)},
        {"format.json", std::string(whole).replace(whole.find("\"format\":1"), 10, "\"format\":7")},
        {"seat.json", std::string(whole).replace(whole.find("[\"t\","), 5, "[\"t\",9,")},
        {"empty.json", ""},
    };
    for (const auto& d : damaged) {
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before the replay opens it.
        std::ofstream((dir_ / d.name).string()) << d.content;
        const auto [code, printed] = replay((dir_ / d.name).string());
        EXPECT_EQ(code, 2) << d.name << ": " << printed;
    }
    EXPECT_EQ(replay((dir_ / "missing.json").string()).first, 2);
}

TEST_F(ReplayRecordFile, TheDataFolderKeepsTheLatestTwenty) {
    const ReplayRecord r = read(record(kCases[0], 1).front());
    frond::FileUtils* files = frond::FileUtils::getInstance();
    const std::string previous = files->getWritablePath();
    // The writable path is shared by the whole process, so it is put back before the checks.
    files->setWritablePath((dir_ / "data").string());
    std::string last;
    // The same record is saved repeatedly, past the limit, so older files have to give way and the
    // newest must be listed last.
    for (int i = 0; i < 23; ++i) last = replay_store::saveRecord(r);
    const std::vector<std::string> kept = replay_store::listRecords(replay_store::folder());
    files->setWritablePath(previous);
    EXPECT_EQ(kept.size(), replay_store::kKept);
    EXPECT_EQ(kept.back(), last);
}

}  // namespace
