// Which receiver holds the text input, the same on every platform; opening and
// closing the platform's text entry is left to showTextEntry.

#include "engine/platform/TextInputFocus.h"

#include "engine/platform/Platform.h"

namespace frond {

namespace {
platform::TextInputReceiver* currentReceiver = nullptr;  // not owned; it stops itself before it goes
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

}  // namespace frond
