#pragma once
// Whole matches on the rules core alone: no match service, no screen, no clock.
// Every seat plays by the computer player's strategy, and the shared random
// engine is drawn in the same order as a match on the headless screen (the map
// of a Snakes-and-Ladders match, every throw, and an online computer seat's
// thinking time whenever a throw is offered to it), so a seed gives the same
// summary either way ("frames" stays 0).

#include "Simulation/MatchRunner.h"

namespace rules {
class RandomSource;
}

class RulesOnlySimulator {
public:
    explicit RulesOnlySimulator(const SimulationSettings& settings);
    // Plays one whole match and adds it to `report`; false when it failed (recorded there).
    bool playMatch(SimulationReport& report);

private:
    SimulationSettings settings_;
};

SimulationReport runRulesOnlySimulation(const SimulationSettings& settings);
