// A table of rows scrolled by a finger: only the rows in view exist, rows that
// leave are reused for rows that come in, the first row is at the top, and a
// tap (not a drag) reports the row touched.

#include <numeric>
#include <ostream>
#include <set>

#include "WidgetTestSupport.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TableView.h"

using namespace frond;
using namespace ui_test;

namespace {

// Rows of 300 × 100 (or `cellSize`), counting how many it made and reused.
class RowSource : public TableViewDataSource, public TableViewDelegate {
public:
    explicit RowSource(long count, Size cellSize = Size(300, 100)) : count_(count), cellSize_(cellSize) {}

    Size cellSizeForTable(TableView*) override { return cellSize_; }
    long numberOfCellsInTableView(TableView*) override { return count_; }
    TableViewCell* tableCellAtIndex(TableView* table, long idx) override {
        TableViewCell* cell = table->dequeueCell();
        if (cell) {
            ++reused;
        } else {
            cell = TableViewCell::create();
            cell->setContentSize(cellSize_);
            ++created;
        }
        cell->setName("row" + std::to_string(idx));
        shown.push_back(idx);
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }

    void setCount(long count) { count_ = count; }

    int created = 0;
    int reused = 0;
    std::vector<long> touched;
    std::vector<long> shown;

private:
    long count_;
    Size cellSize_;
};

// The indices of the cells now in the table's container.
std::set<long> liveIndices(TableView* table) {
    std::set<long> indices;
    for (Node* child : table->getContainer()->getChildren()) indices.insert(static_cast<TableViewCell*>(child)->getIdx());
    return indices;
}

// A 300 × 400 table at (100, 100).
TableView* addTable(Scene* scene, RowSource& source, ScrollView::Direction direction = ScrollView::Direction::Vertical,
                    Size viewSize = Size(300, 400)) {
    TableView* table = TableView::create(&source, viewSize);
    table->setDirection(direction);
    table->setDelegate(&source);
    table->setBounceable(false);
    table->setPosition(100, 100);
    scene->addChild(table);
    table->reloadData();
    return table;
}

class TableViewTest : public WidgetTest {
protected:
    void slowDrag(const Vec2& from, const Vec2& by, int steps = 10) {
        touchDown(from);
        for (int i = 1; i <= steps; ++i) touchMove(from + by * (static_cast<float>(i) / steps));
        touchUp(from + by);
    }
};

TEST_F(TableViewTest, TheFirstRowsFillTheViewFromTheTopAndNoOthersExist) {
    RowSource source(50);
    TableView* table = addTable(scene(), source);

    EXPECT_EQ(liveIndices(table), (std::set<long>{0, 1, 2, 3}));
    // Row 0's top edge is the view's top edge.
    Node* first = table->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->convertToWorldSpace(Vec2(0, 100)), Vec2(100, 500));
    EXPECT_EQ(table->cellAtIndex(3)->convertToWorldSpace(Vec2(0, 0)), Vec2(100, 100));
    EXPECT_EQ(source.created, 4);
}

TEST_F(TableViewTest, ScrollingThroughTheListReusesRowsInsteadOfMakingNewOnes) {
    RowSource source(50);
    TableView* table = addTable(scene(), source);

    // Push the list up 30 rows, 50 points at a time.
    for (int i = 0; i < 60; ++i) {
        slowDrag(Vec2(250, 150), Vec2(0, 50), 2);
        EXPECT_LE(table->getUsedCellCount(), 5u);
        EXPECT_EQ(table->getContainer()->getChildrenCount(), table->getUsedCellCount());
    }

    EXPECT_EQ(liveIndices(table), (std::set<long>{30, 31, 32, 33}));
    // Five rows at most were ever in view together; every later row is a reused one,
    // and each of the rows 0 to 33 was asked for once, in order.
    EXPECT_EQ(source.created, 5);
    EXPECT_EQ(source.reused, 29);
    std::vector<long> expectedShown(34);
    std::iota(expectedShown.begin(), expectedShown.end(), 0L);
    EXPECT_EQ(source.shown, expectedShown);
    EXPECT_EQ(table->cellAtIndex(30)->getName(), "row30");
}

TEST_F(TableViewTest, ARowHalfwayInViewExistsAndOneTouchingTheEdgeDoesNot) {
    RowSource source(50);
    TableView* table = addTable(scene(), source);
    table->setContentOffset(table->getContentOffset() + Vec2(0, 50));
    EXPECT_EQ(liveIndices(table), (std::set<long>{0, 1, 2, 3, 4}));
    table->setContentOffset(table->getContentOffset() + Vec2(0, 50));
    EXPECT_EQ(liveIndices(table), (std::set<long>{1, 2, 3, 4}));
}

TEST_F(TableViewTest, ATapReportsTheRowUnderTheFingerAndADragReportsNothing) {
    RowSource source(50);
    addTable(scene(), source);

    tapAt(Vec2(250, 350));  // row 1 (y 300..400)
    slowDrag(Vec2(250, 150), Vec2(0, 40));

    EXPECT_EQ(source.touched, (std::vector<long>{1}));
}

TEST_F(TableViewTest, AHorizontalTableLaysRowsLeftToRight) {
    RowSource source(20, Size(120, 400));
    TableView* table = addTable(scene(), source, ScrollView::Direction::Horizontal);

    EXPECT_EQ(liveIndices(table), (std::set<long>{0, 1, 2}));
    EXPECT_EQ(table->cellAtIndex(1)->convertToWorldSpace(Vec2()), Vec2(220, 100));
    slowDrag(Vec2(350, 300), Vec2(-240, 0));
    EXPECT_EQ(liveIndices(table), (std::set<long>{2, 3, 4}));
}

TEST_F(TableViewTest, ReloadingWithFewerRowsDropsTheRestAndShowsTheFirstAgain) {
    RowSource source(50);
    TableView* table = addTable(scene(), source);
    table->setContentOffset(Vec2(0, -1000));
    source.setCount(2);

    table->reloadData();

    EXPECT_EQ(liveIndices(table), (std::set<long>{0, 1}));
    EXPECT_EQ(table->cellAtIndex(0)->convertToWorldSpace(Vec2(0, 100)), Vec2(100, 500));
    EXPECT_EQ(table->getUsedCellCount() + table->getFreeCellCount(), static_cast<std::size_t>(source.created));
}

TEST_F(TableViewTest, UpdatingARowInViewAsksTheDataSourceAgain) {
    RowSource source(50);
    TableView* table = addTable(scene(), source);
    TableViewCell* before = table->cellAtIndex(2);
    before->setName("stale");

    table->updateCellAtIndex(2);
    table->updateCellAtIndex(40);  // not in view: nothing

    EXPECT_EQ(table->cellAtIndex(2)->getName(), "row2");
    EXPECT_EQ(source.created, 4);
}

}  // namespace
