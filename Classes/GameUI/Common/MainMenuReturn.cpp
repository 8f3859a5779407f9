/*
 * Keeps one shared main-menu factory and builds a new menu from it on request, answering null
 * after an error line when that fails.
 */
#include "GameUI/Common/MainMenuReturn.h"

#include "Scene/SceneManager.h"
#include "engine/base/Log.h"

namespace {
MainMenuReturn::Factory& installed() {
    static MainMenuReturn::Factory factory;
    return factory;
}
}  // namespace

void MainMenuReturn::setFactory(Factory factory) {
    // A copy is stored first, because the next line moves the parameter away.
    installed() = factory;
    SceneManager::getInstance()->setMainMenuFactory(std::move(factory));
}

bool MainMenuReturn::hasFactory() { return static_cast<bool>(installed()); }

frond::Layer* MainMenuReturn::createMainMenu() {
    if (!installed()) {
        frond::log::error("MainMenuReturn: no main menu installed to return to");
        return nullptr;
    }
    frond::Layer* menu = installed()();
    if (!menu) frond::log::error("MainMenuReturn: the main menu factory built nothing");
    return menu;
}
