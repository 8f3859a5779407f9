#pragma once
// The desktop side of text input: SDL's text input events go to the receiver
// that holds the text input (see Platform.h). While one does, Backspace and
// Return (keypad Enter too) belong to it and are not delivered as key events.

// SDL's event type, declared here so that callers need not see SDL's headers.
union SDL_Event;

namespace frond::desktop {

// True when the event was text input and has been handled.
bool routeTextInput(const SDL_Event& event);

}  // namespace frond::desktop
