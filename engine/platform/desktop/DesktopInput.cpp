/*
 * Feeds SDL events to the engine's event dispatcher. handle offers an event to the text input
 * first; what is left becomes a touch in world coordinates or an engine key. mouseDown_ and
 * fingers_ remember the open touches from one call to the next, so moves and ends go out only for
 * a touch that has begun. Events must therefore arrive in the order SDL queued them.
 */
#include "engine/platform/desktop/DesktopInput.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyCode.h"
#include "engine/platform/desktop/DesktopTextInput.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"

namespace frond::desktop {

namespace {

// Several SDL keys fold into one engine key, so Escape and the Back key act alike, as do 1 and
// keypad 1. Keys not listed become Unknown, which handle drops.
KeyCode toKeyCode(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Back;
        case SDLK_F1:
        case SDLK_MENU: return KeyCode::Menu;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Enter;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_1:
        case SDLK_KP_1: return KeyCode::Digit1;
        case SDLK_2:
        case SDLK_KP_2: return KeyCode::Digit2;
        case SDLK_3:
        case SDLK_KP_3: return KeyCode::Digit3;
        case SDLK_4:
        case SDLK_KP_4: return KeyCode::Digit4;
        default: return KeyCode::Unknown;
    }
}

// Fingers come in window fractions; the phone screen is letterboxed inside the
// window, so map through the renderer's logical size as SDL does for the mouse.
Vec2 fingerToPhonePixel(const SDL_TouchFingerEvent& finger, const View& view) {
    SDL_Window* window = SDL_GetWindowFromID(finger.windowID);
    SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
    // Without a renderer there are no bars to allow for, so the fractions scale straight onto the
    // frame: (0.5, 0.25) on 720x1280 gives (360, 320).
    if (!renderer) return Vec2(finger.x * view.getFrameSize().width, finger.y * view.getFrameSize().height);
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    float x = 0, y = 0;
    // For a 720x1280 screen in a 1000x1280 window the bars are 140 wide on each side: x = 0.5 is
    // window position 500, less 140 gives 360, the middle of the phone screen.
    SDL_RenderWindowToLogical(renderer, static_cast<int>(finger.x * w), static_cast<int>(finger.y * h), &x, &y);
    return Vec2(x, y);
}

}  // namespace

// Gives a finger the lowest free id and keeps it until handle erases the finger on release. With
// ids 0 and 2 in use, a new finger gets 1. Only a finger-down event passes allocate; an unknown
// finger otherwise yields -1, and its event is dropped.
int DesktopInput::touchIdFor(SDL_FingerID finger, bool allocate) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    auto taken = [this](int candidate) {
        for (const auto& [f, used] : fingers_) {
            if (used == candidate) return true;
        }
        return false;
    };
    int id = mouseDown_ ? 1 : 0;  // id 0 is the mouse's while it is down
    while (taken(id)) ++id;
    fingers_[finger] = id;
    return id;
}

void DesktopInput::handle(const SDL_Event& event, const View& view) {
    // Typing into an edit box comes first: its keys are not game keys.
    if (routeTextInput(event)) return;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Other buttons never start a touch. The matching test on release lets only the left
            // button end one.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            dispatcher->handleTouchBegan(0, view.pixelToWorld(Vec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y))));
            break;
        case SDL_MOUSEMOTION:
            // Without a held button this is mere hovering, which has no touch to move.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            dispatcher->handleTouchMoved(0, view.pixelToWorld(Vec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            dispatcher->handleTouchEnded(0, view.pixelToWorld(Vec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y))));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Vec2 world = view.pixelToWorld(fingerToPhonePixel(event.tfinger, view));
            const int id = touchIdFor(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (id < 0) break;
            if (event.type == SDL_FINGERDOWN) dispatcher->handleTouchBegan(id, world);
            if (event.type == SDL_FINGERMOTION) dispatcher->handleTouchMoved(id, world);
            if (event.type == SDL_FINGERUP) {
                dispatcher->handleTouchEnded(id, world);
                // Erased only after the end has been delivered, so the id stays taken while the
                // dispatcher runs.
                fingers_.erase(event.tfinger.fingerId);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Holding a key gives the game one press and one release, without the repeats between.
            if (event.key.repeat) break;
            const KeyCode key = toKeyCode(event.key.keysym.sym);
            if (key != KeyCode::Unknown) dispatcher->handleKey(key, event.type == SDL_KEYDOWN);
            break;
        }
        default:
            break;
    }
}

}  // namespace frond::desktop
