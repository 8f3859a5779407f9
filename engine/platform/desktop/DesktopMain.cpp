// main() of the desktop program.

#include "engine/platform/desktop/DesktopApp.h"

int main(int argc, char** argv) {
    return frond::desktop::runDesktop(argc, argv, frond::desktop::applicationDesktopHooks());
}
