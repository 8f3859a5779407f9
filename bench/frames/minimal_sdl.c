/* The yardstick of the frame benchmarks: the least an SDL2 program does to show a
 * phone-shaped screen. It opens the window the game opens (720 x 1280 scaled to fit
 * the desktop, the accelerated renderer with vsync asked for), draws one frame the
 * way the game draws (a blended texture copied straight and turned, and textured
 * triangles, so the GL driver builds the same kinds of shaders), presents it, and
 * then either exits or waits for events for a number of seconds.
 *
 *   minimal_sdl                 window, one frame, exit
 *   minimal_sdl --idle SECONDS  window, one frame, then wait for events that long
 *   minimal_sdl --headless      software renderer on an off-screen surface, one cleared frame, exit
 */
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* A frame with the kinds of drawing the game does. */
static void drawFrame(SDL_Renderer* renderer) {
    static Uint32 pixels[64 * 64];
    for (int i = 0; i < 64 * 64; ++i) pixels[i] = 0x80000000u | (Uint32)(i * 2654435761u >> 8);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 64, 64);
    SDL_UpdateTexture(texture, NULL, pixels, 64 * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect straight = {40, 40, 256, 256};
    SDL_RenderCopy(renderer, texture, NULL, &straight);
    const SDL_Rect turned = {360, 360, 256, 256};
    SDL_RenderCopyEx(renderer, texture, NULL, &turned, 30.0, NULL, SDL_FLIP_NONE);
    const SDL_Vertex triangle[3] = {{{100, 900}, {255, 255, 255, 200}, {0, 0}},
                                    {{600, 900}, {255, 200, 100, 255}, {1, 0}},
                                    {{350, 1200}, {100, 200, 255, 255}, {0.5f, 1}}};
    SDL_RenderGeometry(renderer, texture, triangle, 3, NULL, 0);
    SDL_RenderPresent(renderer);
    SDL_DestroyTexture(texture);
}

static int windowed(double idleSeconds) {
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "minimal_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Rect usable = {0, 0, 720, 1280};
    SDL_GetDisplayUsableBounds(0, &usable);
    float fit = 1.0f;
    if (0.92f * usable.h / 1280 < fit) fit = 0.92f * usable.h / 1280;
    if (0.95f * usable.w / 720 < fit) fit = 0.95f * usable.w / 720;
    SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, (int)(720 * fit),
                                          (int)(1280 * fit), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        fprintf(stderr, "minimal_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_RenderSetLogicalSize(renderer, 720, 1280);
    drawFrame(renderer);
    const Uint64 end = SDL_GetTicks64() + (Uint64)(idleSeconds * 1000);
    int quit = 0;
    while (!quit && SDL_GetTicks64() < end) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, (int)(end - SDL_GetTicks64())) && event.type == SDL_QUIT) quit = 1;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

static int headless(void) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        fprintf(stderr, "minimal_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : NULL;
    if (!renderer) {
        fprintf(stderr, "minimal_sdl: %s\n", SDL_GetError());
        return 1;
    }
    /* Headless, the game draws nothing unless asked for a screenshot: nor does this. */
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_Quit();
    return 0;
}

int main(int argc, char** argv) {
    if (argc > 1 && strcmp(argv[1], "--headless") == 0) return headless();
    if (argc > 2 && strcmp(argv[1], "--idle") == 0) return windowed(atof(argv[2]));
    return windowed(0);
}
