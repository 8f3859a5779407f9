// The game screen: building it with its board and 16 pawns, and one frame of it
// while all 16 pawns hop along their paths.
//
// BM_BuildLudoScreen      GameLayer from its layout, handed to a four-seat local
//                         Ludo match: the board, 76 squares, four panels and 16
//                         pawn views. Pictures and fonts are cached after the
//                         first build, as they are in the game. Goal: 8 ms.
// BM_FrameOffscreen       update (actions, timelines, the blinking highlight and
//                         the pulsing throw glow) and draw through the software
//                         renderer on an off-screen surface, 720 x 1280.
// BM_FrameWindow          the same through SDL's renderer on a 720 x 1280 window;
//                         under Xvfb (`Xvfb :99 &`, DISPLAY=:99) that is OpenGL on
//                         Mesa's llvmpipe. Skipped without a display.
// BM_FramePhoneWindow/S   the same on a 1080 x 2340 window (the design stretched to
//                         it) with the picture set of scale S: 1 (design-size
//                         pictures, stretched) or 2 (the build's 2x set, uploaded
//                         as it is); 0 is the 1x set as
//                         loose files, no atlases. Goal: 2 no more than 10 % slower
//                         than 1.
// BM_FrameSmallWindow     the same on a 530 x 942 window (the desktop's window on a
//                         1280 x 1024 display), 1x pictures drawn at 0.74.
// A frame ends with a read of one pixel, so the drawing is really finished. The
// first frame of a screen, which decodes and uploads its pictures, is left out of
// the timing and reported as the counter first_frame_ms (wall clock).

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "GameUI/BaseLayer/GameLayer.h"
#include "GameUI/BaseLayer/GridCell.h"
#include "Service/GameService.h"
#include "Service/PlayerBase.h"
#include "Service/PlayerData.h"
#include "engine/actions/JumpActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/render/View.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"

using namespace frond;

namespace {

constexpr float kDesignWidth = 720, kDesignHeight = 1280;
constexpr float kHopSeconds = 0.4f;  // the match's hop
constexpr int kHops = 12;            // squares each pawn walks before it starts over

void quiet() {
    log::setSink([](log::Level, const std::string&) {});
    log::setEchoToStderr(false);
}

std::map<int, PlayerData*> fourSeats() {
    std::map<int, PlayerData*> seats;
    for (int seat = 1; seat <= 4; ++seat) {
        seats[seat] = PlayerData::create(seat, seat - 1, "PLAYER" + std::to_string(seat), "AvatarHead_3.png", -1, 1, 1);
    }
    return seats;
}

// A local four-seat Ludo match on a new screen, made the running scene.
GameLayer* startScreen() {
    GameLayer* screen = GameLayer::createInstance();
    if (!screen) return nullptr;
    GameService::getInstance()->initGameData(EM_GAME_TYPE_LUDO, EM_GAME_MODE_LOCAL_MULTI, screen, 4, nullptr,
                                             fourSeats());
    Scene* scene = Scene::create();
    scene->addChild(screen);
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->applyPendingScene();
    return screen;
}

void BM_BuildLudoScreen(benchmark::State& state) {
    quiet();
    FileUtils::getInstance()->setAssetRoot(BRACKENFOLD_ASSET_DIR);
    Director::resetInstance();
    int pawns = 0;
    for (auto _ : state) {
        GameLayer* screen = GameLayer::createInstance();
        if (!screen) {
            state.SkipWithError("GameLayer.ccbi did not load");
            break;
        }
        GameService::getInstance()->initGameData(EM_GAME_TYPE_LUDO, EM_GAME_MODE_LOCAL_MULTI, screen, 4, nullptr,
                                                 fourSeats());
        pawns = 0;
        for (int seat = 1; seat <= 4; ++seat) pawns += GameService::getInstance()->getPlayerData(seat)->getPlayerCellNum();
        state.PauseTiming();
        GameService::getInstance()->clear();
        AutoreleasePool::current().drain();  // the screen and everything on it go
        state.ResumeTiming();
    }
    state.counters["pawns"] = pawns;
    Director::resetInstance();
}

// Every pawn hops for ever along the first squares of its seat's path.
void setPawnsHopping() {
    GameService* match = GameService::getInstance();
    for (int seat = 1; seat <= 4; ++seat) {
        const auto& path = match->getPlayerPath(seat);
        PlayerData* data = match->getPlayerData(seat);
        for (int i = 0; i < data->getPlayerCellNum(); ++i) {
            PlayerBase* pawn = data->getPlayerCell(i);
            std::vector<Action*> steps;
            // Pawns start at different squares, so they do not all stand on one.
            for (int k = 0; k < kHops; ++k) {
                GridCell* square = path[static_cast<std::size_t>((i * 3 + k) % kHops)];
                steps.push_back(JumpTo::create(kHopSeconds, square->getGridPosition(), 10, 1));
            }
            pawn->runAction(RepeatForever::create(Sequence::create(steps)));
        }
    }
}

void finishFrame(SdlRenderer* renderer) {
    std::uint32_t pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer->getSdlRenderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
}

void runFrames(benchmark::State& state, View* view, SdlRenderer* renderer) {
    Director::resetInstance();
    Director* director = Director::getInstance();
    director->setView(view);
    director->setRenderer(renderer);
    if (!startScreen()) {
        state.SkipWithError("GameLayer.ccbi did not load");
        return;
    }
    setPawnsHopping();
    director->advance(1.0f);  // past the screen's entrance
    // The first frame decodes and uploads every picture on the screen: measured on
    // its own, so that the frames timed below are the ones a match repeats.
    const auto firstStart = std::chrono::steady_clock::now();
    director->drawScene();
    finishFrame(renderer);
    const std::chrono::duration<double, std::milli> firstFrame = std::chrono::steady_clock::now() - firstStart;
    for (auto _ : state) {
        director->step(1.0f / 60);
        director->drawScene();
        finishFrame(renderer);
    }
    state.SetLabel(renderer->getBackendName());
    state.counters["copies"] = renderer->getCopyCount();
    state.counters["geometries"] = renderer->getGeometryCount();
    state.counters["textures"] = renderer->getTextureCount();
    state.counters["first_frame_ms"] = firstFrame.count();
    GameService::getInstance()->clear();
    Director::resetInstance();
    director->setRenderer(nullptr);
    director->setView(nullptr);
}

void BM_FrameOffscreen(benchmark::State& state) {
    quiet();
    FileUtils::getInstance()->setAssetRoot(BRACKENFOLD_ASSET_DIR);
    View view("bench", Size(kDesignWidth, kDesignHeight));
    view.setDesignResolutionSize(kDesignWidth, kDesignHeight, ResolutionPolicy::ExactFit);
    std::unique_ptr<SdlRenderer> renderer(SdlRenderer::createOffscreen(&view));
    if (!renderer) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    runFrames(state, &view, renderer.get());
}

// The frame loop in a window of `width` x `height` with the picture set `set`: 0 is
// the 1x pictures as loose files, without the build's atlases (as before they
// existed); 1 and 2 are the build's sets. `filter` is SDL's scale quality for the
// textures ("linear" as the desktop window draws).
void runWindowFrames(benchmark::State& state, int width, int height, int set, const char* filter) {
    quiet();
    FileUtils* files = FileUtils::getInstance();
    files->setAssetRoot(BRACKENFOLD_ASSET_DIR);
    files->setSearchPaths({});
    if (set != 0) files->addSearchPath(BRACKENFOLD_GENERATED_ASSET_DIR);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display: run under Xvfb");
        return;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, filter);
    SDL_Window* window = SDL_CreateWindow("game_screen", 0, 0, width, height, SDL_WINDOW_SHOWN);
    if (!window) {
        state.SkipWithError("no window: run under Xvfb");
        return;
    }
    View view("bench", Size(static_cast<float>(width), static_cast<float>(height)));
    view.setDesignResolutionSize(kDesignWidth, kDesignHeight, ResolutionPolicy::ExactFit);
    std::unique_ptr<SdlRenderer> renderer(SdlRenderer::createForWindow(window, &view));
    if (!renderer) {
        state.SkipWithError("no window renderer");
        SDL_DestroyWindow(window);
        return;
    }
    SDL_RenderSetVSync(renderer->getSdlRenderer(), 0);  // measure drawing, not the display's refresh
    TextureCache::getInstance()->setPictureScale(set == 2 ? 2.0f : 1.0f);
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    runFrames(state, &view, renderer.get());
    state.counters["picture_scale"] = static_cast<double>(TextureCache::getInstance()->getPictureScale());
    renderer.reset();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    TextureCache::getInstance()->setPictureScale(1);
    files->setSearchPaths({});
    SDL_DestroyWindow(window);
}

void BM_FrameWindow(benchmark::State& state) { runWindowFrames(state, 720, 1280, 0, "nearest"); }

void BM_FrameSmallWindow(benchmark::State& state) { runWindowFrames(state, 530, 942, 1, "linear"); }

void BM_FramePhoneWindow(benchmark::State& state) {
    runWindowFrames(state, 1080, 2340, static_cast<int>(state.range(0)), "linear");
}

}  // namespace

BENCHMARK(BM_BuildLudoScreen)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_FrameOffscreen)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_FrameWindow)->Unit(benchmark::kMillisecond)->MinTime(2);
// Process CPU time counts Mesa's drawing threads too: the work of a frame, even on a busy machine.
BENCHMARK(BM_FrameSmallWindow)->Unit(benchmark::kMillisecond)->MinTime(3)->MeasureProcessCPUTime();
BENCHMARK(BM_FramePhoneWindow)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(3)->MeasureProcessCPUTime();

BENCHMARK_MAIN();
