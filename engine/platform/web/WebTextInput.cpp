// The browser side of text input: while a receiver holds the text input, a
// hidden text field of the page has the focus, so a phone shows its keyboard;
// what is typed there comes back through the functions below. SDL hears keys
// only on the canvas, so a key is never both text and a game key.

#include <emscripten.h>

#include <string>

#include "engine/platform/Platform.h"
#include "engine/platform/desktop/DesktopTextInput.h"

namespace frond {

namespace {
platform::TextInputReceiver* currentReceiver = nullptr;  // not owned; it stops itself before it goes

void showTextEntry(bool shown) {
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
}  // namespace

void platform::startTextInput(TextInputReceiver* receiver) {
    if (!receiver || receiver == currentReceiver) return;
    TextInputReceiver* previous = currentReceiver;
    currentReceiver = receiver;
    if (previous) previous->onTextInputLost();
    showTextEntry(true);
}

void platform::stopTextInput(TextInputReceiver* receiver) {
    if (!receiver || receiver != currentReceiver) return;
    currentReceiver = nullptr;
    showTextEntry(false);
}

platform::TextInputReceiver* platform::getTextInputReceiver() { return currentReceiver; }

// SDL's own text events do not arise here (see above).
bool desktop::routeTextInput(const SDL_Event&) { return false; }

}  // namespace frond

using frond::currentReceiver;

extern "C" {

EMSCRIPTEN_KEEPALIVE void brackenfold_text_insert(const char* utf8) {
    if (!currentReceiver || !utf8) return;
    currentReceiver->setComposingText("");
    currentReceiver->insertText(utf8);
}

EMSCRIPTEN_KEEPALIVE void brackenfold_text_composing(const char* utf8) {
    if (currentReceiver && utf8) currentReceiver->setComposingText(utf8);
}

EMSCRIPTEN_KEEPALIVE void brackenfold_text_backspace() {
    if (currentReceiver) currentReceiver->deleteBackward();
}

EMSCRIPTEN_KEEPALIVE void brackenfold_text_return() {
    if (currentReceiver) currentReceiver->pressReturn();
}

// The field lost the focus (the phone's keyboard was closed): the edit ends as with Return.
EMSCRIPTEN_KEEPALIVE void brackenfold_text_closed() {
    if (currentReceiver) currentReceiver->pressReturn();
}

}  // extern "C"
