#include "GameUI/Common/QuitDialog.h"

#include <cstring>

#include "Scene/SceneFactory.h"
#include "Scene/UiFactory.h"
#include "Service/UiService.h"
#include "UiBase/UiBinding.h"
#include "UiBase/UiLoader.h"
#include "engine/platform/Platform.h"
#include "engine/ui/ControlButton.h"

using namespace frond;

namespace {
// The asset validator loads every layout with every class of the game.
[[maybe_unused]] const bool kLoadersRegistered = (UiFactory::addGameLoaderRegistrar([](NodeLoaderLibrary& library) {
                                                      library.registerNodeLoader("QuitConfirmDialog", UiLoader<QuitDialog>::loader());
                                                  }),
                                                  true);
}  // namespace

namespace {
constexpr const char* kEntryTimeline = "TlQuitConfirmIn";
// The two buttons, by their node names in the layout file (outlined titles).
constexpr const char* kButtonNames[] = {"okayButton", "backButton"};
}  // namespace

QuitDialog* QuitDialog::createInstance() {
    return dynamic_cast<QuitDialog*>(
        SceneFactory::getLayer("QuitConfirmDialog.ccbi", "QuitConfirmDialog", UiLoader<QuitDialog>::loader()));
}

bool QuitDialog::init() { return UiDialog::init(); }

void QuitDialog::onEnter() {
    UiDialog::onEnter();
    if (TimelineManager* manager = getAnimationManager()) manager->setDelegate(this);
}

void QuitDialog::onExit() {
    UiDialog::onExit();
    if (TimelineManager* manager = getAnimationManager()) manager->setDelegate(nullptr);
}

ControlHandler QuitDialog::onResolveControlSelector(Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    UI_BIND_HANDLER("onOkay", onOkay);
    UI_BIND_HANDLER("onBack", onBack);
    return nullptr;
}

bool QuitDialog::onAssignLayoutMember(Ref*, const char*, Node*) { return false; }

void QuitDialog::onNodeLoaded(Node*, NodeLoader*) {
    // Locked until the dialog has slid in.
    setIsClick(true);
    for (const char* name : kButtonNames) {
        UiService::setLabelOutLine(dynamic_cast<ControlButton*>(findDescendantByName(name)));
    }
}

void QuitDialog::completedAnimationSequenceNamed(const char* name) {
    if (std::strcmp(name, kEntryTimeline) == 0) setIsClick(false);
}

void QuitDialog::onOkay(Ref*, ControlEvent) {
    if (isClick()) return;
    setIsClick(true);
    platform::requestQuit(0);
}

void QuitDialog::onBack(Ref*, ControlEvent) {
    if (isClick()) return;
    removeFromParent();
}
