#pragma once
// TableView: a scroll view that shows a list of cells, one per index, asking a
// data source for their number, their sizes and the cells themselves.
//
// The cells lie one after the other along the scrolling axis: horizontally left
// to right, or vertically from the top down (the first cell at the top; the
// default) or from the bottom up. Only the cells that overlap the visible
// rectangle exist in the container; a cell that scrolls out of view goes to a
// queue of reusable cells, from which the data source takes one back with
// dequeueCell() when it is asked for another index. A tap on a cell (a touch
// that moved at most kTapSlop) is reported to the delegate.
//
// The data source and the delegate are not owned; the table must not outlive them.

#include <deque>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableViewCell.h"

namespace frond {

class TableView;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    // The size of the cell at `idx`; by default the same for every cell.
    virtual Size tableCellSizeForIndex(TableView* table, long idx) { return cellSizeForTable(table); }
    virtual Size cellSizeForTable(TableView* table) { return Size(); }
    // The cell to show at `idx`: one from table->dequeueCell() when there is one, else a new one.
    virtual TableViewCell* tableCellAtIndex(TableView* table, long idx) = 0;
    virtual long numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) {}
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell) {}
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) {}
    // The cell is about to go to the reuse queue.
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell) {}
};

class TableView : public ScrollView {
public:
    enum class VerticalFillOrder { TopDown, BottomUp };

    // A vertical table; call reloadData() once the data source can answer.
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize);
    bool initWithViewSize(const Size& viewSize, Node* container) override;

    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    TableViewDataSource* getDataSource() const { return dataSource_; }
    // Also the scroll-view delegate.
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* getDelegate() const { return tableDelegate_; }

    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }

    // Asks the data source again for everything; scrolls back to the first cell.
    void reloadData();
    // A cell from the reuse queue, or null when the queue is empty.
    TableViewCell* dequeueCell();
    // The cell shown at `idx`, or null when that index is not in view.
    TableViewCell* cellAtIndex(long idx) const;
    // Asks the data source for the cell at `idx` again (when it is in view).
    void updateCellAtIndex(long idx);
    // Where the cell at `idx` lies in the container (its bottom-left corner).
    Vec2 offsetFromIndex(long idx) const;
    // Cells now in view, and cells waiting in the queue.
    std::size_t getUsedCellCount() const { return cellsUsed_.size(); }
    std::size_t getFreeCellCount() const { return cellsFreed_.size(); }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    TableView() = default;
    void onScrolled() override;

private:
    bool isHorizontal() const { return getDirection() == Direction::Horizontal; }
    long cellCount() const { return static_cast<long>(positions_.size()) - 1; }
    void updateCellPositions();
    void updateContentSize();
    // The index whose span holds `position` along the axis (clamped to the cells).
    long indexAtPosition(float position) const;
    // The index of the cell under a world point, or kInvalidIndex.
    long indexAtWorldPoint(const Vec2& worldPoint) const;
    void showCell(long idx);
    void recycleCell(std::size_t usedIndex);
    void recycleAllCells();
    void endCellTouch(bool touched);

    TableViewDataSource* dataSource_ = nullptr;  // not owned
    TableViewDelegate* tableDelegate_ = nullptr; // not owned
    VerticalFillOrder fillOrder_ = VerticalFillOrder::TopDown;
    // positions_[i]: where cell i starts along the axis, counted from the first
    // cell's edge; positions_.back() is the length of all cells.
    std::vector<float> positions_{0.0f};
    std::vector<RefPtr<TableViewCell>> cellsUsed_;  // in view, sorted by index
    std::deque<RefPtr<TableViewCell>> cellsFreed_;  // the reuse queue
    RefPtr<TableViewCell> touchedCell_;
    // Cells are being laid out (or a reload is under way): offset changes wait for the end.
    bool laying_ = false;
};

}  // namespace frond
