#pragma once
// MultiSelectDialog: setting up a match for two to four people on one device.
// The players choose how many they are, type their names (at most 8
// characters; empty names become "PLAYER1"…) and choose colours: one of two
// seatings for two players (colours 0 and 2, or 1 and 3, on seats 1 and 3), a
// colour per player for three (choosing a colour someone holds swaps the two),
// the four colours in order for four. Play posts "game_start" with the colours
// and names; every count change posts "select_player_count". Built from
// "LocalMultiChooseDialog.ccbi" (custom class "LocalMultiChooseDialog"); the
// main menu adds it under the kind name "SelectPlayerNumDialog". Locked until
// its intro "Tl2PlayersIn" has ended.
//
// Name boxes are made in code, once per name node (as its child tagged 1), so
// they keep their texts while the count changes.

#include <array>
#include <string>
#include <vector>

#include "UiBase/UiDialog.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/ui/EditBox.h"

namespace frond {
class ControlButton;
class Label;
class Scale9Sprite;
}  // namespace frond

class MultiSelectDialog : public UiDialog,
                          public frond::LayoutSelectorResolver,
                          public frond::LayoutMemberBinder,
                          public frond::LayoutNodeLoadedListener,
                          public frond::TimelineManagerDelegate,
                          public frond::EditBoxDelegate {
public:
    static constexpr const char* kLayoutFile = "LocalMultiChooseDialog.ccbi";
    static constexpr const char* kClassName = "LocalMultiChooseDialog";
    static constexpr const char* kIntroTimeline = "Tl2PlayersIn";
    static constexpr int kNameBoxTag = 1;   // the box's tag in its name node
    static constexpr int kTickTag = 1;      // a colour or seating button's tick mark
    static constexpr int kMaxNameLength = 8;
    static constexpr float kNameFontSize = 30;

    FROND_CREATE_FUNC(MultiSelectDialog)
    // Loads the layout; null (logged by the loader) when it cannot be read.
    static MultiSelectDialog* createInstance();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    frond::ControlHandler onResolveControlSelector(frond::Ref* target, const char* selectorName) override;
    bool onAssignLayoutMember(frond::Ref* target, const char* memberName, frond::Node* node) override;
    void onNodeLoaded(frond::Node* node, frond::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(const char* name) override;

    // Switches the player count (announced with "select_player_count").
    void playTimeLineByPlayerCount(int count);
    // Makes the name boxes of the current count that do not exist yet.
    void createEditBox();
    // Collects the names and colours "game_start" sends.
    void loadData();

    void onChoosePlayers(frond::Ref* sender, frond::ControlEvent event);
    void onChoice2p(frond::Ref* sender, frond::ControlEvent event);
    void onChoice3p(frond::Ref* sender, frond::ControlEvent event);
    void onPlay(frond::Ref* sender, frond::ControlEvent event);
    void onBack(frond::Ref* sender, frond::ControlEvent event);

    // Two-player boxes mirror each other: 1 ↔ 3 and 2 ↔ 4.
    void editBoxEditingDidEnd(frond::EditBox* box) override;

    // ---- Reads for tools and tests ---------------------------------------------
    int getPlayerCount() const { return playerCount; }
    const std::vector<int>& getColorList() const { return colorList; }
    const std::vector<int>& getThreePlayerColors() const { return threePlayerColors; }
    const std::vector<std::string>& getNameList() const { return nameList; }
    // The name box in `node` (null when it has none yet).
    static frond::EditBox* nameBoxOf(const frond::Node* node);

protected:
    MultiSelectDialog() = default;

private:
    bool bindIndexedMember(const char* memberName, frond::Node* node);
    void reportMissingMembers();
    // Row `row` (1..3) shows colour `color` ticked and its button disabled, the others open.
    void showRowColor(int row, int color);
    static void setTicked(frond::ControlButton* button, bool ticked);
    static void setBoxEnabled(frond::Node* nameNode, bool enabled);
    static std::string boxText(const frond::Node* nameNode);

    // Bound members (not owned: the layout tree holds them).
    std::array<frond::Label*, 3> threeNameLabels{};          // "Player3_%dNameLabel"
    std::array<frond::Label*, 4> fourNameLabels{};           // "Player4_%dNameLabel"
    std::array<frond::Node*, 4> twoNameNodes{};              // "Player2_%dNameNode": 1, 2 seating 1; 3, 4 seating 2
    std::array<frond::Node*, 3> threeNameNodes{};            // "Player3_%dNameNode"
    std::array<frond::Node*, 4> fourNameNodes{};             // "Player4_%dNameNode"
    std::array<frond::Node*, 3> threeColorRows{};            // "choice3_%dNode", tagged with the row
    std::array<frond::Scale9Sprite*, 2> seatingCovers{};     // "chooseCover2_%dSprite"
    std::array<frond::ControlButton*, 2> seatingButtons{};   // "choice2_%dControl"
    std::array<frond::ControlButton*, 3> countButtons{};     // "chooseCountControl%d", tags 2..4

    int playerCount = 2;
    std::vector<int> colorList{0, 1, 2, 3};
    std::vector<int> twoPlayerColors{0, 1, 2, 3};
    std::vector<int> threePlayerColors{0, 1, 2, 3};  // entry 3: the colour nobody holds
    std::vector<std::string> nameList{"", "", "", ""};
};
