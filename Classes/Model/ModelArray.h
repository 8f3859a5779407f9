#pragma once
// ModelArray: a reference-counted array of records, the storage of list members
// (DATA_TYPE_ARRAY). It holds one reference to each element.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class ModelArray : public frond::Ref {
public:
    ModelArray() = default;
    FROND_CREATE_FUNC(ModelArray)
    bool init() { return true; }

    void addObject(frond::Ref* object) {
        if (object) items_.emplace_back(object);
    }
    void removeAllObjects() { items_.clear(); }
    std::size_t count() const { return items_.size(); }
    frond::Ref* getObjectAtIndex(std::size_t index) const { return index < items_.size() ? items_[index].get() : nullptr; }
    const std::vector<frond::RefPtr<frond::Ref>>& items() const { return items_; }

private:
    std::vector<frond::RefPtr<frond::Ref>> items_;
};
