#pragma once
// What the game asks of the platform layer.

#include <string>

namespace frond {

class View;

namespace platform {

// Creates the drawing view (a window, or an off-screen surface when headless),
// installs it and its renderer in the Director, and returns it.
View* createView(const std::string& name);

}  // namespace platform
}  // namespace frond

namespace frond::platform {

// Ends the program after the current frame with `exitCode` (scripts, tools).
void requestQuit(int exitCode);
// Whether the program runs without a window.
bool isHeadless();

}  // namespace frond::platform

namespace frond::platform {

// Receives the keyboard's text while it holds the text input (an edit box
// being edited). Text arrives as UTF-8, one or more characters at a time.
class TextInputReceiver {
public:
    virtual ~TextInputReceiver() = default;
    virtual void insertText(const std::string& utf8) = 0;
    virtual void deleteBackward() = 0;
    // The return key.
    virtual void pressReturn() = 0;
    // Text an input method is still composing ("" when none); not yet part of the text.
    virtual void setComposingText(const std::string& utf8) {}
    // Another receiver took the text input, or it was stopped from outside.
    virtual void onTextInputLost() {}
};

// Gives the text input to `receiver` (the previous one hears onTextInputLost)
// and opens the platform's text entry (SDL text input on desktop).
void startTextInput(TextInputReceiver* receiver);
// Closes the text entry if `receiver` holds it; otherwise does nothing.
void stopTextInput(TextInputReceiver* receiver);
TextInputReceiver* getTextInputReceiver();

}  // namespace frond::platform
