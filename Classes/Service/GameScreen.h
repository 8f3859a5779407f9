#pragma once
// GameScreen: what the match needs of the screen it is played on, and nothing
// more. The real game screen implements it; so does the headless stand-in of
// Classes/Simulation, which lets whole matches run in tests and simulations.
// The match never owns the screen.

#include <functional>
#include <string>
#include <vector>

#include "Service/GameEnums.h"
#include "engine/math/Vec2.h"

class GridCell;
class PlayerBase;

class GameScreen {
public:
    virtual ~GameScreen() = default;

    // Builds and shows the board of `type` and the screen dressing; in online mode
    // also the waiting dialog that later posts "throw_enable" for seat 1.
    virtual void addGameCell(EM_GAME_TYPE type, int playerCount, int backgroundIndex, EM_GAME_MODE mode) = 0;
    // The board square with that tag, or null.
    virtual GridCell* getGridByTag(int tag) = 0;
    // Ludo: the square is protected. Snakes and Ladders: false.
    virtual bool isProtectCell(int tag) = 0;
    // Ludo: the square is `seat`'s fly square. Otherwise false.
    virtual bool isFlyCell(int tag, int seat) = 0;
    // Fills the seat's panel; called for all four seats.
    virtual void setPlayerData(int seat, int colorIndex, std::string name, std::string head, int flagIndex,
                               bool computer) = 0;
    // Creates one pawn with its view in its base slot, remembers that slot as the
    // pawn's origin point and returns the pawn (owned by the board).
    virtual PlayerBase* addPlayerBase(int playerCount, int seat, int pawnNumber, int colorIndex, bool computer,
                                      int backgroundIndex, int ballIndex,
                                      std::function<void(PlayerBase*)> onSelect) = 0;
    // The control points of the snake or ladder ending on square `tag` (empty for
    // a ladder), or null when there is none.
    virtual const std::vector<frond::Vec2>* getSnakePointListByTag(int tag) = 0;
    // Plays the kick animation and calls `callback` once at its "play" moment.
    virtual void showKickAction(std::function<void()> callback, bool far, bool up, bool right) = 0;
    // The goal animation at a pawn that reached home (Ludo).
    virtual void showGoalAction(PlayerBase* pawn) = 0;
    // Clears the turn marks of every panel.
    virtual void turnEnd() = 0;
    // Stops the current seat's online turn timer.
    virtual void stopCD() = 0;
    // The seat's throw cannot be used and the turn passes: a short hint on
    // screen. Only a look; it must not hold up the match.
    virtual void showNoMove(int seat) { (void)seat; }
    // Snakes and Ladders: the map the board shows (1..6); 0 before one is built.
    virtual int getSnakeMapNumber() const { return 0; }
    // The map the next addGameCell builds instead of drawing one (0: draw one), so a
    // resumed or replayed match is played on its own map.
    virtual void setNextSnakeMap(int mapNumber) {}
};
