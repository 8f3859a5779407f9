// The real desktop program killed with SIGKILL at random moments of a match —
// starting up (every eighth round), walking a pawn, between turns, on the result
// (the others, at a random moment once its match is under way) — and started
// again: each restart resumes exactly the turn last saved (pawns, seat, misses,
// and the next value thrown is the one the save's dice give), a save is never
// left damaged, and the profile agrees with the finished matches (every win
// paid its 500 gold with it). Rounds: BRACKENFOLD_KILL_ROUNDS (default 4; the
// soak run uses 200 or more).
//
// Also the way a player meets it: a match cut off, then the next start asks
// "Resume game?" and RESUME plays the match to its result dialog; ABANDON books
// a loss; an unreadable save is dropped with one line and the menu opens.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "App/MatchPersistence.h"
#include "Service/GameService.h"
#include "Service/MatchSnapshotJson.h"
#include "Service/PlayerData.h"
#include "Simulation/HeadlessGameScreen.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "support/EngineFixture.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct Stored {
    int gold = 0, winNum = 0, loseNum = 0;
    std::optional<std::string> save;
};

// What the program stored in its data folder (the store is closed again at once).
Stored readStore(const fs::path& dataDir) {
    frond::FileUtils* files = frond::FileUtils::getInstance();
    const std::string previous = files->getWritablePath();
    frond::UserDefault::destroyInstance();
    files->setWritablePath(dataDir.string());
    frond::UserDefault* store = frond::UserDefault::getInstance();
    Stored s;
    s.gold = store->getIntegerForKey("gold");
    s.winNum = store->getIntegerForKey("winNum");
    s.loseNum = store->getIntegerForKey("loseNum");
    if (store->hasKey(match_persistence::kSavedMatchKey)) s.save = store->getStringForKey(match_persistence::kSavedMatchKey);
    frond::UserDefault::destroyInstance();
    files->setWritablePath(previous);
    return s;
}

void writeStoreValue(const fs::path& dataDir, const std::string& key, const std::string& value) {
    frond::FileUtils* files = frond::FileUtils::getInstance();
    const std::string previous = files->getWritablePath();
    frond::UserDefault::destroyInstance();
    files->setWritablePath(dataDir.string());
    frond::UserDefault::getInstance()->setStringForKey(key, value);
    frond::UserDefault::destroyInstance();
    files->setWritablePath(previous);
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The value the next throw of a saved match gives: the save restored here on the
// headless stand-in screen, played until it throws.
int nextThrowOf(const MatchSnapshot& snapshot) {
    testing_support::LogCapture quiet;
    frond::Director::resetInstance();
    frond::Director* director = frond::Director::getInstance();
    director->setClockMode(frond::Director::ClockMode::Fast);
    director->runWithScene(frond::Scene::create());
    director->applyPendingScene();
    frond::RefPtr<HeadlessGameScreen> screen = HeadlessGameScreen::create();
    director->getRunningScene()->addChild(screen.get());
    std::map<int, PlayerData*> seats;
    for (int seat = 1; seat <= 4; ++seat) {
        const SeatSnapshot& s = snapshot.seats[static_cast<std::size_t>(seat - 1)];
        seats[seat] = PlayerData::create(seat, s.colorIndex, s.name, s.head, s.flagIndex, s.backgroundIndex, s.ballIndex);
    }
    GameService* game = GameService::getInstance();
    int value = 0;
    if (game->restoreSnapshot(snapshot, screen.get(), nullptr, seats)) {
        const int before = game->getJournal().throwCount();
        for (int frame = 0; frame < 20000 && game->getJournal().throwCount() == before; ++frame) director->mainLoop(0);
        if (game->getJournal().throwCount() > before) value = game->getJournal().steps().back().value;
    }
    game->clear();
    screen->prepareForNextMatch();
    frond::Director::resetInstance();
    return value;
}

class ResumeAfterKill : public testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir_.empty()) << "no folder under /tmp"; }
    // Starts the program with `arguments`, its output into `output`; the child's pid.
    pid_t spawn(const std::vector<std::string>& arguments, const fs::path& output) {
        const pid_t pid = fork();
        if (pid == 0) {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            // The test waits for diagnostic lines, which every build type prints at this level.
            setenv("FROND_LOG_LEVEL", "debug", 1);
            const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(fd, 1);
            dup2(fd, 2);
            std::vector<char*> argv{const_cast<char*>(BRACKENFOLD_BINARY)};
            for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(BRACKENFOLD_BINARY, argv.data());
            _exit(127);
        }
        return pid;
    }
    testing_support::TempFolder temp_{"kill"};
    const fs::path dir_ = temp_.path();
};

TEST_F(ResumeAfterKill, EveryRestartResumesTheLastSavedTurnAndTheProfileAgrees) {
    const char* knob = std::getenv("BRACKENFOLD_KILL_ROUNDS");
    const int rounds = knob ? std::max(1, std::atoi(knob)) : 4;
    const fs::path data = dir_ / "data";
    const std::vector<std::string> arguments = {"--headless", "--fast",  "--resume", "--start", "ludo",   "--players",
                                                "4",          "--mode",  "ai",       "--autoplay", "--data-dir", data.string()};
    std::mt19937 when(20270103);
    int recorded = 0, roundsWithoutSave = 0, resumed = 0, nextChecked = 0;
    std::optional<MatchSnapshot> saved;
    for (int round = 0; round < rounds; ++round) {
        const fs::path output = dir_ / ("run" + std::to_string(round) + ".txt");
        const pid_t pid = spawn(arguments, output);
        ASSERT_GT(pid, 0);
        if (round % 8 == 7) {
            // Now and then while it starts up.
            std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 150)(when)));
        } else {
            // Otherwise once its match is under way (however slowly the machine starts it), at a random moment.
            const auto started = std::chrono::steady_clock::now();
            while (std::chrono::steady_clock::now() - started < std::chrono::seconds(20)) {
                const std::string sofar = readFile(output);
                if (sofar.find("resume: state ") != std::string::npos || sofar.find("throw point") != std::string::npos) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 500)(when)));
        }
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        const std::string printed = readFile(output);
        recorded += count(printed, "replay: recorded");

        if (saved && printed.find("resume: state ") != std::string::npos) {
            // The restart rebuilt exactly the saved turn.
            EXPECT_NE(printed.find("resume: state " + match_persistence::stateLine(*saved) + "\n"), std::string::npos)
                << "round " << round << ": expected " << match_persistence::stateLine(*saved) << "\n" << printed.substr(0, 3000);
            ++resumed;
        }
        const Stored stored = readStore(data);
        EXPECT_EQ(stored.gold, 500 * stored.winNum) << "round " << round << ": every win with its prize";
        std::optional<MatchSnapshot> now;
        if (stored.save) {
            MatchSnapshot snapshot;
            std::string error;
            ASSERT_TRUE(match_json::snapshotFromJson(*stored.save, snapshot, error)) << "round " << round << ": " << error;
            now = snapshot;
        } else {
            ++roundsWithoutSave;
        }
        // The same match went on past the saved turn: its first new throw is the one the save's dice give.
        if (saved && now && now->journal.size() > saved->journal.size() &&
            std::equal(saved->journal.begin(), saved->journal.end(), now->journal.begin(),
                       [](const JournalStep& a, const JournalStep& b) {
                           return a.kind == b.kind && a.seat == b.seat && a.value == b.value && a.board == b.board;
                       })) {
            const JournalStep& next = now->journal[saved->journal.size()];
            EXPECT_EQ(next.kind, JournalStep::Kind::Throw);
            EXPECT_EQ(next.seat, saved->curPlayerNum);
            EXPECT_EQ(next.value, nextThrowOf(*saved)) << "round " << round;
            ++nextChecked;
        }
        saved = now;
    }
    const Stored last = readStore(data);
    const int booked = last.winNum + last.loseNum;
    // A result is booked together with dropping the save; a kill can come before its log line only then.
    EXPECT_GE(booked, recorded);
    EXPECT_LE(booked, recorded + roundsWithoutSave);
    std::printf("kill rounds %d: resumed %d, next throw checked %d, matches booked %d\n", rounds, resumed, nextChecked,
                booked);
    if (rounds >= 4) {
        EXPECT_GT(resumed, 0);
    }
}

// ---- The dialog after the splash ---------------------------------------------------------

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

class ResumeDialogEndToEnd : public ResumeAfterKill {
protected:
    // A two-seat match against the computer cut off after a few turns (the program ends without leaving it).
    void cutOffAMatch() {
        const testing_support::ProgramRun run = testing_support::runProgram(
            "--headless --fast --seed 3 --start ludo --players 2 --mode ai --autoplay --frames 500 --data-dir '" +
            (dir_ / "data").string() + "'");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        ASSERT_TRUE(readStore(dir_ / "data").save.has_value()) << "the match was saved at its last turn";
    }
    testing_support::ProgramRun runScript(const std::string& script, const std::string& extra = "") {
        const fs::path path = dir_ / "test.script";
        std::ofstream(path) << replaced(script, "SHOTS", dir_.string());
        return testing_support::runProgram("--headless --fast " + extra + " --data-dir '" + (dir_ / "data").string() +
                                               "' --script '" + path.string() + "'",
                                           300);
    }
};

TEST_F(ResumeDialogEndToEnd, ResumePlaysTheCutOffMatchToItsResultDialog) {
    cutOffAMatch();
    writeStoreValue(dir_ / "data", "createGuest", "1");
    const testing_support::ProgramRun run = runScript(R"(wait-visible resumeButton 30
wait 0.6
expect-text titleLabel "RESUME GAME?"
tap resumeButton
wait-visible diceHistoryControl 10
wait-visible backToMenuControl 1500
wait 1.5
expect-visible winTimesCountLabel
screenshot SHOTS/result.png
tap backToMenuControl
wait-visible playVsAIControl 10
)",
                                                      "--autoplay");
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_EQ(count(run.output, "resume: state seat="), 1);
    EXPECT_EQ(count(run.output, "replay: recorded"), 1);
    const Stored stored = readStore(dir_ / "data");
    EXPECT_FALSE(stored.save.has_value()) << "a finished match leaves nothing to resume";
    EXPECT_EQ(stored.winNum + stored.loseNum, 1);
    EXPECT_EQ(stored.gold, 500 * stored.winNum);
}

TEST_F(ResumeDialogEndToEnd, AbandonBooksALossAndStaysInTheMenu) {
    cutOffAMatch();
    writeStoreValue(dir_ / "data", "createGuest", "1");
    const testing_support::ProgramRun run = runScript(R"(wait-visible abandonButton 30
wait 0.6
tap abandonButton
wait-hidden abandonButton 5
expect-visible playVsAIControl
)");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Stored stored = readStore(dir_ / "data");
    EXPECT_FALSE(stored.save.has_value());
    EXPECT_EQ(stored.loseNum, 1);
    EXPECT_EQ(stored.winNum, 0);
}

TEST_F(ResumeDialogEndToEnd, AbandonAtTheLargestLossCountKeepsItInsteadOfWrapping) {
    cutOffAMatch();
    writeStoreValue(dir_ / "data", "createGuest", "1");
    writeStoreValue(dir_ / "data", "loseNum", "2147483647");
    const testing_support::ProgramRun run = runScript(R"(wait-visible abandonButton 30
wait 0.6
tap abandonButton
wait-hidden abandonButton 5
)");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Stored stored = readStore(dir_ / "data");
    EXPECT_FALSE(stored.save.has_value());
    EXPECT_EQ(stored.loseNum, 2147483647);
}

TEST_F(ResumeDialogEndToEnd, AnUnreadableSaveIsDroppedWithOneLineAndTheMenuOpens) {
    writeStoreValue(dir_ / "data", "createGuest", "1");
    writeStoreValue(dir_ / "data", match_persistence::kSavedMatchKey, "{\"format\":0}");
    const testing_support::ProgramRun run = runScript("wait-visible playVsAIControl 30\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(count(run.output, "resume: the saved match cannot be read (format 0, this version reads 1); it is dropped"), 1)
        << run.output;
    EXPECT_FALSE(readStore(dir_ / "data").save.has_value());
}

}  // namespace

namespace {

// The desktop program's own replay commands: a record written by --simulate --record
// plays back to its result line, headless and on the game screen; a damaged one gives
// one error line and exit 2.
TEST_F(ResumeAfterKill, TheProgramReplaysARecordItWroteAndRefusesADamagedOne) {
    const fs::path records = dir_ / "records";
    const testing_support::ProgramRun simulated = testing_support::runProgram(
        "--simulate 1 --game snake --players 3 --mode local --seed 4 --record '" + records.string() + "'");
    ASSERT_EQ(simulated.exitCode, 0) << simulated.output;
    const fs::path record = records / "sim-0001.json";
    const testing_support::ProgramRun replayed =
        testing_support::runProgram("--replay '" + record.string() + "' --headless");
    EXPECT_EQ(replayed.exitCode, 0) << replayed.output;
    EXPECT_NE(replayed.output.find("result: snake local 3 players, winner seat "), std::string::npos) << replayed.output;

    // On the game screen (quickly): the same result line, and nothing booked to the profile.
    const testing_support::ProgramRun onScreen = testing_support::runProgram(
        "--replay '" + record.string() + "' --fast --data-dir '" + (dir_ / "data").string() + "'");
    EXPECT_EQ(onScreen.exitCode, 0) << onScreen.output.substr(onScreen.output.size() > 3000 ? onScreen.output.size() - 3000 : 0);
    const std::size_t line = replayed.output.find("result: ");
    ASSERT_NE(line, std::string::npos);
    EXPECT_NE(onScreen.output.find(replayed.output.substr(line, replayed.output.find('\n', line) - line)), std::string::npos);
    const Stored profile = readStore(dir_ / "data");
    EXPECT_EQ(profile.winNum + profile.loseNum + profile.gold, 0);
    EXPECT_FALSE(profile.save.has_value());

    std::ofstream(dir_ / "damaged.json") << readFile(record).substr(0, 200);
    const testing_support::ProgramRun damaged =
        testing_support::runProgram("--replay '" + (dir_ / "damaged.json").string() + "' --headless");
    EXPECT_EQ(damaged.exitCode, 2);
    EXPECT_EQ(count(damaged.output, "\n"), 1) << damaged.output;
    EXPECT_NE(damaged.output.find("damaged.json: not a JSON object"), std::string::npos) << damaged.output;
}

}  // namespace
