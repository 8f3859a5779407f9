// The desktop window as a player resizes it, on SDL's off-screen video driver (a
// real SDL window with no display): a circle on the phone screen stays a circle
// in a wide and in a tall window (the picture is letterboxed, never stretched),
// the size the player chose is remembered for the next run, and F11 and
// Alt+Enter switch fullscreen without reaching the game.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/render/View.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace frond;

// A white disc of `diameter` pixels on a transparent square, written as a PNG.
std::string writeDisc(const fs::path& folder, int diameter) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, diameter, diameter, 32, SDL_PIXELFORMAT_RGBA32);
    const float r = diameter / 2.0f;
    for (int y = 0; y < diameter; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < diameter; ++x) {
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            row[x] = dx * dx + dy * dy <= r * r ? SDL_MapRGBA(surface->format, 255, 255, 255, 255) : 0;
        }
    }
    const std::string path = (folder / "disc.png").string();
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    return path;
}

struct Box {
    int width = 0, height = 0;
};

// The bright pixels' bounding box in what the window shows: the whole output,
// letterbox bars included (the logical size is set aside while reading).
Box brightBox(SDL_Renderer* renderer, int logicalW, int logicalH, const std::string& savePath) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch);
    SDL_RenderSetLogicalSize(renderer, logicalW, logicalH);
    IMG_SavePNG(shot, savePath.c_str());
    int minX = w, minY = h, maxX = -1, maxY = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shot->pixels) + y * shot->pitch);
        for (int x = 0; x < w; ++x) {
            if (((row[x] >> 8) & 0xFF) > 128) {  // green channel: the disc is white, the rest dark
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    SDL_FreeSurface(shot);
    return maxX < 0 ? Box{} : Box{maxX - minX + 1, maxY - minY + 1};
}

class DesktopWindowTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_FALSE(dir_.empty()) << "no folder under /tmp";
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // The driver's GL surface keeps its first size; the software renderer draws
        // into the window's own surface, which follows the window.
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        // Nor a GL texture behind the window surface (the GL driver it would load leaks).
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
        view_ = std::make_unique<View>("test", Size(720, 1280));
        view_->setDesignResolutionSize(720, 1280, ResolutionPolicy::ExactFit);
        ASSERT_TRUE(desktop::openWindow(window_, "test", view_.get(), dir_.string() + "/", false))
            << "SDL's off-screen video driver is missing";
        Director::getInstance()->setView(view_.get());
        Director::getInstance()->setRenderer(window_.renderer.get());
    }
    void TearDown() override {
        // The Director outlives the test: it must not keep pointing at this view.
        Director::getInstance()->setRenderer(nullptr);
        Director::getInstance()->setView(nullptr);
        window_.renderer.reset();
        if (window_.window) SDL_DestroyWindow(window_.window);
        window_.window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        EngineTest::TearDown();
    }
    // Resizes the window as a player's drag does and lets the window module see it.
    void resizeTo(int w, int h) {
        SDL_SetWindowSize(window_.window, w, h);
        SDL_Event event{};
        while (SDL_PollEvent(&event)) desktop::handleWindowEvent(window_, event);
        event = {};
        event.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_RESIZED;
        event.window.data1 = w;
        event.window.data2 = h;
        desktop::handleWindowEvent(window_, event);
    }
    testing_support::TempFolder temp_{"window"};
    const fs::path dir_ = temp_.path();
    std::unique_ptr<View> view_;
    desktop::DesktopWindow window_;
};

TEST_F(DesktopWindowTest, ACircleStaysACircleInAWideAndInATallWindow) {
    Sprite* disc = Sprite::create(writeDisc(dir_, 400));
    ASSERT_NE(disc, nullptr);
    disc->setPosition(Vec2(360, 640));
    scene()->addChild(disc);
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1000, 700}, {400, 1000}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        resizeTo(w, h);
        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(window_.renderer->getSdlRenderer(), &outW, &outH);
        ASSERT_EQ(outW, w);
        ASSERT_EQ(outH, h);
        Director::getInstance()->drawScene();
        // BRACKENFOLD_TEST_SHOTS names a folder that keeps what the window showed.
        const char* shots = std::getenv("BRACKENFOLD_TEST_SHOTS");
        const fs::path folder = shots && *shots ? fs::path(shots) : dir_;
        const Box box = brightBox(window_.renderer->getSdlRenderer(), 720, 1280,
                                  (folder / ("window_" + std::to_string(w) + "x" + std::to_string(h) + ".png")).string());
        // The phone screen fits the window at one scale: 400 design units become
        // 400 * min(w / 720, h / 1280) pixels both ways.
        const double expected = 400.0 * std::min(w / 720.0, h / 1280.0);
        EXPECT_NEAR(box.width, expected, 3);
        EXPECT_NEAR(box.height, expected, 3);
        EXPECT_LE(std::abs(box.width - box.height), 2);
    }
}

TEST_F(DesktopWindowTest, TheSizeThePlayerChoseIsRememberedForTheNextRun) {
    int w = 0, h = 0;
    EXPECT_FALSE(desktop::readRememberedWindowSize(dir_.string() + "/", w, h));
    resizeTo(450, 700);  // within the off-screen display (1024x768)
    // Fullscreen's size is not the one the player chose.
    desktop::toggleFullscreen(window_);
    resizeTo(1024, 768);
    desktop::toggleFullscreen(window_);
    desktop::rememberWindowSize(window_, dir_.string() + "/");
    ASSERT_TRUE(desktop::readRememberedWindowSize(dir_.string() + "/", w, h));
    EXPECT_EQ(w, 450);
    EXPECT_EQ(h, 700);

    // The next window opens at that size.
    desktop::DesktopWindow next;
    ASSERT_TRUE(desktop::openWindow(next, "next", view_.get(), dir_.string() + "/", true));
    SDL_GetWindowSize(next.window, &w, &h);
    EXPECT_EQ(w, 450);
    EXPECT_EQ(h, 700);
}

TEST_F(DesktopWindowTest, F11AndAltEnterSwitchFullscreenAndNeverReachTheGame) {
    auto key = [](SDL_Keycode code, Uint16 mod) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        event.key.keysym.mod = mod;
        return event;
    };
    auto fullscreen = [this] { return (SDL_GetWindowFlags(window_.window) & SDL_WINDOW_FULLSCREEN) != 0; };
    ASSERT_FALSE(fullscreen());
    EXPECT_TRUE(desktop::handleWindowEvent(window_, key(SDLK_F11, 0)));
    EXPECT_TRUE(fullscreen());
    EXPECT_TRUE(desktop::handleWindowEvent(window_, key(SDLK_RETURN, KMOD_LALT)));
    EXPECT_FALSE(fullscreen());
    // A plain Enter is the game's.
    EXPECT_FALSE(desktop::handleWindowEvent(window_, key(SDLK_RETURN, 0)));
}

}  // namespace
