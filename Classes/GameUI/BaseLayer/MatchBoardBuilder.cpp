/*
 * Makes the boards of a match and sets up its pawns, new or reused. Both pawn paths share
 * setUpView, then tie pawn and view together, hand the pawn to the board and set the draw order
 * last. A new pawn also gets its view as a child and a name, while a reused one is first cleared
 * of its earlier state.
 */
#include "GameUI/BaseLayer/MatchBoardBuilder.h"

#include <cstdio>

#include "GameUI/BaseLayer/PlayerCell.h"
#include "GameUI/FlyLayer/FlyGameCell.h"
#include "GameUI/SnakeLayer/SnakeGameCell.h"
#include "Service/PlayerBase.h"
#include "engine/base/Random.h"

namespace match_board {

namespace {
// Pawns stand a little smaller on the Ludo board's squares.
constexpr float kLudoPawnViewScale = 0.9f;
}  // namespace

int drawSnakeMap() { return frond::random::uniformInt(1, SnakeGameCell::kMapCount); }

// Only the pawns move on a board during a match: the rest is drawn once into a
// picture and that is put on screen while it holds still.
FlyGameCell* buildLudoBoard() {
    FlyGameCell* board = FlyGameCell::createInstance();
    if (board) board->setDrawCached(true);
    return board;
}

SnakeGameCell* buildSnakeBoard(int mapNumber, int theme) {
    SnakeGameCell* board = SnakeGameCell::createInstance(mapNumber);
    if (!board) return nullptr;
    board->setBackground(theme);
    board->setDrawCached(true);
    return board;
}

namespace {
void setUpView(PlayerCell* view, const PawnRequest& request) {
    view->setAnchorPoint(frond::Vec2(0.5f, 0.5f));
    view->playTimeLine(EM_PLAYER_CELL_TIMELINE_NORMAL, request.computer);
    // The request is const, so its call-back is copied and stays available to the caller.
    view->initWithData(request.colorIndex, request.backgroundIndex, request.ballIndex, request.onSelect);
}
}  // namespace

PlayerBase* reuseLudoPawn(PlayerBase* pawn, const PawnRequest& request, FlyGameCell* ludoBoard) {
    PlayerCell* view = pawn ? pawn->getPlayerCell() : nullptr;
    // A null pawn gives a null view, so the first test also protects the getParent call. Nothing
    // has changed yet at this point, so a refusal leaves the pawn as it was.
    if (!view || !ludoBoard || pawn->getParent() != ludoBoard || view->getParent() != pawn) return nullptr;
    // Stopped before the resets below, or a running action could go on changing the pawn after
    // them.
    pawn->stopAllActions();
    pawn->back(false);
    pawn->setIsOver(0);
    pawn->setScale(1.0f);
    setUpView(view, request);
    pawn->initWithData(request.seat, request.pawnNumber, view);
    view->setScale(kLudoPawnViewScale);
    ludoBoard->addPlayerCellToMap(pawn, request.seat, request.pawnNumber);
    pawn->setLocalZOrder(static_cast<int>(9000 - pawn->getPositionY()));
    return pawn;
}

PlayerBase* buildPawn(PlayerCell* view, const PawnRequest& request, FlyGameCell* ludoBoard, SnakeGameCell* snakeBoard) {
    if (!view) return nullptr;
    PlayerBase* pawn = PlayerBase::create();
    if (!pawn) return nullptr;
    setUpView(view, request);
    pawn->initWithData(request.seat, request.pawnNumber, view);
    pawn->addChild(view);
    // Scripts and tests find pawns by name.
    char name[32];
    std::snprintf(name, sizeof name, "pawn%d_%d", request.seat, request.pawnNumber);
    pawn->setName(name);
    // The Ludo board wins when both are given; with neither, the pawn is returned unplaced.
    if (ludoBoard) {
        view->setScale(kLudoPawnViewScale);
        ludoBoard->addPlayerCellToMap(pawn, request.seat, request.pawnNumber);
    } else if (snakeBoard) {
        snakeBoard->addPlayerCellToMap(pawn, request.playerCount);
    }
    // Read after the board has placed the pawn, since the order follows y: 300 gives 8700 and 200
    // gives 8800, so the lower pawn is drawn in front.
    pawn->setLocalZOrder(static_cast<int>(9000 - pawn->getPositionY()));
    return pawn;
}

}  // namespace match_board
