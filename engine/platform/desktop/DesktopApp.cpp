#include "engine/platform/desktop/DesktopApp.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <thread>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/desktop/DesktopInput.h"
#include "engine/platform/script/SceneScreenshot.h"
#include "engine/render/View.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"

namespace frond {

namespace {

struct DesktopState {
    desktop::DesktopOptions options;
    SDL_Window* window = nullptr;
    std::unique_ptr<View> view;
    std::unique_ptr<SdlRenderer> renderer;
    float windowToPhone = 1;  // phone pixels per window pixel at start-up
    bool quit = false;
    int exitCode = 0;
    bool minimized = false;
    bool headless = true;
};

DesktopState& state() {
    static DesktopState s;
    return s;
}

std::string findAssetDir(const desktop::DesktopOptions& options, const char* defaultAssetDir, const char* argv0) {
    namespace fs = std::filesystem;
    if (!options.assetDir.empty()) return options.assetDir;
    if (const char* env = std::getenv("BRACKENFOLD_ASSETS"); env && *env) return env;
    std::error_code ec;
    const fs::path exe = fs::canonical(fs::path(argv0), ec);
    if (!ec) {
        for (const fs::path& candidate : {exe.parent_path() / "assets", exe.parent_path() / ".." / "share" / "brackenfold" / "assets"}) {
            if (fs::is_directory(candidate, ec)) return candidate.string();
        }
    }
    return defaultAssetDir;
}

std::string findGeneratedDir(const desktop::DesktopOptions& options, const char* defaultGeneratedDir,
                             const char* argv0) {
    namespace fs = std::filesystem;
    if (!options.generatedAssetDir.empty()) return options.generatedAssetDir;
    if (const char* env = std::getenv("BRACKENFOLD_GENERATED_ASSETS"); env && *env) return env;
    // Assets named by hand (a test's fixtures) get no generated pictures unless named too.
    if (!options.assetDir.empty()) return "";
    if (const char* env = std::getenv("BRACKENFOLD_ASSETS"); env && *env) return "";
    std::error_code ec;
    const fs::path exe = fs::canonical(fs::path(argv0), ec);
    if (!ec) {
        const fs::path dir = exe.parent_path();
        for (const fs::path& candidate :
             {dir / "assets-gen", dir / ".." / "assets-gen", dir / ".." / "share" / "brackenfold" / "assets-gen"}) {
            if (fs::is_directory(candidate, ec)) return candidate.string();
        }
    }
    if (defaultGeneratedDir && fs::is_directory(defaultGeneratedDir, ec)) return defaultGeneratedDir;
    return "";
}

bool createWindow(const std::string& name) {
    DesktopState& s = state();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::error("desktop: no display (%s); running headless", SDL_GetError());
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Fit the phone screen into the desktop, keeping its aspect ratio.
    SDL_Rect usable{0, 0, s.options.width, s.options.height};
    SDL_GetDisplayUsableBounds(0, &usable);
    const float fit = std::min({1.0f, 0.92f * usable.h / s.options.height, 0.95f * usable.w / s.options.width});
    const int w = std::max(1, static_cast<int>(s.options.width * fit));
    const int h = std::max(1, static_cast<int>(s.options.height * fit));
    s.window = SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!s.window) {
        log::error("desktop: cannot open a window (%s); running headless", SDL_GetError());
        return false;
    }
    s.renderer.reset(SdlRenderer::createForWindow(s.window, s.view.get()));
    if (!s.renderer) {
        SDL_DestroyWindow(s.window);
        s.window = nullptr;
        return false;
    }
    // Draw in phone pixels; SDL scales to the window and maps mouse positions back.
    SDL_RenderSetLogicalSize(s.renderer->getSdlRenderer(), s.options.width, s.options.height);
    s.windowToPhone = static_cast<float>(s.options.width) / static_cast<float>(w);
    log::info("desktop: window %dx%d showing a %dx%d screen (%s renderer)", w, h, s.options.width, s.options.height,
              s.renderer->getBackendName());
    return true;
}

void onWindowResized(int windowW, int windowH) {
    DesktopState& s = state();
    if (!s.view || !s.renderer) return;
    // Keep the phone-pixels-per-window-pixel ratio: a wider window is a wider phone.
    const int phoneW = std::max(16, static_cast<int>(windowW * s.windowToPhone));
    const int phoneH = std::max(16, static_cast<int>(windowH * s.windowToPhone));
    s.view->setFrameSize(static_cast<float>(phoneW), static_cast<float>(phoneH));
    SDL_RenderSetLogicalSize(s.renderer->getSdlRenderer(), phoneW, phoneH);
}

void handleEvent(const SDL_Event& event, desktop::DesktopInput& input) {
    DesktopState& s = state();
    Application* app = Application::getInstance();
    switch (event.type) {
        case SDL_QUIT:
            s.quit = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            if (app) app->applicationDidEnterBackground();
            break;
        case SDL_APP_WILLENTERFOREGROUND:
            if (app) app->applicationWillEnterForeground();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !s.minimized) {
                s.minimized = true;
                if (app) app->applicationDidEnterBackground();
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED && s.minimized) {
                s.minimized = false;
                if (app) app->applicationWillEnterForeground();
            } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                onWindowResized(event.window.data1, event.window.data2);
            }
            break;
        default:
            if (s.view) input.handle(event, *s.view);
            break;
    }
}

void writeScreenshot() {
    DesktopState& s = state();
    if (s.options.screenshotPath.empty()) return;
    // Always from an off-screen surface of the phone's size, so the file has the
    // requested resolution whatever the window's size is.
    std::string error;
    if (saveSceneScreenshot(s.options.screenshotPath, error)) {
        log::info("desktop: wrote screenshot %s", s.options.screenshotPath.c_str());
    } else {
        log::error("desktop: no screenshot: %s", error.c_str());
        if (!s.exitCode) s.exitCode = 1;
    }
}

void runLoop() {
    DesktopState& s = state();
    Director* director = Director::getInstance();
    desktop::DesktopInput input;
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!s.quit) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handleEvent(event, input);
        if (s.quit) break;
        if (s.minimized && !s.headless) {
            SDL_WaitEventTimeout(nullptr, 100);
            last = Clock::now();
            continue;
        }
        const auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        // A debugger pause or a slow frame must not make the game jump ahead.
        dt = std::min(dt, 0.25f);
        director->mainLoop(dt);
        if (s.options.frames > 0 && static_cast<long>(director->getTotalFrames()) >= s.options.frames) s.quit = true;
        if (s.quit) break;
        if (!s.options.fast && s.headless) {
            const auto frameEnd = now + std::chrono::duration<float>(director->getAnimationInterval());
            std::this_thread::sleep_until(frameEnd);
        }
    }
}

}  // namespace

View* platform::createView(const std::string& name) {
    DesktopState& s = state();
    Director* director = Director::getInstance();
    if (s.view) return s.view.get();
    s.view = std::make_unique<View>(name, Size(static_cast<float>(s.options.width), static_cast<float>(s.options.height)));
    director->setView(s.view.get());
    s.headless = s.options.headless || !createWindow(name);
    director->setRenderer(s.renderer.get());
    // Headless runs draw only when a screenshot is taken: software drawing is slow.
    director->setDrawEveryFrame(!s.headless);
    return s.view.get();
}

void platform::requestQuit(int exitCode) {
    state().quit = true;
    state().exitCode = exitCode;
}

bool platform::isHeadless() { return state().headless; }

const desktop::DesktopOptions& desktop::currentOptions() { return state().options; }

int desktop::runDesktop(int argc, const char* const* argv, const DesktopAppHooks& hooks, const char* defaultAssetDir,
                        const char* defaultGeneratedDir) {
    DesktopState& s = state();
    const std::string error = parseOptions(argc, argv, hooks.options, s.options);
    if (!error.empty()) {
        std::fprintf(stderr, "brackenfold: %s\n\n%s", error.c_str(), usage(hooks.options).c_str());
        return 2;
    }
    if (s.options.help) {
        std::fputs(usage(hooks.options).c_str(), stdout);
        return 0;
    }
    if (s.options.seed) random::seed(*s.options.seed);
    FileUtils* files = FileUtils::getInstance();
    {
        // Absolute, so paths the reader lists (pictures found by file name) resolve again.
        const std::string assets = findAssetDir(s.options, defaultAssetDir, argc > 0 ? argv[0] : "brackenfold");
        std::error_code ec;
        const std::filesystem::path full = std::filesystem::absolute(assets, ec);
        files->setAssetRoot(ec ? assets : full.string());
    }
    const std::string generated = findGeneratedDir(s.options, defaultGeneratedDir, argc > 0 ? argv[0] : "brackenfold");
    if (!generated.empty()) {
        std::error_code ec;
        const std::filesystem::path full = std::filesystem::absolute(generated, ec);
        files->addSearchPath(ec ? generated : full.string());
    }
    if (!s.options.dataDir.empty()) files->setWritablePath(s.options.dataDir);

    if (hooks.runTool) {
        if (std::optional<int> code = hooks.runTool(s.options)) return *code;
    }

    if (s.options.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        // Nobody listens to a headless run: no sound device, sounds end on the game clock.
        AudioEngine::setBackendChoice(AudioBackendChoice::Silent);
    }
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "brackenfold: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    Director* director = Director::getInstance();
    director->setClockMode(s.options.fast ? Director::ClockMode::Fast : Director::ClockMode::RealTime);

    applicationNativeEntry();
    Application* app = Application::getInstance();
    if (!app) {
        std::fprintf(stderr, "brackenfold: the game created no application\n");
        SDL_Quit();
        return 1;
    }
    app->initGLContextAttrs();
    if (!app->applicationDidFinishLaunching()) {
        std::fprintf(stderr, "brackenfold: launching failed\n");
        SDL_Quit();
        return 1;
    }
    if (hooks.afterLaunch) hooks.afterLaunch(s.options);

    runLoop();
    writeScreenshot();

    Director::resetInstance();
    AudioEngine::end();
    s.renderer.reset();
    if (s.window) SDL_DestroyWindow(s.window);
    s.window = nullptr;
    SDL_Quit();
    return s.exitCode;
}

}  // namespace frond
