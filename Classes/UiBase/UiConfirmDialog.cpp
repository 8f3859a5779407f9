/*
 * Runs a yes-or-no dialog on the click lock inherited from UiBase. Loading sets the lock, the end
 * of the entry timeline clears it, and both handlers ignore presses while it is set.
 */
#include "UiBase/UiConfirmDialog.h"

#include <cstring>

#include "Service/UiService.h"
#include "UiBase/UiBinding.h"
#include "engine/ui/ControlButton.h"

using namespace frond;

namespace {
// The two buttons, by their node names in the layout file (outlined titles).
constexpr const char* kButtonNames[] = {"okayButton", "backButton"};
}  // namespace

ControlHandler UiConfirmDialog::onResolveControlSelector(Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    UI_BIND_HANDLER("onOkay", onOkay);
    UI_BIND_HANDLER("onBack", onBack);
    return nullptr;
}

bool UiConfirmDialog::onAssignLayoutMember(Ref*, const char*, Node*) { return false; }

void UiConfirmDialog::onNodeLoaded(Node*, NodeLoader*) {
    // Locked until the dialog has slid in.
    setIsClick(true);
    for (const char* name : kButtonNames) {
        UiService::setLabelOutLine(dynamic_cast<ControlButton*>(findDescendantByName(name)));
    }
}

void UiConfirmDialog::completedAnimationSequenceNamed(const char* name) {
    // Other timelines may end too; they leave the lock as it is.
    if (std::strcmp(name, entryTimeline_) == 0) setIsClick(false);
}

void UiConfirmDialog::onOkay(Ref*, ControlEvent) {
    if (isClick()) return;
    // Locked before onConfirm, so a second press cannot confirm twice.
    setIsClick(true);
    onConfirm();
}

void UiConfirmDialog::onBack(Ref*, ControlEvent) {
    if (isClick()) return;
    // Stays last: removal may destroy this dialog.
    removeFromParent();
}
