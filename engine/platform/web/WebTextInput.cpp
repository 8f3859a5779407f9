// The browser side of text input: while a receiver holds the text input, a
// hidden text field of the page has the focus, so a phone shows its keyboard;
// what is typed there comes back through the functions below. SDL hears keys
// only on the canvas, so a key is never both text and a game key.

#include <emscripten.h>

#include <string>

#include "engine/platform/Platform.h"
#include "engine/platform/TextInputFocus.h"
#include "engine/platform/desktop/DesktopTextInput.h"

namespace frond {

void platform::showTextEntry(bool shown) {
    if (shown) {
        EM_ASM({
            if (Module.brackenfoldTextEntry) Module.brackenfoldTextEntry(true);
        });
    } else {
        EM_ASM({
            if (Module.brackenfoldTextEntry) Module.brackenfoldTextEntry(false);
        });
    }
}

// SDL's own text events do not arise here (see above).
bool desktop::routeTextInput(const SDL_Event&) { return false; }

}  // namespace frond

using frond::platform::getTextInputReceiver;

extern "C" {

EMSCRIPTEN_KEEPALIVE void brackenfold_text_insert(const char* utf8) {
    auto* receiver = getTextInputReceiver();
    if (!receiver || !utf8) return;
    receiver->setComposingText("");
    receiver->insertText(utf8);
}

EMSCRIPTEN_KEEPALIVE void brackenfold_text_composing(const char* utf8) {
    auto* receiver = getTextInputReceiver();
    if (receiver && utf8) receiver->setComposingText(utf8);
}

EMSCRIPTEN_KEEPALIVE void brackenfold_text_backspace() {
    if (auto* receiver = getTextInputReceiver()) receiver->deleteBackward();
}

EMSCRIPTEN_KEEPALIVE void brackenfold_text_return() {
    if (auto* receiver = getTextInputReceiver()) receiver->pressReturn();
}

// The field lost the focus (the phone's keyboard was closed): the edit ends as with Return.
EMSCRIPTEN_KEEPALIVE void brackenfold_text_closed() {
    if (auto* receiver = getTextInputReceiver()) receiver->pressReturn();
}

}  // extern "C"
