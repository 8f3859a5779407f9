#pragma once
// OnlineSearchLayer: the simulated search for opponents of an online match.
//
// No network: the screen shows the player's card, a made-up number of players
// online and a countdown, rolls avatars in the next empty opponent slot every
// 0.1 s and reveals robots drawn from the robot table one after another, at one
// reveal per ⌊search length / opponents⌋ seconds. When all are found it plays
// the coins timeline and, once that ends, builds the four seats (robots as
// computer seats, colours in turn from the player's), creates the game screen,
// hands it the match with the room and makes it the running scene. The room
// dialog creates it after taking the entry fee; it has no buttons.
//
// Layout "OnlineMultiSearchingLayer.ccbi" (custom class "OnlineMultiSearchingLayer").
// Sections of the source: loading and binding; the search (timers, reveals);
// the match start.

#include <array>
#include <map>
#include <vector>

#include "Service/GameEnums.h"
#include "UiBase/UiLayer.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayoutInterfaces.h"

class PlayerData;
class RobotInfo;

namespace frond {
class Label;
class Sprite;
}  // namespace frond

class OnlineSearchLayer : public UiLayer,
                          public frond::LayoutSelectorResolver,
                          public frond::LayoutMemberBinder,
                          public frond::LayoutNodeLoadedListener,
                          public frond::TimelineManagerDelegate {
public:
    static constexpr const char* kLayoutFile = "OnlineMultiSearchingLayer.ccbi";
    static constexpr const char* kClassName = "OnlineMultiSearchingLayer";
    static constexpr int kSlotCount = 3;          // opponents of a four-player match
    static constexpr int kRollingAvatars = 9;     // "AvatarHead_1.png" .. "AvatarHead_9.png"
    static constexpr float kCountdownInterval = 1.0f;
    static constexpr float kRollInterval = 0.1f;
    static constexpr int kCountdownStart = 60;    // seconds shown before the search starts
    static constexpr int kShortestSearch = 10;    // seconds
    static constexpr int kLongestSearch = 35;
    static constexpr int kFewestOnline = 500;
    static constexpr int kMostOnline = 3000;

    FROND_CREATE_FUNC(OnlineSearchLayer)
    // Loads the layout, starts the searching timeline of the count and game,
    // keeps the colour and room, and starts the search. Null (logged by the
    // loader) when the layout cannot be read.
    static OnlineSearchLayer* createInstance(int playerCount, int colorIndex, int roomIndex, EM_GAME_TYPE type,
                                             EM_GAME_MODE mode);
    ~OnlineSearchLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    frond::ControlHandler onResolveControlSelector(frond::Ref* target, const char* selectorName) override;
    bool onAssignLayoutMember(frond::Ref* target, const char* memberName, frond::Node* node) override;
    void onNodeLoaded(frond::Node* node, frond::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(const char* name) override;

    virtual int getRoomIndex() const { return roomIndex; }
    virtual void setRoomIndex(int index) { roomIndex = index; }
    virtual int getPlayerCount() const { return playerCount; }
    virtual void setPlayerCount(int count) { playerCount = count; }
    virtual int getColorIndex() const { return colorIndex; }
    virtual void setColorIndex(int index) { colorIndex = index; }
    virtual int getTotleTime() const { return totleTime; }
    virtual void setTotleTime(int seconds) { totleTime = seconds; }
    virtual int getCurTime() const { return curTime; }
    virtual void setCurTime(int steps) { curTime = steps; }
    virtual EM_GAME_TYPE getGameType() const { return gameType; }
    virtual void setGameType(EM_GAME_TYPE type) { gameType = type; }
    virtual EM_GAME_MODE getGameMode() const { return gameMode; }
    virtual void setGameMode(EM_GAME_MODE mode) { gameMode = mode; }

    // Keeps the three values and plays the searching timeline of the game and count.
    void playTimeLineByPlayerCount(int count, EM_GAME_TYPE type, EM_GAME_MODE mode);
    // Fills the player's card and the online count, draws the search length and
    // the robots, and starts the countdown and the avatar roll.
    void initUserData();
    // The countdown, once a second.
    void timer(float dt);
    // The avatar roll and the reveals, every 0.1 s.
    void headScroll(float dt);
    // Builds the seats and starts the match with the room.
    void startGame();

    // ---- Reads for tools and tests ---------------------------------------------
    int getRevealedCount() const { return revealedCount; }
    float getRevealInterval() const { return revealInterval; }
    const std::vector<frond::RefPtr<RobotInfo>>& getRobots() const { return robots; }

protected:
    OnlineSearchLayer();

private:
    void reportMissingMembers();
    void showCountdown(int seconds);
    // Shows robot `slot` (0-based) in its opponent slot.
    void revealRobot(int slot);
    // The timeline that ends the search for this game and count ("" when none fits).
    const char* coinsTimeline() const;
    std::map<int, PlayerData*> buildSeats();
    void reportMatchStart(int themeId, int ballId) const;
    // The match could not start: the fee goes back and the player to the main menu.
    void abandonSearch();

    // Bound members (not owned: the layout tree holds them).
    frond::Node* bgNode = nullptr;
    frond::Node* middleNode = nullptr;
    frond::Label* countDownLabel = nullptr;    // "matchCountDownLabel"
    frond::Label* totalPlayerLabel = nullptr;  // "totalPlayerNumLabel"
    frond::Sprite* playerHeadSprite = nullptr;
    frond::Sprite* playerFlagSprite = nullptr;  // "playerNationFlagSprite"
    frond::Label* playerNameLabel = nullptr;
    std::array<frond::Sprite*, kSlotCount> enemyHeadSprites{};
    std::array<frond::Sprite*, kSlotCount> enemyFlagSprites{};
    std::array<frond::Label*, kSlotCount> enemyNameLabels{};
    std::array<frond::Node*, kSlotCount> enemyRollNodes{};  // animated by the layout only

    int roomIndex = 1;
    int playerCount = 2;
    int colorIndex = 0;  // the player's colour; turned one step per seat while the seats are built
    int totleTime = 1;
    int curTime = 0;
    EM_GAME_TYPE gameType = EM_GAME_TYPE_LUDO;
    EM_GAME_MODE gameMode = EM_GAME_MODE_ONLINE_MULTI;
    int playerFlag = 0;
    int revealedCount = 0;
    int rollFrame = 1;
    float elapsed = 0;
    float revealInterval = 0;
    std::vector<frond::RefPtr<RobotInfo>> robots;  // slot order
};
