#include "engine/render/sdl/CpuRasterFlush.h"

#include <cstring>

namespace frond {

namespace {
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
}  // namespace

bool CpuRasterFlush::isCpuRasteriserName(const char* glRenderer) {
    return glRenderer && (std::strstr(glRenderer, "llvmpipe") || std::strstr(glRenderer, "softpipe"));
}

CpuRasterFlush::CpuRasterFlush(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return;
    if (std::strcmp(info.name, "opengl") != 0 && std::strcmp(info.name, "opengles2") != 0) return;
    // The renderer's GL context is current once it has been made.
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    // glFinish, not glFlush: llvmpipe frees a handed-over frame's blocks only once it
    // is rasterised, and a frame still rasterising makes it start another one beside it.
    auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    if (!getString || !finish) return;
    if (isCpuRasteriserName(reinterpret_cast<const char*>(getString(kGlRenderer)))) handOver_ = finish;
}

CpuRasterFlush::CpuRasterFlush(SDL_Renderer* renderer, void (*handOver)()) : renderer_(renderer), handOver_(handOver) {}

void CpuRasterFlush::frameBegan() {
    last_ = nullptr;
    drewSinceBegin_ = false;
    changes_ = 0;
}

void CpuRasterFlush::noteDraw(const SDL_Texture* texture) {
    if (!handOver_) return;
    if (drewSinceBegin_ && texture == last_) return;
    drewSinceBegin_ = true;
    last_ = texture;
    if (++changes_ < kChangesPerFlush) return;
    // SDL queues its draws: they reach the driver first, then the driver rasterises them.
    SDL_RenderFlush(renderer_);
    handOver_();
    changes_ = 0;
    ++flushes_;
}

}  // namespace frond
