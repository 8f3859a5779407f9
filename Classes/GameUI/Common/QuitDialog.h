#pragma once
// QuitDialog: "close Brackenfold?" over the main menu, opened by the Escape or
// Back key there (KeyShortcuts). Its buttons stay locked while the entry timeline
// "TlQuitConfirmIn" slides it in. "onOkay" ends the program (exit code 0) — the
// profile is already stored, every write is; "onBack" closes the dialog. Built
// from "QuitConfirmDialog.ccbi" (custom class "QuitConfirmDialog") and shown with
// SceneManager::addNodeToScene("ExitDialog", dialog).

#include "UiBase/UiConfirmDialog.h"

class QuitDialog : public UiConfirmDialog {
public:
    FROND_CREATE_FUNC(QuitDialog)
    // Loads "QuitConfirmDialog.ccbi"; null (logged by the loader) when it cannot be read.
    static QuitDialog* createInstance();

protected:
    QuitDialog() : UiConfirmDialog("TlQuitConfirmIn") {}
    void onConfirm() override;
};
