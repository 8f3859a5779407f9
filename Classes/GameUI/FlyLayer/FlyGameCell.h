#pragma once
// FlyGameCell: the Ludo board, loaded from "LudoGameCell.ccbi". All geometry is
// data of the layout: 76 square containers tagged 1..76 (each holding its
// GridCell tagged 1), markers tagged 1000 on protected squares and 100 + seat on
// each seat's fly square, four bases with four pawn slots each, the pointers of
// the home entries and fly paths, and the seats' name labels. Pawns are added to
// the board itself, above the squares.

#include <array>
#include <string>
#include <vector>

#include "UiBase/UiCell.h"
#include "engine/layout/LayoutInterfaces.h"

class GridCell;
class PlayerBase;

namespace frond {
class Label;
class NodeLoaderLibrary;
class Sprite;
}  // namespace frond

class FlyGameCell : public UiCell, public frond::LayoutMemberBinder, public frond::LayoutNodeLoadedListener {
public:
    static constexpr int kSquareCount = 76;
    static constexpr int kProtectMarkerTag = 1000;
    static constexpr int kFlyMarkerTagBase = 100;
    static constexpr int kSquareTag = 1;

    FROND_CREATE_FUNC(FlyGameCell)
    // The board loaded from its layout, or null after the layout's error line.
    static FlyGameCell* createInstance();
    // The class names the board's layout uses, with their loaders.
    static void registerLoaders(frond::NodeLoaderLibrary& library);

    bool onAssignLayoutMember(frond::Ref* target, const char* memberName, frond::Node* node) override;
    void onNodeLoaded(frond::Node* node, frond::NodeLoader* loader) override;

    // The square of container `tag`, or null.
    GridCell* getGridCellByTag(int tag);
    bool isProtectCell(int tag);
    bool isFlyCell(int tag, int seat);
    // Puts the pawn on its base slot, which becomes its origin point, and adds it to the board.
    void addPlayerCellToMap(PlayerBase* pawn, int seat, int pawnNumber);
    void setPlayerColorAndName(int seat, int colorIndex, std::string name);

    // Reads for tools and tests (seat 1..4, pawn number 1..4).
    frond::Node* getPawnSlot(int seat, int pawnNumber) const;
    frond::Label* getNameLabel(int seat) const;
    frond::Sprite* getBaseSprite(int seat) const;

protected:
    FlyGameCell() = default;

private:
    frond::Node* squareContainer(int tag);
    bool containerHasChildTagged(int tag, int childTag, const char* operation);

    std::array<frond::Sprite*, 4> baseSprites{};
    std::array<frond::Sprite*, 4> finalPointerSprites{};
    std::array<frond::Node*, 4> jumpPointerNodes{};
    std::array<std::array<frond::Node*, 4>, 4> pawnSlots{};  // [seat − 1][pawn − 1]
    std::array<frond::Label*, 4> nameLabels{};
    // Containers by tag, looked up once (they never change after loading).
    std::vector<frond::Node*> containers;
    bool containersIndexed = false;
};
