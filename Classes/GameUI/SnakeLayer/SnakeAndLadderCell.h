#pragma once
// SnakeAndLadderCell: one drawn snake or ladder of a Snakes-and-Ladders map,
// tagged with the square it ends on. A snake's "actionPointNode" holds the
// control points (children tagged 1..n, in order, in cell coordinates) of the
// curve a sliding pawn follows; a ladder has none and is climbed straight.

#include <optional>
#include <vector>

#include "UiBase/UiCell.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/math/Vec2.h"

class SnakeAndLadderCell : public UiCell, public frond::LayoutMemberBinder {
public:
    FROND_CREATE_FUNC(SnakeAndLadderCell)

    bool onAssignLayoutMember(frond::Ref* target, const char* memberName, frond::Node* node) override;

    // The control points in the board's coordinates (the space of the square
    // positions), built on the first call and kept.
    const std::vector<frond::Vec2>& getPointList();
    // The action point node's tag (not used by the game).
    int getLadderJumpCount() const;

protected:
    SnakeAndLadderCell() = default;

private:
    frond::Node* actionPointNode = nullptr;  // bound "actionPointNode"
    std::optional<std::vector<frond::Vec2>> pointList;
};
