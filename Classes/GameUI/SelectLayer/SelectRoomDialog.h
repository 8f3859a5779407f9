#pragma once
// SelectRoomDialog: the online rooms (stake levels) for 2 or 4 players, with the
// player's gold. A room the player can pay for takes its entry fee and replaces
// the scene with the online search; one the player cannot pay for shows the
// "not enough gold" notice and changes nothing. Every button stays locked until
// the intro timeline of the player count has ended. Built from
// "OnlineMultiSelectRoomDialog.ccbi" (custom class "OnlineMultiSelectRoomDialog"),
// added under the kind name "SelectRoomDialog".
//
// Each room button sits in a node tagged with the room's stake level
// (RoomInfo::index); the layout shows the prices of the "RoomInfo" table.

#include "Service/GameEnums.h"
#include "UiBase/UiDialog.h"
#include "engine/layout/LayoutInterfaces.h"

namespace frond {
class Label;
}  // namespace frond

class SelectRoomDialog : public UiDialog,
                         public frond::LayoutSelectorResolver,
                         public frond::LayoutMemberBinder,
                         public frond::LayoutNodeLoadedListener,
                         public frond::TimelineManagerDelegate {
public:
    static constexpr const char* kLayoutFile = "OnlineMultiSelectRoomDialog.ccbi";
    static constexpr const char* kClassName = "OnlineMultiSelectRoomDialog";
    static constexpr const char* kTwoPlayerIntro = "TlSelectRoom2PIn";
    static constexpr const char* kFourPlayerIntro = "TlSelectRoom4pIn";

    FROND_CREATE_FUNC(SelectRoomDialog)
    // Loads the layout, plays the intro of `playerCount` and keeps the other
    // values; null (logged) when the layout cannot be read.
    static SelectRoomDialog* createInstance(int playerCount, int colorIndex, EM_GAME_TYPE type, EM_GAME_MODE mode);

    bool init() override;
    void onEnter() override;
    void onExit() override;

    frond::ControlHandler onResolveControlSelector(frond::Ref* target, const char* selectorName) override;
    bool onAssignLayoutMember(frond::Ref* target, const char* memberName, frond::Node* node) override;
    void onNodeLoaded(frond::Node* node, frond::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(const char* name) override;

    virtual int getColorIndex() const { return colorIndex; }
    virtual void setColorIndex(int index) { colorIndex = index; }
    virtual EM_GAME_TYPE getGameType() const { return gameType; }
    virtual void setGameType(EM_GAME_TYPE type) { gameType = type; }
    virtual EM_GAME_MODE getGameMode() const { return gameMode; }
    virtual void setGameMode(EM_GAME_MODE mode) { gameMode = mode; }

    // Keeps the count and plays its intro: 2 and 4 players have rooms. Any other
    // count logs a line, shows no rooms and unlocks at once, so Back still works.
    void playTimeLineByPlayerCount(int count);
    int getPlayerCount() const { return playerCount; }

    void onOnlineRoom(frond::Ref* sender, frond::ControlEvent event);
    void onBack(frond::Ref* sender, frond::ControlEvent event);

protected:
    SelectRoomDialog() = default;

private:
    frond::Label* coinLabel = nullptr;  // "playerCoinCountLabel"
    int playerCount = 0;
    int colorIndex = 1;
    EM_GAME_TYPE gameType = EM_GAME_TYPE_LUDO;
    EM_GAME_MODE gameMode = EM_GAME_MODE_ONLINE_MULTI;
};
