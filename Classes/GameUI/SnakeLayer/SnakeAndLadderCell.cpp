/*
 * Turns the control points laid out under a snake's node into board coordinates once, on the first
 * request, and hands out that same list afterwards, so the cell needs its final position and scale
 * before then.
 */
#include "GameUI/SnakeLayer/SnakeAndLadderCell.h"

#include "UiBase/UiBinding.h"
#include "engine/base/Log.h"

using namespace frond;

bool SnakeAndLadderCell::onAssignLayoutMember(Ref* target, const char* memberName, Node* node) {
    if (target != this) return false;
    UI_BIND_MEMBER("actionPointNode", Node*, actionPointNode);
    return false;
}

const std::vector<Vec2>& SnakeAndLadderCell::getPointList() {
    if (pointList) return *pointList;
    pointList.emplace();
    if (!actionPointNode) return *pointList;
    const Vec2 cell = getPosition();
    const float width = getContentSize().width;
    const bool mirrored = getScaleX() <= 0;
    const int count = static_cast<int>(actionPointNode->getChildrenCount());
    for (int i = 1; i <= count; ++i) {
        Node* point = actionPointNode->getChildByTag(i);
        if (!point) {
            log::error("SnakeAndLadderCell %d: no control point %d of %d", getTag(), i, count);
            // A gap in the tags drops that one point; the others keep their order.
            continue;
        }
        const Vec2 local = point->getPosition();
        // A flipped cell counts x back from its right edge: cell x 100, width 80 and local x 30
        // give 150 instead of 130.
        pointList->push_back(mirrored ? Vec2(cell.x + width - local.x, cell.y + local.y)
                                      : Vec2(cell.x + local.x, cell.y + local.y));
    }
    return *pointList;
}

int SnakeAndLadderCell::getLadderJumpCount() const { return actionPointNode ? actionPointNode->getTag() : 0; }
