#pragma once
// GameService: the turn driver of a running match.
//
// The rules live in the rules core (rules::Match): it owns the truth of the
// match, draws the die, offers the legal moves and applies a chosen move at
// once, returning the ordered events of what happens. GameService keeps the
// seats and the pawns handed over by the screen that starts a match, builds
// each seat's path of squares, asks the core at every step and plays the
// events on the views with reusable engine actions (hops, the deferred kick of
// a capture, fly, climb or slide, the goal), with the timing players see. The
// seat and pawn objects mirror the core's state as each event is shown.
// It reaches the game screen only through GameScreen and talks to the screen
// and the dice through notifications (names in Service/MatchNotifications.h):
// posts "throw_enable" / "ai_throw" (payload: pointer to the seat number) and
// "game_over" (payload: pointer to a bool, the finished seat is not a computer
// seat); observes "move_with_point" and "game_over".
//
// Sources: GameService.cpp (set-up, dice, eligibility, turns, the deferred kick,
// clear), GameServiceMoves.cpp (playing a move's events: walking, capture, fly,
// snakes and ladders), GameServiceChoice.cpp (the computer player),
// GameServiceEnd.cpp (game end).
//
// It never owns the screen, the squares or the pawns; every call-back that
// arrives after clear() does nothing.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Rules/Board.h"
#include "Rules/ComputerPlayer.h"
#include "Rules/Match.h"
#include "Rules/RandomSource.h"
#include "Service/ComputerLevel.h"
#include "Service/GameEnums.h"
#include "Service/MatchHooks.h"
#include "Service/MatchJournal.h"
#include "Service/MatchResult.h"
#include "Service/MatchSnapshot.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class GameScreen;
class GridCell;
class PlayerBase;
class PlayerData;
class RoomInfo;

namespace frond {
class Action;
class CallFuncN;
class CardinalSplineTo;
class DelayTime;
class JumpTo;
class MoveTo;
class Sequence;
class Node;
}  // namespace frond

class GameService : public frond::Ref {
public:
    static constexpr int kLudoPathLength = 55;
    static constexpr int kSnakePathLength = 100;
    static constexpr int kLudoSquareCount = 76;
    static constexpr int kSnakeSquareCount = 100;

    static GameService* getInstance();
    ~GameService() override;

    virtual EM_GAME_TYPE getGameType() const { return gameType; }
    virtual void setGameType(EM_GAME_TYPE type) { gameType = type; }
    virtual EM_GAME_MODE getGameMode() const { return gameMode; }
    virtual void setGameMode(EM_GAME_MODE mode) { gameMode = mode; }
    virtual int getIsGaming() const { return isGaming; }
    virtual void setIsGaming(int gaming) { isGaming = gaming; }

    // ---- Match and turn flow ---------------------------------------------------
    void initGameData(EM_GAME_TYPE type, EM_GAME_MODE mode, GameScreen* layer, int playerCount, RoomInfo* room,
                      std::map<int, PlayerData*> seats);
    // The thrown value 1..6, or 0 when nothing may be thrown now.
    int throwPoint(int forced);
    int getRandomPoint();
    void moveWithPoint(frond::Ref* event);
    bool checkCellMove();
    bool isCellInBase();
    void selectCell(PlayerBase* pawn);
    void nextPlayer();
    void kickCallback();
    void clear();

    // Puts a pawn at rest at path `position` (0: its base; the path length: home), in the rules
    // and on the board, as if it had walked there: for set-ups and resumed matches.
    void placePawn(PlayerBase* pawn, int position);
    // Ludo: makes a square protected or not, in the rules and on the board (a scenario's board).
    void setSquareProtected(int tag, bool value);

    // ---- Movement: playing the events of the move the rules applied ----------------
    // With `start`, asks the rules to apply the move of `pawn` and shows its start; then one hop.
    void moveFront(PlayerBase* pawn, bool start);
    void moveCallback(frond::Node* pawn);
    void moveOver(PlayerBase* pawn);
    // Shows the capture the move made next, if any; true when it did.
    bool beatBack(PlayerBase* pawn);
    void beatCallback(frond::Node* victim);
    void beatOver(PlayerBase* victim);
    // Shows the fly the move made next, if any; true when it did.
    bool fly(PlayerBase* pawn);
    void flyMiddleCallback(frond::Node* pawn);
    void flyEndCallback(frond::Node* pawn);
    // Shows the climb or slide the move made next, if any; true when it did.
    bool jump(PlayerBase* pawn);
    void jumpOver(frond::Node* pawn);
    void createAction();

    // ---- Computer player -------------------------------------------------------
    void aiMove(float dt);
    void setAISelectCell(PlayerBase** best, PlayerBase* pawn, int base, int bonus, int& bestScore);
    bool isBeatEnable(PlayerBase* pawn, int point);
    // The pawn aiMove would choose among movableCells (null when none).
    PlayerBase* pickAIMove();
    // How computer seats choose (the score table unless set); must outlive the match.
    void setComputerStrategy(const rules::MoveStrategy* strategy);
    // Sees every throw and applied move of the matches from the next initGameData on (null: none).
    void setMatchListener(rules::MatchListener* listener) { listener_ = listener; }

    // ---- Game end ------------------------------------------------------------------
    void gameOver(frond::Ref* event);
    // The result dialog registers how it opens; until then outcomes are only recorded.
    void setResultDialogHooks(ResultDialogHooks hooks) { resultHooks = std::move(hooks); }
    // Every outcome handed to the result dialog since the match started (kept after clear()).
    const std::vector<MatchOutcome>& getOutcomes() const { return outcomes; }
    // A result is on screen: a visible dialog was opened, or the hidden one shown.
    bool isResultShown() const { return resultShown; }

    // ---- Reads for the screen, tools and tests -------------------------------------
    bool getIsRunning() const { return isRunning; }
    // The rules of the running match (null when none): its state, offer and boards.
    const rules::Match* getRules() const { return rules_.get(); }
    bool isComputerSeat(int seat) const;
    // The match has its winner(s): no more throws.
    bool isDecided() const;
    bool isAwaitingThrow() const { return isRunning && phase == Phase::AwaitingThrow; }
    bool isAwaitingChoice() const { return isRunning && phase == Phase::AwaitingChoice; }
    int getCurPlayerNum() const { return curPlayerNum; }
    int getPoint() const { return point; }
    int getPlayerCount() const { return playerCount; }
    int getOverPlayerNum() const { return rules_ ? rules_->state().finishedCount : 0; }
    PlayerData* getPlayerData(int seat) const;
    const std::vector<GridCell*>& getPlayerPath(int seat) const;
    const std::vector<PlayerBase*>& getMovableCells() const { return movableCells; }
    PlayerBase* getKickCell() const { return kickCell; }
    int getPathLength() const { return gameType == EM_GAME_TYPE_SNAKE ? kSnakePathLength : kLudoPathLength; }
    RoomInfo* getRoomInfo() const { return roomInfo.get(); }

    // ---- Journal, hooks, replay and resume (GameServiceRecord.cpp) -------------------
    // Every throw and choice of the running match (kept after clear() until the next match).
    const MatchJournal& getJournal() const { return journal; }
    // Fingerprint of the pawns' positions and the seat to play.
    std::uint32_t boardDigest() const;
    void setHooks(MatchHooks value) { hooks = std::move(value); }
    // Not owned; null gives the die and the computer player back.
    void setScript(MatchScript* value) { script = value; }
    MatchScript* getScript() const { return script; }
    // The running match at its turn boundary (only meaningful while a throw is awaited).
    MatchSnapshot captureSnapshot() const;
    // Starts the match of `snapshot` on `layer` with `seats` built from it: every pawn
    // on its square, the same seat to throw, the same misses and random stream.
    // False (nothing running) when the snapshot does not fit the board.
    bool restoreSnapshot(const MatchSnapshot& snapshot, GameScreen* layer, RoomInfo* room,
                         std::map<int, PlayerData*> seats);

private:
    // Where the turn cycle stands. Guards the entry points, so a late or doubled
    // notification can never make a seat throw twice or start a second move.
    enum class Phase {
        Idle,            // no match
        AwaitingThrow,   // a throw is posted for curPlayerNum
        Rolling,         // thrown; waiting for "move_with_point"
        AwaitingChoice,  // several pawns may move; waiting for selectCell
        Moving,          // a move (and its rules) is under way
    };

    GameService();
    // Posts "ai_throw" or "throw_enable" for curPlayerNum, once per turn or extra throw.
    void postThrow();
    // The square at 0-based `index` of `seat`'s path, or null.
    GridCell* pathSquare(int seat, int index) const;
    // Stores a movement that must wait for the kick animation and starts the animation.
    void deferKick(PlayerBase* pawn, frond::Action* sequence, bool far, bool up, bool right);
    void playViewTimeline(PlayerBase* pawn, int timeline);
    void openResult(bool won, bool notLocal, int place, bool hidden);
    void decideResult(frond::Ref* event);
    // Index of the pawn in its seat's list, or −1.
    int pawnIndex(const PlayerBase* pawn) const;
    PlayerBase* pawnAt(int seat, int index) const;
    // The next event of the move being shown when it is of `kind` (then consumed), else null.
    const rules::MatchEvent* takeEvent(rules::EventKind kind);
    void showStart(PlayerBase* pawn, const rules::MatchEvent& start);
    void hop(PlayerBase* pawn);
    // After the pawn came to rest: the same seat throws again or the turn passes, as the move says.
    void finishTurn();
    void playPass(const rules::MatchEvent& pass);
    void logFilter(const rules::FilteredValues& filtered) const;
    void mirrorMissCount();
    bool showOpenedResult();

    // By seat 1..4 (slot 0 unused): the walk looks a square up at every hop. Squares not owned.
    std::array<std::vector<GridCell*>, 5> playerPaths;
    std::map<int, frond::RefPtr<PlayerData>> playerDatas;   // seats 1..4, retained
    // The same seats 1..4 as plain pointers (slot 0 unused): a match asks for a seat at
    // every throw, hop and pawn look, and a map search each time adds up.
    // Kept by refreshSeatData() whenever playerDatas changes.
    std::array<PlayerData*, 5> seatData_{};
    void refreshSeatData();
    std::vector<PlayerBase*> movableCells;                  // not owned
    EM_GAME_TYPE gameType = EM_GAME_TYPE_LUDO;
    EM_GAME_MODE gameMode = EM_GAME_MODE_VS_AI;
    int isGaming = 0;
    GameScreen* gameLayer = nullptr;                        // not owned
    frond::RefPtr<RoomInfo> roomInfo;
    PlayerBase* kickCell = nullptr;                         // not owned: waits for the kick
    frond::RefPtr<frond::Action> kickAction;
    int curPlayerNum = 1;   // whose turn the screen shows; follows the rules as a move's events are played
    int point = 0;
    int playerCount = 1;
    bool isMiddleBeat = false;
    bool isRunning = false;

    // The rules of the match and the boards they play on (read from the screen's board at set-up).
    rules::LudoBoard ludoBoard;
    rules::SnakeBoard snakeBoard;
    std::unique_ptr<rules::Match> rules_;
    rules::Mt19937Source random_;
    const rules::MoveStrategy* strategy_ = nullptr;
    rules::MatchListener* listener_ = nullptr;
    // The events of the move being shown and the next one to show.
    rules::MoveEvents playing_;
    std::size_t cursor_ = 0;
    // The game end passed the turn while the move's last event was being shown.
    bool turnPassedByGameEnd_ = false;

    // The twelve reusable actions, built once per match and re-initialised before each use.
    frond::RefPtr<frond::JumpTo> stepJumpAction;
    frond::RefPtr<frond::MoveTo> flyMiddleMoveAction;
    frond::RefPtr<frond::MoveTo> flyEndMoveAction;
    frond::RefPtr<frond::CardinalSplineTo> snakeSplineAction;
    frond::RefPtr<frond::MoveTo> ladderMoveAction;
    frond::RefPtr<frond::DelayTime> jumpDelayAction;
    frond::RefPtr<frond::CallFuncN> moveCallbackAction;
    frond::RefPtr<frond::CallFuncN> beatCallbackAction;
    frond::RefPtr<frond::CallFuncN> flyMiddleCallbackAction;
    frond::RefPtr<frond::CallFuncN> flyEndCallbackAction;
    frond::RefPtr<frond::CallFuncN> jumpOverCallbackAction;
    frond::RefPtr<frond::DelayTime> endDelayAction;
    // (stepJumpAction, moveCallbackAction, endDelayAction), two taking turns hop by hop.
    std::array<frond::RefPtr<frond::Sequence>, 2> hopSequences;
    int nextHopSequence = 0;

    Phase phase = Phase::Idle;
    bool gameOverPayload = false;  // the "game_over" payload lives here while it is posted
    ResultDialogHooks resultHooks;
    std::vector<MatchOutcome> outcomes;
    bool resultShown = false;

    MatchJournal journal;
    MatchHooks hooks;
    MatchScript* script = nullptr;  // not owned
    bool restoring = false;         // initGameData leaves the first throw to the restore
    // The pawn the script names among movableCells (null when it names none).
    PlayerBase* pickScriptedMove();
};
