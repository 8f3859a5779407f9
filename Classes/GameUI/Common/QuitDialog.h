#pragma once
// QuitDialog: "close Brackenfold?" over the main menu, opened by the Escape or
// Back key there (KeyShortcuts). Its buttons stay locked while the entry timeline
// "TlQuitConfirmIn" slides it in. "onOkay" ends the program (exit code 0) — the
// profile is already stored, every write is; "onBack" closes the dialog. Built
// from "QuitConfirmDialog.ccbi" (custom class "QuitConfirmDialog") and shown with
// SceneManager::addNodeToScene("ExitDialog", dialog).

#include "UiBase/UiDialog.h"
#include "engine/layout/LayoutInterfaces.h"

class QuitDialog : public UiDialog,
                   public frond::LayoutSelectorResolver,
                   public frond::LayoutMemberBinder,
                   public frond::LayoutNodeLoadedListener,
                   public frond::TimelineManagerDelegate {
public:
    FROND_CREATE_FUNC(QuitDialog)
    // Loads "QuitConfirmDialog.ccbi"; null (logged by the loader) when it cannot be read.
    static QuitDialog* createInstance();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    frond::ControlHandler onResolveControlSelector(frond::Ref* target, const char* selectorName) override;
    bool onAssignLayoutMember(frond::Ref* target, const char* memberName, frond::Node* node) override;
    void onNodeLoaded(frond::Node* node, frond::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(const char* name) override;

    void onOkay(frond::Ref* sender, frond::ControlEvent event);
    void onBack(frond::Ref* sender, frond::ControlEvent event);

protected:
    QuitDialog() = default;
};
