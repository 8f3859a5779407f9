/*
 * Opens the desktop window, keeps its chosen size between runs and handles its fullscreen keys.
 * openWindow picks a size and fills a DesktopWindow; handleWindowEvent then records resizes in
 * chosenWidth and chosenHeight, which rememberWindowSize writes out for the next openWindow to
 * read. Window events must be offered to handleWindowEvent before the game's input, or Alt+Enter
 * would also count as Enter.
 */
#include "engine/platform/desktop/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/platform/ProgramSettings.h"
#include "engine/render/View.h"
#include "engine/render/sdl/ImageLibrary.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/storage/FileUtils.h"

namespace frond::desktop {

namespace {

constexpr const char* kWindowSizeFile = "window.conf";
// One limit for three uses: the window's minimum size, and the smallest size that is stored or
// accepted back.
constexpr int kMinWindowSide = 64;

// Each step runs only if the one before it succeeded, and the log message names the step that
// failed. A missing icon is logged and the window opens without it.
void setIcon(SDL_Window* window) {
    // The icon is named after the program: icons/<name>_256.png.
    const std::string asset = "icons/" + programSettings().name + "_256.png";
    const std::string path = FileUtils::getInstance()->fullPathForFilename(asset);
    std::string error;
    const ImageLibrary* image = path.empty() ? nullptr : loadImageLibrary(error);
    SDL_RWops* file = image ? SDL_RWFromFile(path.c_str(), "rb") : nullptr;
    // The 1 makes Load_RW close the file, whether or not the picture loads.
    SDL_Surface* icon = file ? image->Load_RW(file, 1) : nullptr;
    if (!icon) {
        log::error("desktop: no window icon (%s)",
                   path.empty() ? asset.c_str() : !image ? error.c_str() : SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    // SDL keeps its own copy of the icon, so the surface can be freed at once.
    SDL_FreeSurface(icon);
}

bool isFullscreenKey(const SDL_KeyboardEvent& key) {
    if (key.keysym.sym == SDLK_F11) return true;
    return (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT);
}

}  // namespace

// Defined here because SdlRenderer is only declared in the header, and the unique_ptr needs the
// full type to destroy it.
DesktopWindow::DesktopWindow() = default;

DesktopWindow::~DesktopWindow() {
    // The renderer draws into the window and must go first. Left to the member's own destructor,
    // it would outlive the window.
    renderer.reset();
    if (window) SDL_DestroyWindow(window);
}

bool readRememberedWindowSize(const std::string& dataFolder, int& width, int& height) {
    // The file name is appended as it is, so dataFolder must end with a path separator.
    std::ifstream in(dataFolder + kWindowSizeFile);
    int w = 0, h = 0;
    char x = 0;
    // Expects text such as "720x1280". A missing file, another separator or a side outside 64 to
    // 16384 gives false and leaves width and height alone.
    if (!(in >> w >> x >> h) || x != 'x' || w < kMinWindowSide || h < kMinWindowSide || w > 16384 || h > 16384) {
        return false;
    }
    width = w;
    height = h;
    return true;
}

void rememberWindowSize(const DesktopWindow& window, const std::string& dataFolder) {
    // Both are 0 when the player has not resized the window, and then an earlier window.conf stays
    // as it was.
    if (window.chosenWidth < kMinWindowSide || window.chosenHeight < kMinWindowSide) return;
    const std::string text = std::to_string(window.chosenWidth) + "x" + std::to_string(window.chosenHeight) + "\n";
    FileUtils::getInstance()->writeStringToFile(text, dataFolder + kWindowSizeFile);
}

bool openWindow(DesktopWindow& out, const std::string& title, View* view, const std::string& dataFolder,
                bool useRemembered) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::error("desktop: no display (%s); running headless", SDL_GetError());
        return false;
    }
    // SDL applies this hint to textures as they are created, so it is set before the renderer
    // exists.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    out.phoneWidth = static_cast<int>(view->getFrameSize().width);
    out.phoneHeight = static_cast<int>(view->getFrameSize().height);
    // Starts as the phone size, so the fit below has something to work with if the display query
    // fails.
    SDL_Rect usable{0, 0, out.phoneWidth, out.phoneHeight};
    SDL_GetDisplayUsableBounds(0, &usable);
    // The phone screen fitted into the desktop, keeping its aspect ratio...
    const float fit = std::min({1.0f, 0.92f * usable.h / out.phoneHeight, 0.95f * usable.w / out.phoneWidth});
    // A 720x1280 screen on a usable area of 1920x1040 is limited by height: 0.92 * 1040 / 1280 =
    // 0.7475, giving 538x956. The lower bound of 1 matters for extreme shapes: 16x16384 on the
    // same area would round down to a width of 0.
    int w = std::max(1, static_cast<int>(out.phoneWidth * fit));
    int h = std::max(1, static_cast<int>(out.phoneHeight * fit));
    // ...unless the player left the window at another size last time.
    int rememberedW = 0, rememberedH = 0;
    if (useRemembered && readRememberedWindowSize(dataFolder, rememberedW, rememberedH) && rememberedW <= usable.w &&
        rememberedH <= usable.h) {
        w = rememberedW;
        h = rememberedH;
    }
    out.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!out.window) {
        log::error("desktop: cannot open a window (%s); running headless", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(out.window, kMinWindowSide, kMinWindowSide);
    out.renderer.reset(SdlRenderer::createForWindow(out.window, view));
    if (!out.renderer) {
        // Destroyed and set to null, so that the destructor does not destroy it again and
        // toggleFullscreen finds no window.
        SDL_DestroyWindow(out.window);
        out.window = nullptr;
        return false;
    }
    setIcon(out.window);
    // Draw in phone pixels; SDL scales uniformly into the window (bars where the shapes
    // differ) and maps mouse positions back into phone pixels.
    SDL_RenderSetLogicalSize(out.renderer->getSdlRenderer(), out.phoneWidth, out.phoneHeight);
    log::info("desktop: window %dx%d showing a %dx%d screen (%s renderer)", w, h, out.phoneWidth, out.phoneHeight,
              out.renderer->getBackendName());
    return true;
}

void toggleFullscreen(DesktopWindow& window) {
    if (!window.window) return;
    // SDL's desktop fullscreen flag contains the SDL_WINDOW_FULLSCREEN bit, so this test also sees
    // the mode set below.
    const bool full = SDL_GetWindowFlags(window.window) & SDL_WINDOW_FULLSCREEN;
    if (SDL_SetWindowFullscreen(window.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        log::error("desktop: cannot switch fullscreen %s (%s)", full ? "off" : "on", SDL_GetError());
    }
}

bool handleWindowEvent(DesktopWindow& window, const SDL_Event& event) {
    if ((event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && isFullscreenKey(event.key)) {
        // Releases and repeats are consumed too but do not toggle, so holding F11 switches once.
        if (event.type == SDL_KEYDOWN && !event.key.repeat) toggleFullscreen(window);
        return true;
    }
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_RESIZED && window.window) {
        // A new size from outside (the player's drag, or fullscreen and maximising,
        // which say nothing about the size the player chose). The logical size
        // stays: the picture is scaled uniformly, never stretched.
        if (!(SDL_GetWindowFlags(window.window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED))) {
            window.chosenWidth = event.window.data1;
            window.chosenHeight = event.window.data2;
        }
    }
    // A resize is only noted, not consumed, so the caller can still pass it on.
    return false;
}

// Queues one half of a key stroke; a full stroke takes a call with pressed true and another with
// false. Names must match the table exactly, in lower case. True means queued, not yet handled:
// the key takes effect when the event is read from the queue.
bool pushScriptKey(const std::string& key, bool pressed, std::string& error) {
    static const struct {
        const char* name;
        SDL_Keycode code;
        Uint16 mod;
    } kKeys[] = {
        {"escape", SDLK_ESCAPE, 0}, {"back", SDLK_AC_BACK, 0}, {"enter", SDLK_RETURN, 0}, {"space", SDLK_SPACE, 0},
        {"1", SDLK_1, 0},           {"2", SDLK_2, 0},          {"3", SDLK_3, 0},          {"4", SDLK_4, 0},
        {"left", SDLK_LEFT, 0},     {"right", SDLK_RIGHT, 0},  {"up", SDLK_UP, 0},        {"down", SDLK_DOWN, 0},
        {"f11", SDLK_F11, 0},       {"alt+enter", SDLK_RETURN, KMOD_LALT},
    };
    for (const auto& k : kKeys) {
        if (key != k.name) continue;
        // Zeroed, so `repeat` is 0 and the key is not dropped as a repeat.
        SDL_Event event{};
        event.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = pressed ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = k.code;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(k.code);
        // The left Alt in "alt+enter" is what makes isFullscreenKey accept it; plain "enter" goes
        // to the game.
        event.key.keysym.mod = k.mod;
        if (SDL_PushEvent(&event) < 0) {
            error = std::string("cannot queue the key: ") + SDL_GetError();
            return false;
        }
        return true;
    }
    error = "unknown key \"" + key + "\"";
    return false;
}

}  // namespace frond::desktop
