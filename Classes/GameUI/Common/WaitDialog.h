#pragma once
// WaitDialog: the "waiting for players" overlay at the start of a simulated
// online match. From entering the scene it waits a random 2 to 5 seconds of
// game time (so time in the background does not count), then posts
// "throw_enable" for seat 1 and removes itself; until then it swallows every
// touch on the screen. Built from "OnlineMultiWaitingDialog.ccbi" (custom
// class "OnlineMultiWaitingDialog"); the game screen adds it at depth 100.

#include "UiBase/UiDialog.h"
#include "engine/layout/LayoutInterfaces.h"

class WaitDialog : public UiDialog,
                   public frond::LayoutSelectorResolver,
                   public frond::LayoutMemberBinder,
                   public frond::LayoutNodeLoadedListener {
public:
    // The seat the overlay lets throw first: the player on the device.
    static constexpr int kFirstSeat = 1;

    FROND_CREATE_FUNC(WaitDialog)
    // Loads "OnlineMultiWaitingDialog.ccbi"; null (logged by the loader) when it cannot be read.
    static WaitDialog* createInstance();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    frond::ControlHandler onResolveControlSelector(frond::Ref* target, const char* selectorName) override;
    bool onAssignLayoutMember(frond::Ref* target, const char* memberName, frond::Node* node) override;
    void onNodeLoaded(frond::Node* node, frond::NodeLoader* loader) override;

    // Posts "throw_enable" for seat 1, then removes the dialog from its parent.
    void remove(float dt);

protected:
    WaitDialog() = default;
};
