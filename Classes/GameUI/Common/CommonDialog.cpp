#include "GameUI/Common/CommonDialog.h"

#include <cstring>

#include "Scene/SceneFactory.h"
#include "Scene/UiFactory.h"
#include "UiBase/UiLoader.h"

using namespace frond;

namespace {
// The asset validator loads every layout with every class of the game.
[[maybe_unused]] const bool kLoadersRegistered = (UiFactory::addGameLoaderRegistrar([](NodeLoaderLibrary& library) {
                                                      library.registerNodeLoader("CommonDialog", UiLoader<CommonDialog>::loader());
                                                  }),
                                                  true);
}  // namespace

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
    if (TimelineManager* manager = getAnimationManager()) manager->setDelegate(this);
}

void CommonDialog::onExit() {
    UiDialog::onExit();
    if (TimelineManager* manager = getAnimationManager()) manager->setDelegate(nullptr);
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
