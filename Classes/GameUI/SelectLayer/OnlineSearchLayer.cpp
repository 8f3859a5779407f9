/*
 * Plays a search for online opponents, fills their places with robots and starts the match.
 * initUserData shows the player's profile, draws the robots and schedules two callbacks: timer for
 * the countdown and headScroll for the rolling avatars. headScroll reveals one robot per
 * revealInterval, and after the last it stops both callbacks and runs a coins timeline, whose end
 * calls startGame. That builds the seats from the same robots, sets up GameService and replaces
 * the scene; if the game screen cannot be loaded, abandonSearch pays back the room's cost and
 * returns to the menu.
 */
#include "GameUI/SelectLayer/OnlineSearchLayer.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "Data/CountryInfo.h"
#include "Data/ProfileDao.h"
#include "Data/RobotInfo.h"
#include "Data/RoomInfo.h"
#include "Data/UserDao.h"
#include "GameUI/BaseLayer/GameLayer.h"
#include "GameUI/Common/MainMenuReturn.h"
#include "GameUI/SelectLayer/SetupLayout.h"
#include "Scene/SceneFactory.h"
#include "Scene/SceneManager.h"
#include "Scene/UiFactory.h"
#include "Service/GameService.h"
#include "Service/MatchSeats.h"
#include "Service/JniService.h"
#include "Service/PlayerData.h"
#include "Service/UiService.h"
#include "UiBase/UiBinding.h"
#include "UiBase/UiLoader.h"
#include "UiBase/UiLoaderRegistration.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

using namespace frond;

UI_REGISTER_GAME_LOADER(OnlineSearchLayer, OnlineSearchLayer::kClassName)

namespace {

// The two keys name the scheduled callbacks, and headScroll stops them by the same keys.
constexpr const char* kCountdownKey = "timer";
constexpr const char* kRollKey = "headScroll";
constexpr const char* kDefaultName = "YOU";  // when the layout's name label is missing
// The sum of 0.1 s roll steps falls a hair short of whole seconds: a reveal due
// at 10 s must not wait for an eleventh-and-first step.
constexpr float kRevealSlack = 0.001f;

// Builds the sprite frame name of a flag: 7 gives "nation_7.png".
std::string flagFrame(int number) {
    char name[40];
    std::snprintf(name, sizeof name, "nation_%d.png", number);
    return name;
}
}  // namespace

// ---- Loading and binding ----------------------------------------------------------

OnlineSearchLayer* OnlineSearchLayer::createInstance(int playerCount, int colorIndex, int roomIndex, EM_GAME_TYPE type,
                                                     EM_GAME_MODE mode) {
    auto* layer = dynamic_cast<OnlineSearchLayer*>(
        SceneFactory::getLayer(kLayoutFile, kClassName, UiLoader<OnlineSearchLayer>::loader()));
    // On a failed load nothing has been scheduled or changed yet, and the caller gets null.
    if (!layer) return nullptr;
    // initUserData has to run last: it reads the player count stored here and starts the callbacks
    // that lead to the match, which needs the colour and room too.
    layer->playTimeLineByPlayerCount(playerCount, type, mode);
    layer->setColorIndex(colorIndex);
    layer->setRoomIndex(roomIndex);
    layer->initUserData();
    return layer;
}

OnlineSearchLayer::OnlineSearchLayer() = default;
OnlineSearchLayer::~OnlineSearchLayer() = default;

bool OnlineSearchLayer::init() { return UiLayer::init(); }

void OnlineSearchLayer::onEnter() {
    UiLayer::onEnter();
}

void OnlineSearchLayer::onExit() {
    UiLayer::onExit();
}

// Resolves no selector, so buttons in the layout get no handler from this layer.
ControlHandler OnlineSearchLayer::onResolveControlSelector(Ref*, const char*) { return nullptr; }

bool OnlineSearchLayer::onAssignLayoutMember(Ref* target, const char* memberName, Node* node) {
    if (target != this) return false;
    UI_BIND_MEMBER("bgNode", Node*, bgNode);
    UI_BIND_MEMBER("middleNode", Node*, middleNode);
    UI_BIND_MEMBER("matchCountDownLabel", Label*, countDownLabel);
    UI_BIND_MEMBER("totalPlayerNumLabel", Label*, totalPlayerLabel);
    UI_BIND_MEMBER("playerHeadSprite", Sprite*, playerHeadSprite);
    UI_BIND_MEMBER("playerNationFlagSprite", Sprite*, playerFlagSprite);
    UI_BIND_MEMBER("playerNameLabel", Label*, playerNameLabel);
    for (int k = 0; k < kSlotCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Layout names count the opponents from 1, the arrays from 0: "enemy2HeadSprite" goes to
        // entry 1.
        const std::string n = std::to_string(k + 1);
        if (memberName == "enemy" + n + "HeadSprite") {
            enemyHeadSprites[i] = dynamic_cast<Sprite*>(node);
            // A node of the wrong type leaves the entry null but still counts as handled; the code
            // that uses these sprites and labels checks for null.
            if (!enemyHeadSprites[i]) FROND_LOG_ASSERTION();
            pushNodeToMap(memberName, enemyHeadSprites[i]);
            return true;
        }
        if (memberName == "enemy" + n + "NationFlagSprite") {
            enemyFlagSprites[i] = dynamic_cast<Sprite*>(node);
            if (!enemyFlagSprites[i]) FROND_LOG_ASSERTION();
            pushNodeToMap(memberName, enemyFlagSprites[i]);
            return true;
        }
        if (memberName == "enemy" + n + "NameLabel") {
            enemyNameLabels[i] = dynamic_cast<Label*>(node);
            if (!enemyNameLabels[i]) FROND_LOG_ASSERTION();
            pushNodeToMap(memberName, enemyNameLabels[i]);
            return true;
        }
        if (memberName == "enemy" + n + "HeadRollNode") {
            // Taken as a plain node without a cast. reportMissingMembers does not ask for it, so a
            // layout may leave it out unreported.
            enemyRollNodes[i] = node;
            pushNodeToMap(memberName, node);
            return true;
        }
    }
    return false;
}

void OnlineSearchLayer::reportMissingMembers() {
    SETUP_REPORT_MISSING(kClassName, {{"bgNode", bgNode},
                                      {"middleNode", middleNode},
                                      {"matchCountDownLabel", countDownLabel},
                                      {"totalPlayerNumLabel", totalPlayerLabel},
                                      {"playerHeadSprite", playerHeadSprite},
                                      {"playerNationFlagSprite", playerFlagSprite},
                                      {"playerNameLabel", playerNameLabel}});
    for (int k = 0; k < kSlotCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // One message covers the slot, whichever of its three parts is missing.
        if (enemyHeadSprites[i] && enemyFlagSprites[i] && enemyNameLabels[i]) continue;
        log::error("%s: the layout lacks opponent slot %d's head, flag or name", kClassName, k + 1);
        FROND_LOG_ASSERTION();
    }
}

void OnlineSearchLayer::onNodeLoaded(Node*, NodeLoader*) {
    reportMissingMembers();
    UiService::nodeScaleAdjust(bgNode, false);
    UiService::nodeScaleAdjust(middleNode, true);
    // The label shows the full time only until initUserData makes its first timer call.
    showCountdown(kCountdownStart);
}

void OnlineSearchLayer::completedAnimationSequenceNamed(const char* name) {
    // These are the names coinsTimeline returns. A timeline added there must be added here too, or
    // its end would not start the match.
    for (const char* coins : {"TlLudo2PCoinsIn", "TlLudo4PCoinsIn", "TlSnakeCoinsIn"}) {
        if (std::strcmp(name, coins) == 0) {
            startGame();
            return;
        }
    }
}

void OnlineSearchLayer::playTimeLineByPlayerCount(int count, EM_GAME_TYPE type, EM_GAME_MODE mode) {
    playerCount = count;
    gameType = type;
    gameMode = mode;
    const char* searching = nullptr;
    // Snake has one timeline for every player count, so the type is tested before the count. Other
    // games have one for two or four players, and with another count nothing is played.
    if (type == EM_GAME_TYPE_SNAKE) searching = "TlSnakeSearchingNormal";
    else if (count == 2) searching = "TlLudo2PSearchingNormal";
    else if (count == 4) searching = "TlLudo4PSearchingNormal";
    TimelineManager* manager = getAnimationManager();
    if (searching && manager) manager->runAnimationsForSequenceNamed(searching);
}

// ---- The search -----------------------------------------------------------------------

void OnlineSearchLayer::showCountdown(int seconds) {
    if (countDownLabel) countDownLabel->setString(TimeUtil::timeFormatToMS(seconds));
}

void OnlineSearchLayer::initUserData() {
    ProfileDao* profile = ProfileDao::getInstance();
    // An empty head or name in the profile leaves what the layout shows.
    if (const std::string head = profile->getHead(); !head.empty() && playerHeadSprite) {
        playerHeadSprite->setSpriteFrame(head);
    }
    if (const std::string name = profile->getName(); !name.empty() && playerNameLabel) {
        playerNameLabel->setString(name);
    }
    if (const int nationId = profile->getNationId(); nationId > 0) {
        if (CountryInfo* nation = UserDao::getInstance()->getCountryInfoById(nationId)) {
            // The profile's nation id is only the key for the lookup; the country's own id picks
            // the flag. It is kept in playerFlag even without a sprite, because buildSeats passes
            // it on.
            playerFlag = nation->getCountryId();
            if (playerFlagSprite) playerFlagSprite->setSpriteFrame(flagFrame(playerFlag));
        }
    }
    // Drawn at random once per search, and not updated while the search runs.
    if (totalPlayerLabel) totalPlayerLabel->setString(std::to_string(random::uniformInt(kFewestOnline, kMostOnline)));
    totleTime = random::uniformInt(kShortestSearch, kLongestSearch);

    // Called once by hand so that the label changes at once instead of after the first interval.
    timer(0);
    schedule([this](float dt) { timer(dt); }, kCountdownInterval, kCountdownKey);

    const int opponents = playerCount - 1;
    // The search time is shared out evenly: 12 s with three opponents reveals one every 4 s, and
    // with one opponent the whole time passes first. The check avoids a division by zero when
    // there are no opponents.
    revealInterval = opponents > 0 ? static_cast<float>(totleTime / opponents) : 0.0f;
    robots = UserDao::getInstance()->getRandomRobot(opponents);
    if (static_cast<int>(robots.size()) < opponents) {
        // Only an empty robot table gets here: plain computer opponents stand in.
        log::error("%s: the robot table gave %zu of %d opponents; the rest play as \"COMPUTER\"", kClassName,
                   robots.size(), opponents);
        // Afterwards there is a robot for every opponent, so each reveal finds an entry and
        // buildSeats has a full list to pass on.
        while (static_cast<int>(robots.size()) < opponents) {
            RefPtr<RobotInfo> standIn(RobotInfo::create());
            standIn->setName("COMPUTER");
            robots.push_back(standIn);
        }
    }
    // Scheduled last because headScroll needs both the interval and the filled robot list.
    schedule([this](float dt) { headScroll(dt); }, kRollInterval, kRollKey);
}

void OnlineSearchLayer::timer(float) {
    // The first call therefore shows one second less than the start value if curTime is 0. curTime
    // counts calls, not measured time, so the display follows the callback's interval.
    showCountdown(kCountdownStart - 1 - curTime);
    ++curTime;
}

void OnlineSearchLayer::revealRobot(int slot) {
    const auto i = static_cast<std::size_t>(slot);
    // A slot without a place in the layout or without a robot is skipped, while headScroll still
    // counts it as revealed and the search goes on.
    if (slot < 0 || slot >= kSlotCount || i >= robots.size()) return;
    const RobotInfo& robot = *robots[i];
    if (enemyHeadSprites[i]) enemyHeadSprites[i]->setSpriteFrame(avatarFrameName(robot.getHead()));
    // A stand-in has no nation: its slot keeps the unknown flag.
    if (enemyFlagSprites[i] && robot.getCountryId() > 0) enemyFlagSprites[i]->setSpriteFrame(flagFrame(robot.getCountryId()));
    if (enemyNameLabels[i]) enemyNameLabels[i]->setString(robot.getName());
}

void OnlineSearchLayer::headScroll(float dt) {
    elapsed += dt;
    // Runs from 1 to kRollingAvatars and then starts again at 1, so frame 0 is not asked for.
    rollFrame = rollFrame + 1 > kRollingAvatars ? 1 : rollFrame + 1;
    // elapsed is the time since the last reveal. With an interval of 4 s and steps of 0.1 s, about
    // forty steps roll the avatar in slot 0 before its robot appears, and then slot 1 starts
    // rolling.
    if (elapsed + kRevealSlack >= revealInterval) {
        revealRobot(revealedCount);
        elapsed = 0;
        rollFrame = 1;
        ++revealedCount;
    }
    // After a reveal revealedCount already points at the next slot, so the robot just shown keeps
    // its avatar. With four players the third reveal makes the count 3, and the code below ends
    // the search.
    if (revealedCount < playerCount - 1) {
        const auto next = static_cast<std::size_t>(revealedCount);
        if (next < enemyHeadSprites.size() && enemyHeadSprites[next]) {
            enemyHeadSprites[next]->setSpriteFrame(avatarFrameName(rollFrame));
        }
        return;
    }
    // Both callbacks must stop here: another headScroll step would start the coins timeline again,
    // or even a second match.
    unschedule(kRollKey);
    unschedule(kCountdownKey);
    const char* coins = coinsTimeline();
    TimelineManager* manager = getAnimationManager();
    // The match normally waits for this timeline to end, so its existence is checked first. An
    // empty name means there is none for this count.
    if (*coins && manager && manager->hasSequenceNamed(coins)) {
        manager->runAnimationsForSequenceNamed(coins);
    } else {
        // No coins timeline would ever end the search: start at once.
        log::error("%s: no coins timeline for %d players; the match starts at once", kClassName, playerCount);
        startGame();
    }
}

const char* OnlineSearchLayer::coinsTimeline() const {
    // The type comes first, as in playTimeLineByPlayerCount, because snake uses the same timeline
    // for every count.
    if (gameType == EM_GAME_TYPE_SNAKE) return "TlSnakeCoinsIn";
    if (playerCount == 2) return "TlLudo2PCoinsIn";
    if (playerCount == 4) return "TlLudo4PCoinsIn";
    return "";
}

// ---- The match start -----------------------------------------------------------------

std::map<int, PlayerData*> OnlineSearchLayer::buildSeats() {
    const SeatProfile profile = readSeatProfile();
    OnlineSeatRequest request;
    request.playerCount = playerCount;
    request.firstColor = colorIndex;
    // The name comes from the label, so a player without a profile name plays under the text the
    // layout shows.
    request.playerName = playerNameLabel ? playerNameLabel->getString() : kDefaultName;
    request.playerFlag = playerFlag;
    // The robots drawn for the search are passed on, so the match gets the opponents the player
    // has just seen.
    request.robots = robots;
    reportMatchStart(profile.themeId, profile.equippedBallId);
    return buildOnlineSeats(request, profile);
}

void OnlineSearchLayer::reportMatchStart(int themeId, int ballId) const {
    JniService* bridge = JniService::getInstance();
    bridge->onEventOneByOne(3000, "theme_bg", std::to_string(themeId), "", "");
    bridge->onEventOneByOne(3001, "ball_bg", std::to_string(ballId), "", "");
    if (gameType == EM_GAME_TYPE_SNAKE) {
        // The event number includes the player count: two players report 5202 here and 4202 in the
        // other branch, four report 5204 and 4204.
        bridge->onEventOneByOne(5200 + playerCount, "snake_with_online", "1", "", "");
    } else {
        bridge->onEventOneByOne(4200 + playerCount, "fly_with_online", "1", "", "");
    }
}

void OnlineSearchLayer::startGame() {
    // The screen is made first, so a failed load returns before seats are built or a match start
    // is reported.
    GameLayer* screen = GameLayer::createInstance();
    if (!screen) {
        abandonSearch();
        return;
    }
    std::map<int, PlayerData*> seats = buildSeats();
    RoomInfo* room = UserDao::getInstance()->getRoomInfo(playerCount, roomIndex);
    // The match data is set before the scene changes, so the new screen does not come up without
    // it.
    GameService::getInstance()->initGameData(gameType, gameMode, screen, playerCount, room, seats);
    SceneManager::getInstance()->replaceScene(screen);
}

void OnlineSearchLayer::abandonSearch() {
    log::error("%s: the game screen could not be loaded; the entry fee goes back", kClassName);
    // Finds the room by the same player count and index as startGame, so the sum paid back is that
    // room's cost. Without a room nothing is paid.
    if (RoomInfo* room = UserDao::getInstance()->getRoomInfo(playerCount, roomIndex)) {
        UserDao::getInstance()->addUerGold(room->getCost());
    }
    // If the menu cannot be made either, the current scene stays.
    if (Layer* menu = MainMenuReturn::createMainMenu()) SceneManager::getInstance()->replaceScene(menu);
}
