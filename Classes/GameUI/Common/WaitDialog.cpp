/*
 * Holds back the first throw for a random time: entering the scene schedules a single call of
 * remove, which posts the notification and then takes the overlay off its parent. The layout
 * callbacks bind nothing, as no control or member of the layout is used here.
 */
#include "GameUI/Common/WaitDialog.h"

#include "Scene/SceneFactory.h"
#include "Scene/UiFactory.h"
#include "Service/MatchNotifications.h"
#include "UiBase/UiLoader.h"
#include "UiBase/UiLoaderRegistration.h"
#include "engine/base/Random.h"
#include "engine/events/Event.h"
#include "engine/events/NotificationCenter.h"

using namespace frond;

UI_REGISTER_GAME_LOADER(WaitDialog, "OnlineMultiWaitingDialog")

namespace {
constexpr float kShortestWait = 2.0f;
constexpr float kWaitSpread = 3.0f;  // so the wait lies in [2, 5)
}  // namespace

WaitDialog* WaitDialog::createInstance() {
    return dynamic_cast<WaitDialog*>(SceneFactory::getLayer("OnlineMultiWaitingDialog.ccbi", "OnlineMultiWaitingDialog",
                                                            UiLoader<WaitDialog>::loader()));
}

bool WaitDialog::init() { return UiDialog::init(); }

void WaitDialog::onEnter() {
    UiDialog::onEnter();
    const float u = random::uniformFloat(0.0f, 1.0f);
    // With u = 0.5 the delay is 2 + 3 * 0.5 = 3.5 seconds.
    scheduleOnce([this](float dt) { remove(dt); }, kShortestWait + kWaitSpread * u, "remove");
}

void WaitDialog::onExit() { UiDialog::onExit(); }

ControlHandler WaitDialog::onResolveControlSelector(Ref*, const char*) { return nullptr; }

bool WaitDialog::onAssignLayoutMember(Ref*, const char*, Node*) { return false; }

void WaitDialog::onNodeLoaded(Node*, NodeLoader*) {}

void WaitDialog::remove(float) {
    int seat = kFirstSeat;  // observers read it during the post
    EventCustom* event = EventCustom::create(notice::kThrowEnable, &seat);
    NotificationCenter::getInstance()->postNotification(notice::kThrowEnable, event);
    // Comes last: the parent may hold the last reference, so nothing may touch the dialog after
    // it.
    removeFromParent();
}
