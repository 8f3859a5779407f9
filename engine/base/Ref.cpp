#include "engine/base/Ref.h"

#include <cstdlib>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace frond {

namespace {
std::size_t liveObjects = 0;
}

Ref::Ref() { ++liveObjects; }

Ref::~Ref() { --liveObjects; }

void Ref::retain() {
    FROND_ASSERT(referenceCount_ > 0, "retain of a released object");
    ++referenceCount_;
}

void Ref::release() {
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

}  // namespace frond
