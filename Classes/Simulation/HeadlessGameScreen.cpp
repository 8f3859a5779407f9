/*
 * Plays the screen's part in a match through notifications and one-shot timers: a throw notice
 * schedules a throw, the throw asks GameService for a value and starts the die, and a move notice
 * may schedule a human's choice. addGameCell comes first in a match, because the game type and
 * board pointers it sets steer pawn building, square lookups and the kick figures.
 * prepareForNextMatch belongs between matches: it clears both board pointers, and without it a
 * Ludo board would still answer square lookups during a snake match. Boards stay in their caches,
 * while pawns and views go back to the slots or the pool that addPlayerBase draws from.
 */
#include "Simulation/HeadlessGameScreen.h"

#include "GameUI/BaseLayer/DiceCell.h"
#include "GameUI/BaseLayer/GridCell.h"
#include "GameUI/BaseLayer/MatchBoardBuilder.h"
#include "GameUI/BaseLayer/PlayerCell.h"
#include "GameUI/FlyLayer/FlyGameCell.h"
#include "GameUI/SnakeLayer/SnakeGameCell.h"
#include "Rules/ThinkingTime.h"
#include "Service/GameService.h"
#include "Service/MatchNotifications.h"
#include "Service/PlayerBase.h"
#include "Service/PlayerData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/events/Event.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Control.h"

using namespace frond;

namespace {
// Each key names one pending timer of this screen, and prepareForNextMatch cancels by the same
// four keys, so a new timer needs its key added there too.
constexpr const char* kThrowKey = "headlessThrow";
constexpr const char* kChoiceKey = "headlessChoice";
constexpr const char* kKickKey = "headlessKick";
constexpr const char* kWaitKey = "headlessOnlineWait";

// Gives 0 for an event that is not custom or carries no data; callers test for 1 to 4 before using
// the seat as an index. The data must point to an int that is alive while the notice is posted.
int seatOf(Ref* event) {
    auto* custom = dynamic_cast<EventCustom*>(event);
    return custom && custom->getUserData() ? *static_cast<int*>(custom->getUserData()) : 0;
}
}  // namespace

bool HeadlessGameScreen::init() {
    if (!Node::init()) return false;
    dice_ = DiceCell::createInstance();
    if (!dice_) return false;
    addChild(dice_.get());
    NotificationCenter* center = NotificationCenter::getInstance();
    center->addObserver(this, [this](Ref* event) { onThrowEnable(event); }, notice::kThrowEnable);
    center->addObserver(this, [this](Ref* event) { onAiThrow(event); }, notice::kAiThrow);
    return true;
}

// The observers capture a raw this, so a notice posted after destruction would call into a dead
// object if they stayed registered.
HeadlessGameScreen::~HeadlessGameScreen() { NotificationCenter::getInstance()->removeAllObservers(this); }

// ---- GameScreen ---------------------------------------------------------------------

void HeadlessGameScreen::addGameCell(EM_GAME_TYPE type, int playerCount, int backgroundIndex, EM_GAME_MODE mode) {
    gameType_ = type;
    gameMode_ = mode;
    playerCount_ = playerCount;
    // Heard again after the match's own observer, so a choice is seen once the match has made it.
    NotificationCenter::getInstance()->removeObserver(this, notice::kMoveWithPoint);
    // Makes the first addPlayerBase of this match register the observer anew.
    choiceObserver_ = false;

    if (type == EM_GAME_TYPE_LUDO) {
        if (!ludoCache_) ludoCache_ = match_board::buildLudoBoard();
        ludoBoard_ = ludoCache_.get();
        attachBoard(ludoBoard_);
        // Seats without players this match have no pawns on the board.
        for (int seat = 1; seat <= 4; ++seat) {
            // Two players sit at seats 1 and 3, so kept slots 4 to 7 and 12 to 15 are emptied;
            // three players leave only seat 4 empty.
            const bool empty = (playerCount == 2 && (seat == 2 || seat == 4)) || (playerCount == 3 && seat == 4);
            if (!empty) continue;
            for (int number = 1; number <= 4; ++number) {
                auto& kept = ludoPawnsKept_[static_cast<std::size_t>(4 * (seat - 1) + number - 1)];
                // The slot still holds its reference here, so the pawn outlives its removal from
                // the board until the reset below.
                if (kept) releasePawn(kept.get());
                kept.reset();
            }
        }
    } else {
        const int map = nextSnakeMap_ > 0 ? nextSnakeMap_ : match_board::drawSnakeMap();
        // A requested map serves one match; the next one draws again unless another is set.
        nextSnakeMap_ = 0;
        auto& cached = snakeCache_[static_cast<std::size_t>(map)];
        if (!cached) cached = match_board::buildSnakeBoard(map, backgroundIndex);
        snakeBoard_ = cached.get();
        if (snakeBoard_) {
            // A cached board still shows the background of the match it was last used in.
            snakeBoard_->setBackground(backgroundIndex);
        }
        attachBoard(snakeBoard_);
    }
    if (mode == EM_GAME_MODE_ONLINE_MULTI) {
        // The waiting dialog: seat 1's first throw comes after the "search" ends.
        scheduleOnce(
            [](float) {
                // The event carries only an address, so the seat number lives in static storage.
                static int seatOne = 1;
                NotificationCenter::getInstance()->postNotification(notice::kThrowEnable,
                                                                    EventCustom::create(notice::kThrowEnable, &seatOne));
            },
            kOnlineWaitSeconds, kWaitKey);
    }
}

// Swaps the attached board. The caches keep a reference to the one taken off, so it survives for a
// later match. A null board leaves nothing attached.
void HeadlessGameScreen::attachBoard(Node* board) {
    if (board == attachedBoard_) return;
    if (attachedBoard_) attachedBoard_->removeFromParentAndCleanup(false);
    attachedBoard_ = board;
    if (board && !board->getParent()) addChild(board);
}

// Returns null between matches, even though the last board is still a child, because only the two
// match pointers are consulted.
GridCell* HeadlessGameScreen::getGridByTag(int tag) {
    if (ludoBoard_) return ludoBoard_->getGridCellByTag(tag);
    if (snakeBoard_) return snakeBoard_->getGridCellByTag(tag);
    return nullptr;
}

bool HeadlessGameScreen::isProtectCell(int tag) { return ludoBoard_ && ludoBoard_->isProtectCell(tag); }

bool HeadlessGameScreen::isFlyCell(int tag, int seat) { return ludoBoard_ && ludoBoard_->isFlyCell(tag, seat); }

// Only the Ludo board shows a colour and name; the other arguments have no use here.
void HeadlessGameScreen::setPlayerData(int seat, int colorIndex, std::string name, std::string, int, bool) {
    if (ludoBoard_) ludoBoard_->setPlayerColorAndName(seat, colorIndex, std::move(name));
}

RefPtr<PlayerCell> HeadlessGameScreen::takeView() {
    if (viewPool_.empty()) return PlayerCell::createInstance();
    RefPtr<PlayerCell> view = std::move(viewPool_.back());
    viewPool_.pop_back();
    view->setScale(1.0f);
    return view;
}

// Tries three sources in turn: the Ludo pawn kept for this seat and number, a pooled view, then a
// new view. Returns null if no pawn can be built.
PlayerBase* HeadlessGameScreen::addPlayerBase(int playerCount, int seat, int pawnNumber, int colorIndex, bool computer,
                                              int backgroundIndex, int ballIndex,
                                              std::function<void(PlayerBase*)> onSelect) {
    if (!choiceObserver_) {
        NotificationCenter::getInstance()->addObserver(this, [this](Ref* event) { onMoveWithPoint(event); },
                                                       notice::kMoveWithPoint);
        choiceObserver_ = true;
    }
    const match_board::PawnRequest request{playerCount, seat, pawnNumber, colorIndex, computer, backgroundIndex, ballIndex,
                                           std::move(onSelect)};
    if (gameType_ == EM_GAME_TYPE_LUDO && seat >= 1 && seat <= 4 && pawnNumber >= 1 && pawnNumber <= 4) {
        auto& kept = ludoPawnsKept_[static_cast<std::size_t>(4 * (seat - 1) + pawnNumber - 1)];
        // Moving the pawn out empties the slot for the length of the match; prepareForNextMatch
        // fills it again.
        RefPtr<PlayerBase> pawn = std::move(kept);
        if (PlayerCell* keptView = pawn ? pawn->getPlayerCell() : nullptr) {
            keptView->setIgnoreAnchorPointForPosition(false);
            keptView->setPosition(Vec2());
        }
        if (pawn && match_board::reuseLudoPawn(pawn.get(), request, ludoBoard_)) {
            pawns_.push_back(pawn.get());
            return pawn.get();
        }
        // The refused pawn's view goes to the back of the pool, which is where takeView looks
        // first, so the new pawn gets that same view.
        if (pawn) releasePawn(pawn.get());
    }
    RefPtr<PlayerCell> view = takeView();
    if (view) {
        // A view used by an earlier match may have been moved; it sits on its pawn's centre.
        view->setIgnoreAnchorPointForPosition(false);
        view->setPosition(Vec2());
    }
    PlayerBase* pawn = match_board::buildPawn(view.get(), request,
                                              gameType_ == EM_GAME_TYPE_LUDO ? ludoBoard_ : nullptr, snakeBoard_);
    if (!pawn) {
        log::error("HeadlessGameScreen: cannot make pawn %d of seat %d", pawnNumber, seat);
        return nullptr;
    }
    pawns_.push_back(pawn);
    return pawn;
}

const std::vector<Vec2>* HeadlessGameScreen::getSnakePointListByTag(int tag) {
    return snakeBoard_ ? snakeBoard_->getSnakePointListByTag(tag) : nullptr;
}

// Every kick is counted, but a Ludo kick is also a fly only if it is far, up and right. In the
// other game the direction alone decides: up is a ladder, down a snake.
void HeadlessGameScreen::showKickAction(std::function<void()> callback, bool far, bool up, bool right) {
    ++tally_.kicks;
    if (gameType_ == EM_GAME_TYPE_LUDO) {
        if (far && up && right) ++tally_.flies;  // a capture's kick always points down
    } else if (up) {
        ++tally_.ladders;
    } else {
        ++tally_.snakes;
    }
    kickCallback_ = std::move(callback);  // replaces an earlier one, as the armature's call-back slot does
    scheduleOnce([this](float) { playKick(); }, kKickPlaySeconds, kKickKey);
}

void HeadlessGameScreen::playKick() {
    // Taken out before the call, because the callback may start another kick; clearing the member
    // afterwards would lose the new callback.
    std::function<void()> callback = std::move(kickCallback_);
    // A moved-from function has no guaranteed state, and isKickPending relies on this being empty.
    kickCallback_ = nullptr;
    if (callback) callback();
}

void HeadlessGameScreen::showGoalAction(PlayerBase*) { ++tally_.goals; }

void HeadlessGameScreen::turnEnd() { ++turnEnds_; }

void HeadlessGameScreen::stopCD() { ++stopCDs_; }

// ---- Driving ------------------------------------------------------------------------

void HeadlessGameScreen::onThrowEnable(Ref* event) {
    currentSeat_ = seatOf(event);
    // Counted even with driving off, so a test that throws by hand can still see whose turn was
    // announced.
    if (currentSeat_ >= 1 && currentSeat_ <= 4) ++throwNotices_[static_cast<std::size_t>(currentSeat_)];
    if (!driving_) return;
    // Shares its key with the computer's throw, so at most one throw is pending whichever kind of
    // seat was announced last.
    scheduleOnce([this](float) { throwForCurrentSeat(); }, kHumanThrowDelay, kThrowKey);
}

void HeadlessGameScreen::onAiThrow(Ref* event) {
    currentSeat_ = seatOf(event);
    if (currentSeat_ >= 1 && currentSeat_ <= 4) ++throwNotices_[static_cast<std::size_t>(currentSeat_)];
    if (!driving_) return;
    rules::Mt19937Source random(random::engine());
    const float delay = rules::computerThrowDelay(gameMode_, random);
    // One timer per screen: a second notice for the same turn replaces it, never adds a throw.
    scheduleOnce([this](float) { throwForCurrentSeat(); }, delay, kThrowKey);
}

void HeadlessGameScreen::throwForCurrentSeat() { rollDie(0); }

int HeadlessGameScreen::rollDie(int forced) {
    GameService* match = GameService::getInstance();
    const int seat = match->getCurPlayerNum();
    PlayerData* data = match->getPlayerData(seat);
    // Read before throwPoint, so the figures describe the position the seat threw from.
    const bool allInBase = data && data->isAllCellInBase();
    const int value = match->throwPoint(forced);
    if (value < 1) return 0;
    ++tally_.throws;
    // Throws by seats 1, 1, 3, 1 make three turns: the repeat adds none, and the starting value 0
    // matches no seat, so the first throw counts.
    if (seat != lastThrowSeat_) ++tally_.turns;
    lastThrowSeat_ = seat;
    if (value <= 6) ++(allInBase ? tally_.diceAllInBase : tally_.diceOnTrack)[static_cast<std::size_t>(value - 1)];
    dice_->playTimeLine(EM_DICE_CELL_TIMELINE_ROLLING, value);
    return value;
}

void HeadlessGameScreen::onMoveWithPoint(Ref*) {
    GameService* match = GameService::getInstance();
    // Computer seats get no timer here, and neither does a throw that leaves nothing to choose.
    if (!driving_ || !match->isAwaitingChoice() || match->isComputerSeat(match->getCurPlayerNum())) return;
    scheduleOnce([this](float) { chooseForHuman(); }, kHumanChoiceDelay, kChoiceKey);
}

void HeadlessGameScreen::chooseForHuman() {
    GameService* match = GameService::getInstance();
    // Asked again because the choice may have been made during the delay.
    if (!match->isAwaitingChoice()) return;
    // The human plays like the computer player, but through the pawn's own tap control.
    PlayerBase* pick = match->pickAIMove();
    PlayerCell* view = pick ? pick->getPlayerCell() : nullptr;
    if (view && view->isSelectable()) view->getSelectControl()->sendActionsForControlEvents(ControlEvent::TouchUpInside);
}

void HeadlessGameScreen::releasePawn(PlayerBase* pawn) {
    if (PlayerCell* view = pawn->getPlayerCell()) {
        view->playTimeLine(EM_PLAYER_CELL_TIMELINE_NORMAL, true);
        // The pool takes its reference before the view leaves its parent, which might otherwise
        // free it.
        viewPool_.emplace_back(view);
        view->removeFromParentAndCleanup(true);
    }
    // The board may hold the last reference, so a caller without its own must not touch the pawn
    // afterwards.
    pawn->removeFromParentAndCleanup(true);
}

// Timers go first so that nothing from the old match fires into the new one. The board pointers
// are cleared only after the pawns and squares, which need them. The driving switch and a
// requested snake map are left as set.
void HeadlessGameScreen::prepareForNextMatch() {
    unschedule(kThrowKey);
    unschedule(kChoiceKey);
    unschedule(kKickKey);
    unschedule(kWaitKey);
    kickCallback_ = nullptr;
    for (PlayerBase* pawn : pawns_) {
        const int seat = pawn->getPlayerNum();
        const int number = pawn->getCellNum();
        // Only a pawn still on the Ludo board with a valid seat and number has a slot; seat 3's
        // pawn 2 goes to 4 × 2 + 2 − 1 = 9. Others are taken apart for their views.
        if (ludoBoard_ && pawn->getParent() == ludoBoard_ && seat >= 1 && seat <= 4 && number >= 1 && number <= 4) {
            if (PlayerCell* view = pawn->getPlayerCell()) view->playTimeLine(EM_PLAYER_CELL_TIMELINE_NORMAL, true);
            pawn->stopAllActions();
            ludoPawnsKept_[static_cast<std::size_t>(4 * (seat - 1) + number - 1)] = pawn;
        } else {
            releasePawn(pawn);
        }
    }
    pawns_.clear();
    if (ludoBoard_) {
        for (int tag = 1; tag <= FlyGameCell::kSquareCount; ++tag) {
            if (GridCell* square = ludoBoard_->getGridCellByTag(tag)) square->resetForNextMatch();
        }
    }
    if (snakeBoard_) {
        for (int tag = 1; tag <= SnakeGameCell::kSquareCount; ++tag) {
            if (GridCell* square = snakeBoard_->getGridCellByTag(tag)) square->resetForNextMatch();
        }
    }
    // Only the match pointers are dropped; attachedBoard_ stays, so a next match on the same board
    // needs no re-attaching.
    ludoBoard_ = nullptr;
    snakeBoard_ = nullptr;
    tally_ = ScreenTally{};
    lastThrowSeat_ = 0;
    throwNotices_ = {};
    turnEnds_ = 0;
    stopCDs_ = 0;
    currentSeat_ = 1;
    if (dice_) dice_->getDiceSprite()->stopAllActions();
}
