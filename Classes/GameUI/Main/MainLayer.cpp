/*
 * Runs the main menu: it shows the stored profile, switches between Ludo and Snake, and turns
 * setup choices into a match. The play buttons record the game mode and open a dialog, or for
 * Snake against the computer post the start directly. Answers come back as notifications, and
 * gameStart combines them with the recorded mode, game and player count to build the match and
 * replace the scene. Notifications are observed between onEnter and onExit, and gameStart stops
 * them early once a match is under way. Most handlers do nothing while the click lock is on, as it
 * is during the timelines.
 */
#include "GameUI/Main/MainLayer.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "Data/CountryInfo.h"
#include "Data/ProfileDao.h"
#include "Data/UserDao.h"
#include "GameUI/BaseLayer/GameLayer.h"
#include "GameUI/LoginLayer/GuestDialog.h"
#include "GameUI/LoginLayer/LoginLayer.h"
#include "GameUI/Main/SettingDialog.h"
#include "GameUI/SelectLayer/MultiSelectDialog.h"
#include "GameUI/SelectLayer/SelectPlayerNumDialog.h"
#include "GameUI/SelectLayer/SelectRoomDialog.h"
#include "GameUI/SelectLayer/SetupNotifications.h"
#include "GameUI/SkinShop/SkinDialog.h"
#include "Scene/SceneFactory.h"
#include "Scene/SceneManager.h"
#include "Scene/UiFactory.h"
#include "Service/GameService.h"
#include "Service/MatchSeats.h"
#include "Service/JniService.h"
#include "Service/PlayerData.h"
#include "Service/SoundService.h"
#include "Service/UiService.h"
#include "UiBase/UiBinding.h"
#include "UiBase/UiLoader.h"
#include "UiBase/UiLoaderRegistration.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"

using namespace frond;

UI_REGISTER_GAME_LOADER(MainLayer, "MainLayer")

namespace {

constexpr int kIconTag = 1;
constexpr float kClickDelay = 0.1f;

constexpr const char* kLudoIn = "TlLudoIn";
constexpr const char* kSnakeIn = "TlSnakeIn";
constexpr const char* kLudoOut = "TlLudoOut";
constexpr const char* kSnakeOut = "TlSnakeOut";

std::string formatInt(int value) {
    // The longest int, "-2147483648", takes 12 characters with its terminator, so 16 are enough.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

// The list under `key` of a "game_start" payload, or null when it is missing or not four long.
template <class T>
const std::vector<T>* seatList(const setup::GameStartPayload& payload, const char* key) {
    // The value is an untyped pointer and the cast below cannot check it. T must be the element
    // type that was stored under this key: int for the colours, std::string for the names.
    auto it = payload.find(key);
    if (it == payload.end() || !it->second) return nullptr;
    const auto* list = static_cast<const std::vector<T>*>(it->second);
    return list->size() == setup::kSeatEntries ? list : nullptr;
}
}  // namespace

MainLayer* MainLayer::createInstance() {
    // Loaders are passed by class name, one for the menu and one for SettingDialog, so that the
    // layout can hold nodes of both custom classes.
    return dynamic_cast<MainLayer*>(SceneFactory::getLayer(
        "MainLayer", {{"SettingDialog", UiLoader<SettingDialog>::loader()}, {"MainLayer", UiLoader<MainLayer>::loader()}}));
}

// The observers capture a raw this. One left registered after destruction would be called on a
// dead object, so whatever onExit did not remove goes here.
MainLayer::~MainLayer() { NotificationCenter::getInstance()->removeAllObservers(this); }

bool MainLayer::init() { return UiLayer::init(); }

// ============================================================================
// Layout
// ============================================================================

ControlHandler MainLayer::onResolveControlSelector(Ref* target, const char* selectorName) {
    // Selectors aimed at another object are declined, so a name used there too cannot be bound to
    // this menu's handler.
    if (target != this) return nullptr;
    UI_BIND_HANDLER("onQuit", onQuit);
    UI_BIND_HANDLER("onAddCoin", onAddCoin);
    UI_BIND_HANDLER("onPlayVsAI", onPlayVsAI);
    UI_BIND_HANDLER("onPlayLocalMulti", onPlayLocalMulti);
    UI_BIND_HANDLER("onOnLineMulti", onOnLineMulti);
    UI_BIND_HANDLER("onPlayWithFriends", onPlayWithFriends);
    UI_BIND_HANDLER("onToLudo", onToLudo);
    UI_BIND_HANDLER("onToSnake", onToSnake);
    UI_BIND_HANDLER("onRate", onRate);
    UI_BIND_HANDLER("onShare", onShare);
    UI_BIND_HANDLER("onFBLike", onFBLike);
    UI_BIND_HANDLER("onGameThemes", onGameThemes);
    UI_BIND_HANDLER("onCoinSlot", onCoinSlot);
    UI_BIND_HANDLER("onScoreRank", onScoreRank);
    UI_BIND_HANDLER("onChangePlayerInfoControl", onChangePlayerInfoControl);
    return nullptr;
}

bool MainLayer::onAssignLayoutMember(Ref* target, const char* memberName, Node* node) {
    if (target != this) return false;
    UI_BIND_MEMBER("bgSprite", Sprite*, bgSprite);
    UI_BIND_MEMBER("upNode", Node*, upNode);
    UI_BIND_MEMBER("middleNode", Node*, middleNode);
    UI_BIND_MEMBER("downNode", Node*, downNode);
    UI_BIND_MEMBER("playerCoinCountLabel", Label*, playerCoinCountLabel);
    UI_BIND_MEMBER("playerNameLabel", Label*, playerNameLabel);
    UI_BIND_MEMBER("playerHeadSprite", Sprite*, playerHeadSprite);
    UI_BIND_MEMBER("playerNationIconSprite", Sprite*, playerNationIconSprite);
    UI_BIND_MEMBER("playWithFriendsControl", ControlButton*, playWithFriendsControl);
    UI_BIND_MEMBER("rateControl", ControlButton*, rateControl);
    UI_BIND_MEMBER("shareControl", ControlButton*, shareControl);
    UI_BIND_MEMBER("fbLikeControl", ControlButton*, fbLikeControl);
    return false;
}

void MainLayer::onNodeLoaded(Node*, NodeLoader*) {
    UiService::nodeScaleAdjust(bgSprite, false);
    UiService::nodeScaleAdjustWithWidth(upNode);
    UiService::nodeScaleAdjust(middleNode, true);
    UiService::nodeScaleAdjustWithWidth(downNode);
    // The buttons of features this version does not offer: gray, with gray icons, disabled.
    for (ControlButton* button : {rateControl, shareControl, fbLikeControl}) {
        if (button) UiService::setNodeToGray(button, false);
    }
    // This list has one button more than the loop above: playWithFriendsControl gets a gray icon
    // and is disabled here, but is not itself passed to setNodeToGray. A button missing from the
    // layout is skipped, and one without a tagged icon is still disabled.
    for (ControlButton* button : {playWithFriendsControl, rateControl, shareControl, fbLikeControl}) {
        if (!button) continue;
        if (Node* icon = button->getChildByTag(kIconTag)) UiService::setNodeToGray(icon, false);
        button->setEnabled(false);
    }
    SoundService::getInstance()->playBackgroundMusic("bg_UI", true);
    // Needs the labels and sprites bound by now, and sets gameType, which onEnter reads to choose
    // the entry timeline.
    initUserData();
}

void MainLayer::onEnter() {
    UiLayer::onEnter();
    // Chosen from gameType rather than fixed to Ludo, so a menu that is entered again comes back
    // with the game last shown.
    playTimeLine(gameType == EM_GAME_TYPE_SNAKE ? EM_MAINLAYER_TIMELINE_SNAKE_IN : EM_MAINLAYER_TIMELINE_LUDO_IN);
    observeSetupNotifications(true);
}

void MainLayer::onExit() {
    UiLayer::onExit();
    observeSetupNotifications(false);
}

void MainLayer::observeSetupNotifications(bool observe) {
    NotificationCenter* center = NotificationCenter::getInstance();
    if (!observe) {
        // These names must match the four added below. One that is added but not listed here would
        // go on calling the menu after it has left the screen.
        for (const char* name : {setup::kSelectPlayerCount, setup::kCancelSelectColor, setup::kGameStart,
                                 UserDao::kFlushGoldNotification}) {
            center->removeObserver(this, name);
        }
        return;
    }
    center->addObserver(this, [this](Ref* event) { setPlayerCount(event); }, setup::kSelectPlayerCount);
    center->addObserver(this, [this](Ref* event) { cancleSelectColor(event); }, setup::kCancelSelectColor);
    center->addObserver(this, [this](Ref* event) { gameStart(event); }, setup::kGameStart);
    center->addObserver(this, [this](Ref* event) { flushUserGold(event); }, UserDao::kFlushGoldNotification);
}

void MainLayer::completedAnimationSequenceNamed(const char* name) {
    // A switch runs as a chain. Going from Ludo to Snake, changeMode plays "TlLudoOut", its end
    // starts "TlSnakeIn" here, and the end of that one unlocks the buttons. The lock thus covers
    // both halves, and an "out" timeline alone never unlocks.
    if (std::strcmp(name, kLudoOut) == 0) {
        playTimeLine(EM_MAINLAYER_TIMELINE_SNAKE_IN);
    } else if (std::strcmp(name, kSnakeOut) == 0) {
        playTimeLine(EM_MAINLAYER_TIMELINE_LUDO_IN);
    } else if (std::strcmp(name, kLudoIn) == 0 || std::strcmp(name, kSnakeIn) == 0) {
        setIsClick(false);
    }
}

// ============================================================================
// Game switch
// ============================================================================

void MainLayer::playTimeLine(EM_MAINLAYER_TIMELINE timeline) {
    // Only the two "in" timelines have a name here; another value returns before the lock is
    // touched. changeMode starts the "out" timelines itself.
    const char* name = timeline == EM_MAINLAYER_TIMELINE_LUDO_IN    ? kLudoIn
                       : timeline == EM_MAINLAYER_TIMELINE_SNAKE_IN ? kSnakeIn
                                                                    : nullptr;
    if (!name) return;
    // Locked before the timeline starts, so that the call at its end is what lifts the lock,
    // however short the timeline is.
    setIsClick(true);
    if (TimelineManager* manager = getAnimationManager()) manager->runAnimationsForSequenceNamed(name);
}

void MainLayer::changeMode(EM_GAME_TYPE type) {
    TimelineManager* manager = getAnimationManager();
    setIsClick(true);
    // The type is the game to go to, so the timeline played is the other game's exit: changing to
    // Ludo plays "TlSnakeOut".
    if (manager) manager->runAnimationsForSequenceNamed(type == EM_GAME_TYPE_LUDO ? kSnakeOut : kLudoOut);
    // The new game counts at once, while the old one is still animating out. It is also stored,
    // because initUserData takes gameType from the store whenever it runs.
    gameType = type;
    ProfileDao::getInstance()->setShownGame(type);
}

void MainLayer::onToLudo(Ref*, ControlEvent) {
    // Pressing the button of the game already shown must do nothing, or changeMode would play the
    // exit of a game that is not on screen.
    if (isClick() || gameType != EM_GAME_TYPE_SNAKE) return;
    changeMode(EM_GAME_TYPE_LUDO);
}

void MainLayer::onToSnake(Ref*, ControlEvent) {
    if (isClick() || gameType != EM_GAME_TYPE_LUDO) return;
    changeMode(EM_GAME_TYPE_SNAKE);
}

// ============================================================================
// Profile
// ============================================================================

void MainLayer::initUserData() {
    ProfileDao* profile = ProfileDao::getInstance();
    const int mode = profile->getShownGame();
    // A stored 0 is let through without a log entry. Other unknown values are logged, and whatever
    // is not Snake is shown as Ludo below.
    if (mode != 0 && mode != EM_GAME_TYPE_LUDO && mode != EM_GAME_TYPE_SNAKE) {
        log::error("MainLayer: stored mode %d is no game; showing Ludo", mode);
    }
    gameType = mode == EM_GAME_TYPE_SNAKE ? EM_GAME_TYPE_SNAKE : EM_GAME_TYPE_LUDO;
    flushUserGold(nullptr);
    const std::string head = profile->getHead();
    // An empty head or name leaves the picture or text as it stands, so the layout's own content
    // shows until a profile exists.
    if (!head.empty() && playerHeadSprite) playerHeadSprite->setSpriteFrame(head);
    const std::string name = profile->getName();
    if (!name.empty() && playerNameLabel) playerNameLabel->setString(name);
    const int nationId = profile->getNationId();
    if (nationId > 0 && playerNationIconSprite) {
        // An id without a country gives null, and the flag then stays unchanged. Country 7 would
        // load "nation_7.png".
        if (CountryInfo* nation = UserDao::getInstance()->getCountryInfoById(nationId)) {
            char frame[40];
            std::snprintf(frame, sizeof frame, "nation_%d.png", nation->getCountryId());
            playerNationIconSprite->setSpriteFrame(frame);
        }
    }
}

// This rereads the shown game as well as the profile. That keeps gameType steady because
// changeMode stores every switch.
void MainLayer::flushUserData() { initUserData(); }

void MainLayer::flushUserGold(Ref*) {
    // The argument is unused, so initUserData can pass null and the gold notification can share
    // this method. The amount is read afresh on each call.
    if (playerCoinCountLabel) playerCoinCountLabel->setString(formatInt(UserDao::getInstance()->getUserGold()));
}

void MainLayer::onChangePlayerInfoControl(Ref*, ControlEvent) {
    if (isClick()) return;
    GuestDialog* dialog = GuestDialog::createInstance();
    // Checked here because the dialog is configured before it is shown; the calls below would
    // otherwise go through a null pointer.
    if (!dialog) return;
    // The dialog's default is to change scene, so this has to be set before the player can press
    // "Continue".
    dialog->setIsChangeScene(false);
    // Weak: when the whole scene goes, the dialog may be destroyed after this menu.
    WeakRef<MainLayer> menu(this);
    dialog->setCloseCallback([menu] {
        if (MainLayer* alive = menu.get()) alive->flushUserData();
    });
    SceneManager::getInstance()->addNodeToScene("GuestDialog", dialog);
}

// ============================================================================
// Match setup
// ============================================================================

void MainLayer::onPlayVsAI(Ref*, ControlEvent) {
    if (isClick()) return;
    setIsClick(true);
    // Set before anything is posted or opened, because gameStart reads the mode for the seats and
    // for the analytics event. On the Snake path the start is posted a few lines below.
    gameMode = EM_GAME_MODE_VS_AI;
    if (gameType == EM_GAME_TYPE_SNAKE) {
        // Two seats against the computer, at once: seats 1 and 3.
        std::vector<int> colors{0, 1, 2, 3};
        // Both lists have four entries, the length seatList insists on. The empty names fall on
        // seats 2 and 4, which leaves the player on seat 1 and the computer on seat 3.
        std::vector<std::string> names{"YOU", "", "COMPUTER", ""};
        setup::postGameStart(colors, names);
    } else {
        SelectPlayerNumDialog* dialog = SelectPlayerNumDialog::createInstance(EM_GAME_MODE_VS_AI, EM_GAME_TYPE_LUDO);
        // Remembered so that setPlayerCount can hide this dialog during the colour choice and
        // cancleSelectColor can bring it back.
        playerNumDialog = dialog;
        SceneManager::getInstance()->addNodeToScene("SelectPlayerNumDialog", dialog);
    }
    setClickEnableDelay(kClickDelay);
}

void MainLayer::onPlayLocalMulti(Ref*, ControlEvent) {
    if (isClick()) return;
    setIsClick(true);
    gameMode = EM_GAME_MODE_LOCAL_MULTI;
    // Forgets a count dialog from an earlier Ludo match against the computer, so the notifications
    // of this flow do not hide or show it.
    playerNumDialog = nullptr;
    SceneManager::getInstance()->addNodeToScene("SelectPlayerNumDialog", MultiSelectDialog::createInstance());
    setClickEnableDelay(kClickDelay);
}

void MainLayer::onOnLineMulti(Ref*, ControlEvent) {
    if (isClick()) return;
    setIsClick(true);
    gameMode = EM_GAME_MODE_ONLINE_MULTI;
    // Cleared for the same reason as in the local mode. The count dialog that Ludo opens below is
    // not remembered either, so setPlayerCount records its number without hiding it.
    playerNumDialog = nullptr;
    SceneManager* scenes = SceneManager::getInstance();
    // Snake goes straight to the room dialog, while Ludo asks for the number of players first.
    if (gameType == EM_GAME_TYPE_SNAKE) {
        scenes->addNodeToScene("SelectRoomDialog",
                               SelectRoomDialog::createInstance(2, 0, EM_GAME_TYPE_SNAKE, EM_GAME_MODE_ONLINE_MULTI));
    } else {
        scenes->addNodeToScene("SelectPlayerNumDialog",
                               SelectPlayerNumDialog::createInstance(EM_GAME_MODE_ONLINE_MULTI, EM_GAME_TYPE_LUDO));
    }
    setClickEnableDelay(kClickDelay);
}

void MainLayer::setPlayerCount(Ref* event) {
    auto* custom = dynamic_cast<EventCustom*>(event);
    // The event carries a pointer to the count. The number is copied out during this call, so the
    // sender's variable need not outlive the notification.
    const int* count = custom ? static_cast<const int*>(custom->getUserData()) : nullptr;
    if (!count) {
        log::error("MainLayer: select_player_count without a player count; ignored");
        return;
    }
    playerCount = *count;
    // Hidden rather than closed, because cancelling the colour choice has to show the same dialog
    // again. The pointer is null in modes that do not remember one.
    if (Node* dialog = playerNumDialog.get()) dialog->setVisible(false);
}

void MainLayer::cancleSelectColor(Ref*) {
    if (Node* dialog = playerNumDialog.get()) dialog->setVisible(true);
}

void MainLayer::gameStart(Ref* event) {
    auto* custom = dynamic_cast<EventCustom*>(event);
    const auto* payload = custom ? static_cast<const setup::GameStartPayload*>(custom->getUserData()) : nullptr;
    // Every check on the event comes before anything is built, so a bad one is logged and leaves
    // the menu running with its observers in place.
    if (!payload) {
        log::error("MainLayer: game_start without a payload; no match");
        return;
    }
    // Copies the map of keys and pointers, not the lists behind them. Those lists belong to the
    // sender and must live at least until buildMenuSeats has read them.
    const setup::GameStartPayload data = *payload;
    const std::vector<int>* colors = seatList<int>(data, setup::kColorDataKey);
    const std::vector<std::string>* names = seatList<std::string>(data, setup::kNameDataKey);
    if (!colors || !names) {
        log::error("MainLayer: game_start needs colorData and nameData of 4 entries each; no match");
        return;
    }
    // Read once and used for both the seats and the analytics events, so the two describe the same
    // settings.
    const SeatProfile profile = readSeatProfile();
    std::map<int, PlayerData*> seats = buildMenuSeats(gameMode, *colors, *names, profile);

    JniService* analytics = JniService::getInstance();
    analytics->onEventOneByOne(3000, "theme_bg", formatInt(profile.themeId), "", "");
    // Without a skin in use (an incomplete table) the event names skin 0.
    analytics->onEventOneByOne(3001, "ball_bg", formatInt(profile.equippedBallId), "", "");
    const bool ludo = gameType == EM_GAME_TYPE_LUDO;
    if (gameMode == EM_GAME_MODE_VS_AI) {
        // The player count is part of the event id: Ludo against the computer with 3 players sends
        // 4003. Snake counts from 5000 instead.
        analytics->onEventOneByOne((ludo ? 4000 : 5000) + playerCount, ludo ? "fly_with_ai" : "snake_with_ai", "1", "",
                                   "");
    } else if (gameMode == EM_GAME_MODE_LOCAL_MULTI) {
        // Local matches use a base 100 higher, so 3 Ludo players send 4103. An online match sends
        // neither of these two events.
        analytics->onEventOneByOne((ludo ? 4100 : 5100) + playerCount, ludo ? "fly_with_netive" : "snake_with_netive",
                                   "1", "", "");
    }

    GameLayer* screen = GameLayer::createInstance();
    if (!screen) {
        log::error("MainLayer: the game screen could not be loaded; no match");
        return;
    }
    // The screen receives its game, mode and seats before it becomes the running scene, so it is
    // not entered without match data.
    GameService::getInstance()->initGameData(gameType, gameMode, screen, playerCount, nullptr, seats);
    SceneManager::getInstance()->replaceScene(screen);
    // The menu is on its way out: a second "game_start" before it goes must not start another match.
    observeSetupNotifications(false);
}

// ============================================================================
// Other buttons
// ============================================================================

void MainLayer::onGameThemes(Ref*, ControlEvent) {
    // Only checks the lock and does not set it, unlike the play buttons above.
    if (isClick()) return;
    SceneManager::getInstance()->addNodeToScene("SkinDialog", SkinDialog::createInstance());
}

void MainLayer::onQuit(Ref*, ControlEvent) {
    if (isClick()) return;
    SceneManager::getInstance()->replaceScene(LoginLayer::createInstance());
}

// Buttons the layout shows for features this version does not offer.
void MainLayer::onAddCoin(Ref*, ControlEvent) {}
// These empty handlers are still needed, because onResolveControlSelector binds each of them by
// name. Coins, coin slot and score rank are not disabled in onNodeLoaded, so a press on them can
// arrive here and simply ends.
void MainLayer::onPlayWithFriends(Ref*, ControlEvent) {}
void MainLayer::onRate(Ref*, ControlEvent) {}
void MainLayer::onShare(Ref*, ControlEvent) {}
void MainLayer::onFBLike(Ref*, ControlEvent) {}
void MainLayer::onCoinSlot(Ref*, ControlEvent) {}
void MainLayer::onScoreRank(Ref*, ControlEvent) {}
