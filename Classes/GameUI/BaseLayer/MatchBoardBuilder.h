#pragma once
// MatchBoardBuilder: how a match's board and pawns are made, for every screen
// that shows a match (the game screen and the headless stand-in): the Ludo
// board, a Snakes-and-Ladders map drawn with the shared random engine and
// dressed in the seat's theme (both boards draw from a cached picture of
// themselves while only their pawns move), and each pawn — its view set up and bound to the
// tap call-back, put on its base slot (its origin point), named
// "pawn<seat>_<number>" and drawn by its height on the board.

#include <functional>

class FlyGameCell;
class PlayerBase;
class PlayerCell;
class SnakeGameCell;

namespace match_board {

// The map of a new Snakes-and-Ladders match, 1..6, drawn uniformly.
int drawSnakeMap();
// The Ludo board, or null after the layout's error line.
FlyGameCell* buildLudoBoard();
// Map `mapNumber` with the theme's goal picture, or null after the layout's error line.
SnakeGameCell* buildSnakeBoard(int mapNumber, int theme);

struct PawnRequest {
    int playerCount = 4;
    int seat = 1;
    int pawnNumber = 1;
    int colorIndex = 0;
    bool computer = false;
    int backgroundIndex = 1;
    int ballIndex = 1;
    std::function<void(PlayerBase*)> onSelect;
};

// A pawn around `view` on the board in use (the Ludo board when given, else the map), or null.
PlayerBase* buildPawn(PlayerCell* view, const PawnRequest& request, FlyGameCell* ludoBoard, SnakeGameCell* snakeBoard);
// Sets up again, as buildPawn would a new one, a pawn of an earlier match that is still on
// `ludoBoard` with its view: back in its base with no move, and bound to `request`.
PlayerBase* reuseLudoPawn(PlayerBase* pawn, const PawnRequest& request, FlyGameCell* ludoBoard);

}  // namespace match_board
