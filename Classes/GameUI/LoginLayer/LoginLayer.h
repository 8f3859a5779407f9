#pragma once
// LoginLayer: the screen a player without a guest profile sees after the
// splash. Its one working button opens the guest-profile dialog (GuestDialog);
// the dialog's "Continue" then moves on to the main menu. The buttons stay
// locked until the entry timeline "TlLoginIn" (played by the layout itself)
// ends. Built from "LoginLayer.ccbi" (custom class "LoginLayer").

#include "UiBase/UiLayer.h"
#include "engine/layout/LayoutInterfaces.h"

namespace frond {
class Sprite;
}

class LoginLayer : public UiLayer,
                   public frond::LayoutSelectorResolver,
                   public frond::LayoutMemberBinder,
                   public frond::LayoutNodeLoadedListener,
                   public frond::TimelineManagerDelegate {
public:
    static constexpr const char* kEntryTimeline = "TlLoginIn";

    FROND_CREATE_FUNC(LoginLayer)
    // Loads "LoginLayer.ccbi"; null (logged by the loader) when it cannot be read.
    static LoginLayer* createInstance();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    frond::ControlHandler onResolveControlSelector(frond::Ref* target, const char* selectorName) override;
    bool onAssignLayoutMember(frond::Ref* target, const char* memberName, frond::Node* node) override;
    void onNodeLoaded(frond::Node* node, frond::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(const char* name) override;

    // Opens the guest-profile dialog.
    void onLoginAsControl(frond::Ref* sender, frond::ControlEvent event);
    // No outside accounts are offered: does nothing.
    void onFacebookLogin(frond::Ref* sender, frond::ControlEvent event);

protected:
    LoginLayer() = default;

private:
    frond::Sprite* bgSprite = nullptr;  // full-screen background
    frond::Node* middleNode = nullptr;  // the centre block
};
