#pragma once
// The desktop window: its size (the phone screen fitted into the desktop, or the
// size the player last left it at, kept in window.conf in the data folder), the
// program's icon, fullscreen on F11 and Alt+Enter, and a picture that keeps the
// phone's shape in any window (letterboxed: the phone screen is drawn at its own
// size and SDL scales it uniformly into the window, with bars on two sides).
// Also the key sender of UI scripts, which pushes real SDL key events so that a
// scripted key takes the same way as a typed one.

#include <SDL.h>

#include <memory>
#include <string>

namespace frond {
class SdlRenderer;
class View;
}  // namespace frond

namespace frond::desktop {

struct DesktopWindow {
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    int phoneWidth = 0;  // the phone screen in pixels (the drawing size)
    int phoneHeight = 0;
    // The last size the player dragged the window to (0: not resized since it opened);
    // fullscreen and maximised sizes do not count.
    int chosenWidth = 0;
    int chosenHeight = 0;

    DesktopWindow();
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;
};

// Opens the window for a phone screen of `view`'s frame size. Its size: the one
// remembered in `dataFolder` (when `useRemembered` and it fits the desktop), else
// the phone screen scaled to fit the desktop. False (logged) when there is none.
bool openWindow(DesktopWindow& out, const std::string& title, View* view, const std::string& dataFolder,
                bool useRemembered);

// Handles the window's own events: size changes (the picture keeps its shape) and
// the fullscreen keys, which the game never sees. True when `event` was consumed.
bool handleWindowEvent(DesktopWindow& window, const SDL_Event& event);

void toggleFullscreen(DesktopWindow& window);

// Writes the window size to window.conf in `dataFolder` when the player changed it.
void rememberWindowSize(const DesktopWindow& window, const std::string& dataFolder);

// The remembered size, read from window.conf; false when there is none or it is bad.
bool readRememberedWindowSize(const std::string& dataFolder, int& width, int& height);

// A UI script's `key NAME` as SDL key events on the event queue.
bool pushScriptKey(const std::string& key, bool pressed, std::string& error);

}  // namespace frond::desktop
