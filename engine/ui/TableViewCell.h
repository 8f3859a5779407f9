#pragma once
// TableViewCell: one row (or column) of a TableView, a plain node that knows
// which index it shows. Cells leave the table when they scroll out of view and
// wait in its queue until the data source takes one back (dequeueCell) for
// another index; whatever a cell holds stays with it.

#include "engine/scene/Node.h"

namespace frond {

class TableViewCell : public Node {
public:
    static constexpr long kInvalidIndex = -1;

    FROND_CREATE_FUNC(TableViewCell)

    long getIdx() const { return idx_; }
    void setIdx(long idx) { idx_ = idx; }
    // Forgets the index (the table calls it when the cell goes to the queue).
    virtual void reset() { idx_ = kInvalidIndex; }

protected:
    TableViewCell() = default;

private:
    long idx_ = kInvalidIndex;
};

}  // namespace frond
