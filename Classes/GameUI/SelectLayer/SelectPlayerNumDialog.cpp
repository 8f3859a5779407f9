/*
 * Lets the player settle on a count and carries it, with mode and type, to the colour dialog.
 * createInstance loads the layout and then calls playTimeLine, which stores mode and type,
 * rearranges the cards for online play and starts the intro. onSelectPlayers keeps ticks, buttons
 * and playerCount in step, and onPlay both announces the count and passes it on directly. A
 * button's tag is the player count itself, while the arrays are indexed by that count minus two.
 */
#include "GameUI/SelectLayer/SelectPlayerNumDialog.h"

#include <cstdio>

#include "GameUI/SelectLayer/SetupLayout.h"
#include "GameUI/SelectLayer/SelectPlayerColorDialog.h"
#include "GameUI/SelectLayer/SetupNotifications.h"
#include "Scene/SceneFactory.h"
#include "Scene/SceneManager.h"
#include "Scene/UiFactory.h"
#include "UiBase/UiBinding.h"
#include "UiBase/UiLoader.h"
#include "UiBase/UiLoaderRegistration.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"

using namespace frond;

UI_REGISTER_GAME_LOADER(SelectPlayerNumDialog, SelectPlayerNumDialog::kClassName)

namespace {

// With the 3-player choice hidden, the 2 and 4 cards close up to this share of
// their usual distance from the middle.
constexpr float kOnlineSpread = 0.55f;
}  // namespace

SelectPlayerNumDialog* SelectPlayerNumDialog::createInstance(EM_GAME_MODE mode, EM_GAME_TYPE type) {
    auto* dialog = dynamic_cast<SelectPlayerNumDialog*>(
        SceneFactory::getLayer(kLayoutFile, kClassName, UiLoader<SelectPlayerNumDialog>::loader()));
    if (dialog) dialog->playTimeLine(mode, type);
    return dialog;
}

bool SelectPlayerNumDialog::init() { return UiDialog::init(); }

void SelectPlayerNumDialog::onEnter() {
    UiDialog::onEnter();
}

void SelectPlayerNumDialog::onExit() {
    UiDialog::onExit();
}

ControlHandler SelectPlayerNumDialog::onResolveControlSelector(Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    UI_BIND_HANDLER("onPlay", onPlay);
    UI_BIND_HANDLER("onBack", onBack);
    UI_BIND_HANDLER("onSelectPlayers", onSelectPlayers);
    return nullptr;
}

bool SelectPlayerNumDialog::onAssignLayoutMember(Ref* target, const char* memberName, Node* node) {
    if (target != this) return false;
    // Icon names count from 1 and button names from 2, yet both land at the same index:
    // checkedIcon1Sprite and select2PlayersControl share index 0, the choice of two players.
    UI_BIND_MEMBER("checkedIcon1Sprite", Sprite*, tickIcons[0]);
    UI_BIND_MEMBER("checkedIcon2Sprite", Sprite*, tickIcons[1]);
    UI_BIND_MEMBER("checkedIcon3Sprite", Sprite*, tickIcons[2]);
    UI_BIND_MEMBER("select2PlayersControl", ControlButton*, selectButtons[0]);
    UI_BIND_MEMBER("select3PlayersControl", ControlButton*, selectButtons[1]);
    UI_BIND_MEMBER("select4PlayersControl", ControlButton*, selectButtons[2]);
    return false;
}

void SelectPlayerNumDialog::onNodeLoaded(Node*, NodeLoader*) {
    SETUP_REPORT_MISSING(kClassName, {{"checkedIcon1Sprite", tickIcons[0]},
                                      {"checkedIcon2Sprite", tickIcons[1]},
                                      {"checkedIcon3Sprite", tickIcons[2]},
                                      {"select2PlayersControl", selectButtons[0]},
                                      {"select3PlayersControl", selectButtons[1]},
                                      {"select4PlayersControl", selectButtons[2]}});
    setup::outlineButtonTitles(this, {"backControl", "playControl"});
}

void SelectPlayerNumDialog::completedAnimationSequenceNamed(const char*) {}

void SelectPlayerNumDialog::playTimeLine(EM_GAME_MODE mode, EM_GAME_TYPE type) {
    gameMode = mode;
    gameType = type;
    // Runs before the intro starts, so the cards are already in their online places when it plays.
    // Without an animation manager the mode and type are still kept and just the intro is skipped.
    if (mode == EM_GAME_MODE_ONLINE_MULTI) offerOnlineCounts();
    if (TimelineManager* manager = getAnimationManager()) manager->runAnimationsForSequenceNamed(kIntroTimeline);
}

void SelectPlayerNumDialog::offerOnlineCounts() {
    ControlButton* two = selectButtons[0];
    ControlButton* three = selectButtons[1];
    ControlButton* four = selectButtons[2];
    // Everything is checked before anything is moved, so a layout lacking one button or holder
    // keeps its usual arrangement instead of a half-changed one.
    if (!two || !three || !four || !two->getParent() || !three->getParent() || !four->getParent()) return;
    // Each card sits in a holder node of its own (the intro pops the holders in).
    Node* middle = three->getParent();
    middle->setVisible(false);
    const float centre = middle->getPositionX();
    for (Node* holder : {two->getParent(), four->getParent()}) {
        // Scales the distance from the middle card, not the position itself. With the centre at
        // 400, holders at 200 and 600 move to 290 and 510. The result builds on the current
        // position, so a second online call of playTimeLine would pull the cards closer again.
        holder->setPositionX(centre + (holder->getPositionX() - centre) * kOnlineSpread);
    }
}

void SelectPlayerNumDialog::onSelectPlayers(Ref* sender, ControlEvent) {
    auto* button = dynamic_cast<Node*>(sender);
    if (!button) return;
    const int chosen = button->getTag();
    // Accepts tags 2 to 4, so playerCount can't leave that range. Tag 4 gives index 2: its tick
    // shows and its button is disabled, while the other two are enabled again.
    if (chosen < kFewestPlayers || chosen >= kFewestPlayers + kChoiceCount) return;
    for (int k = 0; k < kChoiceCount; ++k) {
        const bool isChosen = kFewestPlayers + k == chosen;
        if (tickIcons[static_cast<std::size_t>(k)]) tickIcons[static_cast<std::size_t>(k)]->setVisible(isChosen);
        if (selectButtons[static_cast<std::size_t>(k)]) selectButtons[static_cast<std::size_t>(k)]->setEnabled(!isChosen);
    }
    playerCount = chosen;
}

void SelectPlayerNumDialog::onPlay(Ref*, ControlEvent) {
    if (isClick()) return;
    // Posted before the colour dialog is created, so listeners get the count even if that dialog
    // fails to load. Each accepted press posts again, for instance after the player comes back
    // from the colour dialog and changes the count.
    setup::postPlayerCount(playerCount);
    if (SelectPlayerColorDialog* colours = SelectPlayerColorDialog::createInstance(playerCount, gameMode, gameType)) {
        SceneManager::getInstance()->addNodeToScene("SelectPlayerColorDialog", colours);
    }
}

// Closes without posting anything, unlike the colour dialog's Back. The removal may release this
// dialog, so code added here must not touch members after it.
void SelectPlayerNumDialog::onBack(Ref*, ControlEvent) { removeFromParent(); }
