// main() of the desktop program.

#include "engine/platform/desktop/DesktopApp.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Decoded pictures (megabytes each, freed after their upload) must go back to the
    // system when freed. glibc otherwise raises its mmap threshold after the first
    // such free and serves the next ones from the heap, which keeps the pages.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    return frond::desktop::runDesktop(argc, argv, frond::desktop::applicationDesktopHooks());
}
