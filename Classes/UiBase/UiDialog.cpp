/*
 * Hooks up touch handling in init and leaves scaling to onEnter, where adjust_ limits it to one
 * run. The handlers here claim a touch and do nothing more, so closing on an outside tap is left
 * to code that calls clickCloseNode.
 */
#include "UiBase/UiDialog.h"

#include "Service/UiService.h"
#include "engine/scene/Layer.h"

using namespace frond;

namespace {
constexpr int kPanelTag = 1;
constexpr int kDimmerTag = 2;
}  // namespace

bool UiDialog::init() {
    if (!UiBase::init()) return false;
    addTouchEventListener();
    return true;
}

void UiDialog::onEnter() {
    UiBase::onEnter();
    if (!adjust_) return;
    // Cleared before scaling, so a later entry skips it unless setAdjust(true) arms it again.
    adjust_ = false;
    if (Node* panel = getChildByTag(kPanelTag)) UiService::nodeScaleAdjust(panel, true);
    if (auto* dimmer = dynamic_cast<LayerColor*>(getChildByTag(kDimmerTag))) UiService::nodeScaleAdjust(dimmer, false);
}

void UiDialog::onExit() { UiBase::onExit(); }

bool UiDialog::onTouchBegan(Touch*, Event*) { return true; }
void UiDialog::onTouchMoved(Touch*, Event*) {}
void UiDialog::onTouchEnded(Touch*, Event*) {}

bool UiDialog::clickCloseNode(Node* panel, const Vec2& worldPoint) const {
    if (!panel) return false;
    Rect box = panel->getBoundingBox();
    // The bounding box is in the parent's coordinates, so its origin must move to world space
    // before it can be compared with worldPoint.
    if (Node* parent = panel->getParent()) box.origin = parent->convertToWorldSpace(box.origin);
    const std::vector<float> scale = UiService::getInstance()->getSmallScreenScale();
    box.size.width *= scale[0];
    box.size.height *= scale[1];
    return !box.containsPoint(worldPoint);
}
