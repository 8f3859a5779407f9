/*
 * Runs the game as a desktop program from command line to exit code. runDesktop parses the
 * options, sets up files, starts SDL and launches the application, then runLoop alternates SDL
 * events with Director frames until the quit flag is set. One static DesktopState links the parts:
 * createView fills its view and window, event handling and requestQuit set its flags, and the code
 * after the loop reads them for the screenshot, the teardown and the exit code.
 */
#include "engine/platform/desktop/DesktopApp.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/desktop/AssetFolder.h"
#include "engine/platform/desktop/DesktopInput.h"
#include "engine/platform/desktop/FramePacer.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/platform/script/ScriptSession.h"
#include "engine/platform/script/SceneScreenshot.h"
#include "engine/render/View.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/RedrawFlag.h"
#include "engine/storage/FileUtils.h"

namespace frond {

namespace {

struct DesktopState {
    desktop::DesktopOptions options;
    std::unique_ptr<View> view;
    desktop::DesktopWindow win;
    bool quit = false;
    int exitCode = 0;
    bool minimized = false;
    // True until createView has opened a window, so isHeadless also answers true before there is a
    // view.
    bool headless = true;
};

DesktopState& state() {
    static DesktopState s;
    return s;
}

void handleEvent(const SDL_Event& event, desktop::DesktopInput& input) {
    DesktopState& s = state();
    // The window code sees each event first; when it returns true, the cases below do not run.
    if (desktop::handleWindowEvent(s.win, event)) return;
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
            // The minimized flag pairs the call-backs: a repeated minimise is ignored, and so is a
            // restore with no minimise before it, such as leaving the maximised state.
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !s.minimized) {
                s.minimized = true;
                if (app) app->applicationDidEnterBackground();
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED && s.minimized) {
                s.minimized = false;
                if (app) app->applicationWillEnterForeground();
            } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                       event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                RedrawFlag::raise();  // the window system lost or rescaled what was shown
            }
            break;
        default:
            // Input needs the view, so events that arrive before createView are dropped here.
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
        // A failed screenshot turns success into 1, but an exit code already given through
        // requestQuit is kept.
        if (!s.exitCode) s.exitCode = 1;
    }
}

// Decoded pictures (megabytes each, freed after their upload) must go back to the
// system when freed: glibc otherwise raises its mmap threshold after the first such
// free and serves the next ones from the heap, which keeps the pages. Fixed only
// after the first frame is shown: fresh pages for every picture of that frame
// would delay it by some milliseconds.
void fixMmapThresholdAfterFirstFrame(const Director& director, bool& fixed) {
#if defined(__GLIBC__)
    if (fixed || director.getDrawnFrames() == 0) return;
    // The threshold is 131072 bytes. Setting it also turns off glibc's own adjustment, so larger
    // freed blocks keep going back to the system.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    fixed = true;
#endif
}

void runLoop() {
    DesktopState& s = state();
    bool mmapThresholdFixed = false;
    Director* director = Director::getInstance();
    desktop::DesktopInput input;
    desktop::FramePacer pacer;
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!s.quit) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handleEvent(event, input);
        // A quit found among the events ends the loop before another frame runs.
        if (s.quit) break;
        if (s.minimized && !s.headless) {
            // Waits up to 100 ms instead of spinning. With a null pointer SDL leaves the event in
            // the queue, so the poll at the top of the loop still receives it.
            SDL_WaitEventTimeout(nullptr, 100);
            // Restarts the clock, so the time spent minimised does not arrive as one long step in
            // the first frame after restoring.
            last = Clock::now();
            continue;
        }
        const auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        // After a stall, such as a slow load, the game advances by at most the pacer's limit, not
        // by the whole time lost.
        dt = std::min(dt, pacer.maxFrameDelta());
        director->mainLoop(dt);
        fixMmapThresholdAfterFirstFrame(*director, mmapThresholdFixed);
        // Counts total frames, not drawn ones, so the limit also works in headless runs, which do
        // not draw every frame. Zero or less means no limit.
        if (s.options.frames > 0 && static_cast<long>(director->getTotalFrames()) >= s.options.frames) s.quit = true;
        // Checked again because the frame itself may have called requestQuit; leaving here skips
        // the wait after the last frame.
        if (s.quit) break;
        // With the fast option neither branch waits, and frames follow each other at once.
        if (!s.options.fast && s.headless) {
            const auto frameEnd = now + std::chrono::duration<float>(director->getAnimationInterval());
            std::this_thread::sleep_until(frameEnd);
        } else if (!s.options.fast) {
            pacer.waitForNextFrame(now);
        }
    }
}

}  // namespace

View* platform::createView(const std::string& name) {
    DesktopState& s = state();
    Director* director = Director::getInstance();
    // The view is made once; a later call returns the same one and ignores its name.
    if (s.view) return s.view.get();
    s.view = std::make_unique<View>(name, Size(static_cast<float>(s.options.width), static_cast<float>(s.options.height)));
    director->setView(s.view.get());
    // With the headless option openWindow is not called at all. If opening fails, the run goes on
    // as headless, though the dummy video driver and silent sound are chosen in runDesktop for the
    // option alone.
    s.headless = s.options.headless || !desktop::openWindow(s.win, name, s.view.get(),
                                                            FileUtils::getInstance()->getWritablePath(),
                                                            !s.options.sizeGiven);
    director->setRenderer(s.win.renderer.get());
    // Headless runs draw only when a screenshot is taken: software drawing is slow.
    director->setDrawEveryFrame(!s.headless);
    return s.view.get();
}

void platform::requestQuit(int exitCode) {
    // Only sets the flag, so the caller returns normally and the loop stops at its next check. A
    // second call replaces the exit code.
    state().quit = true;
    state().exitCode = exitCode;
}

bool platform::isHeadless() { return state().headless; }

const desktop::DesktopOptions& desktop::currentOptions() { return state().options; }

int desktop::runDesktop(int argc, const char* const* argv, const DesktopAppHooks& hooks) {
    DesktopState& s = state();
    setProgramSettings(hooks.program);
    // Points into the stored settings, so it stays valid only while the program name is not set
    // again.
    const char* program = programSettings().name.c_str();
    const std::string error = parseOptions(argc, argv, hooks.options, s.options);
    if (!error.empty()) {
        std::fprintf(stderr, "%s: %s\nRun '%s --help' for the options.\n", program, error.c_str(), program);
        return desktop::exit_code::kBadCommand;
    }
    // Help and version are answered before the asset search, so they work without any assets
    // installed.
    if (s.options.help) {
        std::fputs(usage(hooks.options).c_str(), stdout);
        return 0;
    }
    if (s.options.version) {
        std::printf("%s\n", desktop::versionText().c_str());
        return 0;
    }
    const desktop::AssetFolderResult assets = desktop::findAssetFolder(s.options.assetDir);
    if (assets.folder.empty()) {
        std::fprintf(stderr, "%s: %s\n", program, assets.error.c_str());
        return desktop::exit_code::kBadCommand;
    }
    if (s.options.seed) random::seed(*s.options.seed);
    FileUtils* files = FileUtils::getInstance();
    files->setAssetRoot(assets.folder);
    // The last argument covers only the command line; findGeneratedFolder looks at the environment
    // variable itself.
    const std::string generated = desktop::findGeneratedFolder(s.options.generatedAssetDir, assets.folder,
                                                               !s.options.assetDir.empty());
    if (!generated.empty()) files->addSearchPath(generated);
    if (!s.options.dataDir.empty()) files->setWritablePath(s.options.dataDir);

    if (hooks.runTool) {
        // Tools run with the asset and data folders set but before SDL starts, so this return has
        // nothing to shut down.
        if (std::optional<int> code = hooks.runTool(s.options)) return *code;
    }

    if (s.options.headless) {
        // The hint must be in place before SDL's video part starts, because the driver is picked
        // then.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        // Nobody listens to a headless run: no sound device, sounds end on the game clock.
        AudioEngine::setBackendChoice(AudioBackendChoice::Silent);
    }
    // Only events and timers start here; video is not asked for in this call.
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "%s: cannot start SDL: %s\n", program, SDL_GetError());
        return 1;
    }
    // Scripted keys take the way typed keys take: SDL's event queue.
    setUiScriptKeySender(desktop::pushScriptKey);
    Director* director = Director::getInstance();
    director->setClockMode(s.options.fast ? Director::ClockMode::Fast : Director::ClockMode::RealTime);

    applicationNativeEntry();
    Application* app = Application::getInstance();
    if (!app) {
        std::fprintf(stderr, "%s: the game created no application\n", program);
        SDL_Quit();
        return 1;
    }
    // Comes before launching so that the game can set its surface attributes before it creates the
    // view.
    app->initGLContextAttrs();
    if (!app->applicationDidFinishLaunching()) {
        std::fprintf(stderr, "%s: launching failed\n", program);
        SDL_Quit();
        return 1;
    }
    if (hooks.afterLaunch) hooks.afterLaunch(s.options);

    const auto loopStart = std::chrono::steady_clock::now();
    runLoop();
    const double loopSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - loopStart).count();
    log::info("desktop: %llu frames, %llu drawn, in %.2f s", static_cast<unsigned long long>(director->getTotalFrames()),
              static_cast<unsigned long long>(director->getDrawnFrames()), loopSeconds);
    // The screenshot and the window size are saved while the Director and the window still exist;
    // the teardown below removes both.
    writeScreenshot();
    desktop::rememberWindowSize(s.win, files->getWritablePath());

    // The order matters: the Director goes before the renderer it was given, the renderer before
    // its window, and SDL itself last.
    Director::resetInstance();
    AudioEngine::end();
    s.win.renderer.reset();
    if (s.win.window) SDL_DestroyWindow(s.win.window);
    s.win.window = nullptr;
    SDL_Quit();
    return s.exitCode;
}

}  // namespace frond
