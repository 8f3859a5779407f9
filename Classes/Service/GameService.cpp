// GameService: match set-up, the dice, move eligibility, turn order, the
// deferred kick and clear(), each asking the rules core and showing its answer.
// Playing a move's events is in GameServiceMoves.cpp, the computer player in
// GameServiceChoice.cpp, the game end in GameServiceEnd.cpp.

#include "Service/GameService.h"
#include "Service/MatchNotifications.h"

#include <algorithm>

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
// Seconds between offering a computer seat its pawns and aiMove, so the movable highlight can be
// seen before the choice is made.
constexpr float kAiMoveDelay = 1.0f;
// getPlayerPath returns a reference, so an unknown seat needs an empty vector that outlives the
// call.
const std::vector<GridCell*> kNoPath;
}  // namespace

GameService* GameService::getInstance() {
    // Created on first use and kept for the life of the process.
    static GameService* instance = new GameService();
    return instance;
}

GameService::GameService() : random_(random::engine()) {}

GameService::~GameService() = default;

// Seat 1 is the local human. The other seats count as computer seats online as well as against the
// AI; in any other mode no seat does.
bool GameService::isComputerSeat(int seat) const {
    return (gameMode == EM_GAME_MODE_VS_AI || gameMode == EM_GAME_MODE_ONLINE_MULTI) && seat != 1;
}

bool GameService::isDecided() const { return rules_ && rules_->isDecided(); }

// The index is the pawn number the rules use, so it must follow the order in which pawns were
// added to the seat. Gives -1 for null, for a seat without data and for a pawn missing from its
// seat's list.
int GameService::pawnIndex(const PlayerBase* pawn) const {
    PlayerData* data = pawn ? getPlayerData(pawn->getPlayerNum()) : nullptr;
    if (!data) return -1;
    for (int i = 0; i < data->getPlayerCellNum(); ++i) {
        if (data->getPlayerCell(i) == pawn) return i;
    }
    return -1;
}

PlayerBase* GameService::pawnAt(int seat, int index) const {
    PlayerData* data = getPlayerData(seat);
    return data ? data->getPlayerCell(index) : nullptr;
}

// The array holds plain pointers into objects kept alive by playerDatas, so this must run after
// each change to the map or getPlayerData hands out stale pointers.
void GameService::refreshSeatData() {
    for (int seat = 1; seat <= 4; ++seat) {
        auto it = playerDatas.find(seat);
        seatData_[static_cast<std::size_t>(seat)] = it == playerDatas.end() ? nullptr : it->second.get();
    }
}

PlayerData* GameService::getPlayerData(int seat) const {
    if (seat >= 1 && seat <= 4) return seatData_[static_cast<std::size_t>(seat)];
    auto it = playerDatas.find(seat);
    return it == playerDatas.end() ? nullptr : it->second.get();
}

const std::vector<GridCell*>& GameService::getPlayerPath(int seat) const {
    return seat >= 1 && seat <= 4 ? playerPaths[static_cast<std::size_t>(seat)] : kNoPath;
}

// Takes a 0-based index, while pawn positions are 1-based with 0 for the base; a caller holding a
// position passes position - 1.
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
    // Whatever the seat, the path has 55 squares, which is kLudoPathLength: 62-13d, then 13d-13,
    // then 6. Seat 1 walks 4..52, skips the empty second loop and ends on 53..58. Seat 2 walks
    // 17..52, 1..13 and 59..64. Seat 4 ends on 76, the highest Ludo tag.
    std::vector<int> tags;
    for (int t = 13 * seat - 9; t <= 52; ++t) tags.push_back(t);
    for (int t = 1; t <= 13 * seat - 13; ++t) tags.push_back(t);
    for (int t = 6 * seat + 47; t <= 6 * seat + 52; ++t) tags.push_back(t);
    return tags;
}

// Seats share one path here, so the square at index i has tag i + 1.
std::vector<int> snakePathTags() {
    std::vector<int> tags;
    for (int t = 1; t <= GameService::kSnakePathLength; ++t) tags.push_back(t);
    return tags;
}

}  // namespace

// Checks its input first, then sets the match fields, has the screen build its board, reads that
// board into the rules, and finally gives each seat its path, panel and pawns. A missing screen or
// seat returns before any field of the new match is set; a missing square is found later and
// undone with clear().
void GameService::initGameData(EM_GAME_TYPE type, EM_GAME_MODE mode, GameScreen* layer, int count, RoomInfo* room,
                               std::map<int, PlayerData*> seats) {
    // Comes before the checks, so a running match ends even if the new one is then refused.
    if (isRunning) clear();
    if (!layer) {
        log::error("GameService::initGameData: no game screen; the match does not start");
        return;
    }
    // Four seats are required even for two or three players, because the loop further down builds
    // a path and a panel for every seat, empty ones included.
    for (int seat = 1; seat <= 4; ++seat) {
        if (!seats.count(seat) || !seats[seat]) {
            log::error("GameService::initGameData: seat %d is missing; the match does not start", seat);
            return;
        }
    }
    outcomes.clear();
    resultShown = false;
    journal.clear();
    strategy_ = nullptr;  // the score table unless the app's hook sets a level

    isRunning = true;
    gameType = type;
    // A count of 1 becomes 2 and a count of 7 becomes 4.
    playerCount = std::clamp(count, 2, 4);
    gameMode = mode;
    roomInfo = room;
    for (auto& [seat, data] : seats) playerDatas[seat] = data;
    refreshSeatData();
    gameLayer = layer;
    isGaming = 1;

    gameLayer->addGameCell(type, playerCount, playerDatas[1]->getBackgroundIndex(), mode);

    NotificationCenter* center = NotificationCenter::getInstance();
    // Both observers are registered with this as target, and clear() removes them by the same
    // names; otherwise a second match would handle every notification twice.
    center->addObserver(this, [this](Ref* event) { moveWithPoint(event); }, notice::kMoveWithPoint);
    center->addObserver(this, [this](Ref* event) { gameOver(event); }, notice::kGameOver);

    // Needs gameType, set above, because the set of actions differs between Ludo and snakes.
    createAction();

    // The rules' board is what the screen's board marks: protected and fly squares, or the map's jumps.
    const int squareCount = type == EM_GAME_TYPE_LUDO ? kLudoSquareCount : kSnakeSquareCount;
    rules::LudoSquareMarks marks;
    rules::SnakeBoard::JumpTable jumps{};
    for (int tag = 1; tag <= squareCount; ++tag) {
        GridCell* square = gameLayer->getGridByTag(tag);
        if (!square) continue;
        const auto t = static_cast<std::size_t>(tag);
        if (type == EM_GAME_TYPE_LUDO) {
            if (gameLayer->isProtectCell(tag)) {
                square->setIsProtect(true);
                marks.isProtected[t] = true;
            }
            // The break leaves a square with one fly seat at most: the lowest seat that matches.
            for (int seat = 1; seat <= 4; ++seat) {
                if (gameLayer->isFlyCell(tag, seat)) {
                    square->setFlyPlayerNum(seat);
                    marks.flySeat[t] = seat;
                    break;
                }
            }
        } else {
            square->setGridSprte(playerDatas[1]->getBackgroundIndex());
            const int destination = square->getJumpTarget();
            // A jump enters the rules only if its destination is on the board and the screen has
            // that square, so the rules cannot send a pawn to a place that cannot be shown. Other
            // entries keep the zero from the initialiser.
            if (destination >= 1 && destination <= kSnakeSquareCount && gameLayer->getGridByTag(destination)) {
                jumps[t] = destination;
            }
        }
    }
    // Both boards are replaced whichever game is played, so nothing read for an earlier match
    // remains; the one not in use gets default marks or an empty jump table.
    ludoBoard = rules::LudoBoard(marks);
    snakeBoard = rules::SnakeBoard(0, jumps);
    rules_ = std::make_unique<rules::Match>(rules::MatchSetup{type, mode, playerCount}, ludoBoard, snakeBoard);
    rules_->setListener(listener_);

    bool boardWhole = true;
    for (int seat = 1; seat <= 4; ++seat) {
        PlayerData* data = playerDatas[seat].get();
        std::vector<GridCell*>& path = playerPaths[static_cast<std::size_t>(seat)];
        path.clear();
        for (int tag : type == EM_GAME_TYPE_LUDO ? ludoPathTags(seat) : snakePathTags()) {
            GridCell* square = gameLayer->getGridByTag(tag);
            // Only the first missing square is logged. The null is still pushed, which keeps later
            // squares at their right index until the match is given up after the loop.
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
            // Path indexes, not tags. For seat 1 they are tags 4, 20 and 32; for seat 3, whose
            // path wraps after 52, they are 30, 46 and 6.
            for (int index : {0, 16, 28}) {
                if (GridCell* square = pathSquare(seat, index)) square->setGridColor(colorIndex);
            }
            // Indexes 49 to 54 are the seat's home column, tags 53 to 58 for seat 1.
            for (int index = kLudoPathLength - 6; index < kLudoPathLength; ++index) {
                if (GridCell* square = pathSquare(seat, index)) square->setGridColor(colorIndex);
            }
        }
        // Two players sit at seats 1 and 3, three at seats 1, 2 and 3. An empty seat keeps its
        // data, path and panel but gets player number 0, which checkCellMove and isCellInBase read
        // as nobody there, and no pawns.
        const bool empty = (playerCount == 2 && (seat == 2 || seat == 4)) || (playerCount == 3 && seat == 4);
        if (empty) {
            data->setPlayerNum(0);
            continue;
        }
        const int pawns = type == EM_GAME_TYPE_LUDO ? 4 : 1;
        for (int pawnNumber = 1; pawnNumber <= pawns; ++pawnNumber) {
            // A tap goes straight to selectCell, which does its own checks on phase and offer, so
            // the screen may report taps at any time.
            PlayerBase* pawn = gameLayer->addPlayerBase(playerCount, seat, pawnNumber, data->getColorIndex(),
                                                        isComputerSeat(seat), data->getBackgroundIndex(),
                                                        data->getBallIndex(), [this](PlayerBase* p) { selectCell(p); });
            if (pawn) data->addPlayerCell(pawn);
        }
    }
    // Waits for the loop to end, since clear() empties playerDatas and playerPaths while the loop
    // is still using them.
    if (!boardWhole) {
        clear();
        return;
    }

    if (hooks.started) hooks.started();
    // A restored match posts its own first throw once its pawns are placed.
    if (restoring) return;
    // Seat 1 is human in every mode; online, the waiting dialog posts its first throw.
    if (mode == EM_GAME_MODE_ONLINE_MULTI) {
        // Sets the phase as postThrow would but posts nothing. Without it throwPoint would refuse
        // the throw the waiting dialog starts.
        phase = Phase::AwaitingThrow;
        if (hooks.throwAwaited) hooks.throwAwaited();
    } else {
        postThrow();
    }
}

// The durations and points given here are placeholders, replaced before each use. Only the actions
// of the current game type are created, so the movement code of one game must not touch those of
// the other.
void GameService::createAction() {
    stepJumpAction = JumpTo::create(0.4f, Vec2(), 10, 1);
    moveCallbackAction = CallFuncN::create([this](Node* pawn) { moveCallback(pawn); });
    endDelayAction = DelayTime::create(0);
    hopSequences = {};  // built around the actions above at the first hops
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
    // Turns a throw request into a value: checks phase and range, lets the script choose if the
    // caller did not, has the rules throw, then records the result. Every refusal returns 0 and
    // leaves the phase alone, so a later valid request still works.
    if (!isRunning) return 0;
    if (phase != Phase::AwaitingThrow) {
        // A second throw for the same turn (a doubled notification, a stray timer).
        log::debug("throw ignored: seat %d has no throw to make", curPlayerNum);
        return 0;
    }
    // 0 leaves the value to the script or the die; 1 to 6 fixes it and takes precedence over the
    // script.
    if (forced < 0 || forced > 6) {
        log::error("GameService::throwPoint: a die shows 1 to 6, not %d; nothing is thrown", forced);
        return 0;
    }
    if (isDecided()) {
        point = 0;
    } else {
        // Taken before the throw, so the script and the journal both get the position the throw
        // was made from.
        const std::uint32_t board = boardDigest();
        if (forced == 0 && script) {
            forced = script->nextThrow(curPlayerNum, board);
            if (forced < 1 || forced > 6) return point = 0;  // the script stopped the match here
        }
        rules::FilteredValues filtered;
        point = rules_->throwDie(forced, random_, &filtered);
        logFilter(filtered);
        mirrorMissCount();
        journal.addThrow(curPlayerNum, point, board);
        // Set only once a value exists. From here a second throw is refused and moveWithPoint is
        // accepted.
        phase = Phase::Rolling;
    }
    log::debug("throw point %d", point);
    return point;
}

// Draws a value without touching phase, point or journal. It uses the same random source as
// throwPoint, so an extra call can change the throws that follow.
int GameService::getRandomPoint() {
    if (!isRunning) return 0;
    rules::FilteredValues filtered;
    const int value = rules_->drawValue(random_, &filtered);
    logFilter(filtered);
    mirrorMissCount();
    return value;
}

void GameService::logFilter(const rules::FilteredValues& filtered) const {
    // removed and reasons run in parallel, and only their first removedCount entries are
    // meaningful.
    for (int i = 0; i < filtered.removedCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (filtered.reasons[k] == rules::FilterReason::FlyEndHasOwnPawn) {
            log::debug("delete %d because fly end point have cell", filtered.removed[k]);
        } else {
            log::debug("delete %d because move end point have cell", filtered.removed[k]);
        }
    }
}

// Copies the rules' count instead of counting here, so the two cannot drift apart. Needs rules_,
// which callers ensure by testing isRunning first.
void GameService::mirrorMissCount() {
    if (PlayerData* seat = getPlayerData(curPlayerNum)) seat->setGoFalseNum(rules_->seat(curPlayerNum).missCount);
}

// ---- Eligibility and choice -----------------------------------------------------

void GameService::moveWithPoint(Ref*) {
    if (!isRunning) return;
    if (phase != Phase::Rolling) {
        log::debug("move_with_point ignored: seat %d is not rolling", curPlayerNum);
        return;
    }
    // True means either that a forced move has started or that a choice is awaited; in both cases
    // the turn goes on from there. Only false uses up the throw.
    if (!checkCellMove()) {
        if (gameMode == EM_GAME_MODE_ONLINE_MULTI) gameLayer->stopCD();
        gameLayer->showNoMove(curPlayerNum);
        phase = Phase::Moving;  // the throw is used up: the turn passes
        const rules::MoveOffer& offer = rules_->offer();
        // The rules have already passed the turn, so it is only shown. Calling nextPlayer() here
        // would ask them for a second pass and skip a seat.
        if (offer.passed) {
            playPass(offer.pass);
        } else {
            nextPlayer();
        }
    }
}

bool GameService::isCellInBase() {
    if (!isRunning) return false;
    PlayerData* seat = getPlayerData(curPlayerNum);
    if (!seat || seat->getPlayerNum() == 0) return false;
    return rules_->hasPawnInBase(curPlayerNum);
}

bool GameService::checkCellMove() {
    if (!isRunning) return false;
    // Emptied before any early return, so pawns offered for an earlier throw can no longer be
    // selected.
    movableCells.clear();
    PlayerData* seat = getPlayerData(curPlayerNum);
    if (!seat || seat->getPlayerNum() == 0) return false;
    const bool computer = isComputerSeat(curPlayerNum);

    // Each offered pawn is highlighted and remembered for selectCell, including one that will be
    // moved without a choice.
    const rules::MoveOffer& offer = rules_->offerMoves();
    for (int i = 0; i < offer.count; ++i) {
        const rules::MoveOffer::Offered& offered = offer.pawns[static_cast<std::size_t>(i)];
        PlayerBase* pawn = seat->getPlayerCell(offered.pawn);
        if (!pawn) continue;
        pawn->getPlayerCell()->playTimeLine(EM_PLAYER_CELL_TIMELINE_MOVABLE, computer);
        if (offered.rescale) pawn->setScale(1.0f);
        movableCells.push_back(pawn);
    }
    // With a forced pawn the move starts at once. It skips AwaitingChoice and selectCell, so the
    // journal gets no choice entry for it; the throw alone determines it.
    if (offer.forcedPawn >= 0) {
        PlayerBase* pawn = seat->getPlayerCell(offer.forcedPawn);
        if (!pawn) return false;
        if (gameType == EM_GAME_TYPE_SNAKE) pawn->setIsActive(1);
        moveFront(pawn, true);
        return true;
    }
    if (movableCells.empty()) return false;

    phase = Phase::AwaitingChoice;
    // A human seat simply waits for a tap. The timer carries a key and this as target, which lets
    // clear() cancel a choice still pending when the match ends.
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
    // Recorded before the move starts, because playing the move can hand the turn on and change
    // curPlayerNum.
    journal.addChoice(curPlayerNum, pawn->getCellNum());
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
    // Must precede the hook and the notification: an observer may call throwPoint() while the post
    // is still running, and that is refused in any other phase.
    phase = Phase::AwaitingThrow;
    if (hooks.throwAwaited) hooks.throwAwaited();
    const char* name = isComputerSeat(curPlayerNum) ? notice::kAiThrow : notice::kThrowEnable;
    // The payload is the address of the member, not a copy. An observer that keeps the pointer
    // will later read whichever seat is then playing.
    NotificationCenter::getInstance()->postNotification(name, EventCustom::create(name, &curPlayerNum));
}

void GameService::nextPlayer() {
    if (!isRunning) return;
    // Stops a turn that was already handed on from being passed again, which would skip the seat
    // now waiting to throw.
    if (phase == Phase::AwaitingThrow) {
        log::debug("turn already passed to seat %d", curPlayerNum);
        return;
    }
    // The move being shown may already carry the pass (the game end hands the turn on).
    if (const rules::MatchEvent* pass = takeEvent(rules::EventKind::Pass)) {
        // Tells the end of the move still being shown that its pass event has been used, so the
        // turn is not passed twice.
        turnPassedByGameEnd_ = true;
        playPass(*pass);
        return;
    }
    playPass(rules_->passTurn());
}

void GameService::playPass(const rules::MatchEvent& pass) {
    // No step at all: the match is decided and nobody throws any more.
    for (int i = 0; i < pass.steps; ++i) gameLayer->turnEnd();
    if (pass.steps == 0) return;
    if (pass.seat == 0) {
        log::error("GameService::nextPlayer: no seat left to play");
        return;
    }
    // Set before postThrow, which picks the human or computer notification from it. The event is
    // not read after this point, so it does not matter if a handler replaces the events being
    // played.
    curPlayerNum = pass.seat;
    postThrow();
}

void GameService::placePawn(PlayerBase* p, int position) {
    const int index = pawnIndex(p);
    if (!isRunning || index < 0) return;
    const int seat = p->getPlayerNum();
    const int length = getPathLength();
    // On a Ludo path -3 becomes 0, the base, and 60 becomes 55, home.
    position = std::clamp(position, 0, length);
    // The pawn leaves its old square first; otherwise two squares would list it.
    if (GridCell* old = p->getGridCell()) old->removePlayerCell(p);
    rules_->placePawn(seat, index, position);
    p->setCurIndex(position);
    // Target equal to current index marks a pawn at rest, with no hops left to make.
    p->setTargetIndex(position);
    // Active means on the path but not home. In Ludo, positions 1 to 54 are active, 0 and 55 are
    // not, and 55 alone counts as over.
    p->setIsActive(position > 0 && position < length ? 1 : 0);
    p->setIsOver(position == length ? 1 : 0);
    if (PlayerData* data = getPlayerData(seat)) {
        // Read after rules_->placePawn, so the seat's totals already include this pawn.
        data->setOverNum(rules_->seat(seat).homeCount);
        data->setIsOver(rules_->seat(seat).finished ? 1 : 0);
    }
    if (position == 0) {
        p->setGridCell(nullptr);
        p->setPosition(p->getOriginPoint());
        return;
    }
    // Position 1 is index 0, and Ludo's home position 55 is index 54.
    GridCell* target = pathSquare(seat, position - 1);
    p->setGridCell(target);
    if (!target) return;
    p->setPosition(target->getGridPosition());
    // A smaller y gives a higher order: y 300 gives 8700, y 500 gives 8500.
    p->setLocalZOrder(static_cast<int>(9000 - p->getPositionY()));
    target->addPlayerCell(p);
}

void GameService::setSquareProtected(int tag, bool value) {
    if (!isRunning || gameType != EM_GAME_TYPE_LUDO) return;
    // The rules' board and the screen's square change together, so what players see matches what
    // the rules apply.
    ludoBoard.setProtected(tag, value);
    if (GridCell* square = gameLayer->getGridByTag(tag)) {
        square->setIsProtect(value);
        square->setBeatCell();
    }
}

// ---- The deferred kick --------------------------------------------------------------

void GameService::deferKick(PlayerBase* pawn, Action* sequence, bool far, bool up, bool right) {
    if (kickCell && kickAction) {
        // Only one movement can wait for the animation: start the older one now
        // rather than lose it (its pawn would never move otherwise).
        PlayerBase* waiting = kickCell;
        // The local reference keeps the action alive once the member is reset. Both members are
        // emptied before runAction, so the slot is free for the new movement.
        RefPtr<Action> waitingAction = kickAction;
        kickCell = nullptr;
        kickAction.reset();
        waiting->runAction(waitingAction.get());
    }
    kickCell = pawn;
    // kickAction holds a reference, which keeps the sequence alive until the animation calls back.
    kickAction = sequence;
    gameLayer->showKickAction([this] { kickCallback(); }, far, up, right);
}

void GameService::kickCallback() {
    if (!isRunning || !kickCell || !kickAction) return;
    PlayerBase* pawn = kickCell;
    RefPtr<Action> action = kickAction;
    // Emptied before the action runs, so a repeated call-back finds nothing waiting and the
    // movement starts once.
    kickCell = nullptr;
    kickAction.reset();
    pawn->runAction(action.get());
}

// ---- Ending a match -------------------------------------------------------------------

void GameService::clear() {
    // Remembered before the flag is dropped, so a second clear() does not report the end again.
    const bool wasRunning = isRunning;
    Director::getInstance()->getScheduler()->unschedule(kAiMoveKey, this);
    NotificationCenter* center = NotificationCenter::getInstance();
    center->removeObserver(this, notice::kMoveWithPoint);
    center->removeObserver(this, notice::kGameOver);
    isRunning = false;
    curPlayerNum = 1;
    isGaming = 0;
    gameLayer = nullptr;
    point = 0;
    isMiddleBeat = false;
    for (std::vector<GridCell*>& path : playerPaths) path.clear();
    playerDatas.clear();
    // Follows the clearing of the map at once: the seat objects may be gone now, and the array
    // must not keep pointing at them.
    refreshSeatData();
    movableCells.clear();
    roomInfo.reset();
    kickCell = nullptr;
    kickAction.reset();
    phase = Phase::Idle;
    // getRules() gives null from here and isDecided() false. The journal and the outcomes are left
    // for reading until the next match starts.
    rules_.reset();
    playing_.clear();
    cursor_ = 0;
    turnPassedByGameEnd_ = false;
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
    // The sequences were built around the actions released above, so they are dropped too and the
    // next match builds its own.
    hopSequences = {};
    nextHopSequence = 0;
    // Comes last, so the hook sees an idle service and can start another match without later lines
    // here wiping it.
    if (wasRunning && hooks.cleared) hooks.cleared();
}
