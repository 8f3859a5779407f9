#pragma once
// CpuRasterFlush: bounds what Mesa's CPU rasteriser (llvmpipe, softpipe) holds for
// a frame that is still being recorded.
//
// Such a driver bins a whole frame before it rasterises any of it, and every change
// of texture or drawing state stores the state again in the pending frame: on
// llvmpipe one 64 KiB block each, freed only once the frame is rasterised. A screen
// with a hundred labels and pictures changes state over a hundred times a frame, so
// some 8 MB of driver memory live at the end of each frame. Handing the recorded
// draws over every kChangesPerFlush changes, and waiting for them, keeps that to a
// few blocks. A GPU driver gains nothing from this (a tiled mobile GPU would lose),
// so only the CPU rasterisers get it.

#include <SDL.h>

namespace frond {

class CpuRasterFlush {
public:
    // State changes recorded before the pending work is handed over.
    static constexpr int kChangesPerFlush = 16;

    // Looks at the driver behind `renderer` (an accelerated SDL renderer on OpenGL;
    // anything else is left alone).
    explicit CpuRasterFlush(SDL_Renderer* renderer);
    // Hands pending draws over through `handOver` (called after SDL's own queue is
    // flushed) whatever the driver is; null never does.
    CpuRasterFlush(SDL_Renderer* renderer, void (*handOver)());
    bool isActive() const { return handOver_ != nullptr; }
    // Whether a GL_RENDERER string names one of Mesa's CPU rasterisers.
    static bool isCpuRasteriserName(const char* glRenderer);

    // Called before each draw with the texture it draws from (null for a plain fill).
    void noteDraw(const SDL_Texture* texture);
    // A new frame: the last one was handed over at its present.
    void frameBegan();
    int getFlushCount() const { return flushes_; }

private:
    SDL_Renderer* renderer_;
    void (*handOver_)() = nullptr;  // glFinish, when the driver is a CPU rasteriser
    const SDL_Texture* last_ = nullptr;
    bool drewSinceBegin_ = false;
    int changes_ = 0;
    int flushes_ = 0;
};

}  // namespace frond
