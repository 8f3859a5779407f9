#pragma once
// MatchRunner: plays whole matches headless on the engine's fast clock, through
// the real match service and the headless stand-in screen, and sums up what
// happened. Every seat plays by the computer player's rules (seat 1 through the
// tap entry points). A match that does not end within the throw cap, or that
// breaks an invariant (checked before every throw when enabled), is an error.
// The desktop program's --simulate option prints the report as one JSON object.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Service/GameEnums.h"
#include "engine/base/RefPtr.h"

class HeadlessGameScreen;

struct SimulationSettings {
    int matches = 1;
    EM_GAME_TYPE game = EM_GAME_TYPE_LUDO;
    int players = 4;  // 2..4
    EM_GAME_MODE mode = EM_GAME_MODE_VS_AI;
    std::optional<std::uint32_t> seed;  // reseeds the shared random engine first
    // Play on the rules core alone, without the match service or any view (same summary).
    bool rulesOnly = false;
    // Every match's replay record goes here (sim-<n>.json) when not empty.
    std::string recordDir;
    // A match still going after this many throws has failed to end.
    int maxThrowsPerMatch = 20000;
#ifdef NDEBUG
    bool checkInvariants = false;
#else
    bool checkInvariants = true;
#endif
};

struct SimulationReport {
    int matches = 0;
    int errors = 0;
    std::vector<std::string> errorMessages;  // the first few, for the reader
    long throws = 0;
    long frames = 0;  // engine frames the matches took on the fast clock
    std::vector<int> turnsPerMatch;
    std::array<long, 4> winsBySeat{};  // the first seat to finish, per match
    std::array<long, 6> diceAllInBase{};
    std::array<long, 6> diceOnTrack{};
    long captures = 0;
    long flies = 0;
    long snakes = 0;
    long ladders = 0;
    double seconds = 0;  // wall-clock time of the matches

    double turnsMean() const;
    double turnsMedian() const;
    double turnsP95() const;
    double matchesPerSecond() const { return seconds > 0 ? matches / seconds : 0; }
};

// Plays matches one at a time on the running Director, whose clock it makes fast
// while it lives; the stand-in screen and its boards are built once and reused.
class MatchSimulator {
public:
    explicit MatchSimulator(const SimulationSettings& settings);
    ~MatchSimulator();
    MatchSimulator(const MatchSimulator&) = delete;
    MatchSimulator& operator=(const MatchSimulator&) = delete;

    // Plays one whole match and adds it to `report`; false when it failed (recorded there).
    bool playMatch(SimulationReport& report);

private:
    SimulationSettings settings_;
    frond::RefPtr<HeadlessGameScreen> screen_;
    int previousMode_ = 0;
};

// Plays settings.matches matches (see MatchSimulator) and times them.
SimulationReport runSimulation(const SimulationSettings& settings);
// One JSON object: "matches", "errors", "throws", "turns" {"mean","median","p95"},
// "wins_by_seat", "dice" {"all_in_base","on_track"}, "captures", "flies", "snakes",
// "ladders", "matches_per_second", and the settings it ran with.
std::string simulationReportToJson(const SimulationReport& report, const SimulationSettings& settings);

// The --simulate command (--rules-only: on the rules core alone): reads the option values, prints the JSON to stdout and
// returns the exit code (0 clean, 1 any error, 2 bad options with a message on stderr).
// `recordDir` non-empty: every match's replay record is written there as sim-<n>.json.
int runSimulateCommand(const std::string& matches, const std::string& game, const std::string& players,
                       const std::string& mode, std::optional<std::uint32_t> seed, bool rulesOnly = false,
                       const std::string& recordDir = "");
