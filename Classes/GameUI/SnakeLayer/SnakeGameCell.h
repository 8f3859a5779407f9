#pragma once
// SnakeGameCell: the Snakes-and-Ladders board, one of six maps loaded from
// "SnakeMaps/SnakeGameMap%d.ccbi". "mapNode" holds the 100 square containers
// (tags 1..100, each with its GridCell tagged 1 and, where a snake or ladder
// starts, a marker tagged 100 + destination); "itemNode" the drawn snakes and
// ladders tagged with their destinations; "startNode" the strip where pawns
// wait; "BoardGoalSprite" the goal picture. Pawns are added to the board itself.

#include <vector>

#include "UiBase/UiCell.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/math/Vec2.h"

class GridCell;
class PlayerBase;
class SnakeAndLadderCell;

namespace frond {
class NodeLoaderLibrary;
class Sprite;
}  // namespace frond

class SnakeGameCell : public UiCell, public frond::LayoutMemberBinder, public frond::LayoutNodeLoadedListener {
public:
    static constexpr int kMapCount = 6;
    static constexpr int kSquareCount = 100;

    FROND_CREATE_FUNC(SnakeGameCell)
    // A map drawn uniformly from 1..6 (engine random generator).
    static SnakeGameCell* createInstance();
    // Map `mapNumber` (1..6); null after the layout's error line.
    static SnakeGameCell* createInstance(int mapNumber);
    // The class names the maps use, with their loaders.
    static void registerLoaders(frond::NodeLoaderLibrary& library);

    bool onAssignLayoutMember(frond::Ref* target, const char* memberName, frond::Node* node) override;
    void onNodeLoaded(frond::Node* node, frond::NodeLoader* loader) override;

    GridCell* getGridCellByTag(int tag);
    // The control points of the item ending on `destination`; null when there is no such item.
    const std::vector<frond::Vec2>* getSnakePointListByTag(int destination);
    int getLadderJumpCount(int destination);
    // Seats wait side by side in the start strip: seat k at (k − ½) / (playerCount + 1) of its width.
    void addPlayerCellToMap(PlayerBase* pawn, int playerCount);
    void setBackground(int theme);

    int getMapNumber() const { return mapNumber; }
    SnakeAndLadderCell* getItem(int destination) const;
    frond::Node* getStartNode() const { return startNode; }

protected:
    SnakeGameCell() = default;

private:
    frond::Node* startNode = nullptr;
    frond::Node* itemNode = nullptr;
    frond::Node* mapNode = nullptr;
    frond::Sprite* goalSprite = nullptr;
    int mapNumber = 0;
    std::vector<GridCell*> squares;  // by tag, looked up once
};
