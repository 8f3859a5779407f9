#pragma once
// ExitDialog: "leave this match?" over the game screen. Its buttons stay locked
// while the entry timeline "TlEndConfirmIn" slides it in. "onOkay" replaces the
// scene with a new main menu (MainMenuReturn) and then clears the match;
// "onBack" closes the dialog and the match goes on. Built from
// "EndGameConfirmDialog.ccbi" (custom class "EndGameConfirmDialog") and shown
// with SceneManager::addNodeToScene("ExitDialog", dialog).

#include "UiBase/UiDialog.h"
#include "engine/layout/LayoutInterfaces.h"

class ExitDialog : public UiDialog,
                   public frond::LayoutSelectorResolver,
                   public frond::LayoutMemberBinder,
                   public frond::LayoutNodeLoadedListener,
                   public frond::TimelineManagerDelegate {
public:
    FROND_CREATE_FUNC(ExitDialog)
    // Loads "EndGameConfirmDialog.ccbi"; null (logged by the loader) when it cannot be read.
    static ExitDialog* createInstance();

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
    ExitDialog() = default;
};
