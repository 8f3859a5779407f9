// GameService movement: playing the events of the move the rules core applied.
// The square-by-square walk is shared by both games; at its end come the
// capture, the fly, the climb or slide, the pawn's rest, and the turn (throw
// again or pass) exactly as the events list them. Captures, flies, climbs and
// slides wait for the kick animation. Every step is an engine action whose
// call-back shows the next event; every call-back ignores a cleared match.

#include <cmath>

#include "GameUI/BaseLayer/GridCell.h"
#include "GameUI/BaseLayer/PlayerCell.h"
#include "Service/GameScreen.h"
#include "Service/GameService.h"
#include "Service/MatchNotifications.h"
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

// ---- The events of the move ---------------------------------------------------------

const rules::MatchEvent* GameService::takeEvent(rules::EventKind kind) {
    if (cursor_ >= playing_.size() || playing_[cursor_].kind != kind) return nullptr;
    return &playing_[cursor_++];
}

// ---- Walking ------------------------------------------------------------------------

void GameService::moveFront(PlayerBase* pawn, bool start) {
    if (!isRunning || !pawn) return;
    if (start) {
        const rules::MoveEvents& events = rules_->move(pawnIndex(pawn));
        if (events.empty() || events.front().kind != rules::EventKind::Start) {
            log::debug("move ignored: pawn %d of seat %d has no move now", pawn->getCellNum(), pawn->getPlayerNum());
            return;
        }
        playing_ = events;
        cursor_ = 1;
        turnPassedByGameEnd_ = false;
        phase = Phase::Moving;
        showStart(pawn, playing_.front());
    }
    hop(pawn);
}

void GameService::showStart(PlayerBase* pawn, const rules::MatchEvent& start) {
    const int seat = curPlayerNum;
    if (gameType == EM_GAME_TYPE_SNAKE) pawn->setIsActive(1);
    if (start.from == 0) {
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
        playViewTimeline(pawn, EM_PLAYER_CELL_TIMELINE_MOVE);
        pawn->setTargetIndex(start.position);
        pawn->setIsActive(1);
        pawn->setGridCell(pathSquare(seat, start.position - 1));
    } else {
        if (gameMode == EM_GAME_MODE_ONLINE_MULTI) gameLayer->stopCD();
        for (PlayerBase* offered : movableCells) {
            playViewTimeline(offered, EM_PLAYER_CELL_TIMELINE_NORMAL);
            if (offered != pawn && offered->getGridCell()) offered->getGridCell()->resetPosition();
        }
        playViewTimeline(pawn, EM_PLAYER_CELL_TIMELINE_MOVE);
        if (GridCell* square = pawn->getGridCell()) square->removePlayerCell(pawn);
        pawn->setScale(1.0f);
        pawn->setTargetIndex(start.position);
        pawn->setGridCell(pathSquare(seat, start.position - 1));
        log::debug("move to target %d", pawn->getTargetIndex());
    }
    // Home is counted when the move starts, before the pawn has walked there.
    if (takeEvent(rules::EventKind::Home)) {
        if (PlayerData* data = getPlayerData(seat)) data->reachEndPoint(pawn);
    }
}

void GameService::hop(PlayerBase* pawn) {
    GridCell* next = pathSquare(curPlayerNum, pawn->getCurIndex());
    if (!next) {
        log::error("GameService::moveFront: seat %d has no square at position %d", curPlayerNum, pawn->getCurIndex() + 1);
        return;
    }
    stepJumpAction->initWithDuration(0.4f, next->getGridPosition(), 10, 1);
    // Two hop sequences take turns: the next hop starts from the call-back of the one before,
    // which finishes in that same step. Building one per hop costs more than the hop itself.
    RefPtr<Sequence>& sequence = hopSequences[nextHopSequence];
    nextHopSequence ^= 1;
    if (!sequence || (sequence->getTarget() && !sequence->isDone())) {
        sequence = Sequence::create(stepJumpAction, moveCallbackAction, endDelayAction);
    }
    pawn->runAction(sequence.get());
    setDrawOrder(pawn, kMovingZOrder);
}

void GameService::moveCallback(Node* node) {
    if (!isRunning) return;
    auto* pawn = dynamic_cast<PlayerBase*>(node);
    if (!pawn) return;
    takeEvent(rules::EventKind::Hop);
    pawn->setCurIndex(pawn->getCurIndex() + 1);
    if (pawn->getCurIndex() < pawn->getTargetIndex()) {
        log::debug("cur move to %d", pawn->getCurIndex());
        moveFront(pawn, false);
        return;
    }
    log::debug("cur move to target %d", pawn->getCurIndex());

    if (gameType == EM_GAME_TYPE_SNAKE) {
        if (jump(pawn)) return;  // its end finishes the move
    } else {
        if (beatBack(pawn)) {
            moveOver(pawn);  // the captured pawn brings the next throw when it is back in its base
            finishTurn();
            return;
        }
        if (fly(pawn)) return;  // the fly finishes the move
    }
    moveOver(pawn);
    finishTurn();
}

void GameService::moveOver(PlayerBase* pawn) {
    if (!isRunning || !pawn) return;
    takeEvent(rules::EventKind::Rest);
    setDrawOrder(pawn, restingZOrder(pawn));
    if (GridCell* square = pawn->getGridCell()) square->addPlayerCell(pawn);
    playViewTimeline(pawn, EM_PLAYER_CELL_TIMELINE_NORMAL);
    if (pawn->getIsOver()) {
        MatchSound::playEffect("yx_End");
        if (gameType == EM_GAME_TYPE_LUDO) gameLayer->showGoalAction(pawn);
    }
    if (takeEvent(rules::EventKind::Finish)) {
        gameOverPayload = !isComputerSeat(curPlayerNum);
        NotificationCenter::getInstance()->postNotification(notice::kGameOver, EventCustom::create(notice::kGameOver, &gameOverPayload));
    }
}

void GameService::finishTurn() {
    if (!isRunning) return;
    if (turnPassedByGameEnd_) {
        // The game end already handed the turn on while the pawn came to rest.
        turnPassedByGameEnd_ = false;
        if (gameType == EM_GAME_TYPE_LUDO) {
            log::debug("throw for seat %d already posted", curPlayerNum);
        } else {
            log::debug("turn already passed to seat %d", curPlayerNum);
        }
        return;
    }
    if (const rules::MatchEvent* again = takeEvent(rules::EventKind::ThrowAgain)) {
        if (!again->afterCapture) postThrow();  // else the captured pawn's return posts it
        return;
    }
    if (const rules::MatchEvent* pass = takeEvent(rules::EventKind::Pass)) playPass(*pass);
}

// ---- Capture --------------------------------------------------------------------------

bool GameService::beatBack(PlayerBase* pawn) {
    if (!isRunning || !pawn) return false;
    const rules::MatchEvent* capture = takeEvent(rules::EventKind::Capture);
    if (!capture) return false;
    PlayerBase* victim = pawnAt(capture->victimSeat, capture->victimPawn);
    if (!victim) return false;

    log::debug("beat");
    if (GridCell* square = victim->getGridCell()) square->removePlayerCell(victim);
    victim->back(capture->grantsThrow);
    setDrawOrder(victim, kMovingZOrder);

    const Vec2 from = victim->getPosition();
    const Vec2 to = victim->getOriginPoint();
    const float distance = from.distance(to);
    const float seconds = distance / kFlightSpeed;
    Action* wayBack = Sequence::create(Spawn::create(MoveTo::create(seconds, to), swellPulse(seconds, distance)),
                                       beatCallbackAction, endDelayAction);
    if (kickCell) {
        // The kick on screen is someone else's: this way back starts at once.
        victim->runAction(wayBack);
    } else {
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
    const rules::MatchEvent* flight = takeEvent(rules::EventKind::Fly);
    if (!flight) return false;
    const int opposite = rules::oppositeSeat(curPlayerNum);
    GridCell* middle = pathSquare(opposite, kLudoPathLength - 4);
    GridCell* landing = pathSquare(curPlayerNum, flight->position - 1);
    if (!middle || !landing) {
        log::error("GameService::fly: seat %d has no fly from position %d", curPlayerNum, pawn->getCurIndex());
        return false;
    }
    playViewTimeline(pawn, EM_PLAYER_CELL_TIMELINE_NORMAL);
    pawn->setTargetIndex(flight->position);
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
    const rules::MatchEvent* next = cursor_ < playing_.size() ? &playing_[cursor_] : nullptr;
    isMiddleBeat = next && next->kind == rules::EventKind::Capture && next->site == rules::CaptureSite::FlyMiddle &&
                   beatBack(pawn);
    pawn->setGridCell(pathSquare(curPlayerNum, pawn->getTargetIndex() - 1));
}

void GameService::flyEndCallback(Node* node) {
    if (!isRunning) return;
    auto* pawn = dynamic_cast<PlayerBase*>(node);
    if (!pawn) return;
    pawn->setCurIndex(pawn->getTargetIndex());
    isMiddleBeat = false;
    beatBack(pawn);  // a capture at the fly's end, when the move made one
    moveOver(pawn);
    finishTurn();
}

// ---- Snakes and ladders -----------------------------------------------------------------

bool GameService::jump(PlayerBase* pawn) {
    if (!isRunning || !pawn) return false;
    const rules::MatchEvent* item = takeEvent(rules::EventKind::Climb);
    if (!item) item = takeEvent(rules::EventKind::Slide);
    if (!item) return false;
    const int destination = item->position;
    GridCell* target = pathSquare(curPlayerNum, destination - 1);
    if (!target) return false;

    playViewTimeline(pawn, EM_PLAYER_CELL_TIMELINE_NORMAL);
    pawn->setTargetIndex(destination);
    pawn->setGridCell(target);
    const std::vector<Vec2>* points = gameLayer->getSnakePointListByTag(destination);
    const Vec2 from = pawn->getPosition();
    const Vec2 to = target->getGridPosition();
    const float distance = from.distance(to);
    const float seconds = distance / kFlightSpeed;
    const int far = static_cast<int>(std::floor(distance / 150));

    Action* movement = nullptr;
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
    pawn->setCurIndex(pawn->getTargetIndex());
    moveOver(pawn);
    finishTurn();
}
