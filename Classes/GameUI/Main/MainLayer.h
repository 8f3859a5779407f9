#pragma once
// MainLayer: the main menu, the hub of the app.
//
// It shows the player's profile (avatar, name, nation flag, gold — refreshed on
// "flush_gold"), switches between Ludo and Snakes and Ladders (stored "mode";
// the timelines "TlLudoIn", "TlSnakeIn", "TlLudoOut", "TlSnakeOut" lock the
// buttons while they play), opens the setup dialogs of the three kinds of
// match, the guest-profile dialog and the theme shop, and holds the settings
// panel (SettingDialog) nested in its layout.
//
// When a setup is complete ("game_start") it builds the four seats, reports the
// match to analytics, creates the game screen, makes it the running scene and
// hands everything to the match (GameService::initGameData).
//
// Built from "MainLayer.ccbi" (custom classes "MainLayer" and "SettingDialog").
// A new menu is built every time the app returns to it.

#include <map>
#include <string>
#include <vector>

#include "Service/GameEnums.h"
#include "UiBase/UiLayer.h"
#include "engine/base/Ref.h"
#include "engine/layout/LayoutInterfaces.h"

class PlayerData;

namespace frond {
class ControlButton;
class Label;
class Sprite;
}  // namespace frond

enum EM_MAINLAYER_TIMELINE {
    EM_MAINLAYER_TIMELINE_LUDO_IN = 0,
    EM_MAINLAYER_TIMELINE_SNAKE_IN = 1,
};

class MainLayer : public UiLayer,
                  public frond::LayoutSelectorResolver,
                  public frond::LayoutMemberBinder,
                  public frond::LayoutNodeLoadedListener,
                  public frond::TimelineManagerDelegate {
public:
    static constexpr const char* kDefaultHead = "AvatarHead_Default.png";
    static constexpr const char* kComputerHead = "AvatarHead_0.png";

    FROND_CREATE_FUNC(MainLayer)
    // Loads "MainLayer.ccbi" with its settings panel; null (logged by the loader) when it cannot be read.
    static MainLayer* createInstance();
    ~MainLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    frond::ControlHandler onResolveControlSelector(frond::Ref* target, const char* selectorName) override;
    bool onAssignLayoutMember(frond::Ref* target, const char* memberName, frond::Node* node) override;
    void onNodeLoaded(frond::Node* node, frond::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(const char* name) override;

    // ---- Game switch -----------------------------------------------------------------
    // Locks the buttons and plays the in-timeline of that game; other values: nothing.
    void playTimeLine(EM_MAINLAYER_TIMELINE timeline);
    // Locks, plays the out-timeline of the game shown, stores "mode" = type.
    void changeMode(EM_GAME_TYPE type);

    // ---- Profile -----------------------------------------------------------------------
    void initUserData();
    // The guest dialog's close call-back: the profile may have changed.
    void flushUserData();
    // "flush_gold" (and the first display): the gold label shows the stored gold.
    void flushUserGold(frond::Ref* event);

    // ---- Setup notifications ---------------------------------------------------------
    void setPlayerCount(frond::Ref* event);
    void cancleSelectColor(frond::Ref* event);
    // "game_start": builds the seats and starts the match.
    void gameStart(frond::Ref* event);

    // ---- Buttons -----------------------------------------------------------------------
    void onQuit(frond::Ref* sender, frond::ControlEvent event);
    void onAddCoin(frond::Ref* sender, frond::ControlEvent event);
    void onPlayVsAI(frond::Ref* sender, frond::ControlEvent event);
    void onPlayLocalMulti(frond::Ref* sender, frond::ControlEvent event);
    void onOnLineMulti(frond::Ref* sender, frond::ControlEvent event);
    void onPlayWithFriends(frond::Ref* sender, frond::ControlEvent event);
    void onToLudo(frond::Ref* sender, frond::ControlEvent event);
    void onToSnake(frond::Ref* sender, frond::ControlEvent event);
    void onRate(frond::Ref* sender, frond::ControlEvent event);
    void onShare(frond::Ref* sender, frond::ControlEvent event);
    void onFBLike(frond::Ref* sender, frond::ControlEvent event);
    void onGameThemes(frond::Ref* sender, frond::ControlEvent event);
    void onCoinSlot(frond::Ref* sender, frond::ControlEvent event);
    void onScoreRank(frond::Ref* sender, frond::ControlEvent event);
    void onChangePlayerInfoControl(frond::Ref* sender, frond::ControlEvent event);

    // ---- Reads for tests and tools -----------------------------------------------------
    EM_GAME_TYPE getGameType() const { return gameType; }
    EM_GAME_MODE getGameMode() const { return gameMode; }
    int getPlayerCount() const { return playerCount; }
    frond::Node* getPlayerNumDialog() const { return playerNumDialog.get(); }

protected:
    MainLayer() = default;

private:
    void observeSetupNotifications(bool observe);

    frond::Sprite* bgSprite = nullptr;
    frond::Node* upNode = nullptr;
    frond::Node* middleNode = nullptr;
    frond::Node* downNode = nullptr;
    frond::Label* playerCoinCountLabel = nullptr;
    frond::Label* playerNameLabel = nullptr;
    frond::Sprite* playerHeadSprite = nullptr;
    frond::Sprite* playerNationIconSprite = nullptr;
    frond::ControlButton* playWithFriendsControl = nullptr;
    frond::ControlButton* rateControl = nullptr;
    frond::ControlButton* shareControl = nullptr;
    frond::ControlButton* fbLikeControl = nullptr;
    // The player-number dialog of a Ludo match against the computer, to hide and
    // show it; weak, because the dialog may close itself.
    frond::WeakRef<frond::Node> playerNumDialog;
    EM_GAME_TYPE gameType = EM_GAME_TYPE_LUDO;
    EM_GAME_MODE gameMode = EM_GAME_MODE_VS_AI;
    int playerCount = 2;
};
