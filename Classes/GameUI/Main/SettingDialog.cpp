/*
 * Runs the sliding settings panel and keeps its marks and level text in step with the stored
 * settings. Loading the layout reads the current sound state and computer level into the controls;
 * after that each handler changes the setting and its display together. The gear and a tap outside
 * the buttons both go through onSettings, which flips isOpen and plays the matching timeline. The
 * click lock is held during the slide, and the handlers that act ignore input until the timeline's
 * end clears it.
 */
#include "GameUI/Main/SettingDialog.h"

#include <cstring>

#include "Scene/SceneFactory.h"
#include "Scene/UiFactory.h"
#include "Service/ComputerLevel.h"
#include "Service/SoundService.h"
#include "Service/UiService.h"
#include "UiBase/UiBinding.h"
#include "UiBase/UiLoader.h"
#include "UiBase/UiLoaderRegistration.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"

using namespace frond;

UI_REGISTER_GAME_LOADER(SettingDialog, "SettingDialog")

namespace {
constexpr int kIconTag = 1;
}  // namespace

SettingDialog* SettingDialog::createInstance() {
    return dynamic_cast<SettingDialog*>(
        SceneFactory::getLayer("SettingDialog.ccbi", "SettingDialog", UiLoader<SettingDialog>::loader()));
}

bool SettingDialog::init() { return UiDialog::init(); }

void SettingDialog::onEnter() {
    UiDialog::onEnter();
}

void SettingDialog::onExit() {
    UiDialog::onExit();
}

ControlHandler SettingDialog::onResolveControlSelector(Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    UI_BIND_HANDLER("onSettings", onSettings);
    UI_BIND_HANDLER("onMusic", onMusic);
    UI_BIND_HANDLER("onSound", onSound);
    UI_BIND_HANDLER("onGameRules", onGameRules);
    UI_BIND_HANDLER("onLevel", onLevel);
    return nullptr;
}

bool SettingDialog::onAssignLayoutMember(Ref* target, const char* memberName, Node* node) {
    if (target != this) return false;
    UI_BIND_MEMBER("musicOffIconSprite", Sprite*, musicOffIconSprite);
    UI_BIND_MEMBER("soundOffIconSprite", Sprite*, soundOffIconSprite);
    UI_BIND_MEMBER("gameRulesControl", ControlButton*, gameRulesControl);
    return false;
}

void SettingDialog::onNodeLoaded(Node*, NodeLoader*) {
    if (gameRulesControl) {
        if (Node* icon = gameRulesControl->getChildByTag(kIconTag)) UiService::setNodeToGray(icon, false);
        gameRulesControl->setEnabled(false);
    }
    SoundService* sound = SoundService::getInstance();
    // The getter's result is inverted for the mark: true hides it, false shows it. onMusic later
    // reads the state back from this visibility, so it must be right from the start.
    if (musicOffIconSprite) musicOffIconSprite->setVisible(!sound->getIsMuteOpen());
    if (soundOffIconSprite) soundOffIconSprite->setVisible(!sound->getIsEffectMuteOpen());
    showLevel(computer_level::load());
}

void SettingDialog::showLevel(ComputerLevel level) {
    // A layout without the label only loses the text; onLevel still stores the new level.
    if (auto* label = dynamic_cast<Label*>(findDescendantByName("levelLabel"))) {
        std::string text = computer_level::name(level);
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values.
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        label->setString(text);
    }
}

void SettingDialog::onLevel(Ref*, ControlEvent) {
    if (isClick()) return;
    // The next level is taken from the stored one, not from the label, so normal in storage
    // becomes hard whatever the label shows.
    const ComputerLevel level = computer_level::next(computer_level::load());
    computer_level::store(level);
    showLevel(level);
}

void SettingDialog::completedAnimationSequenceNamed(const char* name) {
    if (std::strcmp(name, kOpenTimeline) == 0 || std::strcmp(name, kCloseTimeline) == 0) setIsClick(false);
}

bool SettingDialog::onTouchBegan(Touch*, Event*) { return isOpen; }

void SettingDialog::onTouchEnded(Touch*, Event*) {
    if (isOpen) onSettings(nullptr, ControlEvent::TouchUpInside);
}

void SettingDialog::onSettings(Ref*, ControlEvent) {
    if (isClick()) return;
    setIsClick(true);
    // Flipped before the slide starts, so a closing panel already lets touches through, while an
    // opening one already takes them.
    isOpen = !isOpen;
    if (TimelineManager* manager = getAnimationManager()) {
        manager->runAnimationsForSequenceNamed(isOpen ? kOpenTimeline : kCloseTimeline);
    } else {
        setIsClick(false);  // nothing plays, so nothing would clear the lock
    }
}

void SettingDialog::onMusic(Ref*, ControlEvent) {
    // The off-mark is the only record of the music state here, so without it there is nothing to
    // flip.
    if (isClick() || !musicOffIconSprite) return;
    // A visible off-mark means music was off: it goes on now.
    const bool on = musicOffIconSprite->isVisible();
    SoundService::getInstance()->setMusicStatus(on);
    musicOffIconSprite->setVisible(!on);
}

void SettingDialog::onSound(Ref*, ControlEvent) {
    if (isClick() || !soundOffIconSprite) return;
    // Same rule as for music: a visible mark gives on = true, which turns effects on and hides the
    // mark.
    const bool on = soundOffIconSprite->isVisible();
    SoundService::getInstance()->setEffectStatus(on);
    soundOffIconSprite->setVisible(!on);
}

void SettingDialog::onGameRules(Ref*, ControlEvent) {}
