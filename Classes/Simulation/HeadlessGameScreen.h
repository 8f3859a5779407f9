#pragma once
// HeadlessGameScreen: a stand-in for the game screen that lets whole matches
// run without a window — in tests, in the --simulate runner and in benchmarks.
//
// It owns the real boards (FlyGameCell or a SnakeGameCell map), builds pawns
// with real PlayerCell views, rolls a real DiceCell (whose "TlDiceRolling" end
// posts "move_with_point"), plays the kick "animation" as a short scheduled
// delay that calls the match back exactly once, and drives the throws: computer
// seats with the game screen's timing (0.5 s; online 0.5–2.5 s, rarely
// 3.5–6.5 s), human seats through the entry points a tap uses (throwPoint(0) and
// the die; when a choice is awaited, the tap control of the pawn the computer
// player would pick). Driving can be switched off so a test throws by hand.
//
// Boards and pawn views are kept between matches (prepareForNextMatch), so a
// long simulation loads each layout once.

#include <array>
#include <functional>
#include <vector>

#include "GameUI/BaseLayer/DiceCell.h"
#include "GameUI/BaseLayer/PlayerCell.h"
#include "GameUI/FlyLayer/FlyGameCell.h"
#include "GameUI/SnakeLayer/SnakeGameCell.h"
#include "Service/GameScreen.h"
#include "Service/PlayerBase.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace frond {
class Ref;
}

// What happened on the screen during one match (the simulation's figures).
struct ScreenTally {
    long throws = 0;                 // throws that rolled the die (value 1..6)
    int turns = 0;                   // spells at the die: a new seat's first throw
    std::array<long, 6> diceAllInBase{};  // values thrown while the seat had no pawn on the track
    std::array<long, 6> diceOnTrack{};
    long flies = 0;
    long ladders = 0;
    long snakes = 0;
    long kicks = 0;                  // kick animations played
    long goals = 0;                  // goal animations
};

class HeadlessGameScreen : public frond::Node, public GameScreen {
public:
    static constexpr float kHumanThrowDelay = 0.5f;
    static constexpr float kHumanChoiceDelay = 1.0f;
    // The kick animation's "play" moment, when the deferred movement starts.
    static constexpr float kKickPlaySeconds = 0.35f;
    // The online waiting dialog's wait before seat 1's first throw.
    static constexpr float kOnlineWaitSeconds = 2.0f;

    FROND_CREATE_FUNC(HeadlessGameScreen)
    bool init() override;
    ~HeadlessGameScreen() override;

    // ---- GameScreen ---------------------------------------------------------------
    void addGameCell(EM_GAME_TYPE type, int playerCount, int backgroundIndex, EM_GAME_MODE mode) override;
    GridCell* getGridByTag(int tag) override;
    bool isProtectCell(int tag) override;
    bool isFlyCell(int tag, int seat) override;
    void setPlayerData(int seat, int colorIndex, std::string name, std::string head, int flagIndex,
                       bool computer) override;
    PlayerBase* addPlayerBase(int playerCount, int seat, int pawnNumber, int colorIndex, bool computer,
                              int backgroundIndex, int ballIndex, std::function<void(PlayerBase*)> onSelect) override;
    const std::vector<frond::Vec2>* getSnakePointListByTag(int tag) override;
    void showKickAction(std::function<void()> callback, bool far, bool up, bool right) override;
    void showGoalAction(PlayerBase* pawn) override;
    void turnEnd() override;
    void stopCD() override;
    int getSnakeMapNumber() const override { return snakeBoard_ ? snakeBoard_->getMapNumber() : 0; }
    void setNextSnakeMap(int mapNumber) override { nextSnakeMap_ = mapNumber; }

    // ---- Driving ----------------------------------------------------------------------
    // On by default: throws and human choices happen by themselves.
    void setDriving(bool driving) { driving_ = driving; }
    // The throw button: throwPoint(forced) (0: a random value), then the die rolls to it.
    // Returns the value, or 0 when nothing was thrown.
    int rollDie(int forced = 0);

    // ---- Reads ---------------------------------------------------------------------------
    FlyGameCell* getLudoBoard() const { return ludoBoard_; }
    SnakeGameCell* getSnakeBoard() const { return snakeBoard_; }
    DiceCell* getDice() const { return dice_.get(); }
    const std::vector<PlayerBase*>& getPawns() const { return pawns_; }
    const ScreenTally& getTally() const { return tally_; }
    int getCurrentSeat() const { return currentSeat_; }
    // Throw notifications received, per seat 1..4 (index 0 unused).
    const std::array<int, 5>& getThrowNotices() const { return throwNotices_; }
    int getTurnEndCount() const { return turnEnds_; }
    int getStopCDCount() const { return stopCDs_; }
    bool isKickPending() const { return static_cast<bool>(kickCallback_); }

    // Takes the pawns off the board (the Ludo board keeps its pawns for the next match
    // to set up again), keeps boards and views (the last board stays attached), and
    // forgets the tally and every pending timer.
    void prepareForNextMatch();

private:
    HeadlessGameScreen() = default;
    void onThrowEnable(frond::Ref* event);
    void onAiThrow(frond::Ref* event);
    void onMoveWithPoint(frond::Ref* event);
    void throwForCurrentSeat();
    void chooseForHuman();
    void playKick();
    frond::RefPtr<PlayerCell> takeView();

    EM_GAME_TYPE gameType_ = EM_GAME_TYPE_LUDO;
    EM_GAME_MODE gameMode_ = EM_GAME_MODE_VS_AI;
    int playerCount_ = 4;
    int currentSeat_ = 1;
    bool driving_ = true;
    int nextSnakeMap_ = 0;  // 0: draw the map
    bool choiceObserver_ = false;

    FlyGameCell* ludoBoard_ = nullptr;    // the board of this match (a child), or null
    SnakeGameCell* snakeBoard_ = nullptr;
    // The board that is a child: it stays one between matches, because taking a few
    // hundred nodes out of the running scene and back costs more than a short match.
    frond::Node* attachedBoard_ = nullptr;
    void attachBoard(frond::Node* board);
    // The Ludo board's pawns stay on it with their views between matches, by seat and
    // number (index 4 × (seat − 1) + number − 1), for the next match to set up again:
    // taking a pawn off a running board and building it anew costs more than its reset.
    std::array<frond::RefPtr<PlayerBase>, 16> ludoPawnsKept_;
    void releasePawn(PlayerBase* pawn);
    frond::RefPtr<FlyGameCell> ludoCache_;
    std::array<frond::RefPtr<SnakeGameCell>, 7> snakeCache_;  // by map number 1..6
    frond::RefPtr<DiceCell> dice_;
    std::vector<frond::RefPtr<PlayerCell>> viewPool_;
    std::vector<PlayerBase*> pawns_;      // owned by the board

    std::function<void()> kickCallback_;
    ScreenTally tally_;
    int lastThrowSeat_ = 0;
    std::array<int, 5> throwNotices_{};
    int turnEnds_ = 0;
    int stopCDs_ = 0;
};
