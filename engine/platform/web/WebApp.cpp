/*
 * Drives the engine from a browser page. runWeb prepares settings, storage, SDL and the clock,
 * registers runFrame with the browser, launches the application and returns, so what later frames
 * need is kept in the single WebState behind state(). Each runFrame hands the waiting SDL events
 * to handleEvent, then advances the Director by the time since the previous frame. createView
 * fills in the window, view and renderer that resizing and input depend on.
 */
#include "engine/platform/web/WebApp.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/desktop/DesktopInput.h"
#include "engine/platform/web/WebProbe.h"
#include "engine/platform/web/WebStorage.h"
#include "engine/render/View.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"

namespace frond {

namespace {

// The renderer is created with a pointer to the view, so it is declared after the view and
// destroyed before it.
struct WebState {
    web::WebAppHooks hooks;
    SDL_Window* window = nullptr;
    std::unique_ptr<View> view;
    std::unique_ptr<SdlRenderer> renderer;
    desktop::DesktopInput input;
    double lastFrameMs = 0;
    bool hidden = false;
    bool firstFrameShown = false;
};

WebState& state() {
    static WebState s;
    return s;
}

web::WebPageOptions parsePageOptions(int argc, const char* const* argv) {
    web::WebPageOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "clock=fast") {
            options.fastClock = true;
        } else if (argument.rfind("seed=", 0) == 0) {
            char* end = nullptr;
            const unsigned long seed = std::strtoul(argument.c_str() + 5, &end, 10);
            // The number must run to the end of the argument: "seed=7" gives 7, "seed=7x" is
            // dropped. The size test catches "seed=", where nothing is parsed yet end already
            // points at the terminator.
            if (end && *end == '\0' && argument.size() > 5) options.seed = static_cast<std::uint32_t>(seed);
        }
    }
    return options;
}

// The canvas's drawing buffer in device pixels: the view's frame.
void followCanvasSize() {
    WebState& s = state();
    if (!s.renderer || !s.view) return;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(s.renderer->getSdlRenderer(), &w, &h) != 0 || w <= 0 || h <= 0) return;
    // One resize can arrive as both RESIZED and SIZE_CHANGED; the second finds the size already
    // set and does not call the application again.
    if (static_cast<int>(s.view->getFrameSize().width) == w && static_cast<int>(s.view->getFrameSize().height) == h) {
        return;
    }
    s.view->setFrameSize(static_cast<float>(w), static_cast<float>(h));
    log::info("web: drawing %dx%d device pixels", w, h);
    if (Application* app = Application::getInstance()) app->applicationScreenSizeChanged();
}

void setHidden(bool hidden) {
    WebState& s = state();
    // A repeated event for the same state stops here, so background and foreground calls reach the
    // application in turn.
    if (hidden == s.hidden) return;
    s.hidden = hidden;
    Application* app = Application::getInstance();
    if (!app) return;
    if (hidden) {
        app->applicationDidEnterBackground();
    } else {
        app->applicationWillEnterForeground();
    }
}

void handleEvent(const SDL_Event& event) {
    WebState& s = state();
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_RESIZED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: followCanvasSize(); break;
            case SDL_WINDOWEVENT_HIDDEN: setHidden(true); break;
            case SDL_WINDOWEVENT_SHOWN: setHidden(false); break;
            default: break;
        }
        return;
    }
    if (s.view) s.input.handle(event, *s.view);
}

// One animation frame of the browser: input, one engine frame, the storage copy.
void runFrame() {
    WebState& s = state();
    const double start = emscripten_get_now();
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
    // A hidden tab gets few frames; the first one after it must not jump ahead.
    const float dt = std::min(static_cast<float>((start - s.lastFrameMs) / 1000.0), 0.25f);
    // Measured from start to start, so this frame's own work counts in the next step: starts at
    // 1000 and 1016 ms give 0.016 s, while a gap of 5 s is cut to 0.25 s.
    s.lastFrameMs = start;
    Director::getInstance()->mainLoop(std::max(dt, 0.0f));
    web::flushStorageIfChanged();
    web::recordFrameCost(emscripten_get_now() - start);
    if (!s.firstFrameShown) {
        s.firstFrameShown = true;
        EM_ASM({
            if (Module.brackenfoldFirstFrame) Module.brackenfoldFirstFrame();
        });
    }
}

}  // namespace

View* platform::createView(const std::string& name) {
    WebState& s = state();
    Director* director = Director::getInstance();
    if (s.view) return s.view.get();
    // The page's style sizes the canvas; SDL sizes its buffer at the device pixel ratio.
    s.window = SDL_CreateWindow(name.c_str(), 0, 0, 360, 640, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!s.window) log::error("web: cannot use the canvas (%s)", SDL_GetError());
    // Made even when the window failed, so the caller still gets a view; the Director then has a
    // null renderer and does not draw every frame.
    s.view = std::make_unique<View>(name, Size(720, 1280));
    director->setView(s.view.get());
    if (s.window) s.renderer.reset(SdlRenderer::createForWindow(s.window, s.view.get()));
    director->setRenderer(s.renderer.get());
    director->setDrawEveryFrame(s.renderer != nullptr);
    // Has to follow the creation of both view and renderer, as it returns early without them.
    followCanvasSize();
    if (s.renderer) log::info("web: %s renderer", s.renderer->getBackendName());
    return s.view.get();
}

// A page is never closed by the program.
void platform::requestQuit(int exitCode) { log::info("web: quit asked (%d); the page stays", exitCode); }

bool platform::isHeadless() { return false; }

View* web::currentView() { return state().view.get(); }

const web::WebAppHooks& web::currentHooks() { return state().hooks; }

int web::runWeb(int argc, const char* const* argv, const WebAppHooks& hooks, const char* assetDir) {
    setProgramSettings(hooks.program);
    WebState& s = state();
    // Copied because runFrame and the page's calls go on after main has returned, when the
    // caller's temporary hooks are gone.
    s.hooks = hooks;
    const WebPageOptions options = parsePageOptions(argc, argv);
    // Seeded before applicationNativeEntry, so random numbers the game draws while starting follow
    // the seed too.
    if (options.seed) random::seed(*options.seed);
    FileUtils::getInstance()->setAssetRoot(assetDir);
    installStorage();
    // Keys go to the page unless the game holds the text input.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        log::error("web: cannot start SDL: %s", SDL_GetError());
        return 1;
    }
    Director* director = Director::getInstance();
    director->setClockMode(options.fastClock ? Director::ClockMode::Fast : Director::ClockMode::RealTime);
    // The loop exists before the renderer asks for vsync timing; it runs once main returns.
    emscripten_set_main_loop(runFrame, 0, 0);
    // Gives the first frame a starting point; from 0 its step would reach back to the clock's
    // origin. Launching still counts: if it takes 800 ms, the first step is the 0.25 s limit.
    s.lastFrameMs = emscripten_get_now();

    applicationNativeEntry();
    Application* app = Application::getInstance();
    if (!app) {
        log::error("web: the game created no application");
        return 1;
    }
    app->initGLContextAttrs();
    if (!app->applicationDidFinishLaunching()) {
        log::error("web: launching failed");
        return 1;
    }
    if (hooks.afterLaunch) hooks.afterLaunch(options);
    return 0;
}

}  // namespace frond
