#pragma once
// Translates SDL mouse, finger and key events into the engine's touches and keys.
// The mouse, or the first finger, is touch id 0; further fingers take the next
// free ids. Mouse events that SDL synthesises from fingers are ignored.

#include <SDL.h>

#include <map>

namespace frond {
class View;
}

namespace frond::desktop {

class DesktopInput {
public:
    void handle(const SDL_Event& event, const View& view);

private:
    int touchIdFor(SDL_FingerID finger, bool allocate);

    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace frond::desktop
