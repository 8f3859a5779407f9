#pragma once
// CommonDialog: the short notice ("Not enough gold") that pops in with its
// entry timeline "TlDialogIn" and removes itself one second after it. It has no
// buttons; like every dialog it swallows the touches beneath it while shown.
// Shown with SceneManager::addNodeToScene("CommonDialog", dialog).

#include "UiBase/UiDialog.h"
#include "engine/layout/LayoutInterfaces.h"

class CommonDialog : public UiDialog,
                     public frond::LayoutSelectorResolver,
                     public frond::LayoutMemberBinder,
                     public frond::LayoutNodeLoadedListener,
                     public frond::TimelineManagerDelegate {
public:
    FROND_CREATE_FUNC(CommonDialog)
    // Loads "CommonDialog.ccbi"; null (logged by the loader) when it cannot be read.
    static CommonDialog* createInstance();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    frond::ControlHandler onResolveControlSelector(frond::Ref* target, const char* selectorName) override;
    bool onAssignLayoutMember(frond::Ref* target, const char* memberName, frond::Node* node) override;
    void onNodeLoaded(frond::Node* node, frond::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(const char* name) override;

    // Removes the dialog from its parent (which releases it).
    void removeDialog(float dt);

protected:
    CommonDialog() = default;
};
