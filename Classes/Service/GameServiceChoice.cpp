// GameService: the computer player. When more than one pawn could move, a
// computer seat picks one one second after the roll, by its strategy (the rules'
// score table unless another is set).

#include "Rules/ComputerPlayer.h"
#include "Service/GameService.h"
#include "Service/PlayerBase.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

using namespace frond;

void GameService::aiMove(float) {
    // Runs exactly once per choice.
    Director::getInstance()->getScheduler()->unschedule("aiMove", this);
    if (!isRunning || phase != Phase::AwaitingChoice) return;
    if (PlayerBase* best = pickAIMove()) selectCell(best);
}

PlayerBase* GameService::pickAIMove() {
    if (!isRunning) return nullptr;
    if (script) return pickScriptedMove();
    const rules::MoveStrategy& strategy = strategy_ ? *strategy_ : rules::normalStrategy();
    return pawnAt(curPlayerNum, strategy.choosePawn(*rules_, rules_->offer()));
}

void GameService::setComputerStrategy(const rules::MoveStrategy* strategy) { strategy_ = strategy; }

void GameService::setAISelectCell(PlayerBase** best, PlayerBase* pawn, int base, int bonus, int& bestScore) {
    // Strictly higher only: on equal scores the pawn listed first keeps the choice.
    if (bestScore < base + bonus) {
        bestScore = base + bonus;
        *best = pawn;
    }
}

bool GameService::isBeatEnable(PlayerBase* pawn, int p) {
    if (!isRunning || !pawn) return false;
    return rules_->wouldCapture(pawn->getPlayerNum(), pawnIndex(pawn), p);
}
