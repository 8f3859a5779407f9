#include "engine/platform/web/WebStorage.h"

#include <emscripten.h>

#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"

namespace frond {

namespace {
bool changed = false;
}  // namespace

void web::installStorage() {
    FileUtils::getInstance()->setWritablePath(kPersistDir);
    UserDefault::setCommitObserver([] { changed = true; });
}

void web::flushStorageIfChanged() {
    if (!changed) return;
    changed = false;
    // The page's copy queues itself behind one that is still running.
    EM_ASM({
        if (Module.brackenfoldFlush) Module.brackenfoldFlush();
    });
}

}  // namespace frond
