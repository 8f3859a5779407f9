#pragma once
// GridCell: one board square, shared by both boards. A layout-backed cell inside
// its square container (whose position is the square's position); it knows the
// pawns standing on it grouped by seat, lays several of them out on itself, and
// names the pawn that can be captured there. On the Snakes-and-Ladders board it
// also tells where a snake or ladder starting here leads (the container's
// 100 + destination marker).

#include <map>
#include <vector>

#include "UiBase/UiCell.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/math/Vec2.h"

class PlayerBase;

namespace frond {
class Sprite;
}

class GridCell : public UiCell, public frond::LayoutMemberBinder {
public:
    // Pawns on the Snakes-and-Ladders board stand this far below their square's container.
    static constexpr float kSnakePawnDrop = 27;

    FROND_CREATE_FUNC(GridCell)

    bool onAssignLayoutMember(frond::Ref* target, const char* memberName, frond::Node* node) override;

    virtual bool getIsProtect() const { return isProtect; }
    virtual void setIsProtect(bool protect) { isProtect = protect; }
    virtual int getFlyPlayerNum() const { return flyPlayerNum; }
    virtual void setFlyPlayerNum(int seat) { flyPlayerNum = seat; }

    // Ludo: the seat colour on the square picture ("Board_Ludo_Grid_%d.png" or the home-column one).
    void setGridColor(int colorIndex);
    // Snakes and Ladders: the theme's picture for the style named by the grid sprite's tag.
    void setGridSprte(int theme);
    // Where a pawn on this square stands: the container's position (27 lower on a snake board).
    frond::Vec2 getGridPosition() const;
    PlayerBase* getBeatCell() const { return beatCell; }
    // Recomputes the capturable pawn: the first lone pawn of a seat, none on a protected square.
    void setBeatCell();
    void addPlayerCell(PlayerBase* pawn);
    // Removes the first occurrence (nothing when absent), then recomputes and lays out.
    void removePlayerCell(PlayerBase* pawn);
    // Lays the pawns out in a grid of up to three columns, smaller the more there are.
    void resetPosition();
    // Snakes and Ladders: destination of the snake or ladder starting here, or 0.
    int getJumpTarget() const;

    // Reads for tools and tests.
    const std::map<int, std::vector<PlayerBase*>>& getPlayerCells() const { return pawns; }
    int getPlayerCellCount() const;
    bool hasPlayerCell(const PlayerBase* pawn) const;
    frond::Sprite* getGridSprite() const { return gridSprite; }
    frond::Sprite* getCentralGridSprite() const { return centralGridSprite; }
    // Forgets every pawn and mark, for a board used again by the next match.
    void resetForNextMatch();

protected:
    GridCell() = default;

private:
    frond::Sprite* gridSprite = nullptr;         // bound "gridSprite", may be absent
    frond::Sprite* centralGridSprite = nullptr;  // bound "centralGridSprite", may be absent
    bool isProtect = false;
    int flyPlayerNum = 0;                        // 0: no seat flies from here
    PlayerBase* beatCell = nullptr;              // not owned
    // Seat → pawns in arrival order (not owned); seats iterate in ascending order.
    std::map<int, std::vector<PlayerBase*>> pawns;
};
