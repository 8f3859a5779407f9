/*
 * Keeps the pawns standing on one square and derives from them the capture candidate and their
 * layout. Adding or removing a pawn changes the seat map first and then refreshes both, in that
 * order. Position and jump marker are read from the parent node, so a cell without a parent
 * reports the origin (before any snake drop) and no jump.
 */
#include "GameUI/BaseLayer/GridCell.h"

#include <algorithm>

#include "Service/GameService.h"
#include "Service/PlayerBase.h"
#include "UiBase/UiBinding.h"
#include "Util/FormatText.h"
#include "engine/nodes/Sprite.h"

using namespace frond;

namespace {

// Row offsets from the square's y: rows 20 apart from the top one at +10 (the
// third row of a full 3 × 3 sits at −10, 10 apart); rows beyond go on down 20 apart.
float rowOffset(int row, int rows) {
    if (rows == 1) return 0;
    if (rows == 2) return row == 0 ? 10.0f : -10.0f;
    // With three or more rows the first three stand at +10, 0 and −10; ten pawns need a fourth
    // row, which lands at −30.
    if (row <= 2) return 10.0f - 10.0f * static_cast<float>(row);
    return -10.0f - 20.0f * static_cast<float>(row - 2);
}

// Offsets from the square's x: 0 for one column, ∓10 for two, and −10, 0, +10 for three.
float columnOffset(int column, int columns) {
    if (columns == 1) return 0;
    if (columns == 2) return column == 0 ? -10.0f : 10.0f;
    return -10.0f + 10.0f * static_cast<float>(column);
}

}  // namespace

bool GridCell::onAssignLayoutMember(Ref* target, const char* memberName, Node* node) {
    if (target != this) return false;
    UI_BIND_MEMBER("gridSprite", Sprite*, gridSprite);
    UI_BIND_MEMBER("centralGridSprite", Sprite*, centralGridSprite);
    return false;
}

void GridCell::setGridColor(int colorIndex) {
    // At most one picture changes: centralGridSprite is used only when gridSprite was not bound.
    if (gridSprite) {
        gridSprite->setSpriteFrame(formatText("Board_Ludo_Grid_%d.png", colorIndex));
    } else if (centralGridSprite) {
        centralGridSprite->setSpriteFrame(formatText("Board_Ludo_CentralGrid_%d.png", colorIndex));
    }
}

void GridCell::setGridSprte(int theme) {
    if (!gridSprite) return;
    switch (gridSprite->getTag()) {
        case 1: gridSprite->setSpriteFrame(formatText("LadderSnake_Grid_light_%d_1.png", theme)); break;
        case 2: gridSprite->setSpriteFrame(formatText("LadderSnake_Grid_Dark_%d_1.png", theme)); break;
        case 3: gridSprite->setSpriteFrame(formatText("LadderSnake_Grid_Dark_Marked_%d_1.png", theme)); break;
        default: break;
    }
}

Vec2 GridCell::getGridPosition() const {
    const Node* container = getParent();
    Vec2 position = container ? container->getPosition() : Vec2();
    if (GameService::getInstance()->getGameType() == EM_GAME_TYPE_SNAKE) position.y -= kSnakePawnDrop;
    return position;
}

void GridCell::setBeatCell() {
    // Cleared first, so a protected square, or one where no seat has exactly one pawn, ends with
    // no candidate. Two pawns of seat 1 and one of seat 3 give seat 3's pawn.
    beatCell = nullptr;
    if (isProtect) return;
    for (const auto& [seat, list] : pawns) {
        if (list.size() == 1) {
            beatCell = list.front();
            return;
        }
    }
}

void GridCell::addPlayerCell(PlayerBase* pawn) {
    if (!pawn) return;
    pawns[pawn->getPlayerNum()].push_back(pawn);
    setBeatCell();
    resetPosition();
}

void GridCell::removePlayerCell(PlayerBase* pawn) {
    if (pawn) {
        // Uses find, not operator[], so an unknown seat gains no entry. A list emptied by the
        // erase stays in the map, so readers must cope with empty lists.
        auto it = pawns.find(pawn->getPlayerNum());
        if (it != pawns.end()) {
            auto found = std::find(it->second.begin(), it->second.end(), pawn);
            if (found != it->second.end()) it->second.erase(found);
        }
    }
    setBeatCell();
    resetPosition();
}

void GridCell::resetPosition() {
    const int n = getPlayerCellCount();
    if (n == 0) return;
    const Vec2 centre = getGridPosition();
    const int columns = std::min(n, 3);
    const int rows = (n - 1) / 3 + 1;
    // Each extra pawn takes 0.15 off: 1, 0.85, 0.7, then 0.55 from four pawns on.
    const double scale = std::clamp(1.0 - 0.15 * (n - 1), 0.55, 1.0);
    int k = 0;
    for (const auto& [seat, list] : pawns) {
        for (PlayerBase* pawn : list) {
            pawn->setLocalZOrder(static_cast<int>(9000 - pawn->getPositionY() + static_cast<float>(k)));
            pawn->setScale(static_cast<float>(scale));
            // k runs on across seats, so all of them share one grid. With five pawns (3 columns, 2
            // rows) k = 4 is column 1, row 1: offset 0 across and −10 down.
            pawn->setPosition(centre.x + columnOffset(k % columns, columns), centre.y + rowOffset(k / columns, rows));
            ++k;
        }
    }
}

int GridCell::getJumpTarget() const {
    const Node* container = getParent();
    if (!container) return 0;
    for (const Node* sibling : container->getChildren()) {
        if (sibling == this) continue;
        const int tag = sibling->getTag();
        // Tag 117 means square 17; the first sibling in range wins.
        if (tag >= 101 && tag <= 199) return tag - 100;
    }
    return 0;
}

int GridCell::getPlayerCellCount() const {
    int n = 0;
    for (const auto& [seat, list] : pawns) n += static_cast<int>(list.size());
    return n;
}

bool GridCell::hasPlayerCell(const PlayerBase* pawn) const {
    for (const auto& [seat, list] : pawns) {
        if (std::find(list.begin(), list.end(), pawn) != list.end()) return true;
    }
    return false;
}

void GridCell::resetForNextMatch() {
    pawns.clear();
    beatCell = nullptr;
    isProtect = false;
    flyPlayerNum = 0;
}
