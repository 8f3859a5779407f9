/*
 * Lays out a scrolling list so that only the cells overlapping the view hang in the container. A
 * reload turns the data source's sizes into running start positions, from which placement, hit
 * tests and visibility are worked out. Scroll changes arrive in onScrolled, which first recycles
 * the cells that left the view and then shows the missing ones, so a cell freed at one edge can
 * serve the other. The used cells stay sorted by index because they are looked up by binary
 * search. A flag keeps offset changes made during layout from starting another one.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/events/Touch.h"

namespace frond {

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize) {
    auto* table = new (std::nothrow) TableView();
    if (table && table->initWithViewSize(viewSize, nullptr)) {
        table->dataSource_ = dataSource;
        table->autorelease();
        return table;
    }
    delete table;
    return nullptr;
}

bool TableView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!ScrollView::initWithViewSize(viewSize, container)) return false;
    setDirection(Direction::Vertical);
    return true;
}

// Two pointers to the same object are kept: the base class's for scroll events, this class's for
// cell events, so both must change together.
void TableView::setDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (fillOrder_ == order) return;
    fillOrder_ = order;
    if (!cellsUsed_.empty()) reloadData();
}

// ---- Data ---------------------------------------------------------------------

void TableView::reloadData() {
    // Goes first so that the old cells are already in the queue when the final layout asks the
    // data source for new ones.
    recycleAllCells();
    updateCellPositions();
    // Resizing may move the offset on the way (clamping); lay cells out once, at the end.
    laying_ = true;
    updateContentSize();
    // Show the first cell: the left end, the top (top-down) or the bottom (bottom-up).
    Vec2 start = isHorizontal() ? Vec2() : Vec2(0, minContainerOffset().y);
    if (!isHorizontal() && fillOrder_ == VerticalFillOrder::BottomUp) start = Vec2(0, maxContainerOffset().y);
    setContentOffset(start, false);
    laying_ = false;
    onScrolled();
}

// Builds count + 1 running sums, so sizes 40, 60 and 50 give 0, 40, 100, 150. A missing data
// source or a negative count leaves the single entry 0, which cellCount() reads as no cells.
void TableView::updateCellPositions() {
    const long count = dataSource_ ? std::max(0L, dataSource_->numberOfCellsInTableView(this)) : 0;
    positions_.assign(static_cast<std::size_t>(count) + 1, 0.0f);
    float position = 0;
    for (long i = 0; i < count; ++i) {
        positions_[static_cast<std::size_t>(i)] = position;
        const Size size = dataSource_->tableCellSizeForIndex(this, i);
        position += std::max(0.0f, isHorizontal() ? size.width : size.height);
    }
    positions_.back() = position;
}

void TableView::updateContentSize() {
    const float length = positions_.back();
    const Size view = getViewSize();
    // Across the axis the content is exactly as wide or high as the view, which leaves no room to
    // scroll that way.
    ScrollView::setContentSize(isHorizontal() ? Size(length, view.height) : Size(view.width, length));
}

Vec2 TableView::offsetFromIndex(long idx) const {
    if (idx < 0 || idx >= cellCount()) return Vec2();
    const auto i = static_cast<std::size_t>(idx);
    if (isHorizontal()) return Vec2(positions_[i], 0);
    // Node space grows upward while positions_ counts down from the top, so the cell's far edge
    // gives its bottom. With sizes 40, 60, 50, cell 1 lies at 150 - 100 = 50.
    if (fillOrder_ == VerticalFillOrder::TopDown) return Vec2(0, getContentSize().height - positions_[i + 1]);
    return Vec2(0, positions_[i]);
}

long TableView::indexAtPosition(float position) const {
    const long count = cellCount();
    if (count <= 0) return TableViewCell::kInvalidIndex;
    // The last start at or before `position`.
    auto it = std::upper_bound(positions_.begin(), positions_.end() - 1, position);
    // With starts 0, 40, 100, position 40 finds 100 as the first later start and yields index 1. A
    // position before the first cell gives -1, which the clamp turns into 0; the total length is
    // left out of the search.
    const long idx = static_cast<long>(it - positions_.begin()) - 1;
    return std::clamp(idx, 0L, count - 1);
}

long TableView::indexAtWorldPoint(const Vec2& worldPoint) const {
    const Vec2 local = getContainer()->convertToNodeSpace(worldPoint);
    const float length = positions_.back();
    float along;
    if (isHorizontal()) {
        along = local.x;
    } else {
        along = fillOrder_ == VerticalFillOrder::TopDown ? getContentSize().height - local.y : local.y;
    }
    // indexAtPosition would clamp a point beyond the cells to the nearest one, so empty space has
    // to be turned away here.
    if (along < 0 || along >= length) return TableViewCell::kInvalidIndex;
    return indexAtPosition(along);
}

// ---- Cells --------------------------------------------------------------------

TableViewCell* TableView::dequeueCell() {
    if (cellsFreed_.empty()) return nullptr;
    RefPtr<TableViewCell> cell = cellsFreed_.front();
    cellsFreed_.pop_front();
    // Hand the queue's reference to the pool: the caller gets a cell that lives
    // to the end of the frame, like a new one from create().
    cell->retain();
    cell->autorelease();
    return cell.get();
}

TableViewCell* TableView::cellAtIndex(long idx) const {
    auto it = std::lower_bound(cellsUsed_.begin(), cellsUsed_.end(), idx,
                               [](const RefPtr<TableViewCell>& cell, long i) { return cell->getIdx() < i; });
    return it != cellsUsed_.end() && (*it)->getIdx() == idx ? it->get() : nullptr;
}

void TableView::recycleCell(std::size_t usedIndex) {
    // This reference keeps the cell alive once the erase drops the list's own. The delegate is
    // told before reset(), while the cell still knows its index.
    RefPtr<TableViewCell> cell = cellsUsed_[usedIndex];
    cellsUsed_.erase(cellsUsed_.begin() + static_cast<std::ptrdiff_t>(usedIndex));
    if (tableDelegate_) tableDelegate_->tableCellWillRecycle(this, cell);
    if (touchedCell_ == cell) endCellTouch(false);
    cell->reset();
    // Without cleanup: the cell keeps its timers and listeners for its next index.
    if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, false);
    cellsFreed_.push_back(cell);
}

void TableView::recycleAllCells() {
    while (!cellsUsed_.empty()) recycleCell(cellsUsed_.size() - 1);
}

void TableView::showCell(long idx) {
    if (!dataSource_) return;
    TableViewCell* cell = dataSource_->tableCellAtIndex(this, idx);
    if (!cell) {
        log::error("TableView: the data source gave no cell for index %ld", idx);
        return;
    }
    // The erasures below may drop other references to the cell, so one is held until it is in the
    // list again.
    RefPtr<TableViewCell> held = cell;
    // A data source that hands out a cell still in view moves it to this index.
    auto same = std::find(cellsUsed_.begin(), cellsUsed_.end(), held);
    // Must happen before setIdx, since changing the index in place would break the sort order.
    if (same != cellsUsed_.end()) cellsUsed_.erase(same);
    std::erase(cellsFreed_, held);
    cell->setIdx(idx);
    cell->setAnchorPoint(Vec2());
    cell->setPosition(offsetFromIndex(idx));
    if (cell->getParent() != getContainer()) {
        if (cell->getParent()) cell->removeFromParentAndCleanup(false);
        getContainer()->addChild(cell);
    }
    auto at = std::lower_bound(cellsUsed_.begin(), cellsUsed_.end(), idx,
                               [](const RefPtr<TableViewCell>& c, long i) { return c->getIdx() < i; });
    cellsUsed_.insert(at, held);
}

// Sizes are not asked for again: the cell returns at its old position, and a changed size needs
// reloadData().
void TableView::updateCellAtIndex(long idx) {
    if (idx < 0 || idx >= cellCount()) return;
    for (std::size_t i = 0; i < cellsUsed_.size(); ++i) {
        if (cellsUsed_[i]->getIdx() == idx) {
            recycleCell(i);
            showCell(idx);
            return;
        }
    }
}

void TableView::onScrolled() {
    if (laying_) return;
    laying_ = true;
    const long count = cellCount();
    if (count <= 0) {
        recycleAllCells();
    } else {
        // The visible stretch along the axis, counted like positions_.
        const Vec2 offset = getContentOffset();
        const Size view = getViewSize();
        float start;
        float length;
        if (isHorizontal()) {
            start = -offset.x;
            length = view.width;
        } else if (fillOrder_ == VerticalFillOrder::TopDown) {
            // With content 150, view 100 and offset -50 the start is 0, and the stretch up to
            // 99.999 shows cells 0 and 1 of sizes 40, 60, 50. At offset 0 the start is 50, which
            // shows cells 1 and 2.
            start = getContentSize().height + offset.y - view.height;
            length = view.height;
        } else {
            start = -offset.y;
            length = view.height;
        }
        const long first = indexAtPosition(start);
        // A cell that starts exactly at the far edge is not in view.
        const long last = indexAtPosition(std::max(start, start + length - 0.001f));
        // Runs backwards because recycleCell erases from the list, which shifts only entries
        // already visited.
        for (std::size_t i = cellsUsed_.size(); i-- > 0;) {
            const long idx = cellsUsed_[i]->getIdx();
            if (idx < first || idx > last || idx >= count) recycleCell(i);
        }
        for (long idx = first; idx <= last; ++idx) {
            if (!cellAtIndex(idx)) showCell(idx);
        }
    }
    laying_ = false;
    ScrollView::onScrolled();
}

// ---- Touches ------------------------------------------------------------------

bool TableView::onTouchBegan(Touch* touch, Event* event) {
    if (!ScrollView::onTouchBegan(touch, event)) return false;
    const long idx = indexAtWorldPoint(touch->getLocation());
    touchedCell_ = idx == TableViewCell::kInvalidIndex ? nullptr : cellAtIndex(idx);
    if (touchedCell_ && tableDelegate_) tableDelegate_->tableCellHighlight(this, touchedCell_);
    return true;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
    ScrollView::onTouchMoved(touch, event);
    if (touchedCell_ && isTouchMoved()) endCellTouch(false);
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
    // Read before the base class ends the touch. If that call recycles the cell, endCellTouch
    // finds none and reports no tap.
    const bool tapped = touchedCell_ && !isTouchMoved();
    ScrollView::onTouchEnded(touch, event);
    endCellTouch(tapped);
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
    ScrollView::onTouchCancelled(touch, event);
    endCellTouch(false);
}

void TableView::endCellTouch(bool touched) {
    // Emptying the member before the callbacks means that a delegate that reloads the table from
    // one of them does not end this touch twice, while the local reference keeps the cell alive
    // for both calls.
    RefPtr<TableViewCell> cell = std::move(touchedCell_);
    if (!cell) return;
    if (tableDelegate_) {
        tableDelegate_->tableCellUnhighlight(this, cell);
        if (touched) tableDelegate_->tableCellTouched(this, cell);
    }
}

}  // namespace frond
