#pragma once
// GameApplication: the app object the engine calls at launch and when the app
// goes to the background or returns to the foreground.

#include "engine/platform/Application.h"

class GameApplication : public frond::Application {
public:
    GameApplication() = default;
    ~GameApplication() override = default;

    void initGLContextAttrs() override;
    // Opens the view (720 x 1280 design size, exact fit, 1/60 s frames), preloads the sounds
    // and shows the logo splash (StartLayer).
    bool applicationDidFinishLaunching() override;
    // Stops the frame loop, then pauses sound.
    void applicationDidEnterBackground() override;
    // Restarts the frame loop, then resumes sound.
    void applicationWillEnterForeground() override;
    // Clears the screen-adaptation caches, so the next screens fit the new shape.
    void applicationScreenSizeChanged() override;
};
