#pragma once
// MainMenuReturn: the one "back to the main menu" step of the game. Leaving a
// match (the exit dialog's confirm, the online time-out) and SceneManager's
// popScene all build the screen to return to here, so they leave the same way.
// The launch installs the main menu's factory (GameApplication).

#include <functional>

namespace frond {
class Layer;
}

class MainMenuReturn {
public:
    using Factory = std::function<frond::Layer*()>;

    // Installs `factory` (null: none) here and as SceneManager's main-menu factory.
    static void setFactory(Factory factory);
    static bool hasFactory();
    // A new main menu (autoreleased), or null after one error line when no factory
    // is installed or it built nothing.
    static frond::Layer* createMainMenu();
};
