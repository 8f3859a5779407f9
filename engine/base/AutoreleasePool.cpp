#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace frond {

namespace {
// The process pool is created on first use; explicitly constructed pools nest above it.
std::vector<AutoreleasePool*>& poolStack() {
    static std::vector<AutoreleasePool*> stack;
    return stack;
}
}  // namespace

AutoreleasePool& AutoreleasePool::current() {
    static AutoreleasePool* processPool = new AutoreleasePool();  // lives for the process
    (void)processPool;
    return *poolStack().back();
}

AutoreleasePool::AutoreleasePool() { poolStack().push_back(this); }

AutoreleasePool::~AutoreleasePool() {
    drain();
    auto& stack = poolStack();
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
}

void AutoreleasePool::addObject(Ref* object) { objects_.push_back(object); }

void AutoreleasePool::drain() {
    if (objects_.empty()) return;
    // A release may autorelease again (or drain): those objects wait in the emptied list.
    std::vector<Ref*> draining = std::move(spare_);
    draining.clear();
    draining.swap(objects_);
    for (Ref* object : draining) object->release();
    draining.clear();
    if (draining.capacity() > spare_.capacity()) spare_ = std::move(draining);
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace frond
