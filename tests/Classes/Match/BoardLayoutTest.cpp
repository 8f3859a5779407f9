// The board layouts keep the tag conventions the rules rely on: 76 Ludo squares
// with every seat's path resolvable, protected and fly markers where the rules
// need them, pawn slots in the bases; six snake maps of 100 squares whose markers
// lead to squares 1..99 through a drawn item, never from square 100.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "GameUI/BaseLayer/GridCell.h"
#include "GameUI/FlyLayer/FlyGameCell.h"
#include "GameUI/SnakeLayer/SnakeAndLadderCell.h"
#include "GameUI/SnakeLayer/SnakeGameCell.h"
#include "Service/GameService.h"
#include "engine/base/Random.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "support/EngineFixture.h"

using frond::Vec2;

namespace {

// Seat d walks 13d−9 .. 52, 1 .. 13d−13, then 6d+47 .. 6d+52.
std::vector<int> ludoPath(int seat) {
    // The ring has 52 squares and seat d enters it at 13d−9, so the walk runs up to 52 and wraps
    // to 1. Seat 2 gives 17..52 (36 squares), 1..13 (13) and its home column 59..64 (6), 55 in
    // all. For seat 1 the second loop is empty, because 4..52 already covers its 49 ring squares.
    // The order matters: callers use the index as the distance walked from the start.
    std::vector<int> tags;
    for (int t = 13 * seat - 9; t <= 52; ++t) tags.push_back(t);
    for (int t = 1; t <= 13 * seat - 13; ++t) tags.push_back(t);
    for (int t = 6 * seat + 47; t <= 6 * seat + 52; ++t) tags.push_back(t);
    return tags;
}

using BoardLayoutTest = testing_support::EngineTest;

TEST_F(BoardLayoutTest, LudoBoardHas76SquaresAndEveryPathResolves) {
    FlyGameCell* board = FlyGameCell::createInstance();
    ASSERT_NE(board, nullptr);
    // The message calls front() on the list only when the expectation fails, so an empty list is
    // never read.
    EXPECT_TRUE(log_.errors().empty()) << log_.errors().front();
    std::set<GridCell*> squares;
    for (int tag = 1; tag <= 76; ++tag) {
        GridCell* square = board->getGridCellByTag(tag);
        ASSERT_NE(square, nullptr) << "square " << tag;
        squares.insert(square);
    }
    // The set holds pointers, so two tags that resolve to one square would leave fewer than 76
    // entries even though each lookup succeeded.
    EXPECT_EQ(squares.size(), 76u);
    for (int seat = 1; seat <= 4; ++seat) {
        const std::vector<int> path = ludoPath(seat);
        ASSERT_EQ(path.size(), 55u);
        for (int tag : path) EXPECT_NE(board->getGridCellByTag(tag), nullptr);
    }
    // Seat 4's home column ends at 6·4+52 = 76, so 77 is the first tag past the board and must
    // give null, not some neighbouring square.
    EXPECT_EQ(board->getGridCellByTag(77), nullptr);
}

TEST_F(BoardLayoutTest, LudoMarkersProtectStartAndStarSquaresAndGiveEachSeatOneFly) {
    FlyGameCell* board = FlyGameCell::createInstance();
    ASSERT_NE(board, nullptr);
    std::set<int> protectedTags;
    for (int tag = 1; tag <= 76; ++tag) {
        if (board->isProtectCell(tag)) protectedTags.insert(tag);
    }
    // Starts are 13d−9 (4, 17, 30, 43) and each star lies eight squares further on (12, 25, 38,
    // 51). Comparing whole sets also catches a protected square that should not be one.
    EXPECT_EQ(protectedTags, (std::set<int>{4, 12, 17, 25, 30, 38, 43, 51}));
    for (int seat = 1; seat <= 4; ++seat) {
        std::vector<int> flyTags;
        for (int tag = 1; tag <= 76; ++tag) {
            if (board->isFlyCell(tag, seat)) flyTags.push_back(tag);
        }
        // This has to be an ASSERT: front() below needs an element, and a second fly square would
        // make the choice of it arbitrary.
        ASSERT_EQ(flyTags.size(), 1u) << "seat " << seat;
        // The fly goes twelve positions ahead and crosses the opposite home column's third square.
        const std::vector<int> path = ludoPath(seat);
        const auto at = std::find(path.begin(), path.end(), flyTags.front());
        ASSERT_NE(at, path.end());
        const std::size_t index = static_cast<std::size_t>(at - path.begin());
        // Guards the index + 12 lookup below; a path has indices 0..54.
        ASSERT_LT(index + 12, 55u);
        const Vec2 fly = board->getGridCellByTag(path[index])->getGridPosition();
        const Vec2 landing = board->getGridCellByTag(path[index + 12])->getGridPosition();
        // (seat + 1) % 4 + 1 is the opposite seat: 1→3, 2→4, 3→1, 4→2. Indices 0..48 of a path are
        // ring squares and 49..54 the home column, so [51] is its third square, tag 67 for seat 3.
        const Vec2 middle = board->getGridCellByTag(ludoPath((seat + 1) % 4 + 1)[51])->getGridPosition();
        // Going by way of a point on the straight line adds no length, and the detour grows as the
        // point moves off it. The factor 1.2 allows a small offset but rejects a middle square
        // well to the side.
        EXPECT_LT(fly.distance(middle) + middle.distance(landing), 1.2f * fly.distance(landing))
            << "seat " << seat << ": the middle square lies on the way";
    }
}

TEST_F(BoardLayoutTest, LudoBasesHoldFourSlotsAndANameLabel) {
    FlyGameCell* board = FlyGameCell::createInstance();
    ASSERT_NE(board, nullptr);
    for (int seat = 1; seat <= 4; ++seat) {
        ASSERT_NE(board->getBaseSprite(seat), nullptr);
        ASSERT_NE(board->getNameLabel(seat), nullptr);
        const frond::Rect base = board->getBaseSprite(seat)->getBoundingBox();
        for (int pawn = 1; pawn <= 4; ++pawn) {
            frond::Node* slot = board->getPawnSlot(seat, pawn);
            ASSERT_NE(slot, nullptr);
            EXPECT_TRUE(base.containsPoint(slot->getPosition())) << "seat " << seat << " slot " << pawn;
        }
        // Seats count from 1 and colours from 0, hence seat - 1. The name has a non-ASCII letter
        // so that a label that mangles multi-byte text is caught.
        board->setPlayerColorAndName(seat, seat - 1, "Zoë");
        EXPECT_EQ(board->getNameLabel(seat)->getString(), "Zoë");
    }
}

class SnakeMapLayout : public testing_support::EngineTest, public testing::WithParamInterface<int> {};

TEST_P(SnakeMapLayout, MarkersLeadThroughADrawnItemToSquares1To99) {
    const int map = GetParam();
    SnakeGameCell* board = SnakeGameCell::createInstance(map);
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(log_.errors().empty()) << log_.errors().front();
    EXPECT_EQ(board->getMapNumber(), map);
    int ladders = 0, snakes = 0;
    std::set<int> destinations;
    for (int tag = 1; tag <= 100; ++tag) {
        GridCell* square = board->getGridCellByTag(tag);
        ASSERT_NE(square, nullptr) << "square " << tag;
        const int target = square->getJumpTarget();
        // A jump target of 0 marks a plain square with no item.
        if (target == 0) continue;
        EXPECT_NE(tag, 100) << "nothing may start on the goal";
        EXPECT_GE(target, 1);
        EXPECT_LE(target, 99);
        EXPECT_NE(target, tag);
        // Items and point lists are looked up by the square they end on, so two items sharing an
        // end could not be told apart.
        EXPECT_TRUE(destinations.insert(target).second) << "two items end on " << target;
        SnakeAndLadderCell* item = board->getItem(target);
        ASSERT_NE(item, nullptr) << "no drawn item ends on " << target;
        const std::vector<Vec2>* points = board->getSnakePointListByTag(target);
        ASSERT_NE(points, nullptr);
        // Direction alone tells the kinds apart: a marker on 5 leading to 20 counts as a ladder,
        // one on 20 leading to 5 as a snake.
        if (target > tag) {
            ++ladders;
            EXPECT_TRUE(points->empty()) << "a ladder is climbed straight";
        } else {
            ++snakes;
            EXPECT_FALSE(points->empty()) << "a snake is slid along its body";
            // The slide stays on the board.
            for (const Vec2& p : *points) {
                // Ten squares of 66 points make a side of 660, so these bounds let a curve bulge
                // 40 points past any edge.
                EXPECT_GT(p.x, -40.0f);
                EXPECT_LT(p.x, 700.0f);
                EXPECT_GT(p.y, -40.0f);
                EXPECT_LT(p.y, 700.0f);
            }
        }
    }
    EXPECT_GE(ladders, 5);
    EXPECT_LE(ladders, 9);
    EXPECT_GE(snakes, 5);
    EXPECT_LE(snakes, 9);
    EXPECT_EQ(board->getGridCellByTag(101), nullptr);
}

TEST_P(SnakeMapLayout, ControlPointsStartNearTheHeadAndEndNearTheTail) {
    SnakeGameCell* board = SnakeGameCell::createInstance(GetParam());
    ASSERT_NE(board, nullptr);
    // The game type lives in a shared singleton and is set back at the end of the test. Keep the
    // checks in between as EXPECTs: a failing ASSERT would return early and leave the snake type
    // set for later tests.
    GameService::getInstance()->setGameType(EM_GAME_TYPE_SNAKE);
    for (int tag = 2; tag <= 99; ++tag) {
        const int target = board->getGridCellByTag(tag)->getJumpTarget();
        if (target == 0 || target > tag) continue;
        const std::vector<Vec2>& points = *board->getSnakePointListByTag(target);
        // Pawns stand on the square centres, so the first and last control points are
        // one spacing (about 48 points) from the pawn positions of head and tail.
        const Vec2 head = board->getGridCellByTag(tag)->getGridPosition();
        const Vec2 tail = board->getGridCellByTag(target)->getGridPosition();
        // The limit of 80 leaves about 32 points of slack over the usual spacing. Checking front
        // against the head and back against the tail also fixes the order of the list, since a
        // long snake stored tail first fails both.
        EXPECT_LT(points.front().distance(head), 80.0f) << "snake " << tag << " -> " << target;
        EXPECT_LT(points.back().distance(tail), 80.0f) << "snake " << tag << " -> " << target;
    }
    GameService::getInstance()->setGameType(EM_GAME_TYPE_LUDO);
}

// The board child that holds `node` (the layer its drawing order is decided in).
frond::Node* topLevel(frond::Node* board, frond::Node* node) {
    while (node && node->getParent() != board) node = node->getParent();
    // Null when the node is not below the board, because the climb then runs past the root; the
    // caller asserts on that.
    return node;
}

TEST_P(SnakeMapLayout, EverySquareShowsItsNumberInItsCornerOverTheSnakesAndLadders) {
    SnakeGameCell* board = SnakeGameCell::createInstance(GetParam());
    ASSERT_NE(board, nullptr);
    frond::Node* items = board->findDescendantByName("itemNode");
    ASSERT_NE(items, nullptr);
    for (int n = 1; n <= 100; ++n) {
        auto* number = dynamic_cast<frond::Label*>(board->findDescendantByName("number" + std::to_string(n)));
        ASSERT_NE(number, nullptr) << "square " << n;
        EXPECT_EQ(number->getString(), std::to_string(n));
        // Drawn after every snake and ladder, so none hides it.
        frond::Node* layer = topLevel(board, number);
        ASSERT_NE(layer, nullptr);
        // Drawing order is compared between siblings, so the number is first traced up to its
        // layer directly under the board. The item node is used as found, which relies on it being
        // a direct child of the board.
        EXPECT_GT(layer->getLocalZOrder(), items->getLocalZOrder()) << "square " << n;
        // Large enough for a phone at design size, ringed so it reads on a snake's body.
        EXPECT_GE(number->getFontSize(), 16);
        EXPECT_GE(number->getOutlineWidth(), 1);
        EXPECT_EQ(number->getOpacity(), 255);
        // Inside its own square's top-left quarter (squares are 66 points).
        frond::Node* container = board->getGridCellByTag(n)->getParent();
        // Square container and number may hang under different parents, so both positions go
        // through world space into the board's space before they are compared.
        const Vec2 square =
            board->convertToNodeSpace(container->getParent()->convertToWorldSpace(container->getPosition()));
        const Vec2 at = board->convertToNodeSpace(number->getParent()->convertToWorldSpace(number->getPosition()));
        const float centreY = square.y - 27;  // containers sit 27 points above the square centres
        EXPECT_LT(at.x, square.x) << "square " << n;
        // 33 is half a square. With a container at x 100, y 100 the centre is at y 73, so the
        // number must lie between x 67 and 100 and between y 73 and 106.
        EXPECT_GT(at.x, square.x - 33) << "square " << n;
        EXPECT_GT(at.y, centreY) << "square " << n;
        EXPECT_LE(at.y, centreY + 33) << "square " << n;
    }
}

// Range excludes its end, so this runs maps 1 to 6.
INSTANTIATE_TEST_SUITE_P(Maps, SnakeMapLayout, testing::Range(1, 7));

TEST_F(BoardLayoutTest, AMirroredItemMirrorsItsPointsInsideItsWidth) {
    SnakeGameCell* board = SnakeGameCell::createInstance(1);
    ASSERT_NE(board, nullptr);
    for (int tag = 2; tag <= 99; ++tag) {
        const int target = board->getGridCellByTag(tag)->getJumpTarget();
        if (target == 0 || target > tag) continue;
        SnakeAndLadderCell* item = board->getItem(target);
        const std::vector<Vec2> plain = item->getPointList();
        // The mirrored item comes from a second board, so the first one keeps its plain position
        // and width for the comparison.
        SnakeAndLadderCell* mirrored = SnakeGameCell::createInstance(1)->getItem(target);
        mirrored->setScaleX(-1);
        const std::vector<Vec2>& flipped = mirrored->getPointList();
        ASSERT_EQ(flipped.size(), plain.size());
        const float left = item->getPositionX();
        const float width = item->getContentSize().width;
        for (std::size_t i = 0; i < plain.size(); ++i) {
            // Mirroring keeps the item's box in place: with left 50 and width 200, a point at x 80
            // is 30 in from the left and must land 170 in, at x 220.
            EXPECT_NEAR(flipped[i].x - left, width - (plain[i].x - left), 1e-3);
            EXPECT_NEAR(flipped[i].y, plain[i].y, 1e-3);
        }
        // One snake is enough; the FAIL below is reached only when the loop finds none, so the
        // test cannot pass without comparing anything.
        return;
    }
    FAIL() << "map 1 has no snake";
}

TEST_F(BoardLayoutTest, EveryMapCanBeDrawn) {
    // The fixed seed makes the draws repeatable, so the cap of 40 boards gives the same result on
    // each run.
    frond::random::seed(99);
    std::set<int> seen;
    for (int i = 0; i < 40 && seen.size() < 6; ++i) {
        SnakeGameCell* board = SnakeGameCell::createInstance();
        ASSERT_NE(board, nullptr);
        seen.insert(board->getMapNumber());
    }
    // Equality also rejects a drawn number outside 1..6, which would take one of the six places
    // that end the loop.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(BoardLayoutTest, AnUnknownMapNumberFallsBackToMapOne) {
    SnakeGameCell* board = SnakeGameCell::createInstance(9);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getMapNumber(), 1);
    EXPECT_TRUE(log_.contains("no map 9"));
}

}  // namespace
