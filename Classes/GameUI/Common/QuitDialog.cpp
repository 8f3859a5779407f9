/*
 * Loads the quit confirmation with a loader for its own class and, on confirm, asks the platform
 * to quit instead of closing the dialog.
 */
#include "GameUI/Common/QuitDialog.h"

#include "Scene/SceneFactory.h"
#include "UiBase/UiLoader.h"
#include "UiBase/UiLoaderRegistration.h"
#include "engine/platform/Platform.h"

using namespace frond;

UI_REGISTER_GAME_LOADER(QuitDialog, "QuitConfirmDialog")

QuitDialog* QuitDialog::createInstance() {
    return dynamic_cast<QuitDialog*>(
        SceneFactory::getLayer("QuitConfirmDialog.ccbi", "QuitConfirmDialog", UiLoader<QuitDialog>::loader()));
}

void QuitDialog::onConfirm() { platform::requestQuit(0); }
