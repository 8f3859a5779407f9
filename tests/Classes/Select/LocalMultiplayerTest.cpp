// The local multiplayer dialog: counts, names typed into the boxes (empty ones
// become "PLAYER1"…), the two seatings of two players, colour swaps between the
// three players' rows, the fixed colours of four players, and the "game_start"
// it sends.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GameUI/SelectLayer/MultiSelectDialog.h"
#include "SetupFixture.h"

using namespace frond;
using setup_testing::GameStart;
using setup_testing::SetupTest;

namespace {

// Plays through the local multiplayer dialog by tapping named controls and typing into its name
// boxes, then compares the names and colours of the one recorded match start. openDialog stores
// the dialog in a member which the other helpers read, so it has to come first. Both lists in a
// start have four entries, one per seat: a seat without a player has an empty name but still
// carries a colour. Colours count from 0, while rows, players and seats count from 1.
class LocalMultiplayerTest : public SetupTest {
protected:
    // A failed creation is not reported here; each test asserts on the member itself, since an
    // assertion in a helper would not stop the test that called it.
    MultiSelectDialog* openDialog() {
        dialog = show("SelectPlayerNumDialog", MultiSelectDialog::createInstance());
        letIntroPlay();
        return dialog;
    }
    EditBox* box(const std::string& nameNode) const { return MultiSelectDialog::nameBoxOf(named(dialog, nameNode)); }
    // The controls are numbered one below their count, so 3 players is "chooseCountControl2". The
    // wait gives the change of panel time to run.
    void chooseCount(int count) { tapNamed(dialog, "chooseCountControl" + std::to_string(count - 1)); advance(0.6f); }
    // Rows run from 1 to 3 and colours from 0 to 3. A colour's button carries the tag colour + 1,
    // so colour 2 is the child with tag 3. If the row is missing, the assertion leaves only this
    // helper and the test goes on.
    void pickColour(int row, int colour) {
        Node* rowNode = named(dialog, "choice3_" + std::to_string(row) + "Node");
        ASSERT_NE(rowNode, nullptr);
        tap(rowNode->getChildByTag(colour + 1));
    }
    // The colour row `row` shows ticked and pressed: `colour` only.
    void expectRowShows(int row, int colour) const {
        Node* rowNode = named(dialog, "choice3_" + std::to_string(row) + "Node");
        ASSERT_NE(rowNode, nullptr);
        for (int c = 0; c < 4; ++c) {
            auto* button = dynamic_cast<ControlButton*>(rowNode->getChildByTag(c + 1));
            ASSERT_NE(button, nullptr);
            // Tag 1 is looked up on the button here, not on the row: it is the button's tick.
            EXPECT_EQ(button->getChildByTag(1)->isVisible(), c == colour) << "row " << row << " colour " << c;
            EXPECT_EQ(button->isEnabled(), c != colour) << "row " << row << " colour " << c;
        }
    }
    // Expects exactly one start so far, so a test can call it only once. A fatal assertion cannot
    // be used in a function that returns a value, so when nothing was recorded an empty start is
    // returned and back() is not called on an empty vector.
    GameStart play() {
        tapNamed(dialog, "playControl");
        EXPECT_EQ(gameStarts.size(), 1u);
        return gameStarts.empty() ? GameStart{} : gameStarts.back();
    }
    MultiSelectDialog* dialog = nullptr;
};

TEST_F(LocalMultiplayerTest, PlayRightAwayGivesTwoDefaultPlayersOnSeatsOneAndThree) {
    openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(box("Player2_1NameNode")->isEnabled());
    EXPECT_FALSE(box("Player2_3NameNode")->isEnabled()) << "the veiled seating's boxes wait";
    const GameStart start = play();
    EXPECT_EQ(start.names, (std::vector<std::string>{"PLAYER1", "", "PLAYER2", ""}));
    EXPECT_EQ(start.colors, (std::vector<int>{0, 1, 2, 3})) << "seat 1 colour 0, seat 3 colour 2";
}

TEST_F(LocalMultiplayerTest, NothingAnswersUntilTheIntroHasPlayed) {
    // Opened by hand because openDialog would wait for the intro to finish.
    dialog = show("SelectPlayerNumDialog", MultiSelectDialog::createInstance());
    ASSERT_NE(dialog, nullptr);
    // One frame puts the dialog on screen with its intro still running when the taps arrive.
    step(1.0f / 60);
    tapNamed(dialog, "playControl");
    tapNamed(dialog, "chooseCountControl3");
    tapNamed(dialog, "backControl");
    EXPECT_TRUE(gameStarts.empty());
    EXPECT_TRUE(announcedCounts.empty());
    EXPECT_EQ(dialog->getParent(), scene());
    letIntroPlay();
    // The same dialog must answer now; the check inside play() is the point of this call.
    play();
}

TEST_F(LocalMultiplayerTest, SeatingTwoPutsTheTypedNamesOnColoursOneAndThree) {
    openDialog();
    ASSERT_NE(dialog, nullptr);
    tapNamed(dialog, "choice2_2Control");
    EXPECT_TRUE(named(dialog, "chooseCover2_1Sprite")->isVisible()) << "seating 1 is veiled";
    EXPECT_FALSE(named(dialog, "chooseCover2_2Sprite")->isVisible());
    EXPECT_FALSE(box("Player2_1NameNode")->isEnabled());
    ASSERT_TRUE(box("Player2_3NameNode")->isEnabled());

    // Typed into the second seating's boxes and read back below from the first seating's.
    typeInto(box("Player2_3NameNode"), "Ana");
    typeInto(box("Player2_4NameNode"), "Bo");
    EXPECT_EQ(box("Player2_1NameNode")->getText(), "Ana") << "both seatings show the same two names";
    EXPECT_EQ(box("Player2_2NameNode")->getText(), "Bo");

    const GameStart start = play();
    EXPECT_EQ(start.names, (std::vector<std::string>{"Ana", "", "Bo", ""}));
    // The colours run on from seat 1's and wrap: 1, 2, 3, 0, which puts colour 3 on the third
    // seat.
    EXPECT_EQ(start.colors, (std::vector<int>{1, 2, 3, 0})) << "seat 1 colour 1, seat 3 colour 3";
}

TEST_F(LocalMultiplayerTest, BackToSeatingOneKeepsTheNames) {
    openDialog();
    ASSERT_NE(dialog, nullptr);
    // Typed under seating 1 before switching away and back, so the name has to survive both
    // changes. The first box stays empty and falls back to its default.
    typeInto(box("Player2_2NameNode"), "Zoë");
    tapNamed(dialog, "choice2_2Control");
    tapNamed(dialog, "choice2_1Control");
    EXPECT_FALSE(named(dialog, "chooseCover2_1Sprite")->isVisible());
    EXPECT_TRUE(named(dialog, "chooseCover2_2Sprite")->isVisible());
    // The seating in use has its button disabled and the other one can be tapped.
    EXPECT_FALSE(named<ControlButton>(dialog, "choice2_1Control")->isEnabled());
    EXPECT_TRUE(named<ControlButton>(dialog, "choice2_2Control")->isEnabled());
    const GameStart start = play();
    EXPECT_EQ(start.names, (std::vector<std::string>{"PLAYER1", "", "Zoë", ""}));
    EXPECT_EQ(start.colors, (std::vector<int>{0, 1, 2, 3}));
}

// The text in what also becomes the test's name, so it must be unique and without spaces.
struct SwapCase {
    const char* what;
    std::vector<std::pair<int, int>> picks;  // (row, colour) in order
    std::vector<int> colours;                // the three rows' colours, then nobody's
};

class ThreePlayerColours : public LocalMultiplayerTest, public testing::WithParamInterface<SwapCase> {};

TEST_P(ThreePlayerColours, TakingAColourSwapsItWithItsHolder) {
    const SwapCase& c = GetParam();
    openDialog();
    ASSERT_NE(dialog, nullptr);
    chooseCount(3);
    // The order of picks matters. From 0, 1, 2, 3, row 2 taking colour 3 gives 0, 3, 2, 1; row 1
    // then taking 3 hands its 0 to row 2, giving 3, 0, 2, 1.
    for (const auto& [row, colour] : c.picks) pickColour(row, colour);

    // The fourth entry is the spare colour. Taking it is a swap like any other, so the list always
    // holds each colour once.
    EXPECT_EQ(dialog->getThreePlayerColors(), c.colours);
    for (int row = 1; row <= 3; ++row) expectRowShows(row, c.colours[static_cast<std::size_t>(row - 1)]);
    const GameStart start = play();
    EXPECT_EQ(start.colors, c.colours);
    // Names stay with their rows however the colours move.
    EXPECT_EQ(start.names, (std::vector<std::string>{"PLAYER1", "PLAYER2", "PLAYER3", ""}));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ThreePlayerColours,
    testing::Values(SwapCase{"NoChoice", {}, {0, 1, 2, 3}},
                    SwapCase{"RowOneTakesRowThreesColour", {{1, 2}}, {2, 1, 0, 3}},
                    SwapCase{"RowTwoTakesNobodysColour", {{2, 3}}, {0, 3, 2, 1}},
                    SwapCase{"ThenRowOneTakesItFromRowTwo", {{2, 3}, {1, 3}}, {3, 0, 2, 1}},
                    SwapCase{"RowThreeTakesTheFreeColourBack", {{2, 3}, {3, 1}}, {0, 3, 1, 2}}),
    [](const testing::TestParamInfo<SwapCase>& param) { return param.param.what; });

TEST_F(LocalMultiplayerTest, FourPlayersKeepTheFourColoursInOrderWhateverThreeChose) {
    openDialog();
    ASSERT_NE(dialog, nullptr);
    chooseCount(3);
    // This makes the three players' list 3, 1, 2, 0, so the order expected below cannot come from
    // it.
    pickColour(1, 3);
    chooseCount(4);
    typeInto(box("Player4_3NameNode"), "Kai");
    const GameStart start = play();
    EXPECT_EQ(start.colors, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(start.names, (std::vector<std::string>{"PLAYER1", "PLAYER2", "Kai", "PLAYER4"}));
}

TEST_F(LocalMultiplayerTest, EveryCountChangeIsAnnouncedAndTypedNamesStay) {
    openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(named<ControlButton>(dialog, "chooseCountControl1")->isEnabled(), false) << "2 is the start";
    chooseCount(3);
    typeInto(box("Player3_2NameNode"), "Mia");
    chooseCount(4);
    chooseCount(3);
    EXPECT_EQ(box("Player3_2NameNode")->getText(), "Mia") << "the boxes of a count are made once";
    // The control of the current count, here 3, is the disabled one.
    EXPECT_EQ(named<ControlButton>(dialog, "chooseCountControl2")->isEnabled(), false);
    EXPECT_EQ(named<ControlButton>(dialog, "chooseCountControl3")->isEnabled(), true);
    // The count of 2 that the dialog opens with is not announced, only the three changes are.
    EXPECT_EQ(announcedCounts, (std::vector<int>{3, 4, 3}));
    EXPECT_TRUE(named(dialog, "threePlayersNode")->isVisible());
    EXPECT_FALSE(named(dialog, "fourPlayersNode")->isVisible());
    EXPECT_FALSE(named(dialog, "twoPlayersNode")->isVisible());
    const GameStart start = play();
    EXPECT_EQ(start.names, (std::vector<std::string>{"PLAYER1", "Mia", "PLAYER3", ""}));
}

TEST_F(LocalMultiplayerTest, NameBoxesTakeEightCharactersAndShowWhoTheyAre) {
    openDialog();
    ASSERT_NE(dialog, nullptr);
    // Boxes 3 and 4 belong to the second seating and stand for the same two players, so the
    // placeholders repeat.
    const std::pair<const char*, const char*> placeholders[] = {
        {"Player2_1NameNode", "PLAYER1"}, {"Player2_2NameNode", "PLAYER2"},
        {"Player2_3NameNode", "PLAYER1"}, {"Player2_4NameNode", "PLAYER2"}};
    for (const auto& [node, text] : placeholders) {
        ASSERT_NE(box(node), nullptr) << node;
        EXPECT_EQ(box(node)->getPlaceHolder(), text) << node;
    }
    typeInto(box("Player2_1NameNode"), "Bartholomew");
    EXPECT_EQ(box("Player2_1NameNode")->getText(), "Bartholo");
    // Nine characters, of which the X must go. The two accented letters take two bytes each in
    // UTF-8, so a cut at eight bytes would leave only "Éléono".
    typeInto(box("Player2_2NameNode"), "ÉléonoreX");
    EXPECT_EQ(box("Player2_2NameNode")->getText(), "Éléonore") << "characters, not bytes";
    const GameStart start = play();
    EXPECT_EQ(start.names, (std::vector<std::string>{"Bartholo", "", "Éléonore", ""}));
}

TEST_F(LocalMultiplayerTest, BackClosesTheDialog) {
    openDialog();
    ASSERT_NE(dialog, nullptr);
    tapNamed(dialog, "backControl");
    EXPECT_EQ(inScene<MultiSelectDialog>(), nullptr);
    EXPECT_TRUE(gameStarts.empty());
}

}  // namespace
