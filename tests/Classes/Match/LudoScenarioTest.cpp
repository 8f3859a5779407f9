// Ludo, played through the die and the pawns' tap controls on the real board:
// leaving base, captures and their delayed extra throw, the fly shortcut, blocks,
// reaching home, which values the die may show, and whose turn comes next.

#include <gtest/gtest.h>

#include <set>

#include "MatchFixture.h"
#include "engine/ui/Control.h"

using frond::Vec2;

namespace {

// Path position of board square `tag` for `seat` (seat d enters the ring at 13d − 9).
int positionOf(int seat, int tag) {
    // Seats enter the ring 13 squares apart: seat 1 on square 4, seat 2 on 17, seat 3 on 30 and
    // seat 4 on 43.
    const int start = 13 * seat - 9;
    // Squares from 53 up are home columns, six to a seat, and the tag must lie in this seat's own.
    // Seat 3's column starts at 6 * 3 + 47 = 65, so its third square, 67, is position 49 + 2 + 1 =
    // 52.
    if (tag >= 53) return 49 + (tag - (6 * seat + 47)) + 1;
    // Adding 52 keeps the dividend from going negative for squares numbered below the seat's
    // entry: for seat 3, square 4 gives (4 - 30 + 52) % 52 + 1 = 27.
    return (tag - start + 52) % 52 + 1;
}

// Scenarios share one cycle: place the pawns, throwDie, finishRoll so that the value takes effect,
// tap if the match waits for a choice, then waitForRest before reading the outcome. Reading
// earlier shows a half-finished move, which some tests do on purpose.
class LudoScenario : public match_testing::MatchTest {
protected:
    void startLudo(EM_GAME_MODE mode, int players) { startMatch(EM_GAME_TYPE_LUDO, mode, players); }

    // A finger on the pawn's view.
    void tapPawn(PlayerBase* p) { tap(p->getPlayerCell()->getSelectControl()); }
    // Taps the pawn when the match waits for a choice (a single pawn may move by itself).
    void chooseIfOffered(PlayerBase* p) {
        // With one pawn on the track and the rest in base, a 3 moves that pawn without asking,
        // while a 6 could also bring a pawn out and so waits for the tap.
        if (match()->isAwaitingChoice()) tapPawn(p);
    }
    // Position 55 is the end of the path, so these pawns have no move left and the seat's choices
    // come down to the pawns not listed.
    void sendHome(int seat, std::initializer_list<int> numbers) {
        for (int n : numbers) place(pawn(seat, n), 55);
    }
};

// ---- Leaving base ---------------------------------------------------------------------

TEST_F(LudoScenario, LeavingBaseOntoALoneOpponentKicksItHomeBeforeTheExtraThrow) {
    startLudo(EM_GAME_MODE_VS_AI, 2);
    GridCell* start = square(1, 1);
    // Without this the start square would shelter the opponent and both pawns would share it, as
    // the next test shows.
    match()->setSquareProtected(start->getParent()->getTag(), false);  // the scenario's start square is an ordinary one
    PlayerBase* victim = pawn(3, 1);
    // Square 4 is seat 1's position 1 and seat 3's position 27, so both paths meet here.
    place(victim, positionOf(3, 4));
    const Vec2 victimSquare = victim->getPosition();

    throwDie(6);
    finishRoll();
    ASSERT_TRUE(match()->isAwaitingChoice()) << "a 6 with every pawn in base waits for a tap";
    PlayerBase* mover = pawn(1, 1);
    tapPawn(mover);
    EXPECT_EQ(countEffect("yx_Start"), 1);
    step(0.2f);
    EXPECT_EQ(mover->getLocalZOrder(), 10000) << "a moving pawn is drawn above everything";

    // The victim's index drops to 0 at the moment of capture, while its view has yet to move. That
    // gap is what the following checks look at.
    ASSERT_TRUE(advanceUntil([&] { return victim->getCurIndex() == 0; }, 1));
    EXPECT_TRUE(log_.contains("beat"));
    EXPECT_EQ(victim->getLocalZOrder(), 10000);
    EXPECT_EQ(victim->getPosition(), victimSquare) << "the way back waits for the kick";
    EXPECT_TRUE(start->hasPlayerCell(mover));
    EXPECT_FALSE(start->hasPlayerCell(victim));
    // Counted in the middle of the capture, so that the one notice found after the rest can only
    // have come once the victim was on its way home.
    const int noticesBefore = notices(1);
    EXPECT_FALSE(match()->isAwaitingThrow()) << "no extra throw before the captured pawn is home";

    ASSERT_TRUE(waitForRest());
    EXPECT_EQ(victim->getPosition(), victim->getOriginPoint());
    EXPECT_FLOAT_EQ(victim->getScale(), 1.0f) << "the swell on the way back shrinks again";
    // At rest the draw order follows the height on screen: the smaller the y, the higher the
    // order, so pawns further down overlap those above them.
    EXPECT_EQ(victim->getLocalZOrder(), static_cast<int>(9000 - victim->getPositionY()));
    // The throw was a 6 and it also captured, yet the two reasons together add one notice and not
    // two.
    EXPECT_EQ(notices(1), noticesBefore + 1) << "the capture grants the one extra throw";
    EXPECT_TRUE(match()->isAwaitingThrow());
    EXPECT_EQ(match()->getCurPlayerNum(), 1);
    EXPECT_EQ(notices(3), 0);
}

TEST_F(LudoScenario, OnAProtectedStartSquareBothPawnsStay) {
    startLudo(EM_GAME_MODE_VS_AI, 2);
    PlayerBase* other = pawn(3, 1);
    // Same meeting point as in the capture test, but the square keeps the protection the layout
    // gives it.
    place(other, positionOf(3, 4));
    throwDie(6);
    finishRoll();
    tapPawn(pawn(1, 2));
    ASSERT_TRUE(waitForRest());
    EXPECT_EQ(other->getCurIndex(), positionOf(3, 4));
    EXPECT_EQ(square(1, 1)->getPlayerCellCount(), 2);
    // Pawns shrink as they share a square: 0.85 for two, 0.7 for three.
    EXPECT_FLOAT_EQ(other->getScale(), 0.85f);
    EXPECT_FALSE(log_.contains("beat"));
    EXPECT_EQ(match()->getCurPlayerNum(), 1) << "a 6 throws again";
    EXPECT_TRUE(match()->isAwaitingThrow());
}

TEST_F(LudoScenario, AllInBaseNeedsASixAndATapEvenForTheLastPawn) {
    startLudo(EM_GAME_MODE_VS_AI, 2);
    // One pawn is left to move, which elsewhere is enough for a move without a tap. Leaving base
    // with no pawn on the track still asks for one.
    sendHome(1, {1, 2, 3});
    throwDie(6);
    finishRoll();
    ASSERT_TRUE(match()->isAwaitingChoice());
    PlayerBase* last = pawn(1, 4);
    EXPECT_TRUE(last->getPlayerCell()->isSelectable());
    EXPECT_EQ(last->getCurIndex(), 0);
    // Three seconds are far longer than a roll, so a delayed automatic move would have shown by
    // now.
    advance(3);
    EXPECT_EQ(last->getCurIndex(), 0) << "nothing moves without the tap";
    tapPawn(last);
    ASSERT_TRUE(waitForRest());
    EXPECT_EQ(last->getCurIndex(), 1);
    EXPECT_FALSE(last->getPlayerCell()->isSelectable()) << "at rest the tap control is off";
}

TEST_F(LudoScenario, WithoutASixABaseFullOfPawnsPassesTheTurn) {
    startLudo(EM_GAME_MODE_VS_AI, 2);
    throwDie(5);
    finishRoll();
    // Two players sit in seats 1 and 3, so the turn goes from 1 straight to 3.
    EXPECT_EQ(match()->getCurPlayerNum(), 3);
    EXPECT_EQ(notices(3), 1);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(pawn(1, n)->getCurIndex(), 0);
    EXPECT_EQ(screen->getStopCDCount(), 0) << "only online turns are timed";
}

// ---- Extra throws -----------------------------------------------------------------------

struct ExtraThrowCase {
    const char* name;
    int start;      // position of seat 1's pawn 1; the others are in base
    int value;
    bool throwsAgain;
    bool reachesHome;
};

// Each case puts one pawn on the track and leaves three in base, so the six is the only value here
// that offers a choice.
class ExtraThrow : public LudoScenario, public testing::WithParamInterface<ExtraThrowCase> {};

TEST_P(ExtraThrow, SameSeatAgainOnlyAfterASixOrReachingHome) {
    const ExtraThrowCase& c = GetParam();
    startLudo(EM_GAME_MODE_VS_AI, 2);
    PlayerBase* mover = pawn(1, 1);
    place(mover, c.start);
    throwDie(c.value);
    finishRoll();
    chooseIfOffered(mover);
    ASSERT_TRUE(waitForRest());
    EXPECT_EQ(mover->getCurIndex(), c.start + c.value);
    EXPECT_EQ(match()->getCurPlayerNum(), c.throwsAgain ? 1 : 3);
    // Seat 1's first notice comes with the start of the match, so a further throw makes two.
    EXPECT_EQ(notices(1), c.throwsAgain ? 2 : 1);
    EXPECT_EQ(countEffect("yx_End"), c.reachesHome ? 1 : 0);
    EXPECT_EQ(screen->getTally().goals, c.reachesHome ? 1 : 0);
    EXPECT_EQ(mover->getIsOver(), c.reachesHome ? 1 : 0);
    // The square keeps its own list of pawns next to the pawn's index, and the two must agree
    // after a move.
    EXPECT_TRUE(mover->getGridCell()->hasPlayerCell(mover));
    EXPECT_EQ(mover->getLocalZOrder(), static_cast<int>(9000 - mover->getPositionY()));
}

// The moves end on 20 + 6 = 26, 20 + 3 = 23 and 51 + 4 = 55. The last gets its extra throw from
// reaching home, as a 4 alone gives none.
INSTANTIATE_TEST_SUITE_P(Moves, ExtraThrow,
                         testing::Values(ExtraThrowCase{"SixOnAnEmptySquare", 20, 6, true, false},
                                         ExtraThrowCase{"ThreeOnAnEmptySquare", 20, 3, false, false},
                                         ExtraThrowCase{"FourReachesHomeExactly", 51, 4, true, true}),
                         [](const auto& tested) { return std::string(tested.param.name); });

struct NearHomeCase {
    int value;
    bool moves;
};

class NearHome : public LudoScenario, public testing::WithParamInterface<NearHomeCase> {};

// No pawn is left in base, so a six has no other use here. When it cannot be played it also earns
// no further throw, and the turn passes to seat 3.
TEST_P(NearHome, TheLastPawnMovesOnlyWithTheExactValue) {
    startLudo(EM_GAME_MODE_VS_AI, 2);
    sendHome(1, {2, 3, 4});
    PlayerBase* last = pawn(1, 1);
    place(last, 52);
    throwDie(GetParam().value);
    finishRoll();
    EXPECT_FALSE(match()->isAwaitingChoice()) << "a single obvious move needs no tap";
    ASSERT_TRUE(waitForRest());
    if (GetParam().moves) {
        EXPECT_EQ(last->getCurIndex(), 55);
        // The fourth pawn arriving finishes the player as well as the pawn.
        EXPECT_EQ(match()->getPlayerData(1)->getIsOver(), 1);
    } else {
        EXPECT_EQ(last->getCurIndex(), 52);
        EXPECT_EQ(match()->getCurPlayerNum(), 3);
    }
}

// From 52 a 3 lands on 55 exactly, while 4 and 6 would overshoot to 56 and 58.
INSTANTIATE_TEST_SUITE_P(Values, NearHome,
                         testing::Values(NearHomeCase{3, true}, NearHomeCase{4, false}, NearHomeCase{6, false}));

// ---- The fly shortcut --------------------------------------------------------------------

struct FlyCase {
    int start;
    int value;
    bool throwsAgain;
};

class FlyShortcut : public LudoScenario, public testing::WithParamInterface<FlyCase> {};

TEST_P(FlyShortcut, OwnFlySquareFliesTwelveAheadAfterTheKick) {
    const FlyCase& c = GetParam();
    startLudo(EM_GAME_MODE_VS_AI, 2);
    PlayerBase* mover = pawn(1, 1);
    place(mover, c.start);
    throwDie(c.value);
    finishRoll();
    chooseIfOffered(mover);
    // Stops between the two halves of the move: the pawn has landed on the fly square and the kick
    // that sends it on is still waiting.
    ASSERT_TRUE(advanceUntil([&] { return screen->isKickPending(); }, 5));
    EXPECT_EQ(mover->getCurIndex(), 17) << "seat 1's fly square is its 17th";
    EXPECT_EQ(screen->getTally().flies, 1);
    ASSERT_TRUE(waitForRest());
    EXPECT_EQ(mover->getCurIndex(), 29);
    EXPECT_EQ(mover->getGridCell(), square(1, 29));
    EXPECT_TRUE(square(1, 29)->hasPlayerCell(mover));
    EXPECT_EQ(mover->getPosition(), square(1, 29)->getGridPosition());
    // Flying grants no throw of its own, so what counts is whether the die showed a 6.
    EXPECT_EQ(match()->getCurPlayerNum(), c.throwsAgain ? 1 : 3);
}

// Both throws reach the fly square, 13 + 4 = 17 and 11 + 6 = 17, and fly on to 17 + 12 = 29.
INSTANTIATE_TEST_SUITE_P(Throws, FlyShortcut, testing::Values(FlyCase{13, 4, false}, FlyCase{11, 6, true}));

TEST_F(LudoScenario, AFlyCapturingOnItsMiddleAndLandingGrantsExactlyOneThrow) {
    startLudo(EM_GAME_MODE_LOCAL_MULTI, 4);
    PlayerBase* mover = pawn(1, 1);
    place(mover, 13);
    PlayerBase* onMiddle = pawn(3, 1);
    place(onMiddle, 52);  // the third square of seat 3's home column: the fly's middle
    PlayerBase* onLanding = pawn(2, 1);
    // Index 28 holds seat 1's position 29, which is square 32. Seat 2 enters at 17, so the same
    // square is its position 16.
    place(onLanding, positionOf(2, match()->getPlayerPath(1)[28]->getParent()->getTag()));
    ASSERT_EQ(onLanding->getGridCell(), square(1, 29));

    throwDie(4);
    finishRoll();
    ASSERT_TRUE(advanceUntil([&] { return onLanding->getCurIndex() == 0; }, 5));
    // The middle capture's kick is still on screen: the second way back starts at once.
    EXPECT_EQ(onMiddle->getCurIndex(), 0);
    EXPECT_TRUE(screen->isKickPending());
    // One frame lets the way back of the pawn on the landing square begin, while the pawn on the
    // middle still stands where it was hit.
    step(1.0f / 60);
    EXPECT_GT(onLanding->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(onMiddle->getPosition(), square(3, 52)->getGridPosition()) << "still waiting for its kick";
    EXPECT_EQ(notices(1), 1);

    ASSERT_TRUE(waitForRest());
    // The extra time would expose a second notice that came late, one for each captured pawn. The
    // throw was a 4, so the captures are the sole reason for a further throw.
    advance(2);
    EXPECT_EQ(onMiddle->getPosition(), onMiddle->getOriginPoint());
    EXPECT_EQ(onLanding->getPosition(), onLanding->getOriginPoint());
    EXPECT_EQ(mover->getCurIndex(), 29);
    EXPECT_EQ(notices(1), 2) << "one further throw for both captures";
    EXPECT_EQ(notices(2) + notices(3) + notices(4), 0);
    EXPECT_EQ(log_.count("beat"), 2);
}

// ---- Blocks -----------------------------------------------------------------------------------

TEST_F(LudoScenario, LandingOnABlockCapturesNothingAndThreeShareTheSquare) {
    startLudo(EM_GAME_MODE_VS_AI, 2);
    PlayerBase* mover = pawn(1, 1);
    place(mover, 10);
    // Seat 1's position 13 is square 16, which seat 3 reaches at position 39. Two pawns of one
    // colour there form the block.
    const int blockTag = match()->getPlayerPath(1)[12]->getParent()->getTag();
    place(pawn(3, 1), positionOf(3, blockTag));
    place(pawn(3, 2), positionOf(3, blockTag));
    throwDie(3);
    finishRoll();
    ASSERT_TRUE(waitForRest());
    GridCell* block = square(1, 13);
    EXPECT_EQ(block->getPlayerCellCount(), 3);
    for (PlayerBase* p : {mover, pawn(3, 1), pawn(3, 2)}) {
        EXPECT_TRUE(block->hasPlayerCell(p));
        EXPECT_FLOAT_EQ(p->getScale(), 0.7f);
    }
    EXPECT_FALSE(log_.contains("beat"));
    EXPECT_EQ(match()->getCurPlayerNum(), 3);
}

// ---- The die's filter ---------------------------------------------------------------------

struct FilterCase {
    const char* name;
    std::vector<int> positions;  // seat 1's active pawns
    std::set<int> never;         // values the die must never show
    const char* logged;          // the line that says why
};

class DieFilter : public LudoScenario, public testing::WithParamInterface<FilterCase> {};

TEST_P(DieFilter, ValuesThatWouldStackOnTheOwnColourAreNeverThrown) {
    const FilterCase& c = GetParam();
    startLudo(EM_GAME_MODE_VS_AI, 2);
    // Pawns without a listed position stay in base.
    for (std::size_t i = 0; i < c.positions.size(); ++i) place(pawn(1, static_cast<int>(i) + 1), c.positions[i]);
    std::set<int> seen;
    // Drawing moves no pawn, so each draw faces the same board. With 3000 draws, an allowed value
    // going unseen is practically impossible, which makes a missing value proof of the filter.
    for (int i = 0; i < 3000; ++i) seen.insert(match()->getRandomPoint());
    for (int v = 1; v <= 6; ++v) EXPECT_EQ(seen.count(v), c.never.count(v) ? 0u : 1u) << "value " << v;
    EXPECT_TRUE(log_.contains(c.logged));
}

// TwoApart loses 2 because 6 + 2 = 8. FlyOntoOwnPawn loses 4 because 13 + 4 = 17 flies on to 29.
// In EveryValueRemoved the gaps between 2, 3, 6 and 8 are 1, 4, 6, 3, 5 and 2, and since a die
// needs some value, all six come back.
INSTANTIATE_TEST_SUITE_P(
    Cases, DieFilter,
    testing::Values(FilterCase{"TwoApart", {6, 8}, {2}, "delete 2 because move end point have cell"},
                    FilterCase{"FlyOntoOwnPawn", {13, 29}, {4}, "delete 4 because fly end point have cell"},
                    // Relative positions 0, 1, 4 and 6 remove every value: the unfiltered die is used.
                    FilterCase{"EveryValueRemoved", {2, 3, 6, 8}, {}, "delete 6 because move end point have cell"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(LudoScenario, APawnOnAProtectedSquareDoesNotFilter) {
    startLudo(EM_GAME_MODE_VS_AI, 2);
    // From 7 a 2 reaches 9, so this pair would lose the value 2 if the square were an ordinary
    // one.
    place(pawn(1, 1), 7);
    place(pawn(1, 2), 9);  // square 12: a star
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(match()->getRandomPoint());
    EXPECT_EQ(seen.size(), 6u);
}

// ---- Seats and turns -----------------------------------------------------------------------

struct SeatingCase {
    int players;
    std::vector<int> order;  // seats in turn order, starting after seat 1
};

class Seating : public LudoScenario, public testing::WithParamInterface<SeatingCase> {};

TEST_P(Seating, EmptySeatsAreSkipped) {
    const SeatingCase& c = GetParam();
    startLudo(EM_GAME_MODE_LOCAL_MULTI, c.players);
    for (int seat = 1; seat <= 4; ++seat) {
        const bool plays = seat == 1 || std::find(c.order.begin(), c.order.end(), seat) != c.order.end();
        // An empty seat still has a data object, with player number 0 and no pawns, so callers can
        // ask about it without a null check.
        EXPECT_EQ(match()->getPlayerData(seat)->getPlayerNum(), plays ? seat : 0);
        EXPECT_EQ(match()->getPlayerData(seat)->getPlayerCellNum(), plays ? 4 : 0);
    }
    // With all pawns in base a 5 moves nothing, so each throw hands the turn on and the seats show
    // up in order.
    for (int expected : c.order) {
        throwDie(5);
        finishRoll();
        EXPECT_EQ(match()->getCurPlayerNum(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, Seating,
                         testing::Values(SeatingCase{2, {3, 1, 3}}, SeatingCase{3, {2, 3, 1}},
                                         SeatingCase{4, {2, 3, 4, 1}}));

// ---- Taps --------------------------------------------------------------------------------------

TEST_F(LudoScenario, AComputerSeatsHighlightedPawnsCannotBeTapped) {
    startLudo(EM_GAME_MODE_VS_AI, 2);
    // Seat 1 cannot use a 5, which brings the turn to the computer in seat 3.
    throwDie(5);
    finishRoll();
    ASSERT_EQ(match()->getCurPlayerNum(), 3);
    EXPECT_EQ(notices(3), 1);
    throwDie(6);
    finishRoll();
    ASSERT_TRUE(match()->isAwaitingChoice());
    PlayerBase* tapped = pawn(3, 3);
    // The match waits for a choice, but that choice belongs to the computer, so the tap controls
    // stay off.
    EXPECT_FALSE(tapped->getPlayerCell()->isSelectable());
    tapPawn(tapped);
    advance(0.2f);
    EXPECT_EQ(tapped->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(match()->isAwaitingChoice());
}

TEST_F(LudoScenario, TappingAPawnThatIsNotOfferedDoesNothing) {
    startLudo(EM_GAME_MODE_VS_AI, 2);
    // A 6 now offers both this pawn, to 26, and those in base. Choosing one must switch off the
    // controls of the others too.
    place(pawn(1, 1), 20);
    throwDie(6);
    finishRoll();
    ASSERT_TRUE(match()->isAwaitingChoice());
    tapPawn(pawn(1, 2));  // offered: leaves base
    ASSERT_TRUE(waitForRest());
    ASSERT_TRUE(match()->isAwaitingThrow());
    tapPawn(pawn(1, 1));  // its control is off again
    advance(0.5f);
    EXPECT_EQ(pawn(1, 1)->getCurIndex(), 20);
    EXPECT_EQ(pawn(1, 2)->getCurIndex(), 1);
}

// ---- The next match on the same screen ------------------------------------------------

TEST_F(LudoScenario, TheNextMatchStartsEveryPawnInItsBaseAndOnlyItsSeatsAreOnTheBoard) {
    startLudo(EM_GAME_MODE_VS_AI, 4);
    // The pawns leave different traces for the reset to clear: two shrunk on a shared square, one
    // on the track and one finished.
    place(pawn(1, 1), 10);
    place(pawn(1, 2), 10);
    place(pawn(2, 3), 30);
    place(pawn(3, 4), 55);
    // The board's squares outlive the match, so this pointer is read again after the restart to
    // see that the square let go of its pawns.
    const GridCell* shared = square(1, 10);
    ASSERT_EQ(shared->getPlayerCellCount(), 2);

    screen->prepareForNextMatch();
    startLudo(EM_GAME_MODE_VS_AI, 2);

    frond::Node* board = pawn(1, 1)->getParent();
    ASSERT_NE(board, nullptr);
    // Seats 2 and 4 played the first match, so their pawns exist and have to be taken off the
    // board.
    for (int seat : {2, 4}) {
        for (int n = 1; n <= 4; ++n) {
            const std::string name = "pawn" + std::to_string(seat) + "_" + std::to_string(n);
            EXPECT_EQ(board->getChildByName(name), nullptr) << name << " has no player this match";
        }
    }
    ASSERT_EQ(screen->getPawns().size(), 8u);
    for (PlayerBase* p : screen->getPawns()) {
        SCOPED_TRACE("pawn " + std::to_string(p->getPlayerNum()) + "_" + std::to_string(p->getCellNum()));
        EXPECT_EQ(p->getParent(), board);
        EXPECT_EQ(p->getCurIndex(), 0);
        EXPECT_EQ(p->getTargetIndex(), 0);
        EXPECT_EQ(p->getIsOver(), 0);
        EXPECT_EQ(p->getIsActive(), 0);
        EXPECT_EQ(p->getGridCell(), nullptr);
        EXPECT_EQ(p->getPosition(), p->getOriginPoint());
        EXPECT_FLOAT_EQ(p->getScale(), 1.0f);
        EXPECT_EQ(p->getNumberOfRunningActions(), 0u);
    }
    EXPECT_EQ(shared->getPlayerCellCount(), 0);

    // The kept pawns play: a six takes seat 1's first pawn out.
    throwDie(6);
    finishRoll();
    tapPawn(pawn(1, 1));
    ASSERT_TRUE(waitForRest());
    EXPECT_EQ(pawn(1, 1)->getCurIndex(), 1);
    // A count of 1 shows that the square holds no leftover from the first match.
    EXPECT_EQ(square(1, 1)->getPlayerCellCount(), 1);
}

}  // namespace
