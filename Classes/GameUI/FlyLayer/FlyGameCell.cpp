/*
 * Sorts the parts of the loaded board by seat and answers questions about its squares. While the
 * layout loads, onAssignLayoutMember puts named nodes into arrays; onNodeLoaded then reports each
 * seat that lacks a part. Square queries go through an index of the containers that is built on
 * the first query, so the squares must be children of the board by then. Seats and pawn numbers
 * count from 1 for callers and become array indexes from 0 inside.
 */
#include "GameUI/FlyLayer/FlyGameCell.h"

#include <cstring>

#include "GameUI/BaseLayer/GridCell.h"
#include "Scene/UiFactory.h"
#include "Service/PlayerBase.h"
#include "UiBase/UiLoader.h"
#include "Util/FormatText.h"
#include "engine/base/Log.h"
#include "engine/layout/NodeLoader.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

using namespace frond;

namespace {

// Binds `node` to `field` when `memberName` is `name`: null (with the assertion
// line) when the node is of the wrong kind, and entered in the node map.
template <class T>
bool bindNamed(UiBase& owner, const char* memberName, const std::string& name, Node* node, T*& field) {
    // A false result means only that the name differs, so the caller tries the next one. A
    // matching name with a node of the wrong kind still returns true: the search ends and the null
    // field is left for onNodeLoaded to report.
    if (name != memberName) return false;
    field = dynamic_cast<T*>(node);
    if (!field) FROND_LOG_ASSERTION();
    owner.pushNodeToMap(name, field);
    return true;
}

}  // namespace

void FlyGameCell::registerLoaders(NodeLoaderLibrary& library) {
    for (const char* square : {"GridCell", "DefaultTurnGridCell", "CentralGridCell", "GridBlankCell"}) {
        library.registerNodeLoader(square, UiLoader<GridCell>::loader());
    }
    library.registerNodeLoader("LudoGameCell", UiLoader<FlyGameCell>::loader());
}

FlyGameCell* FlyGameCell::createInstance() {
    // The same five class names as in registerLoaders, here as a list for this one load; a class
    // added to the layout has to be entered in both places.
    std::vector<UiLoaderEntry> entries;
    for (const char* square : {"GridCell", "DefaultTurnGridCell", "CentralGridCell", "GridBlankCell"}) {
        entries.push_back({square, UiLoader<GridCell>::loader()});
    }
    entries.push_back({"LudoGameCell", UiLoader<FlyGameCell>::loader()});
    return dynamic_cast<FlyGameCell*>(UiFactory::getNode("LudoGameCell", entries));
}

bool FlyGameCell::onAssignLayoutMember(Ref* target, const char* memberName, Node* node) {
    if (target != this) return false;
    for (int i = 1; i <= 4; ++i) {
        // The names count from 1 and the arrays from 0: "player3Node2" is found at i = 3, k = 2
        // and stored in pawnSlots[2][1].
        const auto s = static_cast<std::size_t>(i - 1);
        if (bindNamed(*this, memberName, formatText("basePlayer%dSprite", i), node, baseSprites[s])) return true;
        if (bindNamed(*this, memberName, formatText("finalPointer0%dSprite", i), node, finalPointerSprites[s])) return true;
        if (bindNamed(*this, memberName, formatText("jumpPointer%dNode", i), node, jumpPointerNodes[s])) return true;
        for (int k = 1; k <= 4; ++k) {
            if (bindNamed(*this, memberName, formatText("player%dNode%d", i, k), node,
                          pawnSlots[s][static_cast<std::size_t>(k - 1)])) {
                return true;
            }
        }
        if (bindNamed(*this, memberName, formatText("playerName%dLabel", i), node, nameLabels[s])) return true;
    }
    return false;
}

void FlyGameCell::onNodeLoaded(Node*, NodeLoader*) {
    // Every seat needs all eight parts; a layout without one is broken.
    for (std::size_t s = 0; s < 4; ++s) {
        // A seat is whole with its base, home pointer, jump pointer and name label, plus the four
        // pawn slots checked below. The loop goes on after a broken seat, so every incomplete seat
        // gets its own error line.
        bool whole = baseSprites[s] && finalPointerSprites[s] && jumpPointerNodes[s] && nameLabels[s];
        for (Node* slot : pawnSlots[s]) whole = whole && slot;
        if (!whole) {
            log::error("FlyGameCell: the board lacks parts of seat %zu", s + 1);
            FROND_LOG_ASSERTION();
        }
    }
}

Node* FlyGameCell::squareContainer(int tag) {
    // The flag is set even if no square is found, so the children are searched once and later
    // calls only read the vector. A container added after the first query would not be seen.
    if (!containersIndexed) {
        containersIndexed = true;
        // One entry more than there are squares, so a tag is its own index, 1 to 76; entry 0 stays
        // null.
        containers.assign(kSquareCount + 1, nullptr);
        for (Node* child : getChildren()) {
            const int t = child->getTag();
            // Children with other tags are passed over, and of two children with the same tag the
            // first one counts.
            if (t >= 1 && t <= kSquareCount && !containers[static_cast<std::size_t>(t)]) {
                containers[static_cast<std::size_t>(t)] = child;
            }
        }
    }
    if (tag < 1 || tag > kSquareCount) return nullptr;
    return containers[static_cast<std::size_t>(tag)];
}

GridCell* FlyGameCell::getGridCellByTag(int tag) {
    Node* container = squareContainer(tag);
    return container ? container->getChildByTag<GridCell>(kSquareTag) : nullptr;
}

bool FlyGameCell::containerHasChildTagged(int tag, int childTag, const char* operation) {
    Node* container = squareContainer(tag);
    // A square that does not exist gives false like a square without the marker; only the log
    // line, which names the asking method, tells them apart.
    if (!container) {
        log::error("FlyGameCell::%s: no square %d", operation, tag);
        return false;
    }
    return container->getChildByTag(childTag) != nullptr;
}

bool FlyGameCell::isProtectCell(int tag) { return containerHasChildTagged(tag, kProtectMarkerTag, "isProtectCell"); }

bool FlyGameCell::isFlyCell(int tag, int seat) {
    // For seat 2 this looks for a marker tagged 100 + 2 = 102, so a fly square counts only for its
    // own seat.
    return containerHasChildTagged(tag, kFlyMarkerTagBase + seat, "isFlyCell");
}

Node* FlyGameCell::getPawnSlot(int seat, int pawnNumber) const {
    if (seat < 1 || seat > 4 || pawnNumber < 1 || pawnNumber > 4) return nullptr;
    return pawnSlots[static_cast<std::size_t>(seat - 1)][static_cast<std::size_t>(pawnNumber - 1)];
}

Label* FlyGameCell::getNameLabel(int seat) const {
    return seat >= 1 && seat <= 4 ? nameLabels[static_cast<std::size_t>(seat - 1)] : nullptr;
}

Sprite* FlyGameCell::getBaseSprite(int seat) const {
    return seat >= 1 && seat <= 4 ? baseSprites[static_cast<std::size_t>(seat - 1)] : nullptr;
}

void FlyGameCell::addPlayerCellToMap(PlayerBase* pawn, int seat, int pawnNumber) {
    if (!pawn) return;
    Node* slot = getPawnSlot(seat, pawnNumber);
    if (!slot) log::error("FlyGameCell::addPlayerCellToMap: no slot for pawn %d of seat %d", pawnNumber, seat);
    // Without a slot the pawn still joins the board, at (0, 0), after the error line.
    const Vec2 origin = slot ? slot->getPosition() : Vec2();
    pawn->setOriginPoint(origin);
    pawn->setPosition(origin);
    // Pawns are the board's last children, drawn above its squares: live, over a cached board.
    pawn->setDrawnOutsideCache(true);
    if (pawn->getParent() != this) addChild(pawn);  // a pawn kept from an earlier match is still here
}

void FlyGameCell::setPlayerColorAndName(int seat, int colorIndex, std::string name) {
    if (seat < 1 || seat > 4) return;
    const auto s = static_cast<std::size_t>(seat - 1);
    // The picture follows colorIndex, not the seat: seat 1 with colour 3 shows
    // "Board_Ludo_Base_3.png". Each part is checked by itself, so a missing one does not keep the
    // others from changing.
    if (baseSprites[s]) baseSprites[s]->setSpriteFrame(formatText("Board_Ludo_Base_%d.png", colorIndex));
    if (finalPointerSprites[s]) finalPointerSprites[s]->setSpriteFrame(formatText("Board_Ludo_GridPointer_%d.png", colorIndex));
    if (jumpPointerNodes[s]) {
        const std::string arrow = formatText("Board_Ludo_PathPointer_%d.png", colorIndex);
        for (Node* child : jumpPointerNodes[s]->getChildren()) {
            // The arrows are the direct children of the jump pointer node; children that are not
            // sprites keep their look.
            if (auto* sprite = dynamic_cast<Sprite*>(child)) sprite->setSpriteFrame(arrow);
        }
    }
    if (nameLabels[s]) nameLabels[s]->setString(name);
}

namespace {
// The asset validator loads every layout with every class of the game.
[[maybe_unused]] const bool kLoadersRegistered =
    (UiFactory::addGameLoaderRegistrar(&FlyGameCell::registerLoaders), true);
}  // namespace
