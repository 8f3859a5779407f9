#pragma once
// PlayerBase: one pawn on the board — a scene-graph node that carries the pawn's
// view (PlayerCell) as its child and knows its path position, the target of its
// move, its square and its base slot. Owned by the board node it is added to;
// the match and the seat only point at it.

#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

class GridCell;
class PlayerCell;

namespace frond {
class ActionInterval;
}

class PlayerBase : public frond::Node {
public:
    static PlayerBase* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    using frond::Node::runAction;
    // Runs an interval action on the pawn.
    virtual frond::Action* runAction(frond::ActionInterval* action);
    virtual frond::Vec2 getOriginPoint() const { return originPoint; }
    virtual void setOriginPoint(frond::Vec2 value) { originPoint = value; }
    virtual int getIsActive() const { return isActive; }
    virtual void setIsActive(int value) { isActive = value; }
    virtual int getIsOver() const { return isOver; }
    virtual void setIsOver(int value) { isOver = value; }
    virtual int getTargetIndex() const { return targetIndex; }
    virtual void setTargetIndex(int value) { targetIndex = value; }
    virtual int getCurIndex() const { return curIndex; }
    virtual void setCurIndex(int value) { curIndex = value; }
    virtual int getPlayerNum() const { return playerNum; }
    virtual void setPlayerNum(int value) { playerNum = value; }
    virtual int getCellNum() const { return cellNum; }
    virtual void setCellNum(int value) { cellNum = value; }
    virtual bool getIsToNextPlayer() const { return isToNextPlayer; }
    virtual void setIsToNextPlayer(bool value) { isToNextPlayer = value; }
    virtual GridCell* getGridCell() const { return gridCell; }
    virtual void setGridCell(GridCell* value) { gridCell = value; }
    virtual PlayerCell* getPlayerCell() const { return playerCell; }
    virtual void setPlayerCell(PlayerCell* value) { playerCell = value; }

    // Stores seat, pawn number and view (the view is added as a child by the caller).
    PlayerBase* initWithData(int playerNum, int cellNum, PlayerCell* view);
    // Back to the in-base state (captured); the way back is animated by the caller.
    // `isOver` is left alone.
    void back(bool toNextPlayer);

protected:
    PlayerBase() = default;

private:
    frond::Vec2 originPoint;     // the base slot; a captured pawn flies back here
    int isActive = 0;            // on the board and not home
    int isOver = 0;              // home
    int targetIndex = 0;         // path position the current move ends on
    int curIndex = 0;            // 0 in base, else 1-based path position
    int playerNum = 0;
    int cellNum = 0;             // 1..4 within the seat
    bool isToNextPlayer = false; // captured, and its return grants the captor a throw
    GridCell* gridCell = nullptr;      // not owned: the square stood on or headed for
    PlayerCell* playerCell = nullptr;  // not owned: the view, a child of this node
};
