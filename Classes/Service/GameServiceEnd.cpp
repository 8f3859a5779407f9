// GameService: the end of a match. A seat finishes when all its pawns are home;
// "game_over" reports it. Local and computer matches end with the first
// finished seat, a four-player online match with the second; the outcome goes
// to the result dialog through the registered hooks and is recorded.

#include "Service/GameScreen.h"
#include "Service/GameService.h"
#include "engine/events/Event.h"

using namespace frond;

void GameService::openResult(bool won, bool notLocal, int place, bool hidden) {
    MatchOutcome outcome;
    outcome.won = won;
    outcome.notLocal = notLocal;
    outcome.room = roomInfo.get();
    outcome.place = place;
    outcome.hidden = hidden;
    outcomes.push_back(outcome);
    if (!hidden) resultShown = true;
    if (!resultHooks.open) return;
    if (hooks.bookResult) {
        hooks.bookResult([this, outcome] { resultHooks.open(outcome); });
    } else {
        resultHooks.open(outcome);
    }
}

bool GameService::showOpenedResult() {
    if (resultHooks.showOpened) {
        if (!resultHooks.showOpened()) return false;
        resultShown = true;
        return true;
    }
    // No dialog registered: a hidden outcome recorded in this match stands for it.
    for (const MatchOutcome& outcome : outcomes) {
        if (outcome.hidden) {
            resultShown = true;
            return true;
        }
    }
    return false;
}

void GameService::gameOver(Ref* event) {
    if (!isRunning) return;
    decideResult(event);
    if (isRunning && isDecided() && hooks.finished) hooks.finished();
}

void GameService::decideResult(Ref* event) {
    auto* custom = dynamic_cast<EventCustom*>(event);
    const bool won = custom && custom->getUserData() && *static_cast<bool*>(custom->getUserData());
    const bool notLocal = gameMode == EM_GAME_MODE_VS_AI || gameMode == EM_GAME_MODE_ONLINE_MULTI;

    if (gameMode != EM_GAME_MODE_ONLINE_MULTI) {
        openResult(won, notLocal, 1, false);
        return;
    }
    if (playerCount < 4) {
        // Two players (three cannot be chosen online): the first finish ends the match.
        gameLayer->stopCD();
        openResult(won, true, 1, false);
        return;
    }
    const int overPlayerNum = getOverPlayerNum();
    if (overPlayerNum == 1) {
        // First place is booked now but shown only when the match ends.
        if (won) openResult(true, true, 1, true);
        nextPlayer();
    } else if (overPlayerNum == 2) {
        gameLayer->stopCD();
        if (won) {
            openResult(true, true, 2, false);
        } else if (!showOpenedResult()) {
            openResult(false, true, 0, false);
        }
    }
}
