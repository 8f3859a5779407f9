// GameService: match set-up, the dice, move eligibility, turn order, the
// deferred kick and clear(). Movement is in GameServiceMoves.cpp, the computer
// player in GameServiceChoice.cpp, the game end in GameServiceEnd.cpp.

#include "Service/GameService.h"

#include <algorithm>
#include <array>

#include "Data/RoomInfo.h"
#include "GameUI/BaseLayer/GridCell.h"
#include "GameUI/BaseLayer/PlayerCell.h"
#include "Service/GameScreen.h"
#include "Service/PlayerBase.h"
#include "Service/PlayerData.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/events/Event.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

using namespace frond;

namespace {
constexpr const char* kAiMoveKey = "aiMove";
constexpr float kAiMoveDelay = 1.0f;
const std::vector<GridCell*> kNoPath;
}  // namespace

GameService* GameService::getInstance() {
    // Created on first use and kept for the life of the process.
    static GameService* instance = new GameService();
    return instance;
}

GameService::GameService() = default;

GameService::~GameService() = default;

bool GameService::isComputerSeat(int seat) const {
    return (gameMode == EM_GAME_MODE_VS_AI || gameMode == EM_GAME_MODE_ONLINE_MULTI) && seat != 1;
}

bool GameService::isDecided() const {
    if (gameMode == EM_GAME_MODE_ONLINE_MULTI) return overPlayerNum >= playerCount / 2;
    return overPlayerNum > 0;
}

PlayerData* GameService::getPlayerData(int seat) const {
    auto it = playerDatas.find(seat);
    return it == playerDatas.end() ? nullptr : it->second.get();
}

const std::vector<GridCell*>& GameService::getPlayerPath(int seat) const {
    auto it = playerPaths.find(seat);
    return it == playerPaths.end() ? kNoPath : it->second;
}

GridCell* GameService::pathSquare(int seat, int index) const {
    const std::vector<GridCell*>& path = getPlayerPath(seat);
    if (index < 0 || index >= static_cast<int>(path.size())) return nullptr;
    return path[static_cast<std::size_t>(index)];
}

void GameService::playViewTimeline(PlayerBase* pawn, int timeline) {
    if (PlayerCell* view = pawn->getPlayerCell()) {
        view->playTimeLine(static_cast<EM_PLAYER_CELL_TIMELINE>(timeline), isComputerSeat(curPlayerNum));
    }
}

// ---- Set-up ---------------------------------------------------------------------

namespace {

// Seat d walks 13d−9 .. 52, then 1 .. 13d−13, then its home column 6d+47 .. 6d+52.
std::vector<int> ludoPathTags(int seat) {
    std::vector<int> tags;
    for (int t = 13 * seat - 9; t <= 52; ++t) tags.push_back(t);
    for (int t = 1; t <= 13 * seat - 13; ++t) tags.push_back(t);
    for (int t = 6 * seat + 47; t <= 6 * seat + 52; ++t) tags.push_back(t);
    return tags;
}

std::vector<int> snakePathTags() {
    std::vector<int> tags;
    for (int t = 1; t <= GameService::kSnakePathLength; ++t) tags.push_back(t);
    return tags;
}

}  // namespace

void GameService::initGameData(EM_GAME_TYPE type, EM_GAME_MODE mode, GameScreen* layer, int count, RoomInfo* room,
                               std::map<int, PlayerData*> seats) {
    if (isRunning) clear();
    if (!layer) {
        log::error("GameService::initGameData: no game screen; the match does not start");
        return;
    }
    for (int seat = 1; seat <= 4; ++seat) {
        if (!seats.count(seat) || !seats[seat]) {
            log::error("GameService::initGameData: seat %d is missing; the match does not start", seat);
            return;
        }
    }
    outcomes.clear();
    resultShown = false;

    isRunning = true;
    gameType = type;
    playerCount = std::clamp(count, 2, 4);
    gameMode = mode;
    roomInfo = room;
    for (auto& [seat, data] : seats) playerDatas[seat] = data;
    gameLayer = layer;
    isGaming = 1;

    gameLayer->addGameCell(type, playerCount, playerDatas[1]->getBackgroundIndex(), mode);

    NotificationCenter* center = NotificationCenter::getInstance();
    center->addObserver(this, [this](Ref* event) { moveWithPoint(event); }, "move_with_point");
    center->addObserver(this, [this](Ref* event) { gameOver(event); }, "game_over");

    createAction();

    const int squareCount = type == EM_GAME_TYPE_LUDO ? kLudoSquareCount : kSnakeSquareCount;
    for (int tag = 1; tag <= squareCount; ++tag) {
        GridCell* square = gameLayer->getGridByTag(tag);
        if (!square) continue;
        if (type == EM_GAME_TYPE_LUDO) {
            if (gameLayer->isProtectCell(tag)) square->setIsProtect(true);
            for (int seat = 1; seat <= 4; ++seat) {
                if (gameLayer->isFlyCell(tag, seat)) {
                    square->setFlyPlayerNum(seat);
                    break;
                }
            }
        } else {
            square->setGridSprte(playerDatas[1]->getBackgroundIndex());
        }
    }

    bool boardWhole = true;
    for (int seat = 1; seat <= 4; ++seat) {
        PlayerData* data = playerDatas[seat].get();
        std::vector<GridCell*>& path = playerPaths[seat];
        path.clear();
        for (int tag : type == EM_GAME_TYPE_LUDO ? ludoPathTags(seat) : snakePathTags()) {
            GridCell* square = gameLayer->getGridByTag(tag);
            if (!square && boardWhole) {
                log::error("GameService::initGameData: the board has no square %d; the match does not start", tag);
                boardWhole = false;
            }
            path.push_back(square);
        }
        gameLayer->setPlayerData(seat, data->getColorIndex(), data->getName(), data->getHead(), data->getFlagIndex(),
                                 isComputerSeat(seat));
        if (type == EM_GAME_TYPE_LUDO) {
            const int colorIndex = data->getColorIndex();
            for (int index : {0, 16, 28}) {
                if (GridCell* square = pathSquare(seat, index)) square->setGridColor(colorIndex);
            }
            for (int index = kLudoPathLength - 6; index < kLudoPathLength; ++index) {
                if (GridCell* square = pathSquare(seat, index)) square->setGridColor(colorIndex);
            }
        }
        const bool empty = (playerCount == 2 && (seat == 2 || seat == 4)) || (playerCount == 3 && seat == 4);
        if (empty) {
            data->setPlayerNum(0);
            continue;
        }
        const int pawns = type == EM_GAME_TYPE_LUDO ? 4 : 1;
        for (int pawnNumber = 1; pawnNumber <= pawns; ++pawnNumber) {
            PlayerBase* pawn = gameLayer->addPlayerBase(playerCount, seat, pawnNumber, data->getColorIndex(),
                                                        isComputerSeat(seat), data->getBackgroundIndex(),
                                                        data->getBallIndex(), [this](PlayerBase* p) { selectCell(p); });
            if (pawn) data->addPlayerCell(pawn);
        }
    }
    if (!boardWhole) {
        clear();
        return;
    }

    // Seat 1 is human in every mode; online, the waiting dialog posts its first throw.
    if (mode == EM_GAME_MODE_ONLINE_MULTI) {
        phase = Phase::AwaitingThrow;
    } else {
        postThrow();
    }
}

void GameService::createAction() {
    stepJumpAction = JumpTo::create(0.4f, Vec2(), 10, 1);
    moveCallbackAction = CallFuncN::create([this](Node* pawn) { moveCallback(pawn); });
    endDelayAction = DelayTime::create(0);
    if (gameType == EM_GAME_TYPE_LUDO) {
        beatCallbackAction = CallFuncN::create([this](Node* victim) { beatCallback(victim); });
        flyMiddleMoveAction = MoveTo::create(0.2f, Vec2());
        flyEndMoveAction = MoveTo::create(0.2f, Vec2());
        flyMiddleCallbackAction = CallFuncN::create([this](Node* pawn) { flyMiddleCallback(pawn); });
        flyEndCallbackAction = CallFuncN::create([this](Node* pawn) { flyEndCallback(pawn); });
    } else {
        snakeSplineAction = CardinalSplineTo::create(1.0f, {Vec2()}, 0);
        ladderMoveAction = MoveTo::create(0.4f, Vec2());
        jumpDelayAction = DelayTime::create(0.2f);
        jumpOverCallbackAction = CallFuncN::create([this](Node* pawn) { jumpOver(pawn); });
    }
}

// ---- The dice -------------------------------------------------------------------

int GameService::throwPoint(int forced) {
    if (!isRunning) return 0;
    if (phase != Phase::AwaitingThrow) {
        // A second throw for the same turn (a doubled notification, a stray timer).
        log::debug("throw ignored: seat %d has no throw to make", curPlayerNum);
        return 0;
    }
    if (isDecided()) {
        point = 0;
    } else {
        point = forced != 0 ? forced : getRandomPoint();
        phase = Phase::Rolling;
    }
    log::debug("throw point %d", point);
    return point;
}

int GameService::getRandomPoint() {
    if (!isRunning) return 0;
    PlayerData* seat = getPlayerData(curPlayerNum);
    if (!seat) return random::uniformInt(1, 6);
    if (seat->isAllCellInBase()) return seat->getRandomPoint(gameType == EM_GAME_TYPE_LUDO ? 6 : 1);

    std::array<int, 6> candidates{1, 2, 3, 4, 5, 6};
    int count = 6;
    if (gameType == EM_GAME_TYPE_LUDO) {
        // The seat's active pawns, read once: position and whether their square is protected.
        struct Active {
            int position;
            bool onProtected;
        };
        std::array<Active, 4> active{};
        int activeCount = 0;
        for (int i = 0; i < 4; ++i) {
            PlayerBase* pawn = seat->getPlayerCell(i);
            if (!pawn || !pawn->getIsActive()) continue;
            GridCell* square = pawn->getGridCell();
            active[static_cast<std::size_t>(activeCount++)] = {pawn->getCurIndex(), !square || square->getIsProtect()};
        }
        const int length = kLudoPathLength;
        count = 0;
        for (int v = 1; v <= 6; ++v) {
            bool removed = false;
            for (int i = 0; i < activeCount && !removed; ++i) {
                const int t = active[static_cast<std::size_t>(i)].position + v;
                if (t > length) continue;
                // Landing on the own fly square would fly onto a lone pawn of the own colour.
                GridCell* square = pathSquare(curPlayerNum, t - 1);
                if (square && square->getFlyPlayerNum() == curPlayerNum) {
                    GridCell* landing = pathSquare(curPlayerNum, t + 11);
                    PlayerBase* lone = landing ? landing->getBeatCell() : nullptr;
                    if (landing && !landing->getIsProtect() && lone && lone->getPlayerNum() == curPlayerNum) {
                        log::debug("delete %d because fly end point have cell", v);
                        removed = true;
                        break;
                    }
                }
                // Landing on another pawn of the own colour outside a protected square.
                for (int k = 0; k < activeCount; ++k) {
                    const Active& other = active[static_cast<std::size_t>(k)];
                    if (k == i || other.position != t || other.onProtected) continue;
                    log::debug("delete %d because move end point have cell", v);
                    removed = true;
                    break;
                }
            }
            if (!removed) candidates[static_cast<std::size_t>(count++)] = v;
        }
        if (count == 0) {
            // Every value stacks on the own colour: no value is left, so draw as if none had been removed.
            candidates = {1, 2, 3, 4, 5, 6};
            count = 6;
        }
    }
    return candidates[static_cast<std::size_t>(random::uniformInt(0, count - 1))];
}

// ---- Eligibility and choice -----------------------------------------------------

void GameService::moveWithPoint(Ref*) {
    if (!isRunning) return;
    if (phase != Phase::Rolling) {
        log::debug("move_with_point ignored: seat %d is not rolling", curPlayerNum);
        return;
    }
    if (!checkCellMove()) {
        if (gameMode == EM_GAME_MODE_ONLINE_MULTI) gameLayer->stopCD();
        gameLayer->showNoMove(curPlayerNum);
        phase = Phase::Moving;  // the throw is used up: the turn passes
        nextPlayer();
    }
}

bool GameService::isCellInBase() {
    if (!isRunning) return false;
    PlayerData* seat = getPlayerData(curPlayerNum);
    if (!seat || seat->getPlayerNum() == 0) return false;
    for (int i = 0; i < seat->getPlayerCellNum(); ++i) {
        if (seat->getPlayerCell(i)->getCurIndex() == 0) return true;
    }
    return false;
}

bool GameService::checkCellMove() {
    if (!isRunning) return false;
    movableCells.clear();
    PlayerData* seat = getPlayerData(curPlayerNum);
    if (!seat || seat->getPlayerNum() == 0) return false;
    const bool computer = isComputerSeat(curPlayerNum);
    const int p = point;

    if (gameType == EM_GAME_TYPE_SNAKE) {
        PlayerBase* pawn = seat->getPlayerCell(0);
        if (!pawn) return false;
        const int c = pawn->getCurIndex();
        if (c + p <= kSnakePathLength && (c > 0 || p == 1)) {
            pawn->setIsActive(1);
            moveFront(pawn, true);
            return true;
        }
        return false;
    }

    const int length = kLudoPathLength;
    for (int i = 0; i < 4; ++i) {
        PlayerBase* pawn = seat->getPlayerCell(i);
        if (!pawn) continue;
        const int c = pawn->getCurIndex();
        if ((pawn->getIsActive() && length - c > 6) || (p == 6 && c == 0)) {
            pawn->getPlayerCell()->playTimeLine(EM_PLAYER_CELL_TIMELINE_MOVABLE, computer);
            pawn->setScale(1.0f);
            movableCells.push_back(pawn);
        }
    }
    const std::size_t firstPass = movableCells.size();
    for (int i = 0; i < 4; ++i) {
        PlayerBase* pawn = seat->getPlayerCell(i);
        if (!pawn || !pawn->getIsActive()) continue;
        const int r = length - pawn->getCurIndex();
        if (r > 6) continue;
        if (firstPass == 0 && r == p) {
            moveFront(pawn, true);
            return true;
        }
        if (r >= p) {
            pawn->getPlayerCell()->playTimeLine(EM_PLAYER_CELL_TIMELINE_MOVABLE, computer);
            movableCells.push_back(pawn);
        }
    }
    if (movableCells.size() == 1 && (p != 6 || !isCellInBase())) {
        moveFront(movableCells.front(), true);
        return true;
    }
    if (movableCells.empty()) return false;

    phase = Phase::AwaitingChoice;
    if (computer) {
        Director::getInstance()->getScheduler()->scheduleOnce([this](float dt) { aiMove(dt); }, this, kAiMoveDelay,
                                                              kAiMoveKey);
    }
    return true;
}

void GameService::selectCell(PlayerBase* pawn) {
    if (!isRunning || !pawn) return;
    // Only a pawn offered for this throw, and only once: a second tap or a late
    // computer choice cannot start a second move.
    if (phase != Phase::AwaitingChoice ||
        std::find(movableCells.begin(), movableCells.end(), pawn) == movableCells.end()) {
        log::debug("select ignored: pawn %d of seat %d is not offered", pawn->getCellNum(), pawn->getPlayerNum());
        return;
    }
    moveFront(pawn, true);
}

// ---- Turn order -------------------------------------------------------------------

void GameService::postThrow() {
    if (phase == Phase::AwaitingThrow) {
        // The turn already passed to this seat during the same move's end (the
        // four-player online finish): one throw notification per turn.
        log::debug("throw for seat %d already posted", curPlayerNum);
        return;
    }
    phase = Phase::AwaitingThrow;
    const char* name = isComputerSeat(curPlayerNum) ? "ai_throw" : "throw_enable";
    NotificationCenter::getInstance()->postNotification(name, EventCustom::create(name, &curPlayerNum));
}

void GameService::nextPlayer() {
    if (!isRunning) return;
    if (phase == Phase::AwaitingThrow) {
        log::debug("turn already passed to seat %d", curPlayerNum);
        return;
    }
    // At most once round the table: some seat is still playing unless the match is decided.
    for (int tries = 0; tries < 4; ++tries) {
        if (isDecided()) return;
        gameLayer->turnEnd();
        curPlayerNum = curPlayerNum >= 4 ? 1 : curPlayerNum + 1;
        PlayerData* seat = getPlayerData(curPlayerNum);
        if (!seat || seat->getPlayerNum() == 0 || seat->getIsOver()) continue;
        postThrow();
        return;
    }
    log::error("GameService::nextPlayer: no seat left to play");
}

// ---- The deferred kick --------------------------------------------------------------

void GameService::deferKick(PlayerBase* pawn, Action* sequence, bool far, bool up, bool right) {
    if (kickCell && kickAction) {
        // Only one movement can wait for the animation: start the older one now
        // rather than lose it (its pawn would never move otherwise).
        PlayerBase* waiting = kickCell;
        RefPtr<Action> waitingAction = kickAction;
        kickCell = nullptr;
        kickAction.reset();
        waiting->runAction(waitingAction.get());
    }
    kickCell = pawn;
    kickAction = sequence;
    gameLayer->showKickAction([this] { kickCallback(); }, far, up, right);
}

void GameService::kickCallback() {
    if (!isRunning || !kickCell || !kickAction) return;
    PlayerBase* pawn = kickCell;
    RefPtr<Action> action = kickAction;
    kickCell = nullptr;
    kickAction.reset();
    pawn->runAction(action.get());
}

// ---- Ending a match -------------------------------------------------------------------

void GameService::clear() {
    Director::getInstance()->getScheduler()->unschedule(kAiMoveKey, this);
    NotificationCenter* center = NotificationCenter::getInstance();
    center->removeObserver(this, "move_with_point");
    center->removeObserver(this, "game_over");
    isRunning = false;
    overPlayerNum = 0;
    curPlayerNum = 1;
    isGaming = 0;
    gameLayer = nullptr;
    point = 0;
    isMiddleBeat = false;
    playerPaths.clear();
    playerDatas.clear();
    movableCells.clear();
    roomInfo.reset();
    kickCell = nullptr;
    kickAction.reset();
    phase = Phase::Idle;
    stepJumpAction.reset();
    flyMiddleMoveAction.reset();
    flyEndMoveAction.reset();
    snakeSplineAction.reset();
    ladderMoveAction.reset();
    jumpDelayAction.reset();
    moveCallbackAction.reset();
    beatCallbackAction.reset();
    flyMiddleCallbackAction.reset();
    flyEndCallbackAction.reset();
    jumpOverCallbackAction.reset();
    endDelayAction.reset();
}
