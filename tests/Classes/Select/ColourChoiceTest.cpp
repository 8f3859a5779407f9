// The colour dialog: the chosen colour goes to seat 1 and the next ones follow in
// turn; Play starts a match against the computer with its names or, online,
// opens the room dialog; Back announces itself so the number dialog shows again.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameUI/SelectLayer/SelectPlayerColorDialog.h"
#include "GameUI/SelectLayer/SelectPlayerNumDialog.h"
#include "GameUI/SelectLayer/SelectRoomDialog.h"
#include "SetupFixture.h"

using namespace frond;
using setup_testing::SetupTest;

namespace {

// Opens the colour dialog, taps its named controls and checks what comes out. The results are read
// from the fixture's records, gameStarts, colourCancels and announcedCounts, or from the dialog
// found in the scene afterwards. Each test lets the intro play before tapping, and checks that
// exactly one start was recorded before reading its first entry. The last test comes in through
// the number dialog, to cover the way there and back.
class ColourChoiceTest : public SetupTest {
protected:
    SelectPlayerColorDialog* openColourDialog(int players, EM_GAME_MODE mode, EM_GAME_TYPE type = EM_GAME_TYPE_LUDO) {
        SelectPlayerColorDialog* dialog =
            show("SelectPlayerColorDialog", SelectPlayerColorDialog::createInstance(players, mode, type));
        letIntroPlay();
        return dialog;
    }
    // Colours count from 0, so colour 2 gives "selectColor2Control".
    static std::string colourButton(int colour) { return "selectColor" + std::to_string(colour) + "Control"; }
};

struct ColourCase {
    int colour;                   // the colour tapped
    std::vector<int> seatColours; // colour per seat entry
};

// Adds the parameter to the shared fixture, so the cases use the same helpers as the plain tests.
class ColourRotation : public ColourChoiceTest, public testing::WithParamInterface<ColourCase> {};

TEST_P(ColourRotation, SeatOneTakesTheChosenColourAndTheOthersFollowInTurn) {
    const ColourCase& c = GetParam();
    SelectPlayerColorDialog* dialog = openColourDialog(4, EM_GAME_MODE_VS_AI);
    ASSERT_NE(dialog, nullptr);
    tapNamed(dialog, colourButton(c.colour));
    tapNamed(dialog, "playControl");

    ASSERT_EQ(gameStarts.size(), 1u);
    const std::vector<int>& colours = gameStarts[0].colors;
    // The list wraps round after 3: a choice of 2 gives 2, 3, 0, 1. Colour 0 gives the same list
    // as making no choice.
    EXPECT_EQ(colours, c.seatColours);
    // Sorting a copy leaves the recorded order alone; a colour given twice or left out would show
    // up here.
    std::vector<int> sorted = colours;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3})) << "the four seats carry the four colours";
    for (int k = 0; k < 4; ++k) {
        // All four buttons are checked, so a tick left behind on another colour fails as well. The
        // chosen button is the one that is disabled.
        EXPECT_EQ(named(dialog, "colorCheckedIcon" + std::to_string(k) + "Sprite")->isVisible(), k == c.colour);
        EXPECT_EQ(named<ControlButton>(dialog, colourButton(k))->isEnabled(), k != c.colour);
    }
}

INSTANTIATE_TEST_SUITE_P(Colours, ColourRotation,
                         testing::Values(ColourCase{0, {0, 1, 2, 3}}, ColourCase{1, {1, 2, 3, 0}},
                                         ColourCase{2, {2, 3, 0, 1}}, ColourCase{3, {3, 0, 1, 2}}),
                         [](const testing::TestParamInfo<ColourCase>& param) {
                             // The suffix becomes part of the test's name, so it has to be unique
                             // and made of letters, digits or underscores.
                             return "Colour" + std::to_string(param.param.colour);
                         });

// The list has four entries whatever the number of players. With two players the computer sits on
// the third seat, opposite, and the empty strings keep the seats between them in place.
struct NamesCase {
    int players;
    std::vector<std::string> names;
};

class ComputerNames : public ColourChoiceTest, public testing::WithParamInterface<NamesCase> {};

TEST_P(ComputerNames, AgainstTheComputerTheSeatsAreNamed) {
    SelectPlayerColorDialog* dialog = openColourDialog(GetParam().players, EM_GAME_MODE_VS_AI);
    ASSERT_NE(dialog, nullptr);
    tapNamed(dialog, "playControl");
    ASSERT_EQ(gameStarts.size(), 1u);
    EXPECT_EQ(gameStarts[0].names, GetParam().names);
    EXPECT_EQ(gameStarts[0].colors, (std::vector<int>{0, 1, 2, 3})) << "no colour chosen: the first";
}

INSTANTIATE_TEST_SUITE_P(Players, ComputerNames,
                         testing::Values(NamesCase{2, {"YOU", "", "COMPUTER", ""}},
                                         NamesCase{3, {"YOU", "COMPUTER1", "COMPUTER2", "COMPUTER3"}},
                                         NamesCase{4, {"YOU", "COMPUTER1", "COMPUTER2", "COMPUTER3"}}),
                         [](const testing::TestParamInfo<NamesCase>& param) {
                             return std::to_string(param.param.players) + "Players";
                         });

TEST_F(ColourChoiceTest, OnlinePlayOpensTheRoomsForThePlayersColour) {
    SelectPlayerColorDialog* dialog = openColourDialog(4, EM_GAME_MODE_ONLINE_MULTI);
    ASSERT_NE(dialog, nullptr);
    // Colour 2 differs from the default 0, so the room dialog's colour index below can only match
    // if the choice was handed on.
    tapNamed(dialog, colourButton(2));
    tapNamed(dialog, "playControl");

    EXPECT_TRUE(gameStarts.empty()) << "online play goes through a room";
    auto* rooms = inScene<SelectRoomDialog>();
    ASSERT_NE(rooms, nullptr);
    EXPECT_EQ(rooms->getPlayerCount(), 4);
    EXPECT_EQ(rooms->getColorIndex(), 2);
    EXPECT_EQ(rooms->getGameType(), EM_GAME_TYPE_LUDO);
    EXPECT_EQ(rooms->getGameMode(), EM_GAME_MODE_ONLINE_MULTI);
    EXPECT_EQ(dialog->getParent(), scene()) << "the colour dialog stays beneath";
}

TEST_F(ColourChoiceTest, LocalModeHasNoPlayHere) {
    SelectPlayerColorDialog* dialog = openColourDialog(2, EM_GAME_MODE_LOCAL_MULTI);
    ASSERT_NE(dialog, nullptr);
    // Play must lead nowhere in this mode, so both ways out are checked: no match started and no
    // room dialog opened.
    tapNamed(dialog, "playControl");
    EXPECT_TRUE(gameStarts.empty());
    EXPECT_EQ(inScene<SelectRoomDialog>(), nullptr);
}

TEST_F(ColourChoiceTest, BackAnnouncesItselfAndTheNextColourDialogStartsAfresh) {
    SelectPlayerNumDialog* numbers =
        show("SelectPlayerNumDialog", SelectPlayerNumDialog::createInstance(EM_GAME_MODE_VS_AI, EM_GAME_TYPE_LUDO));
    letIntroPlay();
    tapNamed(numbers, "select4PlayersControl");
    // Play in the number dialog is what opens the colour dialog, which is then looked up in the
    // scene because this test did not create it.
    tapNamed(numbers, "playControl");
    SelectPlayerColorDialog* first = inScene<SelectPlayerColorDialog>();
    ASSERT_NE(first, nullptr);
    letIntroPlay();
    // Colour 3 is chosen only to be dropped: nothing of it may show in the second dialog.
    tapNamed(first, colourButton(3));

    tapNamed(first, "backControl");
    EXPECT_EQ(colourCancels, 1);
    EXPECT_EQ(inScene<SelectPlayerColorDialog>(), nullptr);

    // The number dialog is still usable after Back, and the count is not tapped again.
    tapNamed(numbers, "playControl");
    SelectPlayerColorDialog* second = inScene<SelectPlayerColorDialog>();
    ASSERT_NE(second, nullptr);
    letIntroPlay();
    // The fresh dialog is back at the default before anything is tapped: list 0, 1, 2, 3 and the
    // tick on colour 0, not 3.
    EXPECT_EQ(second->getColorList(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(named(second, "colorCheckedIcon0Sprite")->isVisible());
    EXPECT_FALSE(named(second, "colorCheckedIcon3Sprite")->isVisible());
    tapNamed(second, "playControl");
    // A single start also shows that choosing a colour and going back in the first dialog started
    // nothing.
    ASSERT_EQ(gameStarts.size(), 1u);
    EXPECT_EQ(gameStarts[0].colors, (std::vector<int>{0, 1, 2, 3}));
    // Two entries are expected in all, over one tap on the count and two on Play.
    EXPECT_EQ(announcedCounts, (std::vector<int>{4, 4}));
}

}  // namespace
