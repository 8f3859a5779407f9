/*
 * Passes SDL text and editing keys to the current text input receiver, and starts or stops SDL's
 * text input when the engine asks. With no receiver, routeTextInput takes nothing and every event
 * goes on to the game.
 */
#include "engine/platform/desktop/DesktopTextInput.h"

#include <SDL.h>

#include <string>

#include "engine/platform/Platform.h"
#include "engine/platform/TextInputFocus.h"

namespace frond {

namespace {
bool isEditingKey(SDL_Keycode key) {
    return key == SDLK_BACKSPACE || key == SDLK_RETURN || key == SDLK_KP_ENTER;
}
}  // namespace

// SDL text input needs the video subsystem (absent in tests and headless tools).
void platform::showTextEntry(bool shown) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (shown) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

bool desktop::routeTextInput(const SDL_Event& event) {
    platform::TextInputReceiver* currentReceiver = platform::getTextInputReceiver();
    if (!currentReceiver) return false;
    switch (event.type) {
        case SDL_TEXTINPUT:
            // Finished text replaces the text being composed, so that is cleared before the
            // insert.
            currentReceiver->setComposingText("");
            currentReceiver->insertText(event.text.text);
            return true;
        case SDL_TEXTEDITING:
            currentReceiver->setComposingText(event.edit.text);
            return true;
        case SDL_KEYDOWN:
            // Other keys, such as Escape and the arrows, still reach the game while text is being
            // typed.
            if (!isEditingKey(event.key.keysym.sym)) return false;
            // Key repeat deletes on while Backspace is held.
            if (event.key.keysym.sym == SDLK_BACKSPACE) {
                currentReceiver->deleteBackward();
            } else if (!event.key.repeat) {
                // A held Return presses once; its repeats are consumed without effect.
                currentReceiver->pressReturn();
            }
            return true;
        case SDL_KEYUP:
            // The release is consumed like the press, so the game does not see half a key stroke.
            return isEditingKey(event.key.keysym.sym);
        default:
            return false;
    }
}

}  // namespace frond
