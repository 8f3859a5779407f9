#pragma once
// SelectPlayerColorDialog: "which colour are you?" after the number dialog.
// Choosing colour c gives seat 1 colour c and the following seats the next
// colours in turn (so the four seats always carry the four colours). Play
// starts the match against the computer ("game_start" with the colours and the
// names "YOU", "COMPUTER"…) or, online, opens the room dialog over this one;
// Back closes it and posts "cancle_select_color" so the menu shows the number
// dialog again. Built from "SelectPlayerColorDialog.ccbi" (custom class
// "SelectPlayerColorDialog"), added under the kind name "SelectPlayerColorDialog".

#include <array>
#include <string>
#include <vector>

#include "Service/GameEnums.h"
#include "UiBase/UiDialog.h"
#include "engine/layout/LayoutInterfaces.h"

namespace frond {
class ControlButton;
class Sprite;
}  // namespace frond

class SelectPlayerColorDialog : public UiDialog,
                                public frond::LayoutSelectorResolver,
                                public frond::LayoutMemberBinder,
                                public frond::LayoutNodeLoadedListener,
                                public frond::TimelineManagerDelegate {
public:
    static constexpr const char* kLayoutFile = "SelectPlayerColorDialog.ccbi";
    static constexpr const char* kClassName = "SelectPlayerColorDialog";
    static constexpr int kColorCount = 4;

    FROND_CREATE_FUNC(SelectPlayerColorDialog)
    // Loads the layout and keeps the three values; null (logged) when it cannot be read.
    static SelectPlayerColorDialog* createInstance(int playerCount, EM_GAME_MODE mode, EM_GAME_TYPE type);

    bool init() override;
    void onEnter() override;
    void onExit() override;

    frond::ControlHandler onResolveControlSelector(frond::Ref* target, const char* selectorName) override;
    bool onAssignLayoutMember(frond::Ref* target, const char* memberName, frond::Node* node) override;
    void onNodeLoaded(frond::Node* node, frond::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(const char* name) override;

    virtual int getPlayerCount() const { return playerCount; }
    virtual void setPlayerCount(int count) { playerCount = count; }
    virtual EM_GAME_MODE getGameMode() const { return gameMode; }
    virtual void setGameMode(EM_GAME_MODE mode) { gameMode = mode; }
    virtual EM_GAME_TYPE getGameType() const { return gameType; }
    virtual void setGameType(EM_GAME_TYPE type) { gameType = type; }

    void onSelectColor(frond::Ref* sender, frond::ControlEvent event);
    void onPlay(frond::Ref* sender, frond::ControlEvent event);
    void onBack(frond::Ref* sender, frond::ControlEvent event);

    // Colour per seat entry and name per seat entry, as "game_start" sends them.
    const std::vector<int>& getColorList() const { return colorList; }
    const std::vector<std::string>& getNameList() const { return nameList; }

protected:
    SelectPlayerColorDialog() = default;

private:
    std::array<frond::Sprite*, kColorCount> colorTickIcons{};      // "colorCheckedIcon%dSprite", 0..3
    std::array<frond::ControlButton*, kColorCount> colorButtons{};  // "selectColor%dControl", tag = colour + 1
    std::vector<int> colorList{0, 1, 2, 3};
    std::vector<std::string> nameList{"", "", "", ""};
    int playerCount = 2;
    EM_GAME_MODE gameMode = EM_GAME_MODE_VS_AI;
    EM_GAME_TYPE gameType = EM_GAME_TYPE_LUDO;
};
