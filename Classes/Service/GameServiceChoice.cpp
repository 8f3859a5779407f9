// GameService: the computer player. When more than one pawn could move, a
// computer seat picks one by a fixed priority score one second after the roll:
// capture with the most advanced pawn, else bring a pawn out of base, else bring
// one home, else move the pawn farthest from home into the home column, else the
// most advanced pawn. No lookahead, no randomness.

#include <algorithm>

#include "GameUI/BaseLayer/GridCell.h"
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
    if (script || seatLevels[static_cast<std::size_t>(std::clamp(curPlayerNum, 1, 4))] != ComputerLevel::Normal) {
        return pickLevelMove(getSeatLevel(curPlayerNum));
    }
    const int length = getPathLength();
    const int p = point;
    PlayerBase* best = nullptr;
    int bestScore = 0;
    for (PlayerBase* pawn : movableCells) {
        const int c = pawn->getCurIndex();
        const int r = length - c;
        if (isBeatEnable(pawn, p)) {
            setAISelectCell(&best, pawn, 10000, c, bestScore);
        } else if (p == 6 && c == 0) {
            setAISelectCell(&best, pawn, 9000, c, bestScore);
        } else if (r == p) {
            setAISelectCell(&best, pawn, 8000, c, bestScore);
        } else if (r > 5 && r - p <= 5) {
            setAISelectCell(&best, pawn, 7000, r, bestScore);
        } else if (r > 5) {
            setAISelectCell(&best, pawn, 6000, c, bestScore);
        } else {
            setAISelectCell(&best, pawn, 5000, c, bestScore);
        }
    }
    return best;
}

void GameService::setAISelectCell(PlayerBase** best, PlayerBase* pawn, int base, int bonus, int& bestScore) {
    // Strictly higher only: on equal scores the pawn listed first keeps the choice.
    if (bestScore < base + bonus) {
        bestScore = base + bonus;
        *best = pawn;
    }
}

bool GameService::isBeatEnable(PlayerBase* pawn, int p) {
    if (!isRunning || !pawn || pawn->getCurIndex() <= 0) return false;
    const int seat = pawn->getPlayerNum();
    auto capturable = [seat](GridCell* square) {
        PlayerBase* lone = square ? square->getBeatCell() : nullptr;
        return lone && lone->getPlayerNum() != seat;
    };
    GridCell* landing = pathSquare(seat, pawn->getCurIndex() + p - 1);
    if (!landing) return false;
    if (capturable(landing)) return true;
    if (landing->getFlyPlayerNum() == seat) {
        const int opposite = (seat + 1) % 4 + 1;
        GridCell* middle = pathSquare(opposite, getPathLength() - 4);
        GridCell* flyEnd = pathSquare(seat, pawn->getCurIndex() + p + 11);
        // Only the opposite seat's pawns can stand on the middle square.
        if (middle && middle->getBeatCell()) return true;
        if (capturable(flyEnd)) return true;
    }
    return false;
}
