// main() of the desktop program.

#include "engine/platform/desktop/DesktopApp.h"

#ifndef BRACKENFOLD_ASSET_DIR
#define BRACKENFOLD_ASSET_DIR "assets"
#endif
#ifndef BRACKENFOLD_GENERATED_ASSET_DIR
#define BRACKENFOLD_GENERATED_ASSET_DIR "assets-gen"
#endif

int main(int argc, char** argv) {
    return frond::desktop::runDesktop(argc, argv, frond::desktop::applicationDesktopHooks(), BRACKENFOLD_ASSET_DIR,
                                     BRACKENFOLD_GENERATED_ASSET_DIR);
}
