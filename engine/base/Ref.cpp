#include "engine/base/Ref.h"

#include <cstdlib>
#include <unordered_set>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace frond {

namespace {
std::size_t liveObjects = 0;

#ifndef NDEBUG
// Debug builds remember every live object, so that a release of an object that
// is already gone (a double release) is caught instead of corrupting memory.
std::unordered_set<const Ref*>& liveSet() {
    static auto* set = new std::unordered_set<const Ref*>();
    return *set;
}
#endif
}  // namespace

Ref::Ref() {
    ++liveObjects;
#ifndef NDEBUG
    liveSet().insert(this);
#endif
}

Ref::~Ref() {
    if (alive_) *alive_ = false;
    --liveObjects;
#ifndef NDEBUG
    liveSet().erase(this);
#endif
}

void Ref::retain() {
    FROND_ASSERT(referenceCount_ > 0, "retain of a released object");
    ++referenceCount_;
}

void Ref::release() {
#ifndef NDEBUG
    if (!liveSet().count(this)) {
        log::error("Ref::release: object %p was already freed (released more often than retained)",
                   static_cast<const void*>(this));
        std::abort();
    }
#endif
    if (referenceCount_ == 0) {
        // A double release would free the object twice: stop here, loudly.
        log::error("Ref::release: object %p released more often than retained", static_cast<void*>(this));
        std::abort();
    }
    if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::current().addObject(this);
    return this;
}

std::size_t Ref::getLiveObjectCount() { return liveObjects; }

std::shared_ptr<const bool> Ref::getAliveToken() const {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
}

}  // namespace frond
