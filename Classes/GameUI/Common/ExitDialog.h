#pragma once
// ExitDialog: "leave this match?" over the game screen. Its buttons stay locked
// while the entry timeline "TlEndConfirmIn" slides it in. "onOkay" replaces the
// scene with a new main menu (MainMenuReturn) and then clears the match;
// "onBack" closes the dialog and the match goes on. Built from
// "EndGameConfirmDialog.ccbi" (custom class "EndGameConfirmDialog") and shown
// with SceneManager::addNodeToScene("ExitDialog", dialog).

#include "UiBase/UiConfirmDialog.h"

class ExitDialog : public UiConfirmDialog {
public:
    FROND_CREATE_FUNC(ExitDialog)
    // Loads "EndGameConfirmDialog.ccbi"; null (logged by the loader) when it cannot be read.
    static ExitDialog* createInstance();

protected:
    ExitDialog() : UiConfirmDialog("TlEndConfirmIn") {}
    void onConfirm() override;
};
