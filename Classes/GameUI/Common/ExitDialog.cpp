#include "GameUI/Common/ExitDialog.h"

#include "GameUI/Common/MainMenuReturn.h"
#include "Scene/SceneFactory.h"
#include "Scene/SceneManager.h"
#include "Service/GameService.h"
#include "UiBase/UiLoader.h"
#include "UiBase/UiLoaderRegistration.h"

using namespace frond;

UI_REGISTER_GAME_LOADER(ExitDialog, "EndGameConfirmDialog")

ExitDialog* ExitDialog::createInstance() {
    return dynamic_cast<ExitDialog*>(
        SceneFactory::getLayer("EndGameConfirmDialog.ccbi", "EndGameConfirmDialog", UiLoader<ExitDialog>::loader()));
}

void ExitDialog::onConfirm() {
    Layer* mainMenu = MainMenuReturn::createMainMenu();
    // The new scene is requested before the match is cleared: clearing drops the
    // match's hold on the game screen, which must still be the running scene then.
    SceneManager::getInstance()->replaceScene(mainMenu);
    GameService::getInstance()->clear();
    // Nothing to return to (logged): the match is over all the same, so at least
    // the dialog goes and the screen beneath answers again.
    if (!mainMenu) removeFromParent();
}
