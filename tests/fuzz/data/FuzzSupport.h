#pragma once
// Shared set-up of the fuzz targets: quiet logging, and objects autoreleased during one
// input released before the next.

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace fuzz_support {

inline void quiet() {
    static const bool done = [] {
        frond::log::setEchoToStderr(false);
        frond::log::setMinimumLevel(frond::log::Level::Error);
        return true;
    }();
    (void)done;
}

inline void drainPool() { frond::AutoreleasePool::current().drain(); }

}  // namespace fuzz_support
