/*
 * Answers a running match's questions from a record and stops at the first point where the two
 * part. Each question takes its place in the record from the length of the match's own journal,
 * checks that the recorded step fits, and returns its value, or 0 once something differs. The
 * headless runner installs the player before the match starts, steps the Director until the match
 * ends, stalls or differs, and has the results compared before it clears the match.
 */
#include "Simulation/ReplayPlayer.h"

#include <cstdio>
#include <map>

#include "Service/GameService.h"
#include "Service/PlayerBase.h"
#include "Service/PlayerData.h"
#include "Simulation/HeadlessGameScreen.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/FileUtils.h"

using namespace frond;

// `index` must lie within the recorded steps. The text counts from 1, so index 56 reads as step
// 57.
std::string ReplayPlayer::describe(std::size_t index) const {
    const JournalStep& s = record_.steps[index];
    const std::string what = s.kind == JournalStep::Kind::Throw
                                 ? "throw of seat " + std::to_string(s.seat) + ", " + std::to_string(s.value)
                                 : "choice of seat " + std::to_string(s.seat) + ", pawn " + std::to_string(s.value);
    return "step " + std::to_string(index + 1) + " (" + what + ")";
}

int ReplayPlayer::stop(std::string message) {
    // The first message is kept, since later differences usually follow from it. The 0 is returned
    // so that callers can pass it straight on as their answer.
    if (failure_.empty()) failure_ = std::move(message);
    return 0;
}

int ReplayPlayer::nextThrow(int seat, std::uint32_t board) {
    if (failed()) return 0;
    // The match's own journal says how far it has got: asking twice gives the same step.
    next_ = GameService::getInstance()->getJournal().steps().size();
    if (next_ >= record_.steps.size()) {
        return stop("step " + std::to_string(next_ + 1) + ": the record has ended, the match goes on with seat " +
                    std::to_string(seat) + " to throw");
    }
    const JournalStep& s = record_.steps[next_];
    if (s.kind != JournalStep::Kind::Throw || s.seat != seat) {
        return stop(describe(next_) + ": the replay has seat " + std::to_string(seat) + " to throw");
    }
    if (s.board != board) {
        // The board changed under a choice: name the last choice before this throw.
        for (std::size_t i = next_; i-- > 0;) {
            // The loop tests i before lowering it, so it starts one step before the throw, still
            // reaches index 0 and never wraps round. With the throw at index 12, throws at 11 and
            // 10 and a choice at 9, step 10 is named.
            if (record_.steps[i].kind == JournalStep::Kind::Choice) {
                return stop(describe(i) + ": the board after it is not the recorded one");
            }
        }
        // Reached when no choice comes before this throw, so there is no move to blame.
        return stop(describe(next_) + ": the board it is thrown on is not the recorded one");
    }
    // The next question reads the journal again; moving on here keeps stepsPlayed() right in
    // between.
    ++next_;
    return s.value;
}

int ReplayPlayer::nextChoice(int seat) {
    if (failed()) return 0;
    next_ = GameService::getInstance()->getJournal().steps().size();
    if (next_ >= record_.steps.size()) {
        return stop("step " + std::to_string(next_ + 1) + ": the record has ended, seat " + std::to_string(seat) +
                    " has a choice to make");
    }
    const JournalStep& s = record_.steps[next_];
    if (s.kind != JournalStep::Kind::Choice || s.seat != seat) {
        return stop(describe(next_) + ": the replay has seat " + std::to_string(seat) + " to choose a pawn");
    }
    bool offered = false;
    // Asks the match which pawns may move at this moment, so a recorded pawn that is not among
    // them is caught before it is handed over.
    for (PlayerBase* pawn : GameService::getInstance()->getMovableCells()) offered |= pawn->getCellNum() == s.value;
    if (!offered) return stop(describe(next_) + ": that pawn may not move now");
    ++next_;
    return s.value;
}

bool ReplayPlayer::finish(const ReplayResult& result) {
    // A difference found during play stands; the result is not compared, as it would only hide the
    // step where things went wrong.
    if (failed()) return false;
    next_ = GameService::getInstance()->getJournal().steps().size();
    // Matching results are not enough: a match that ended with recorded steps left over also
    // differs, and the first unused step is named.
    if (next_ != record_.steps.size()) {
        stop(describe(next_) + ": the match ended before it");
        return false;
    }
    if (result.finishOrder != record_.result.finishOrder || result.won != record_.result.won ||
        result.place != record_.result.place) {
        stop("result: " + resultLine(record_, result) + " differs from the recorded " +
             resultLine(record_, record_.result));
        return false;
    }
    return true;
}

std::map<int, PlayerData*> buildReplaySeats(const ReplayRecord& record) {
    std::map<int, PlayerData*> seats;
    for (int seat = 1; seat <= 4; ++seat) {
        // The record keeps its seats from index 0, while the service's map is keyed 1 to 4.
        const SeatSnapshot& s = record.seats[static_cast<std::size_t>(seat - 1)];
        seats[seat] = PlayerData::create(seat, s.colorIndex, s.name, s.head, s.flagIndex, s.backgroundIndex,
                                         s.ballIndex);
    }
    return seats;
}

namespace {

// A record's text, or "" with `error` set.
std::string readRecordText(const std::string& path, std::string& error) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = "cannot be opened";
        return "";
    }
    std::string text;
    char buffer[8192];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    std::fclose(file);
    if (text.empty()) error = "is empty";
    return text;
}

}  // namespace

int runReplayHeadless(const std::string& path) {
    std::string error;
    const std::string text = readRecordText(path, error);
    ReplayRecord record;
    // An empty text already has its reason in `error`, and the short circuit keeps the parser from
    // running on it.
    if (text.empty() || !replayFromJson(text, record, error)) {
        std::fprintf(stderr, "brackenfold: --replay %s: %s\n", path.c_str(), error.c_str());
        return 2;
    }
    log::setMinimumLevel(log::Level::Info);
    Director* director = Director::getInstance();
    director->setClockMode(Director::ClockMode::Fast);
    if (!director->getRunningScene()) {
        director->runWithScene(Scene::create());
        director->applyPendingScene();
    }
    RefPtr<HeadlessGameScreen> screen = HeadlessGameScreen::create();
    if (!screen || !director->getRunningScene()) {
        std::fprintf(stderr, "brackenfold: --replay: the headless screen could not be built\n");
        return 2;
    }
    director->getRunningScene()->addChild(screen.get());
    GameService* game = GameService::getInstance();
    ReplayPlayer player(record);
    // The script and the snake map have to be in place before initGameData sets the match up, or
    // it could begin without them.
    game->setScript(&player);
    screen->setNextSnakeMap(record.snakeMap);
    game->initGameData(record.type, record.mode, screen.get(), record.playerCount, nullptr, buildReplaySeats(record));
    long frames = 0;
    // If the match did not start, the loop is skipped and finish() judges what is there.
    while (game->getIsRunning() && !game->isResultShown() && !player.failed()) {
        // A stall just leaves the loop; finish() then finds the steps or the result that do not
        // agree.
        if (frames % 64 == 0 && director->getScheduler()->timeToNextEvent() == Scheduler::kNoEvent) break;
        director->mainLoop(0);
        ++frames;
    }
    // Result and comparison both read the live match and its journal, so they come before clear().
    const ReplayResult result = currentResult(*game);
    const bool same = player.finish(result);
    // `player` is a local object, so the service must let go of it before this function returns.
    game->setScript(nullptr);
    game->clear();
    screen->prepareForNextMatch();
    screen->removeFromParent();
    AutoreleasePool::current().drain();
    if (!same) {
        std::printf("replay differs: %s\n", player.failure().c_str());
        return 1;
    }
    std::printf("%s\n", resultLine(record, result).c_str());
    return 0;
}
