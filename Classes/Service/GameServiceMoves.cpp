// GameService movement: the square-by-square walk shared by both games, and at
// its end the Ludo rules (capture, the fly shortcut, reaching home, the extra
// throw) or the Snakes-and-Ladders climb or slide. Every step is an engine
// action whose call-back decides what comes next; every call-back ignores a
// cleared match.

#include <cmath>

#include "GameUI/BaseLayer/GridCell.h"
#include "GameUI/BaseLayer/PlayerCell.h"
#include "Service/GameScreen.h"
#include "Service/GameService.h"
#include "Service/MatchSound.h"
#include "Service/PlayerBase.h"
#include "Service/PlayerData.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/NotificationCenter.h"

using namespace frond;

namespace {
// Stays in front of every resting pawn as long as y is above -1000, since restingZOrder gives 9000
// minus y.
constexpr int kMovingZOrder = 10000;
constexpr float kFlightSpeed = 600;  // points per second of a captured pawn, a climb or a slide

// Pawns lower on the board are drawn over those behind them: y 200 gives 8800, y 500 gives 8500.
int restingZOrder(const Node* pawn) { return static_cast<int>(9000 - pawn->getPositionY()); }

// Reordering among the board's hundred children is not free; a hop keeps the order it has.
void setDrawOrder(Node* pawn, int z) {
    if (pawn->getLocalZOrder() != z) pawn->setLocalZOrder(z);
}

// The pawn swells on long flights and shrinks back as it lands.
Action* swellPulse(float seconds, float distance) {
    // The factor grows by 0.1 per full 150 points: 400 points give floor(2.67) = 2, so 1.2. Below
    // 150 it is 1.0 and the pawn keeps its size.
    const float factor = 1.0f + 0.1f * std::floor(distance / 150);
    ScaleBy* grow = ScaleBy::create(seconds * 0.5f, factor);
    return Sequence::create(grow, grow->reverse());
}
}  // namespace

// ---- Walking ------------------------------------------------------------------------

void GameService::moveFront(PlayerBase* pawn, bool start) {
    // Runs one hop. The player's choice enters with start true, which also fixes the target and
    // the destination square; moveCallback then calls back with start false until the target is
    // reached. The shared stepJumpAction is set up anew for each hop, so only one pawn can walk at
    // a time.
    if (!isRunning || !pawn) return;
    const int seat = curPlayerNum;
    if (start) phase = Phase::Moving;

    // Position 0 is the base. Leaving it takes exactly one hop to position 1, whatever was thrown.
    if (pawn->getCurIndex() == 0) {
        GridCell* first = pathSquare(seat, 0);
        if (!first) return;
        stepJumpAction->initWithDuration(0.4f, first->getGridPosition(), 10, 1);
        if (start) {
            MatchSound::playEffect("yx_Start");
            if (gameMode == EM_GAME_MODE_ONLINE_MULTI) gameLayer->stopCD();
            if (PlayerData* data = getPlayerData(seat)) {
                for (int i = 0; i < data->getPlayerCellNum(); ++i) {
                    playViewTimeline(data->getPlayerCell(i), EM_PLAYER_CELL_TIMELINE_NORMAL);
                }
            }
            // The highlight scaled the offered pawns to 1.0; stacked ones go back to their shared layout.
            for (PlayerBase* offered : movableCells) {
                if (offered != pawn && offered->getGridCell()) offered->getGridCell()->resetPosition();
            }
            // Must follow the loop, which also sets this pawn to the normal timeline.
            playViewTimeline(pawn, EM_PLAYER_CELL_TIMELINE_MOVE);
            pawn->setTargetIndex(1);
            pawn->setIsActive(1);
            pawn->setGridCell(first);
        }
        pawn->runAction(Sequence::create(stepJumpAction, moveCallbackAction, endDelayAction));
        setDrawOrder(pawn, kMovingZOrder);
        return;
    }

    // Positions count from 1 and pathSquare from 0, so the current position is already the index
    // of the next square: at position 5, index 5 is the sixth square.
    GridCell* next = pathSquare(seat, pawn->getCurIndex());
    if (!next) {
        log::error("GameService::moveFront: seat %d has no square at position %d", seat, pawn->getCurIndex() + 1);
        return;
    }
    stepJumpAction->initWithDuration(0.4f, next->getGridPosition(), 10, 1);
    if (start) {
        if (gameMode == EM_GAME_MODE_ONLINE_MULTI) gameLayer->stopCD();
        for (PlayerBase* offered : movableCells) {
            playViewTimeline(offered, EM_PLAYER_CELL_TIMELINE_NORMAL);
            if (offered != pawn && offered->getGridCell()) offered->getGridCell()->resetPosition();
        }
        playViewTimeline(pawn, EM_PLAYER_CELL_TIMELINE_MOVE);
        // The old square has to be left before setGridCell below, after which getGridCell returns
        // the destination. Until moveOver adds the pawn there, no square lists it.
        if (GridCell* square = pawn->getGridCell()) square->removePlayerCell(pawn);
        pawn->setScale(1.0f);
        // From position 10 a throw of 4 gives target 14, which is path index 13. The target is not
        // capped here, so the offered pawn must have room for the throw.
        pawn->setTargetIndex(pawn->getCurIndex() + point);
        pawn->setGridCell(pathSquare(seat, pawn->getTargetIndex() - 1));
        log::debug("move to target %d", pawn->getTargetIndex());
        // A finished seat is counted when the walk starts, so overPlayerNum is already up to date
        // when moveOver posts "game_over" and gameOver picks the place from it.
        if (pawn->getTargetIndex() == getPathLength()) {
            PlayerData* data = getPlayerData(seat);
            if (data && data->reachEndPoint(pawn)) ++overPlayerNum;
        }
    }
    pawn->runAction(Sequence::create(stepJumpAction, moveCallbackAction, endDelayAction));
    setDrawOrder(pawn, kMovingZOrder);
}

void GameService::moveCallback(Node* node) {
    if (!isRunning) return;
    auto* pawn = dynamic_cast<PlayerBase*>(node);
    if (!pawn) return;
    // Each landing advances the position by one; the rules below apply only on the target square,
    // not on squares passed on the way.
    pawn->setCurIndex(pawn->getCurIndex() + 1);
    if (pawn->getCurIndex() < pawn->getTargetIndex()) {
        log::debug("cur move to %d", pawn->getCurIndex());
        moveFront(pawn, false);
        return;
    }
    log::debug("cur move to target %d", pawn->getCurIndex());

    // In this game the turn passes after each move, even after a six.
    if (gameType == EM_GAME_TYPE_SNAKE) {
        if (jump(pawn)) return;
        moveOver(pawn);
        nextPlayer();
        return;
    }
    // Capture is tested before the fly, so a pawn that captures on its own fly square stays there.
    // It also comes before moveOver, while the square does not yet list the arriving pawn.
    if (beatBack(pawn, true)) {
        moveOver(pawn);  // the captured pawn grants the next throw when it is back in its base
        return;
    }
    if (fly(pawn)) return;  // the fly decides
    moveOver(pawn);
    if (point >= 6 || pawn->getIsOver()) {
        postThrow();
    } else {
        nextPlayer();
    }
}

void GameService::moveOver(PlayerBase* pawn) {
    // Settles a pawn after a walk, a fly, a climb or a slide. The callers choose the next turn
    // themselves, and call this only once the pawn stands at its final position, because the
    // resting draw order is taken from its y.
    if (!isRunning || !pawn) return;
    setDrawOrder(pawn, restingZOrder(pawn));
    if (GridCell* square = pawn->getGridCell()) square->addPlayerCell(pawn);
    playViewTimeline(pawn, EM_PLAYER_CELL_TIMELINE_NORMAL);
    if (pawn->getIsOver()) {
        MatchSound::playEffect("yx_End");
        if (gameType == EM_GAME_TYPE_LUDO) gameLayer->showGoalAction(pawn);
    }
    PlayerData* seat = getPlayerData(curPlayerNum);
    if (seat && seat->getIsOver()) {
        // The event carries just a pointer, which gameOver reads back as a bool, so the value sits
        // in a member instead of a local. It is true when the finishing seat is not the
        // computer's.
        gameOverPayload = !isComputerSeat(curPlayerNum);
        NotificationCenter::getInstance()->postNotification("game_over",
                                                            EventCustom::create("game_over", &gameOverPayload));
    }
}

// ---- Capture --------------------------------------------------------------------------

bool GameService::beatBack(PlayerBase* pawn, bool toNextPlayer) {
    // Sends a pawn of another seat on the mover's current square back to its base, and returns
    // whether it did. With toNextPlayer true, the throw is granted later, when the victim lands
    // and beatOver runs, so a caller that gets true must not call postThrow or nextPlayer itself.
    if (!isRunning || !pawn) return false;
    GridCell* square = pawn->getGridCell();
    PlayerBase* victim = square ? square->getBeatCell() : nullptr;
    if (!victim || victim->getPlayerNum() == pawn->getPlayerNum()) return false;

    log::debug("beat");
    square->removePlayerCell(victim);
    victim->back(toNextPlayer);
    setDrawOrder(victim, kMovingZOrder);

    const Vec2 from = victim->getPosition();
    const Vec2 to = victim->getOriginPoint();
    const float distance = from.distance(to);
    // A way back of 300 points takes 0.5 seconds, with a swell to 1.2.
    const float seconds = distance / kFlightSpeed;
    Action* wayBack = Sequence::create(Spawn::create(MoveTo::create(seconds, to), swellPulse(seconds, distance)),
                                       beatCallbackAction, endDelayAction);
    if (kickCell) {
        // The kick on screen is someone else's: this way back starts at once.
        victim->runAction(wayBack);
    } else {
        // The way back is kept here, not run, while the kick plays; kickCallback is called through
        // the screen's call-back.
        kickCell = victim;
        kickAction = wayBack;
        gameLayer->showKickAction([this] { kickCallback(); }, true, false, to.x >= from.x);
    }
    return true;
}

void GameService::beatCallback(Node* victim) {
    if (!isRunning) return;
    if (auto* pawn = dynamic_cast<PlayerBase*>(victim)) beatOver(pawn);
}

void GameService::beatOver(PlayerBase* victim) {
    if (!isRunning || !victim) return;
    setDrawOrder(victim, restingZOrder(victim));
    if (victim->getIsToNextPlayer()) {
        // Cleared before the throw, so one capture grants one throw.
        victim->setIsToNextPlayer(false);
        postThrow();  // the capturing seat, still current, throws again
    }
}

// ---- The fly shortcut -----------------------------------------------------------------

bool GameService::fly(PlayerBase* pawn) {
    if (!isRunning || !pawn) return false;
    // c counts from 1, so the pawn stands on index c - 1.
    const int c = pawn->getCurIndex();
    GridCell* flySquare = pathSquare(curPlayerNum, c - 1);
    if (!flySquare || flySquare->getFlyPlayerNum() != curPlayerNum) return false;

    // Seats 1 and 3 face each other, as do 2 and 4: seat 1 gives 2 % 4 + 1 = 3, seat 4 gives 5 % 4
    // + 1 = 2.
    const int opposite = (curPlayerNum + 1) % 4 + 1;
    // The flight crosses the fourth square from the end of the opposite seat's path, where a pawn
    // can be captured on the way.
    GridCell* middle = pathSquare(opposite, kLudoPathLength - 4);
    GridCell* landing = pathSquare(curPlayerNum, c + 11);
    // Checked before the pawn is changed, so on false moveCallback can end the move as an ordinary
    // one.
    if (!middle || !landing) {
        log::error("GameService::fly: seat %d has no fly from position %d", curPlayerNum, c);
        return false;
    }
    playViewTimeline(pawn, EM_PLAYER_CELL_TIMELINE_NORMAL);
    // Twelve positions on: from 18 the target is 30, the square at index 29. The grid square is
    // the middle one for now, because beatBack looks for a victim on the pawn's own square.
    pawn->setTargetIndex(c + 12);
    pawn->setGridCell(middle);
    flyMiddleMoveAction->initWithDuration(0.2f, middle->getGridPosition());
    flyEndMoveAction->initWithDuration(0.2f, landing->getGridPosition());
    deferKick(pawn,
              Sequence::create(flyMiddleMoveAction, flyMiddleCallbackAction, flyEndMoveAction, flyEndCallbackAction,
                               endDelayAction),
              true, true, true);
    return true;
}

void GameService::flyMiddleCallback(Node* node) {
    if (!isRunning) return;
    auto* pawn = dynamic_cast<PlayerBase*>(node);
    if (!pawn) return;
    // Remembered for flyEndCallback, which must know whether a throw is already granted. Only
    // after this check may the pawn's square become the landing.
    isMiddleBeat = beatBack(pawn, true);
    pawn->setGridCell(pathSquare(curPlayerNum, pawn->getTargetIndex() - 1));
}

void GameService::flyEndCallback(Node* node) {
    if (!isRunning) return;
    auto* pawn = dynamic_cast<PlayerBase*>(node);
    if (!pawn) return;
    // Ends the fly with at most one further throw: from a captured pawn if there was one,
    // otherwise from a six, otherwise the turn passes.
    pawn->setCurIndex(pawn->getTargetIndex());
    const bool middleBeat = isMiddleBeat;
    isMiddleBeat = false;
    // When the middle capture already grants the next throw, a second captured pawn does not.
    if (beatBack(pawn, !middleBeat)) {
        moveOver(pawn);
    } else if (middleBeat) {
        // No postThrow here, even on a six: the pawn captured in the middle brings the throw.
        moveOver(pawn);
    } else if (point == 6 && !pawn->getIsOver()) {
        moveOver(pawn);
        postThrow();
    } else {
        moveOver(pawn);
        nextPlayer();
    }
}

// ---- Snakes and ladders -----------------------------------------------------------------

bool GameService::jump(PlayerBase* pawn) {
    if (!isRunning || !pawn || !pawn->getGridCell()) return false;
    // The destination is a position counted from 1, so 38 means index 37; zero or less means the
    // square leads nowhere and the move ends normally.
    const int destination = pawn->getGridCell()->getJumpTarget();
    GridCell* target = destination > 0 ? pathSquare(curPlayerNum, destination - 1) : nullptr;
    if (!target) return false;

    playViewTimeline(pawn, EM_PLAYER_CELL_TIMELINE_NORMAL);
    pawn->setTargetIndex(destination);
    pawn->setGridCell(target);
    const std::vector<Vec2>* points = gameLayer->getSnakePointListByTag(destination);
    const Vec2 from = pawn->getPosition();
    const Vec2 to = target->getGridPosition();
    const float distance = from.distance(to);
    // Timed by the straight distance, also when the pawn follows a longer curve.
    const float seconds = distance / kFlightSpeed;
    const int far = static_cast<int>(std::floor(distance / 150));

    Action* movement = nullptr;
    // The listed points are only the inner part of the curve, so the pawn's position and the
    // target are added around them. Without points the pawn moves in a straight line.
    if (points && !points->empty()) {
        std::vector<Vec2> curve;
        curve.reserve(points->size() + 2);
        curve.push_back(from);
        curve.insert(curve.end(), points->begin(), points->end());
        curve.push_back(to);
        snakeSplineAction->initWithDuration(seconds, std::move(curve), 0);
        movement = snakeSplineAction;
    } else {
        ladderMoveAction->initWithDuration(seconds, to);
        movement = ladderMoveAction;
    }
    deferKick(pawn,
              Sequence::create(jumpDelayAction, Spawn::create(movement, swellPulse(seconds, distance)),
                               jumpOverCallbackAction, endDelayAction),
              far > 0, to.y > from.y, to.x >= from.x);
    return true;
}

void GameService::jumpOver(Node* node) {
    if (!isRunning) return;
    auto* pawn = dynamic_cast<PlayerBase*>(node);
    if (!pawn) return;
    // The landing square is not checked for another jump, so a throw leads to one climb or slide
    // at most.
    pawn->setCurIndex(pawn->getTargetIndex());
    moveOver(pawn);
    nextPlayer();
}
