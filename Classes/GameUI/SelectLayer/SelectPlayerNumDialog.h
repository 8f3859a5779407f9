#pragma once
// SelectPlayerNumDialog: "how many players?" before a Ludo match against the
// computer or online. The player ticks 2, 3 or 4 (2 until chosen); Play
// announces the count ("select_player_count") and opens the colour dialog over
// this one, Back closes it. Built from "SelectPlayerNumDialog.ccbi" (custom
// class "SelectPlayerNumDialog"); the main menu adds it to the scene under the
// kind name "SelectPlayerNumDialog".
//
// Online rooms exist for 2 and 4 players only, so for online play the 3-player
// choice is hidden and the other two move together.

#include <array>

#include "Service/GameEnums.h"
#include "UiBase/UiDialog.h"
#include "engine/layout/LayoutInterfaces.h"

namespace frond {
class ControlButton;
class Sprite;
}  // namespace frond

class SelectPlayerNumDialog : public UiDialog,
                              public frond::LayoutSelectorResolver,
                              public frond::LayoutMemberBinder,
                              public frond::LayoutNodeLoadedListener,
                              public frond::TimelineManagerDelegate {
public:
    static constexpr const char* kLayoutFile = "SelectPlayerNumDialog.ccbi";
    static constexpr const char* kClassName = "SelectPlayerNumDialog";
    static constexpr const char* kIntroTimeline = "TlSelectPlayersAIIn";
    static constexpr int kChoiceCount = 3;  // 2, 3 and 4 players
    static constexpr int kFewestPlayers = 2;

    FROND_CREATE_FUNC(SelectPlayerNumDialog)
    // Loads the layout and plays the intro for `mode`/`type`; null (logged by the
    // loader) when the layout cannot be read.
    static SelectPlayerNumDialog* createInstance(EM_GAME_MODE mode, EM_GAME_TYPE type);

    bool init() override;
    void onEnter() override;
    void onExit() override;

    frond::ControlHandler onResolveControlSelector(frond::Ref* target, const char* selectorName) override;
    bool onAssignLayoutMember(frond::Ref* target, const char* memberName, frond::Node* node) override;
    void onNodeLoaded(frond::Node* node, frond::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(const char* name) override;

    // Keeps the mode and type and plays the intro timeline.
    void playTimeLine(EM_GAME_MODE mode, EM_GAME_TYPE type);

    void onSelectPlayers(frond::Ref* sender, frond::ControlEvent event);
    void onPlay(frond::Ref* sender, frond::ControlEvent event);
    void onBack(frond::Ref* sender, frond::ControlEvent event);

    int getPlayerCount() const { return playerCount; }
    EM_GAME_MODE getGameMode() const { return gameMode; }
    EM_GAME_TYPE getGameType() const { return gameType; }

protected:
    SelectPlayerNumDialog() = default;

private:
    // Shows only the counts online rooms exist for, side by side.
    void offerOnlineCounts();

    std::array<frond::Sprite*, kChoiceCount> tickIcons{};           // "checkedIcon%dSprite", 1..3
    std::array<frond::ControlButton*, kChoiceCount> selectButtons{};  // "select%dPlayersControl", 2..4
    int playerCount = kFewestPlayers;
    EM_GAME_MODE gameMode = EM_GAME_MODE_VS_AI;
    EM_GAME_TYPE gameType = EM_GAME_TYPE_LUDO;
};
