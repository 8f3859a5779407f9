/*
 * Builds a board from one of the numbered map layouts and then answers lookups on it by square
 * number. createInstance picks the map and passes the class table of mapLoaders to the layout
 * loader; onAssignLayoutMember stores the named nodes and onNodeLoaded checks that they are there.
 * From then on squares are found through mapNode, snakes and ladders through itemNode, and pawns
 * become children of the board itself. The lookups therefore need a loaded map.
 */
#include "GameUI/SnakeLayer/SnakeGameCell.h"

#include "GameUI/BaseLayer/GridCell.h"
#include "GameUI/SnakeLayer/SnakeAndLadderCell.h"
#include "Scene/UiFactory.h"
#include "Service/PlayerBase.h"
#include "UiBase/UiBinding.h"
#include "UiBase/UiLoader.h"
#include "Util/FormatText.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/layout/NodeLoader.h"
#include "engine/nodes/Sprite.h"

using namespace frond;

namespace {

// Every class name a map may use: three square styles, 48 item names, and the map itself.
std::vector<UiLoaderEntry> mapLoaders(int mapNumber) {
    std::vector<UiLoaderEntry> entries;
    for (int style = 1; style <= 3; ++style) {
        entries.push_back({formatText("GridSnake0%dCell", style), UiLoader<GridCell>::loader()});
    }
    for (int style = 1; style <= 3; ++style) {
        for (int rows = 2; rows <= 9; ++rows) {
            // Both zeros are literal text, so style 2 with rows 5 gives "Ladder02_05Cell"; the
            // pattern holds only while both numbers have one digit.
            entries.push_back({formatText("Ladder0%d_0%dCell", style, rows), UiLoader<SnakeAndLadderCell>::loader()});
            entries.push_back({formatText("Snake0%d_0%dCell", style, rows), UiLoader<SnakeAndLadderCell>::loader()});
        }
    }
    entries.push_back({formatText("SnakeGameMap%d", mapNumber), UiLoader<SnakeGameCell>::loader()});
    return entries;
}

}  // namespace

void SnakeGameCell::registerLoaders(NodeLoaderLibrary& library) {
    for (int m = 1; m <= kMapCount; ++m) {
        // Each pass hands over the same 51 square and item names again; only the map's own name
        // differs.
        for (const UiLoaderEntry& entry : mapLoaders(m)) library.registerNodeLoader(entry.className, entry.loader);
    }
}

SnakeGameCell* SnakeGameCell::createInstance() { return createInstance(random::uniformInt(1, kMapCount)); }

SnakeGameCell* SnakeGameCell::createInstance(int number) {
    if (number < 1 || number > kMapCount) {
        log::error("SnakeGameCell: no map %d (maps are 1..%d); using map 1", number, kMapCount);
        number = 1;
    }
    auto* board = dynamic_cast<SnakeGameCell*>(
        UiFactory::getNode(formatText("SnakeMaps/SnakeGameMap%d", number).c_str(), mapLoaders(number)));
    // Set once loading is over, so mapNumber is still 0 while the layout's members are being
    // bound.
    if (board) board->mapNumber = number;
    return board;
}

bool SnakeGameCell::onAssignLayoutMember(Ref* target, const char* memberName, Node* node) {
    if (target != this) return false;
    UI_BIND_MEMBER("startNode", Node*, startNode);
    UI_BIND_MEMBER("itemNode", Node*, itemNode);
    UI_BIND_MEMBER("mapNode", Node*, mapNode);
    UI_BIND_MEMBER("BoardGoalSprite", Sprite*, goalSprite);
    return false;
}

void SnakeGameCell::onNodeLoaded(Node*, NodeLoader*) {
    // An incomplete map is reported here; the methods below still test the pointer they use.
    if (!startNode || !itemNode || !mapNode || !goalSprite) {
        log::error("SnakeGameCell: the map lacks one of startNode, itemNode, mapNode, BoardGoalSprite");
        FROND_LOG_ASSERTION();
    }
}

GridCell* SnakeGameCell::getGridCellByTag(int tag) {
    // Filled on the first call and not refreshed, even when mapNode was null, so that call must
    // come after the layout has loaded. The extra slot lets a tag index the table directly; slot 0
    // stays null.
    if (squares.empty()) {
        squares.assign(kSquareCount + 1, nullptr);
        if (mapNode) {
            for (int t = 1; t <= kSquareCount; ++t) {
                if (Node* container = mapNode->getChildByTag(t)) {
                    squares[static_cast<std::size_t>(t)] = container->getChildByTag<GridCell>(1);
                }
            }
        }
    }
    if (tag < 1 || tag > kSquareCount) return nullptr;
    return squares[static_cast<std::size_t>(tag)];
}

SnakeAndLadderCell* SnakeGameCell::getItem(int destination) const {
    return itemNode ? itemNode->getChildByTag<SnakeAndLadderCell>(destination) : nullptr;
}

// The result points at the list kept inside the item, so it must not be used after the item is
// gone.
const std::vector<Vec2>* SnakeGameCell::getSnakePointListByTag(int destination) {
    SnakeAndLadderCell* item = getItem(destination);
    if (!item) {
        log::error("SnakeGameCell: map %d has no snake or ladder ending on %d", mapNumber, destination);
        return nullptr;
    }
    return &item->getPointList();
}

int SnakeGameCell::getLadderJumpCount(int destination) {
    SnakeAndLadderCell* item = getItem(destination);
    // A missing item gives 0 without a log line, unlike the point list lookup.
    return item ? item->getLadderJumpCount() : 0;
}

void SnakeGameCell::addPlayerCellToMap(PlayerBase* pawn, int playerCount) {
    if (!pawn) return;
    Vec2 start;
    float width = 0;
    if (startNode) {
        start = startNode->getPosition();
        width = startNode->getContentSize().width;
    }
    // With width 300 and two players a share is 100, so seat 1 stands at start.x - 100 and seat 2
    // at start.x; start.x is taken as the middle of the strip.
    const float share = width / static_cast<float>(playerCount + 1);
    const float k = static_cast<float>(pawn->getPlayerNum());
    pawn->setPosition(start.x - width / 2 + share * k - share / 2, start.y);
    // The origin is the strip's own position, the same for each pawn, not the seat computed above.
    pawn->setOriginPoint(start);
    // Pawns draw above the map: live, over a cached board.
    pawn->setDrawnOutsideCache(true);
    // startNode's position was used unconverted, so startNode has to lie in the board's own
    // coordinates.
    addChild(pawn);
}

void SnakeGameCell::setBackground(int theme) {
    if (goalSprite) goalSprite->setSpriteFrame(formatText("LadderSnake_Goal_%d.png", theme));
}

namespace {
// The asset validator loads every layout with every class of the game.
[[maybe_unused]] const bool kLoadersRegistered =
    (UiFactory::addGameLoaderRegistrar(&SnakeGameCell::registerLoaders), true);
}  // namespace
