#pragma once
// UiConfirmDialog: a dialog that asks one question of yes or no. Its layout has
// the buttons "okayButton" and "backButton" (their titles outlined on load),
// which call the handlers "onOkay" and "onBack"; both stay locked until the entry
// timeline the subclass names has slid the dialog in. "onBack" closes the
// dialog; "onOkay" locks the buttons again and runs the subclass's onConfirm once.

#include "UiBase/UiDialog.h"
#include "engine/layout/LayoutInterfaces.h"

class UiConfirmDialog : public UiDialog,
                        public frond::LayoutSelectorResolver,
                        public frond::LayoutMemberBinder,
                        public frond::LayoutNodeLoadedListener,
                        public frond::TimelineManagerDelegate {
public:
    frond::ControlHandler onResolveControlSelector(frond::Ref* target, const char* selectorName) override;
    bool onAssignLayoutMember(frond::Ref* target, const char* memberName, frond::Node* node) override;
    void onNodeLoaded(frond::Node* node, frond::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(const char* name) override;

    void onOkay(frond::Ref* sender, frond::ControlEvent event);
    void onBack(frond::Ref* sender, frond::ControlEvent event);

protected:
    // `entryTimeline`: the layout's timeline that slides the dialog in (a string literal).
    explicit UiConfirmDialog(const char* entryTimeline) : entryTimeline_(entryTimeline) {}
    // The player answered yes.
    virtual void onConfirm() = 0;

private:
    const char* entryTimeline_;
};
