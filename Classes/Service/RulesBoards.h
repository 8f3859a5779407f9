#pragma once
// The rules' boards read from the board layouts: the Ludo board's protected
// and fly markers, a Snakes-and-Ladders map's jump table. The rules take these
// plain values; this is the one place that asks the layouts for them.

#include "Rules/Board.h"

class FlyGameCell;
class SnakeGameCell;

// The marks of the 76 squares of a loaded Ludo board (the first seat 1..4 that flies from a square).
rules::LudoBoard readLudoRulesBoard(FlyGameCell& board);
// The jump table of a loaded map: each square's marker of 100 + destination.
rules::SnakeBoard readSnakeRulesBoard(SnakeGameCell& board);

// The boards of the shipped layouts, each read once for the life of the process (null when
// the layout does not load). For matches played without any view.
const rules::LudoBoard* shippedLudoRulesBoard();
const rules::SnakeBoard* shippedSnakeRulesBoard(int mapNumber);
