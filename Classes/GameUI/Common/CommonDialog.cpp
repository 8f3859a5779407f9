#include "GameUI/Common/CommonDialog.h"

#include <cstring>

#include "Scene/SceneFactory.h"
#include "Scene/UiFactory.h"
#include "UiBase/UiLoader.h"
#include "UiBase/UiLoaderRegistration.h"

using namespace frond;

UI_REGISTER_GAME_LOADER(CommonDialog, "CommonDialog")

namespace {
constexpr const char* kEntryTimeline = "TlDialogIn";
// How long the notice stays after its entry timeline.
constexpr float kShowSeconds = 1.0f;
}  // namespace

CommonDialog* CommonDialog::createInstance() {
    return dynamic_cast<CommonDialog*>(
        SceneFactory::getLayer("CommonDialog.ccbi", "CommonDialog", UiLoader<CommonDialog>::loader()));
}

bool CommonDialog::init() { return UiDialog::init(); }

void CommonDialog::onEnter() {
    UiDialog::onEnter();
}

void CommonDialog::onExit() {
    UiDialog::onExit();
}

ControlHandler CommonDialog::onResolveControlSelector(Ref*, const char*) { return nullptr; }

bool CommonDialog::onAssignLayoutMember(Ref*, const char*, Node*) { return false; }

// Nothing in the notice reacts to the lock; it is set so that every dialog
// starts in the same state.
void CommonDialog::onNodeLoaded(Node*, NodeLoader*) { setIsClick(true); }

void CommonDialog::completedAnimationSequenceNamed(const char* name) {
    if (std::strcmp(name, kEntryTimeline) == 0) {
        scheduleOnce([this](float dt) { removeDialog(dt); }, kShowSeconds, "removeDialog");
    }
}

void CommonDialog::removeDialog(float) { removeFromParent(); }
