/*
 * Turns a tap on a colour into the colour order of the seats and hands that order on when play is
 * pressed. createInstance loads the layout, whose callbacks bind the icons and buttons and reset
 * both lists, and then stores count, mode and type. onSelectColor rewrites colorList, and onPlay
 * reads it: against the computer the whole list goes out with the seat names, online just its
 * first entry goes to the room dialog. Colours run from 0 to 3 in the list but from 1 to 4 in the
 * button tags.
 */
#include "GameUI/SelectLayer/SelectPlayerColorDialog.h"

#include "GameUI/SelectLayer/SetupLayout.h"
#include "GameUI/SelectLayer/SelectRoomDialog.h"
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

UI_REGISTER_GAME_LOADER(SelectPlayerColorDialog, SelectPlayerColorDialog::kClassName)

namespace {

constexpr const char* kHumanName = "YOU";
constexpr const char* kComputerName = "COMPUTER";  // the one opponent of a two-player match
// Seat entry k takes the name at k - 1, since entry 0 is the human; the array must hold at least
// setup::kSeatEntries - 1 names.
constexpr const char* kComputerNames[] = {"COMPUTER1", "COMPUTER2", "COMPUTER3"};
}  // namespace

SelectPlayerColorDialog* SelectPlayerColorDialog::createInstance(int playerCount, EM_GAME_MODE mode, EM_GAME_TYPE type) {
    auto* dialog = dynamic_cast<SelectPlayerColorDialog*>(
        SceneFactory::getLayer(kLayoutFile, kClassName, UiLoader<SelectPlayerColorDialog>::loader()));
    // A failed load and a root node of another class both end here, because dynamic_cast turns
    // either into null. The three values are set after loading, so layout callbacks that run
    // during it still see the defaults.
    if (!dialog) return nullptr;
    dialog->setPlayerCount(playerCount);
    dialog->setGameMode(mode);
    dialog->setGameType(type);
    return dialog;
}

bool SelectPlayerColorDialog::init() { return UiDialog::init(); }

void SelectPlayerColorDialog::onEnter() {
    UiDialog::onEnter();
}

void SelectPlayerColorDialog::onExit() {
    UiDialog::onExit();
}

ControlHandler SelectPlayerColorDialog::onResolveControlSelector(Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    UI_BIND_HANDLER("onSelectColor", onSelectColor);
    UI_BIND_HANDLER("onPlay", onPlay);
    UI_BIND_HANDLER("onBack", onBack);
    return nullptr;
}

bool SelectPlayerColorDialog::onAssignLayoutMember(Ref* target, const char* memberName, Node* node) {
    if (target != this) return false;
    UI_BIND_MEMBER("colorCheckedIcon0Sprite", Sprite*, colorTickIcons[0]);
    UI_BIND_MEMBER("colorCheckedIcon1Sprite", Sprite*, colorTickIcons[1]);
    UI_BIND_MEMBER("colorCheckedIcon2Sprite", Sprite*, colorTickIcons[2]);
    UI_BIND_MEMBER("colorCheckedIcon3Sprite", Sprite*, colorTickIcons[3]);
    UI_BIND_MEMBER("selectColor0Control", ControlButton*, colorButtons[0]);
    UI_BIND_MEMBER("selectColor1Control", ControlButton*, colorButtons[1]);
    UI_BIND_MEMBER("selectColor2Control", ControlButton*, colorButtons[2]);
    UI_BIND_MEMBER("selectColor3Control", ControlButton*, colorButtons[3]);
    return false;
}

void SelectPlayerColorDialog::onNodeLoaded(Node*, NodeLoader*) {
    SETUP_REPORT_MISSING(kClassName, {{"colorCheckedIcon0Sprite", colorTickIcons[0]},
                                      {"colorCheckedIcon1Sprite", colorTickIcons[1]},
                                      {"colorCheckedIcon2Sprite", colorTickIcons[2]},
                                      {"colorCheckedIcon3Sprite", colorTickIcons[3]},
                                      {"selectColor0Control", colorButtons[0]},
                                      {"selectColor1Control", colorButtons[1]},
                                      {"selectColor2Control", colorButtons[2]},
                                      {"selectColor3Control", colorButtons[3]}});
    setup::outlineButtonTitles(this, {"backControl", "playControl"});
    colorList = {0, 1, 2, 3};
    // Sizes the list to one name per seat entry, which onPlay relies on when it writes by index.
    // Entries it doesn't fill stay empty.
    nameList.assign(setup::kSeatEntries, "");
}

void SelectPlayerColorDialog::completedAnimationSequenceNamed(const char*) {}

// Tag 3, for example, means colour 2: colorList becomes {2, 3, 0, 1}, the third tick shows and the
// third button is disabled until another colour is chosen. A tag outside 1 to 4 changes nothing.
void SelectPlayerColorDialog::onSelectColor(Ref* sender, ControlEvent) {
    if (isClick()) return;
    auto* button = dynamic_cast<Node*>(sender);
    if (!button) return;
    const int tag = button->getTag();
    if (tag < 1 || tag > kColorCount) return;
    // Seat 1 takes the chosen colour, the following seats the next ones in turn.
    for (int k = 0; k < kColorCount; ++k) colorList[static_cast<std::size_t>(k)] = (tag - 1 + k) % kColorCount;
    for (int k = 0; k < kColorCount; ++k) {
        const bool chosen = tag == k + 1;
        const auto i = static_cast<std::size_t>(k);
        if (colorTickIcons[i]) colorTickIcons[i]->setVisible(chosen);
        if (colorButtons[i]) colorButtons[i]->setEnabled(!chosen);
    }
}

void SelectPlayerColorDialog::onPlay(Ref*, ControlEvent) {
    if (isClick()) return;
    if (gameMode == EM_GAME_MODE_VS_AI) {
        nameList[0] = kHumanName;
        if (playerCount == 2) {
            // The single opponent takes entry 2, not 1, so entries 1 and 3 keep their empty names.
            // With colour 0 chosen the opponent therefore plays colour 2.
            nameList[2] = kComputerName;
        } else {
            for (int k = 1; k < setup::kSeatEntries; ++k) nameList[static_cast<std::size_t>(k)] = kComputerNames[k - 1];
        }
        setup::postGameStart(colorList, nameList);
    } else if (gameMode == EM_GAME_MODE_ONLINE_MULTI) {
        // Just the player's own colour travels on; the search layer works out the other seats'
        // colours itself. If the room dialog can't be created, this dialog simply stays open for
        // another try.
        if (SelectRoomDialog* rooms = SelectRoomDialog::createInstance(playerCount, colorList[0], gameType, gameMode)) {
            SceneManager::getInstance()->addNodeToScene("SelectRoomDialog", rooms);
        }
    }
}

void SelectPlayerColorDialog::onBack(Ref*, ControlEvent) {
    // Removing may release this dialog: nothing of it is touched afterwards.
    removeFromParent();
    setup::postCancelSelectColor();
}
