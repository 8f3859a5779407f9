// 2,000 textured sprites per frame through the engine (scene graph, Sprite,
// SdlRenderer) against the same quads through raw SDL calls, on one window and
// one SDL renderer. Run it with a display (under Xvfb: `Xvfb :99 &` and
// DISPLAY=:99) to measure SDL's OpenGL renderer; the goal is engine / raw ≤ 1.2.
//
// Two shapes: upright sprites (the renderer's copy path, raw SDL_RenderCopyF)
// and rotated ones (triangle geometry, raw SDL_RenderGeometry). A frame is
// clear, draw, present, and a read of one pixel so the frame is really finished
// before the clock stops.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/View.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace frond;

namespace {

constexpr int kSprites = 2000;
constexpr int kWindowWidth = 540, kWindowHeight = 960;  // 0.75 of the design size
constexpr float kDesignWidth = 720, kDesignHeight = 1280;
constexpr int kPictureSize = 48;

struct Placement {
    float x, y, rotation;
};

struct Bench {
    SDL_Window* window = nullptr;
    std::unique_ptr<View> view;
    std::unique_ptr<SdlRenderer> renderer;
    RefPtr<Texture2D> texture;
    SDL_Texture* rawTexture = nullptr;
    std::vector<Placement> placements;
    bool ok = false;
};

std::vector<std::uint32_t> picturePixels() {
    // A ball-like picture with transparent corners: blending matters as it does in the game.
    std::vector<std::uint32_t> pixels(kPictureSize * kPictureSize);
    for (int y = 0; y < kPictureSize; ++y) {
        for (int x = 0; x < kPictureSize; ++x) {
            const float dx = x - kPictureSize / 2.0f + 0.5f, dy = y - kPictureSize / 2.0f + 0.5f;
            const bool inside = dx * dx + dy * dy < kPictureSize * kPictureSize / 4.0f;
            const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(80 + x * 3), static_cast<std::uint8_t>(200 - y * 2),
                                           120, static_cast<std::uint8_t>(inside ? 255 : 0)};
            std::memcpy(&pixels[y * kPictureSize + x], bytes, 4);
        }
    }
    return pixels;
}

Bench& bench() {
    static Bench b = [] {
        Bench s;
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return s;
        s.window = SDL_CreateWindow("sprites_draw", 0, 0, kWindowWidth, kWindowHeight, SDL_WINDOW_SHOWN);
        if (!s.window) return s;
        s.view = std::make_unique<View>("bench", Size(kWindowWidth, kWindowHeight));
        s.view->setDesignResolutionSize(kDesignWidth, kDesignHeight, ResolutionPolicy::ExactFit);
        s.renderer.reset(SdlRenderer::createForWindow(s.window, s.view.get()));
        if (!s.renderer) return s;
        // Measure drawing, not the wait for the display's refresh.
        SDL_RenderSetVSync(s.renderer->getSdlRenderer(), 0);
        const std::vector<std::uint32_t> pixels = picturePixels();
        s.texture = Texture2D::createWithRGBA(kPictureSize, kPictureSize, pixels.data(), "bench-ball");
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), kPictureSize,
                                                                  kPictureSize, 32, kPictureSize * 4, SDL_PIXELFORMAT_RGBA32);
        s.rawTexture = SDL_CreateTextureFromSurface(s.renderer->getSdlRenderer(), surface);
        SDL_FreeSurface(surface);
        SDL_SetTextureBlendMode(s.rawTexture, SDL_BLENDMODE_BLEND);
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(0, kDesignWidth), y(0, kDesignHeight), angle(0, 360);
        for (int i = 0; i < kSprites; ++i) s.placements.push_back({x(random), y(random), angle(random)});
        s.ok = true;
        return s;
    }();
    return b;
}

void finishFrame(SDL_Renderer* renderer) {
    std::uint32_t pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
}

void runEngine(benchmark::State& state, bool rotated) {
    Bench& b = bench();
    if (!b.ok) {
        state.SkipWithError("no window: run with a display (Xvfb)");
        return;
    }
    Director* director = Director::getInstance();
    Director::resetInstance();
    director->setView(b.view.get());
    director->setRenderer(b.renderer.get());
    Scene* scene = Scene::create();
    for (const Placement& p : b.placements) {
        Sprite* sprite = Sprite::createWithTexture(b.texture.get());
        sprite->setPosition(p.x, p.y);
        if (rotated) sprite->setRotation(p.rotation);
        scene->addChild(sprite);
    }
    director->runWithScene(scene);
    director->applyPendingScene();
    AutoreleasePool::current().drain();
    for (auto _ : state) {
        director->drawScene();
        finishFrame(b.renderer->getSdlRenderer());
    }
    state.SetLabel(b.renderer->getBackendName());
    state.counters["copies"] = b.renderer->getCopyCount();
    state.counters["geometries"] = b.renderer->getGeometryCount();
    Director::resetInstance();
    director->setRenderer(nullptr);
}

void runRaw(benchmark::State& state, bool rotated) {
    Bench& b = bench();
    if (!b.ok) {
        state.SkipWithError("no window: run with a display (Xvfb)");
        return;
    }
    SDL_Renderer* renderer = b.renderer->getSdlRenderer();
    const float sx = kWindowWidth / kDesignWidth, sy = kWindowHeight / kDesignHeight;
    const float w = kPictureSize * sx, h = kPictureSize * sy;
    // The same pixel quads the engine draws, worked out once.
    std::vector<SDL_FRect> rects;
    std::vector<SDL_Vertex> quads;
    for (const Placement& p : b.placements) {
        const float cx = p.x * sx, cy = kWindowHeight - p.y * sy;
        rects.push_back(SDL_FRect{cx - w / 2, cy - h / 2, w, h});
        const float radians = p.rotation * 3.14159265f / 180, c = std::cos(radians), s = std::sin(radians);
        const float corners[4][4] = {{-1, 1, 0, 1}, {1, 1, 1, 1}, {1, -1, 1, 0}, {-1, -1, 0, 0}};  // x, y (up), u, v
        for (const auto& k : corners) {
            const float lx = k[0] * kPictureSize / 2, ly = k[1] * kPictureSize / 2;
            // Clockwise on screen with y up, as the engine's rotation.
            const float wx = p.x + lx * c + ly * s, wy = p.y - lx * s + ly * c;
            quads.push_back(SDL_Vertex{{wx * sx, kWindowHeight - wy * sy}, {255, 255, 255, 255}, {k[2], 1 - k[3]}});
        }
    }
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    state.SetLabel(b.renderer->getBackendName());
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        if (rotated) {
            for (int i = 0; i < kSprites; ++i) SDL_RenderGeometry(renderer, b.rawTexture, &quads[i * 4], 4, indices, 6);
        } else {
            for (const SDL_FRect& r : rects) SDL_RenderCopyF(renderer, b.rawTexture, nullptr, &r);
        }
        SDL_RenderPresent(renderer);
        finishFrame(renderer);
    }
}

void BM_EngineSprites(benchmark::State& state) { runEngine(state, false); }
void BM_RawSdlCopies(benchmark::State& state) { runRaw(state, false); }
void BM_EngineRotatedSprites(benchmark::State& state) { runEngine(state, true); }
void BM_RawSdlGeometry(benchmark::State& state) { runRaw(state, true); }

BENCHMARK(BM_EngineSprites)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_RawSdlCopies)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_EngineRotatedSprites)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_RawSdlGeometry)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
