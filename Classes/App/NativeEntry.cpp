// The native entry: the engine's platform glue calls it once when the program starts.

#include "App/GameApplication.h"
#include "engine/base/Log.h"

void frond::applicationNativeEntry() {
    frond::log::debug("native entry: creating the application");
    static GameApplication* application = new GameApplication();  // lives for the process
    (void)application;
}
