/*
 * Plays matches directly on the rules core, with no screen, frames or Director, and fills the same
 * report as the full simulation apart from the frame count. A turn goes from throw to offer and
 * then to a pass or a move, whose events feed the counts. Map, die and thinking times draw on the
 * one shared random engine, so for a seeded run the order of these calls is part of the outcome:
 * an added, dropped or moved draw changes the throws that follow.
 */
#include "Simulation/RulesOnlyRunner.h"

#include <chrono>
#include <string>

#include "Rules/ComputerPlayer.h"
#include "Rules/Match.h"
#include "Rules/ThinkingTime.h"
#include "Service/RulesBoards.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace {

constexpr std::size_t kKeptErrorMessages = 10;

void addError(SimulationReport& report, std::string message) {
    ++report.errors;
    if (report.errorMessages.size() < kKeptErrorMessages) report.errorMessages.push_back(std::move(message));
}

}  // namespace

RulesOnlySimulator::RulesOnlySimulator(const SimulationSettings& settings) : settings_(settings) {
    // Done once per simulator, so later matches carry on the same random sequence.
    if (settings_.seed) frond::random::seed(*settings_.seed);
}

bool RulesOnlySimulator::playMatch(SimulationReport& report) {
    const int number = report.matches + 1;
    rules::Mt19937Source random(frond::random::engine());
    const rules::LudoBoard* ludo = shippedLudoRulesBoard();
    // The match is given a board of each kind. The game not being played gets an empty one, static
    // so that it outlives the match.
    static const rules::SnakeBoard kNoSnakeBoard;
    static const rules::LudoBoard kNoLudoBoard;
    const rules::SnakeBoard* snake = &kNoSnakeBoard;
    // A ludo match skips this draw, so its first random number is not spent on a map.
    if (settings_.game == EM_GAME_TYPE_SNAKE) {
        // The screen draws its map when the board is set up.
        snake = shippedSnakeRulesBoard(random.uniformInt(1, rules::kSnakeMapCount));
    }
    if (!ludo || !snake) {
        addError(report, "the boards could not be read (their layouts did not load)");
        return false;
    }
    rules::Match match({settings_.game, settings_.mode, settings_.players}, settings_.game == EM_GAME_TYPE_LUDO ? *ludo : kNoLudoBoard,
                       *snake);
    const rules::MoveStrategy& strategy = rules::normalStrategy();
    const bool online = settings_.mode == EM_GAME_MODE_ONLINE_MULTI;
    // A throw offered to an online computer seat makes it think first.
    auto offerThrow = [&](int seat) {
        // The seconds are thrown away; the call is made for what it takes from the random source,
        // which shifts the throws after it.
        if (online && match.isComputerSeat(seat)) rules::onlineThinkingSeconds(random);
    };

    long throws = 0;
    int turns = 0;
    int lastThrowSeat = 0;
    std::string failure;
    const long throwCap = std::max(1, settings_.maxThrowsPerMatch);
    while (!match.isDecided()) {
        if (settings_.checkInvariants) {
            // Checked before each throw, when the last move is complete; a break here leaves the
            // dice and throw counts as they were.
            const std::string broken = match.brokenInvariant();
            if (!broken.empty()) {
                failure = "broken invariant after throw " + std::to_string(throws) + ": " + broken;
                break;
            }
        }
        const int seat = match.state().current;
        // Read before the throw, because it describes the board the die was thrown on and a move
        // could change it.
        const bool allInBase = match.isAllInBase(seat);
        const int value = match.throwDie(0, random);
        // Not a die face, so no throw took place and none is counted.
        if (value < 1) {
            failure = "nothing left to happen";
            break;
        }
        ++throws;
        // A turn is a run of throws by one seat: seats 1, 1, 2, 1 make three turns. The starting 0
        // is no seat, so the first throw opens a turn.
        if (seat != lastThrowSeat) ++turns;
        lastThrowSeat = seat;
        // Face 6 goes to index 5, in the array chosen by where the pawns stood; larger values have
        // no slot and are left out.
        if (value <= 6) ++(allInBase ? report.diceAllInBase : report.diceOnTrack)[static_cast<std::size_t>(value - 1)];
        if (throws > throwCap) {
            failure = "no end after " + std::to_string(throwCap) + " throws";
            break;
        }

        const rules::MoveOffer& offer = match.offerMoves();
        if (offer.passed) {
            // Seat 0 stands for nobody, so no thinking time is drawn.
            if (offer.pass.seat != 0) offerThrow(offer.pass.seat);
            continue;
        }
        // A negative forcedPawn means there is a real choice, and only then is the strategy asked.
        const int pawn = offer.forcedPawn >= 0 ? offer.forcedPawn : strategy.choosePawn(match, offer);
        // One move can return several events, and each is counted. They are handled in order,
        // which also fixes the order of the random draws.
        for (const rules::MatchEvent& event : match.move(pawn)) {
            switch (event.kind) {
                case rules::EventKind::Capture: ++report.captures; break;
                case rules::EventKind::Fly: ++report.flies; break;
                case rules::EventKind::Climb: ++report.ladders; break;
                case rules::EventKind::Slide: ++report.snakes; break;
                case rules::EventKind::ThrowAgain: offerThrow(event.seat); break;
                case rules::EventKind::Pass:
                    if (event.seat != 0) offerThrow(event.seat);
                    break;
                default: break;
            }
        }
    }

    report.throws += throws;
    report.turnsPerMatch.push_back(turns);
    // Taken from the rules' finishing order, so a match given up before a seat finished adds no
    // win.
    if (match.state().finishedCount > 0) {
        ++report.winsBySeat[static_cast<std::size_t>(match.state().finishingOrder[0] - 1)];
    }
    ++report.matches;
    if (!failure.empty()) addError(report, "match " + std::to_string(number) + ": " + failure);
    return failure.empty();
}

SimulationReport runRulesOnlySimulation(const SimulationSettings& settings) {
    frond::log::setMinimumLevel(frond::log::Level::Info);
    SimulationReport report;
    RulesOnlySimulator simulator(settings);
    const auto started = std::chrono::steady_clock::now();
    for (int index = 0; index < settings.matches; ++index) {
        // An unchanged match count means the boards failed to load, and trying again would only
        // repeat the error; a match that was played and failed does not end the run.
        if (!simulator.playMatch(report) && report.matches == index) break;
    }
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
#ifdef NDEBUG
    frond::log::setMinimumLevel(frond::log::Level::Info);
#else
    frond::log::setMinimumLevel(frond::log::Level::Debug);
#endif
    return report;
}
