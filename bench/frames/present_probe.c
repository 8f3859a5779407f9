/* A preload library for the frame benchmarks: counts SDL_RenderPresent calls of
 * any SDL2 program without touching it.
 *
 *   PRESENT_PROBE_LOG=FILE   appends the CLOCK_MONOTONIC time of every present, one a line
 *   PRESENT_PROBE_EXIT=1     ends the process right after its first present (start-up timing)
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef struct SDL_Renderer SDL_Renderer;
typedef void (*PresentFn)(SDL_Renderer*);

static FILE* probeLog;
static int exitAtFirst = -1;

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static PresentFn real;
    if (!real) real = (PresentFn)dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (exitAtFirst < 0) {
        const char* path = getenv("PRESENT_PROBE_LOG");
        if (path && *path) probeLog = fopen(path, "a");
        const char* exitFlag = getenv("PRESENT_PROBE_EXIT");
        exitAtFirst = exitFlag && *exitFlag == '1';
    }
    if (probeLog) {
        fprintf(probeLog, "%lld.%09ld\n", (long long)now.tv_sec, now.tv_nsec);
        fflush(probeLog);
    }
    if (exitAtFirst) _exit(0);
}
