/*
 * Takes the entry fee for an online room and swaps the running scene for the opponent search. The
 * isClick flag serves as a lock: loading sets it, the end of the intro clears it, and a paid entry
 * sets it again. While it is set, both the room buttons and Back do nothing, so each path that
 * keeps the dialog open has to clear it. createInstance starts the intro after loading, as loading
 * would otherwise lock the dialog again.
 */
#include "GameUI/SelectLayer/SelectRoomDialog.h"

#include <cstring>
#include <string>

#include "Data/RoomInfo.h"
#include "Data/UserDao.h"
#include "GameUI/Common/CommonDialog.h"
#include "GameUI/SelectLayer/SetupLayout.h"
#include "GameUI/SelectLayer/OnlineSearchLayer.h"
#include "Scene/SceneFactory.h"
#include "Scene/SceneManager.h"
#include "Scene/UiFactory.h"
#include "UiBase/UiBinding.h"
#include "UiBase/UiLoader.h"
#include "UiBase/UiLoaderRegistration.h"
#include "engine/base/Log.h"
#include "engine/nodes/Label.h"

using namespace frond;

UI_REGISTER_GAME_LOADER(SelectRoomDialog, SelectRoomDialog::kClassName)

SelectRoomDialog* SelectRoomDialog::createInstance(int playerCount, int colorIndex, EM_GAME_TYPE type, EM_GAME_MODE mode) {
    auto* dialog = dynamic_cast<SelectRoomDialog*>(
        SceneFactory::getLayer(kLayoutFile, kClassName, UiLoader<SelectRoomDialog>::loader()));
    if (!dialog) return nullptr;
    dialog->playTimeLineByPlayerCount(playerCount);
    dialog->setColorIndex(colorIndex);
    dialog->setGameType(type);
    dialog->setGameMode(mode);
    return dialog;
}

bool SelectRoomDialog::init() { return UiDialog::init(); }

void SelectRoomDialog::onEnter() {
    UiDialog::onEnter();
}

void SelectRoomDialog::onExit() {
    UiDialog::onExit();
}

ControlHandler SelectRoomDialog::onResolveControlSelector(Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    UI_BIND_HANDLER("onOnlineRoom", onOnlineRoom);
    UI_BIND_HANDLER("onBack", onBack);
    return nullptr;
}

bool SelectRoomDialog::onAssignLayoutMember(Ref* target, const char* memberName, Node* node) {
    if (target != this) return false;
    UI_BIND_MEMBER("playerCoinCountLabel", Label*, coinLabel);
    return false;
}

void SelectRoomDialog::onNodeLoaded(Node*, NodeLoader*) {
    SETUP_REPORT_MISSING(kClassName, {{"playerCoinCountLabel", coinLabel}});
    setup::outlineButtonTitles(this, {"backControl"});
    // Locked until the intro of the player count has ended.
    setIsClick(true);
    if (coinLabel) coinLabel->setString(std::to_string(UserDao::getInstance()->getUserGold()));
}

void SelectRoomDialog::completedAnimationSequenceNamed(const char* name) {
    // Other timelines leave the lock alone. The names compared must be the ones
    // playTimeLineByPlayerCount starts, or the dialog would stay locked.
    if (std::strcmp(name, kTwoPlayerIntro) == 0 || std::strcmp(name, kFourPlayerIntro) == 0) setIsClick(false);
}

void SelectRoomDialog::playTimeLineByPlayerCount(int count) {
    playerCount = count;
    TimelineManager* manager = getAnimationManager();
    // A count of 3 matches neither intro, and a missing animation manager fails both tests even
    // for 2 or 4; each ends in the last branch.
    if (count == 2 && manager) {
        manager->runAnimationsForSequenceNamed(kTwoPlayerIntro);
    } else if (count == 4 && manager) {
        manager->runAnimationsForSequenceNamed(kFourPlayerIntro);
    } else {
        // No intro would ever unlock the dialog, and a locked dialog swallows every
        // touch with no way out: no rooms show, and Back works.
        log::error("SelectRoomDialog: there are no rooms for %d players; only Back is offered", count);
        setIsClick(false);
    }
}

void SelectRoomDialog::onOnlineRoom(Ref* sender, ControlEvent) {
    if (isClick()) return;
    auto* button = dynamic_cast<Node*>(sender);
    if (!button || !button->getParent()) return;
    // The room level is the tag of the button's parent node, so one handler serves each room and
    // the layout decides which level a button opens.
    const int level = button->getParent()->getTag();
    // A true result means the fee has been taken, so from here on the code must either reach the
    // search scene or return the coins. A refusal just shows a notice and leaves the dialog
    // unlocked.
    if (!UserDao::getInstance()->enterNetRoom(playerCount, level)) {
        if (CommonDialog* notice = CommonDialog::createInstance()) {
            SceneManager::getInstance()->addNodeToScene("CommonDialog", notice);
        }
        return;
    }
    // The fee is paid: no second press may pay it again before the scene changes.
    setIsClick(true);
    OnlineSearchLayer* search = OnlineSearchLayer::createInstance(playerCount, colorIndex, level, gameType, gameMode);
    if (!search) {
        log::error("SelectRoomDialog: the online search could not be loaded; the fee of room %d is given back", level);
        // Looks the cost up with the same count and level that were paid for, so the refund equals
        // that room's fee.
        if (RoomInfo* room = UserDao::getInstance()->getRoomInfo(playerCount, level)) {
            UserDao::getInstance()->addUerGold(room->getCost());
        }
        // Unlocks after the refund, so that a new press starts from the restored balance. On
        // success the lock stays on, since the scene is being replaced.
        setIsClick(false);
        return;
    }
    SceneManager::getInstance()->replaceScene(search);
}

void SelectRoomDialog::onBack(Ref*, ControlEvent) {
    if (isClick()) return;
    removeFromParent();
}
