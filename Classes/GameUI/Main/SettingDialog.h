#pragma once
// SettingDialog: the settings panel of the main menu — a gear button that
// slides out the music and effect switches (and a rules button shown
// disabled). Each switch flips the stored setting through the sound service
// ("sound_mute", "effect_mute", reported to analytics) and the off-mark over
// its button together.
//
// While the panel is closed, touches pass to the menu beneath; while it is
// open the panel takes every touch its buttons do not, and a tap anywhere
// outside them slides it back. "TlSettingIn" slides it out, "TlSettingOut"
// back; the panel's own lock holds while either plays.
//
// The menu nests "SettingDialog.ccbi" (custom class "SettingDialog") in its layout.

#include "Service/ComputerLevel.h"
#include "UiBase/UiDialog.h"
#include "engine/layout/LayoutInterfaces.h"

namespace frond {
class ControlButton;
class Sprite;
}  // namespace frond

class SettingDialog : public UiDialog,
                      public frond::LayoutSelectorResolver,
                      public frond::LayoutMemberBinder,
                      public frond::LayoutNodeLoadedListener,
                      public frond::TimelineManagerDelegate {
public:
    static constexpr const char* kOpenTimeline = "TlSettingIn";
    static constexpr const char* kCloseTimeline = "TlSettingOut";

    FROND_CREATE_FUNC(SettingDialog)
    // Loads "SettingDialog.ccbi" on its own; null (logged by the loader) when it cannot be read.
    static SettingDialog* createInstance();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    frond::ControlHandler onResolveControlSelector(frond::Ref* target, const char* selectorName) override;
    bool onAssignLayoutMember(frond::Ref* target, const char* memberName, frond::Node* node) override;
    void onNodeLoaded(frond::Node* node, frond::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(const char* name) override;

    // Open: takes the touch; closed: lets it through to the menu.
    bool onTouchBegan(frond::Touch* touch, frond::Event* event) override;
    // A tap the panel's buttons did not take slides the open panel back.
    void onTouchEnded(frond::Touch* touch, frond::Event* event) override;

    // The gear: slides the panel out or back.
    void onSettings(frond::Ref* sender, frond::ControlEvent event);
    void onMusic(frond::Ref* sender, frond::ControlEvent event);
    void onSound(frond::Ref* sender, frond::ControlEvent event);
    void onGameRules(frond::Ref* sender, frond::ControlEvent event);
    // The computer's level: easy -> normal -> hard -> easy, stored at once ("computerLevel").
    void onLevel(frond::Ref* sender, frond::ControlEvent event);

    bool getIsOpen() const { return isOpen; }
    frond::Sprite* getMusicOffIconSprite() const { return musicOffIconSprite; }
    frond::Sprite* getSoundOffIconSprite() const { return soundOffIconSprite; }

protected:
    SettingDialog() = default;

private:
    bool isOpen = false;
    frond::Sprite* musicOffIconSprite = nullptr;  // visible while music is off
    frond::Sprite* soundOffIconSprite = nullptr;  // visible while effects are off
    frond::ControlButton* gameRulesControl = nullptr;
    void showLevel(ComputerLevel level);
};
