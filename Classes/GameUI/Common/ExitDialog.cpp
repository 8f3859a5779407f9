#include "GameUI/Common/ExitDialog.h"

#include <cstring>

#include "GameUI/Common/MainMenuReturn.h"
#include "Scene/SceneFactory.h"
#include "Scene/UiFactory.h"
#include "Scene/SceneManager.h"
#include "Service/GameService.h"
#include "Service/UiService.h"
#include "UiBase/UiBinding.h"
#include "UiBase/UiLoader.h"
#include "UiBase/UiLoaderRegistration.h"
#include "engine/ui/ControlButton.h"

using namespace frond;

UI_REGISTER_GAME_LOADER(ExitDialog, "EndGameConfirmDialog")

namespace {
constexpr const char* kEntryTimeline = "TlEndConfirmIn";
// The two buttons, by their node names in the layout file (outlined titles).
constexpr const char* kButtonNames[] = {"okayButton", "backButton"};
}  // namespace

ExitDialog* ExitDialog::createInstance() {
    return dynamic_cast<ExitDialog*>(
        SceneFactory::getLayer("EndGameConfirmDialog.ccbi", "EndGameConfirmDialog", UiLoader<ExitDialog>::loader()));
}

bool ExitDialog::init() { return UiDialog::init(); }

void ExitDialog::onEnter() {
    UiDialog::onEnter();
}

void ExitDialog::onExit() {
    UiDialog::onExit();
}

ControlHandler ExitDialog::onResolveControlSelector(Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    UI_BIND_HANDLER("onOkay", onOkay);
    UI_BIND_HANDLER("onBack", onBack);
    return nullptr;
}

bool ExitDialog::onAssignLayoutMember(Ref*, const char*, Node*) { return false; }

void ExitDialog::onNodeLoaded(Node*, NodeLoader*) {
    // Locked until the dialog has slid in.
    setIsClick(true);
    for (const char* name : kButtonNames) {
        UiService::setLabelOutLine(dynamic_cast<ControlButton*>(findDescendantByName(name)));
    }
}

void ExitDialog::completedAnimationSequenceNamed(const char* name) {
    if (std::strcmp(name, kEntryTimeline) == 0) setIsClick(false);
}

void ExitDialog::onOkay(Ref*, ControlEvent) {
    if (isClick()) return;
    setIsClick(true);
    Layer* mainMenu = MainMenuReturn::createMainMenu();
    // The new scene is requested before the match is cleared: clearing drops the
    // match's hold on the game screen, which must still be the running scene then.
    SceneManager::getInstance()->replaceScene(mainMenu);
    GameService::getInstance()->clear();
    // Nothing to return to (logged): the match is over all the same, so at least
    // the dialog goes and the screen beneath answers again.
    if (!mainMenu) removeFromParent();
}

void ExitDialog::onBack(Ref*, ControlEvent) {
    if (isClick()) return;
    removeFromParent();
}
