#pragma once
// MatchPersistence: what the app keeps of its matches, installed once at launch
// as the match's hooks.
//
// - At every turn boundary (a throw awaited) the whole match (MatchSnapshot) is
//   written under the stored key "savedMatch" in one transaction; a match whose
//   player's result is already booked (a hidden first place online) is not saved.
// - The result is booked together with dropping the save, in one transaction, so
//   a kill can neither lose a booked result nor leave a finished match to resume.
// - A decided match is written as a replay record (ReplayStore).
// - Leaving a match (clear) drops its save.
// - Computer seats play at the stored level (ComputerLevel).
// A match played by a MatchScript (a replay) is neither saved nor recorded.
//
// Resuming: after the splash, a saved match is offered (ResumeDialog); resume
// rebuilds the game screen from it, abandon books a loss (an online fee stays paid).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Service/MatchSnapshot.h"

class GameLayer;

namespace match_persistence {

constexpr const char* kSavedMatchKey = "savedMatch";

void install();
// The --seed the program runs with, written into replay records.
void setRecordSeed(std::optional<std::uint32_t> seed);

bool hasSavedMatch();
// The saved match; an unreadable one is dropped with one log line and none is returned.
std::optional<MatchSnapshot> loadSavedMatch();
void dropSavedMatch();
// Rebuilds the game screen of `snapshot` and makes it the running scene; null
// (save dropped, logged) when it cannot be rebuilt.
GameLayer* resumeMatch(const MatchSnapshot& snapshot);
// Books the saved match as a loss and drops it, in one transaction.
void abandonSavedMatch();
// Called with the game screen of every resumed match (the desktop's --autoplay).
void setResumeObserver(std::function<void(GameLayer*)> observer);
// One line of what a match is at its turn boundary, for logs and tests:
// "seat=3 pawns=0,12,55,0|...|...|... misses=0,2,0,0 steps=41".
std::string stateLine(const MatchSnapshot& snapshot);

}  // namespace match_persistence
