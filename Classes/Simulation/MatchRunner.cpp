/*
 * Plays matches through the shared GameService by stepping the Director until the result shows,
 * then folds the headless screen's tally into a report that is later printed as JSON. The
 * simulator's constructor has to come first, because it switches the clock and puts the screen
 * into a running scene. Each match then resets the screen, starts the service, runs frames, adds
 * up the figures and clears the service again. Failures become messages in the report, and the
 * command entry at the end turns their count into an exit code.
 */
#include "Simulation/MatchRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "Service/GameService.h"
#include "Service/PlayerBase.h"
#include "Service/PlayerData.h"
#include "Service/ReplayRecord.h"
#include "Service/ReplayStore.h"
#include "Simulation/HeadlessGameScreen.h"
#include "Simulation/MatchInvariants.h"
#include "Simulation/RulesOnlyRunner.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

using namespace frond;

namespace {

// Limits the stored texts but not the count: a run with 500 failures reports 500 errors and keeps
// the first ten messages.
constexpr std::size_t kKeptErrorMessages = 10;
// Frames a match may take: far more than the throw cap needs (a throw is a handful of frames).
constexpr long kFramesPerThrow = 64;

// Fills four seats even for a two-player match, since the player count is passed to initGameData
// separately. Seats count from 1, their colour indexes from 0.
std::map<int, PlayerData*> makeSeats() {
    std::map<int, PlayerData*> seats;
    for (int seat = 1; seat <= 4; ++seat) {
        char name[16];
        std::snprintf(name, sizeof name, "Seat %d", seat);
        seats[seat] = PlayerData::create(seat, seat - 1, name, "AvatarHead_0.png", -1, 1, 1);
    }
    return seats;
}

// Seats that have finished and are not yet in `order`, in seat order.
void noteFinishedSeats(const GameService& match, std::vector<int>& order) {
    // Two seats that finish between two looks are added in seat order, so the lower seat is then
    // taken as the earlier finisher.
    for (int seat = 1; seat <= 4; ++seat) {
        const PlayerData* data = match.getPlayerData(seat);
        if (data && data->getIsOver() && std::find(order.begin(), order.end(), seat) == order.end()) {
            order.push_back(seat);
        }
    }
}

// Pawns that were on the path at the last look and are in base now were captured.
void countCaptures(const std::vector<PlayerBase*>& pawns, std::vector<int>& lastIndex, SimulationReport& report) {
    // `lastIndex` runs parallel to `pawns` and is updated on each look, so one capture counts
    // once: 17 then 0 adds one, and the next 0 after 0 adds nothing.
    for (std::size_t i = 0; i < pawns.size(); ++i) {
        const int now = pawns[i]->getCurIndex();
        if (lastIndex[i] > 0 && now == 0) ++report.captures;
        lastIndex[i] = now;
    }
}

void addError(SimulationReport& report, std::string message) {
    ++report.errors;
    if (report.errorMessages.size() < kKeptErrorMessages) report.errorMessages.push_back(std::move(message));
}

}  // namespace

// ---- Report figures -----------------------------------------------------------------

double SimulationReport::turnsMean() const {
    if (turnsPerMatch.empty()) return 0;
    double sum = 0;
    for (int turns : turnsPerMatch) sum += turns;
    return sum / static_cast<double>(turnsPerMatch.size());
}

namespace {
// Takes its own copy of the values, so sorting leaves the report's match order alone.
double quantile(std::vector<int> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // Nearest rank: the smallest value with at least q of the values at or below it.
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(values.size())));
    // Ten values at 0.95 give 9.5, rounded up to rank 10 and so index 9, the largest. The two
    // bounds keep rank 0 and a rank past the end inside the list.
    return values[std::min(values.size() - 1, rank == 0 ? 0 : rank - 1)];
}
}  // namespace

double SimulationReport::turnsMedian() const {
    if (turnsPerMatch.empty()) return 0;
    std::vector<int> sorted = turnsPerMatch;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    // An even count averages the middle two, so 3, 5, 8, 10 gives 6.5; dividing by 2.0 keeps the
    // half.
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
}

double SimulationReport::turnsP95() const { return quantile(turnsPerMatch, 0.95); }

// ---- Running ------------------------------------------------------------------------

MatchSimulator::MatchSimulator(const SimulationSettings& settings) : settings_(settings) {
    log::setMinimumLevel(log::Level::Info);
    // Seeding happens once here and not in playMatch, so a seed repeats a whole run in order: the
    // second match carries on from wherever the first left the random engine.
    if (settings_.seed) random::seed(*settings_.seed);
    Director* director = Director::getInstance();
    // Read before the switch to the fast clock, so that the destructor can put back the mode it
    // found.
    previousMode_ = static_cast<int>(director->getClockMode());
    director->setClockMode(Director::ClockMode::Fast);
    if (!director->getRunningScene()) {
        director->runWithScene(Scene::create());
        // Applied at once so that getRunningScene below has a scene to give, without waiting for a
        // frame.
        director->applyPendingScene();
    }
    Scene* scene = director->getRunningScene();
    screen_ = HeadlessGameScreen::create();
    // A constructor has no result to return, so a missing scene or screen shows up later: the
    // screen stays null or without a parent, and playMatch reports it.
    if (scene && screen_) scene->addChild(screen_.get());
}

// The clock mode goes back to the saved value, while the log level is set by the kind of build and
// not from what it was before.
MatchSimulator::~MatchSimulator() {
    if (screen_) {
        screen_->prepareForNextMatch();
        screen_->removeFromParent();
    }
    Director::getInstance()->setClockMode(static_cast<Director::ClockMode>(previousMode_));
#ifdef NDEBUG
    log::setMinimumLevel(log::Level::Info);
#else
    log::setMinimumLevel(log::Level::Debug);
#endif
}

bool MatchSimulator::playMatch(SimulationReport& report) {
    // Counts from 1 for the messages and file names. report.matches itself grows near the end of
    // this method, so a match that never starts leaves it unchanged, which runSimulation relies
    // on.
    const int number = report.matches + 1;
    if (!screen_ || !screen_->getParent()) {
        addError(report, "the headless screen could not be built (its layouts did not load)");
        return false;
    }
    Director* director = Director::getInstance();
    GameService* match = GameService::getInstance();
    const long throwCap = std::max(1, settings_.maxThrowsPerMatch);
    const long frameCap = throwCap * kFramesPerThrow;

    screen_->prepareForNextMatch();
    match->initGameData(settings_.game, settings_.mode, screen_.get(), settings_.players, nullptr, makeSeats());
    // initGameData's outcome is read from the running flag; without this test the loop below would
    // step a match that does not exist.
    if (!match->getIsRunning()) {
        addError(report, "match " + std::to_string(number) + " could not start");
        return false;
    }
    const std::vector<PlayerBase*>& pawns = screen_->getPawns();
    // Zero means not yet seen on the path, so the first look cannot count a capture.
    std::vector<int> lastIndex(pawns.size(), 0);
    std::vector<int> finishOrder;
    long checkedThrows = 0;
    long frames = 0;
    std::string failure;

    // Ends normally when the result is shown; each break below sets `failure` first, and that text
    // alone decides later whether the match counts as failed.
    while (!match->isResultShown()) {
        // A stalled match has nothing scheduled; looking now and then is enough (the look is not free).
        if (frames % 64 == 0 && director->getScheduler()->timeToNextEvent() == Scheduler::kNoEvent) {
            failure = "nothing left to happen";
            break;
        }
        director->mainLoop(0);
        ++frames;
        // Comparing two counts is cheap enough for each frame; the seats are scanned only when the
        // match knows of more finishers than the list holds.
        if (static_cast<int>(finishOrder.size()) < match->getOverPlayerNum()) noteFinishedSeats(*match, finishOrder);
        const ScreenTally& tally = screen_->getTally();
        // The remembered count lets this block run on the first frame after a throw and not on the
        // frames that follow, which keeps the costly invariant check to one per throw.
        if (tally.throws != checkedThrows) {
            // Just thrown: every pawn is at rest while the die rolls. A captured pawn
            // stays in base at least until the next throw, so counting here misses none.
            checkedThrows = tally.throws;
            countCaptures(pawns, lastIndex, report);
            if (settings_.checkInvariants) {
                const std::string broken = checkMatchInvariants(*match, pawns);
                if (!broken.empty()) {
                    failure = "broken invariant after throw " + std::to_string(tally.throws) + ": " + broken;
                    break;
                }
            }
        }
        // The cap itself is still allowed: with 20000, the match is given up at throw 20001.
        if (tally.throws > throwCap) {
            failure = "no end after " + std::to_string(throwCap) + " throws";
            break;
        }
        if (frames > frameCap) {
            failure = "no end after " + std::to_string(frames) + " frames";
            break;
        }
    }

    // One more look, for a capture made by the last move, after which no throw comes to trigger
    // the count above.
    countCaptures(pawns, lastIndex, report);
    const ScreenTally& tally = screen_->getTally();
    // From here on a failed match is added up like a finished one, so its throws, turns and dice
    // are in the totals too.
    report.throws += tally.throws;
    report.frames += frames;
    report.turnsPerMatch.push_back(tally.turns);
    for (std::size_t v = 0; v < 6; ++v) {
        report.diceAllInBase[v] += tally.diceAllInBase[v];
        report.diceOnTrack[v] += tally.diceOnTrack[v];
    }
    report.flies += tally.flies;
    report.snakes += tally.snakes;
    report.ladders += tally.ladders;
    // A match given up before a seat finished adds no win, so the wins can sum to less than the
    // number of matches.
    if (!finishOrder.empty()) ++report.winsBySeat[static_cast<std::size_t>(finishOrder.front() - 1)];
    ++report.matches;
    if (!failure.empty()) addError(report, "match " + std::to_string(number) + ": " + failure);
    // The record is made from the live match, so this must come before clear(). Failed matches
    // leave no file.
    if (!settings_.recordDir.empty() && failure.empty()) {
        char name[32];
        // Match 7 becomes sim-0007.json; four digits are a minimum, so match 12345 keeps its five.
        std::snprintf(name, sizeof name, "/sim-%04d.json", number);
        if (!replay_store::writeRecord(recordFinishedMatch(*match, settings_.seed), settings_.recordDir + name)) {
            addError(report, "match " + std::to_string(number) + ": its replay record could not be written");
        }
    }
    match->clear();
    // Emptying the pool after each match keeps autoreleased objects from piling up over a long
    // run.
    AutoreleasePool::current().drain();
    return failure.empty();
}

SimulationReport runSimulation(const SimulationSettings& settings) {
    // Decided before a MatchSimulator exists, so a rules-only run leaves the Director and its
    // clock alone.
    if (settings.rulesOnly) return runRulesOnlySimulation(settings);
    SimulationReport report;
    MatchSimulator simulator(settings);
    // Started after the simulator is built, so setting up the screen does not lower the matches
    // per second.
    const auto started = std::chrono::steady_clock::now();
    for (int index = 0; index < settings.matches; ++index) {
        // Both kinds of failure return false, and the count tells them apart: a match that was
        // played and failed has raised report.matches to index + 1 and the run goes on, while one
        // that could not start has left it at index and the next would meet the same trouble.
        if (!simulator.playMatch(report) && report.matches == index) break;  // could not even start
    }
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return report;
}

// ---- Output ---------------------------------------------------------------------------

namespace {

const char* gameName(EM_GAME_TYPE game) { return game == EM_GAME_TYPE_SNAKE ? "snake" : "ludo"; }

const char* modeName(EM_GAME_MODE mode) {
    switch (mode) {
        case EM_GAME_MODE_LOCAL_MULTI: return "local";
        case EM_GAME_MODE_ONLINE_MULTI: return "online";
        default: return "ai";
    }
}

// `values` must hold at least `count` numbers; the callers pass 4 for the seats and 6 for the die
// faces, the sizes of the report's arrays.
std::string numberList(const long* values, std::size_t count) {
    std::string out = "[";
    for (std::size_t i = 0; i < count; ++i) {
        if (i) out += ',';
        out += std::to_string(values[i]);
    }
    return out + "]";
}

std::string jsonText(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        // JSON forbids raw control characters in a string, so they are dropped. The cast matters
        // where char is signed: bytes of UTF-8 text above 127 would otherwise be negative and be
        // dropped as well.
        if (static_cast<unsigned char>(c) < 0x20) continue;
        out += c;
    }
    return out + "\"";
}

std::string fixed(double value, int places) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*f", places, value);
    return buffer;
}

}  // namespace

// Fields are joined by hand, each one after the first bringing its own leading comma, so a new
// field must do the same to keep the JSON valid.
std::string simulationReportToJson(const SimulationReport& report, const SimulationSettings& settings) {
    std::string out = "{";
    out += "\"matches\":" + std::to_string(report.matches);
    out += ",\"errors\":" + std::to_string(report.errors);
    out += ",\"throws\":" + std::to_string(report.throws);
    out += ",\"turns\":{\"mean\":" + fixed(report.turnsMean(), 2) + ",\"median\":" + fixed(report.turnsMedian(), 1) +
           ",\"p95\":" + fixed(report.turnsP95(), 1) + "}";
    out += ",\"wins_by_seat\":" + numberList(report.winsBySeat.data(), 4);
    out += ",\"dice\":{\"all_in_base\":" + numberList(report.diceAllInBase.data(), 6) +
           ",\"on_track\":" + numberList(report.diceOnTrack.data(), 6) + "}";
    out += ",\"captures\":" + std::to_string(report.captures);
    out += ",\"flies\":" + std::to_string(report.flies);
    out += ",\"snakes\":" + std::to_string(report.snakes);
    out += ",\"ladders\":" + std::to_string(report.ladders);
    out += ",\"matches_per_second\":" + fixed(report.matchesPerSecond(), 1);
    out += ",\"frames\":" + std::to_string(report.frames);
    out += ",\"game\":\"" + std::string(gameName(settings.game)) + "\"";
    out += ",\"players\":" + std::to_string(settings.players);
    out += ",\"mode\":\"" + std::string(modeName(settings.mode)) + "\"";
    // Without a seed this is null and not 0, because 0 is a seed one can ask for.
    out += ",\"seed\":" + (settings.seed ? std::to_string(*settings.seed) : std::string("null"));
    out += ",\"invariants_checked\":" + std::string(settings.checkInvariants ? "true" : "false");
    out += ",\"error_messages\":[";
    for (std::size_t i = 0; i < report.errorMessages.size(); ++i) {
        if (i) out += ',';
        out += jsonText(report.errorMessages[i]);
    }
    out += "]}";
    return out;
}

int runSimulateCommand(const std::string& matches, const std::string& game, const std::string& players,
                       const std::string& mode, std::optional<std::uint32_t> seed, bool rulesOnly,
                       const std::string& recordDir) {
    SimulationSettings settings;
    settings.rulesOnly = rulesOnly;
    char* end = nullptr;
    const long count = std::strtol(matches.c_str(), &end, 10);
    // The end pointer rejects text such as "12x", but an empty string also ends at its terminator
    // and needs its own test. The upper bound keeps the cast to int below in range and also
    // catches numbers too large for strtol, which come back as the largest long.
    if (matches.empty() || *end != '\0' || count < 1 || count > 100000000) {
        std::fprintf(stderr, "brackenfold: --simulate needs a number of matches from 1, got \"%s\"\n", matches.c_str());
        return 2;
    }
    settings.matches = static_cast<int>(count);
    // An empty option means that it was not given and takes the default; the options below work
    // the same way.
    if (game.empty() || game == "ludo") {
        settings.game = EM_GAME_TYPE_LUDO;
    } else if (game == "snake") {
        settings.game = EM_GAME_TYPE_SNAKE;
    } else {
        std::fprintf(stderr, "brackenfold: --game must be ludo or snake, got \"%s\"\n", game.c_str());
        return 2;
    }
    if (players.empty()) {
        settings.players = 4;
    } else if (players == "2" || players == "3" || players == "4") {
        settings.players = players[0] - '0';
    } else {
        std::fprintf(stderr, "brackenfold: --players must be 2, 3 or 4, got \"%s\"\n", players.c_str());
        return 2;
    }
    if (mode.empty() || mode == "ai") {
        settings.mode = EM_GAME_MODE_VS_AI;
    } else if (mode == "local") {
        settings.mode = EM_GAME_MODE_LOCAL_MULTI;
    } else if (mode == "online") {
        settings.mode = EM_GAME_MODE_ONLINE_MULTI;
    } else {
        std::fprintf(stderr, "brackenfold: --mode must be ai, local or online, got \"%s\"\n", mode.c_str());
        return 2;
    }
    settings.seed = seed;
    settings.recordDir = recordDir;
    const SimulationReport report = runSimulation(settings);
    std::printf("%s\n", simulationReportToJson(report, settings).c_str());
    std::fflush(stdout);
    return report.errors == 0 ? 0 : 1;
}
