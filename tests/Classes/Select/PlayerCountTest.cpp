// The player-number dialog: ticking a count, Play announcing it and opening the
// colour dialog for it, Back, and the online offer of 2 or 4 players only.

#include <gtest/gtest.h>

#include <vector>

#include "GameUI/SelectLayer/SelectPlayerColorDialog.h"
#include "GameUI/SelectLayer/SelectPlayerNumDialog.h"
#include "SetupFixture.h"
#include "engine/base/RefPtr.h"

using namespace frond;
using setup_testing::SetupTest;

namespace {

// The tests open the number dialog in the running scene, let its entry timeline finish, then tap
// cards and buttons by node name. The fixture's observer records each count the dialog posts in
// announcedCounts, so a test can compare both what was announced and how often. openNumberDialog
// comes before the other helpers, which look up nodes below the dialog it returns.
class PlayerCountTest : public SetupTest {
protected:
    SelectPlayerNumDialog* openNumberDialog(EM_GAME_MODE mode) {
        SelectPlayerNumDialog* dialog =
            show("SelectPlayerNumDialog", SelectPlayerNumDialog::createInstance(mode, EM_GAME_TYPE_LUDO));
        letIntroPlay();
        return dialog;
    }
    static const char* cardName(int count) {
        static const char* const names[] = {"select2PlayersControl", "select3PlayersControl", "select4PlayersControl"};
        // Valid for counts 2 to 4, which map to entries 0 to 2; other counts would read outside
        // the array.
        return names[count - 2];
    }
    // The chosen count's card is ticked and pressed down (disabled); the others open.
    static void expectChosen(SelectPlayerNumDialog* dialog, int count) {
        for (int c = 2; c <= 4; ++c) {
            // Tick names are numbered from 1 while card names carry the count itself: for 3
            // players the tick is checkedIcon2Sprite and the card select3PlayersControl.
            const std::string tick = "checkedIcon" + std::to_string(c - 1) + "Sprite";
            EXPECT_EQ(named(dialog, tick)->isVisible(), c == count) << tick;
            EXPECT_EQ(named<ControlButton>(dialog, cardName(c))->isEnabled(), c != count) << cardName(c);
        }
    }
};

struct CountCase {
    const char* what;
    // May be empty, in which case the dialog's own first choice of 2 is what Play announces.
    std::vector<int> taps;  // counts tapped, in order
    int played;             // the count Play announces
};

class PlayerCountChoice : public PlayerCountTest, public testing::WithParamInterface<CountCase> {};

TEST_P(PlayerCountChoice, PlayAnnouncesTheCountAndOpensItsColourDialog) {
    const CountCase& c = GetParam();
    SelectPlayerNumDialog* dialog = openNumberDialog(EM_GAME_MODE_VS_AI);
    ASSERT_NE(dialog, nullptr);
    for (int count : c.taps) tapNamed(dialog, cardName(count));
    expectChosen(dialog, c.played);

    tapNamed(dialog, "playControl");

    // Comparing the whole list also catches a count announced twice.
    EXPECT_EQ(announcedCounts, std::vector<int>{c.played});
    auto* colours = inScene<SelectPlayerColorDialog>();
    ASSERT_NE(colours, nullptr) << "Play opens the colour dialog";
    EXPECT_EQ(colours->getPlayerCount(), c.played);
    EXPECT_EQ(colours->getGameMode(), EM_GAME_MODE_VS_AI);
    EXPECT_EQ(colours->getGameType(), EM_GAME_TYPE_LUDO);
    EXPECT_EQ(dialog->getParent(), scene()) << "the number dialog stays beneath";
}

// FourThenBackToTwo taps the card that starts out disabled, so it passes only if choosing 4 has
// opened that card again.
INSTANTIATE_TEST_SUITE_P(Counts, PlayerCountChoice,
                         testing::Values(CountCase{"NothingChosen", {}, 2}, CountCase{"Three", {3}, 3},
                                         CountCase{"Four", {4}, 4}, CountCase{"FourThenBackToTwo", {4, 2}, 2},
                                         CountCase{"ThreeThenFour", {3, 4}, 4}),
                         [](const testing::TestParamInfo<CountCase>& param) { return param.param.what; });

TEST_F(PlayerCountTest, OpensWithItsIntroForBothModes) {
    for (EM_GAME_MODE mode : {EM_GAME_MODE_VS_AI, EM_GAME_MODE_ONLINE_MULTI}) {
        // These dialogs are not added to a scene, so the RefPtr is what keeps each one alive until
        // its turn of the loop ends.
        RefPtr<SelectPlayerNumDialog> dialog(SelectPlayerNumDialog::createInstance(mode, EM_GAME_TYPE_LUDO));
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->getAnimationManager()->getRunningSequenceName(), "TlSelectPlayersAIIn");
        EXPECT_EQ(dialog->getGameMode(), mode);
        expectChosen(dialog.get(), 2);
    }
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log_.errors().empty()) << log_.errors().front();
}

TEST_F(PlayerCountTest, OnlineOffersTwoOrFourPlayersSideBySide) {
    SelectPlayerNumDialog* dialog = openNumberDialog(EM_GAME_MODE_ONLINE_MULTI);
    ASSERT_NE(dialog, nullptr);
    Node* three = named(dialog, cardName(3));
    EXPECT_FALSE(three->isVisibleInTree()) << "no rooms exist for three players";
    // A hidden node keeps its place, so its centre still tells where the card would be.
    const Vec2 whereThreeWas = worldCentreOf(three);
    tapAt(whereThreeWas);
    tapNamed(dialog, "playControl");
    EXPECT_EQ(announcedCounts, std::vector<int>{2}) << "a tap where the 3 card would be chooses nothing";

    // The two cards close up around the middle.
    const float left = worldCentreOf(named(dialog, cardName(2))).x;
    const float right = worldCentreOf(named(dialog, cardName(4))).x;
    // The midpoint of the two cards must match the hidden card's centre to within one unit.
    EXPECT_NEAR((left + right) / 2, whereThreeWas.x, 1.0f);
    EXPECT_LT(right - left, 260.0f);
}

TEST_F(PlayerCountTest, BackClosesOnlyThisDialogAndAnnouncesNothing) {
    SelectPlayerNumDialog* dialog = openNumberDialog(EM_GAME_MODE_VS_AI);
    ASSERT_NE(dialog, nullptr);
    tapNamed(dialog, "backControl");
    // The dialog has left the scene, so the checks from here on use the scene and the recorded
    // notifications, not the pointer.
    EXPECT_EQ(inScene<SelectPlayerNumDialog>(), nullptr);
    EXPECT_TRUE(announcedCounts.empty());
    EXPECT_EQ(colourCancels, 0);
}

}  // namespace
