// The rules without a screen, as tables: a position and a thrown value give the
// legal moves; a chosen move gives the ordered events of what happens.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "Rules/Match.h"
#include "RulesFixture.h"

using namespace rules;
using rules_testing::ScriptedRandom;

namespace {

// Plays one throw per table row and compares the outcome as text. A row's pawns are placed, its
// seat gets the turn and the die is forced to its value; describeOffer and describeEvents then
// write the offer and the events of the move as short words. The calls on a Match go in a fixed
// order, throwDie, offerMoves, move, because a move before the offer returns no events. The
// MatchState tests drive a Match by hand for what a row does not show: refused calls, restoring a
// saved state and the listener.
struct Placement {
    int seat;
    int pawn;
    int position;
};

// Pawns are written in the order the offer holds them, so "1,0" and "0,1" are different results.
// The list and the forced pawn are separate: "0 forced 1" lists pawn 0 while pawn 1 is the one
// that moves.
std::string describeOffer(const MoveOffer& offer) {
    std::string out;
    for (int i = 0; i < offer.count; ++i) out += (i ? "," : "") + std::to_string(offer.pawns[static_cast<std::size_t>(i)].pawn);
    // This comes before the suffixes are added, while an empty string still means an empty list;
    // that is how "none forced 0" and "none pass>2" come about.
    if (out.empty()) out = "none";
    if (offer.forcedPawn >= 0) out += " forced " + std::to_string(offer.forcedPawn);
    if (offer.passed) out += " pass>" + std::to_string(offer.pass.seat);
    return out;
}

std::string describeEvents(const MoveEvents& events) {
    std::string out;
    auto add = [&out](const std::string& word) { out += (out.empty() ? "" : ", ") + word; };
    for (std::size_t i = 0; i < events.size(); ++i) {
        const MatchEvent& e = events[i];
        switch (e.kind) {
            case EventKind::Start:
                add("start " + std::to_string(e.from) + ">" + std::to_string(e.position));
                break;
            case EventKind::Home: add(e.seatFinished ? "home finished" : "home"); break;
            case EventKind::Hop: {
                // A run of hops is folded into its first and last position. A 4 from position 10
                // gives hops to 11, 12, 13 and 14, written as "hops 11..14"; a single hop to 1
                // gives "hops 1..1".
                std::size_t last = i;
                while (last + 1 < events.size() && events[last + 1].kind == EventKind::Hop) ++last;
                add("hops " + std::to_string(e.position) + ".." + std::to_string(events[last].position));
                // The loop's own increment then steps to the event after the run. Without this,
                // the hops already covered would be written again as shorter runs.
                i = last;
                break;
            }
            case EventKind::Capture: {
                const char* site = e.site == CaptureSite::Landing ? "" : e.site == CaptureSite::FlyMiddle ? " middle" : " end";
                // The suffix follows the event's own flag: when one fly captures twice, the row
                // expects "+throw" on the first capture only, so two captures give one further
                // throw.
                add("capture " + std::to_string(e.victimSeat) + "." + std::to_string(e.victimPawn) + site +
                    (e.grantsThrow ? " +throw" : ""));
                break;
            }
            // Two kinds of number meet here: position counts along the seat's own path, square is
            // a board tag. Seat 1 landing on 17 gives "fly >29 over 67", where 67 is the tag of
            // the middle square.
            case EventKind::Fly: add("fly >" + std::to_string(e.position) + " over " + std::to_string(e.square)); break;
            case EventKind::Climb: add("climb >" + std::to_string(e.position)); break;
            case EventKind::Slide: add("slide >" + std::to_string(e.position)); break;
            case EventKind::Rest: add("rest " + std::to_string(e.position)); break;
            case EventKind::Finish:
                // The last word tells whether this finish ends the match. Online with four, seat 2
                // coming first is "open" and the turn goes on, while seat 4 coming second is
                // "decided".
                add("finish " + std::to_string(e.seat) + " place " + std::to_string(e.place) +
                    (e.decided ? " decided" : " open"));
                break;
            case EventKind::ThrowAgain: add(e.afterCapture ? "again after capture" : "again"); break;
            case EventKind::Pass: add("pass>" + std::to_string(e.seat)); break;
        }
    }
    return out;
}

// The setup comes first, then the two expected strings. An empty events string stands for a turn
// that passes with no move.
struct Case {
    const char* name;
    EM_GAME_TYPE game;
    EM_GAME_MODE mode;
    int players;
    // Pawns not listed stay at position 0, the base in Ludo and off the board in Snakes and
    // Ladders.
    std::vector<Placement> placements;
    int seat;   // whose throw
    int value;
    const char* offer;
    int choose;  // pawn to move when a choice is offered (-1: the forced one, or none)
    const char* events;
};

// Ludo positions used below (seat 1's position k is tag k + 3 up to 49):
// seat 1 position 10 = tag 13 = seat 3 position 36 = seat 2 position 49; tag 12 (seat 1
// position 9, seat 3 position 35) is protected. Seat 1 flies from position 17 (tag 20) over
// tag 67 (seat 3 position 52) to position 29 (tag 32 = seat 2 position 16).
const Case kCases[] = {
    // ---- leaving base, blocks, the offer ----
    {"all in base, a 6: every pawn offered, none moves by itself", EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4, {}, 1, 6,
     "0,1,2,3", 0, "start 0>1, hops 1..1, rest 1, again"},
    {"all in base, not a 6: the turn passes", EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4, {}, 1, 5, "none pass>2", -1, ""},
    {"two players sit in seats 1 and 3", EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 2, {}, 1, 5, "none pass>3", -1, ""},
    {"one pawn out, a 4: it moves by itself and the turn passes", EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4,
     {{1, 0, 10}}, 1, 4, "0 forced 0", -1, "start 10>14, hops 11..14, rest 14, pass>2"},
    {"one pawn out, a 6: it and the base pawns are offered", EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4, {{1, 0, 10}}, 1, 6,
     "0,1,2,3", 0, "start 10>16, hops 11..16, rest 16, again"},
    {"3 from home with the rest home: a 3 goes home at once", EM_GAME_TYPE_LUDO, EM_GAME_MODE_LOCAL_MULTI, 4,
     {{1, 0, 52}, {1, 1, 55}, {1, 2, 55}, {1, 3, 55}}, 1, 3, "none forced 0", -1,
     "start 52>55, home finished, hops 53..55, rest 55, finish 1 place 1 decided, again"},
    {"3 from home with the rest home: a 4 overshoots and passes", EM_GAME_TYPE_LUDO, EM_GAME_MODE_LOCAL_MULTI, 4,
     {{1, 0, 52}, {1, 1, 55}, {1, 2, 55}, {1, 3, 55}}, 1, 4, "none pass>2", -1, ""},
    {"near home and on the ring: both offered", EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4, {{1, 0, 52}, {1, 1, 10}}, 1, 3,
     "1,0", 0, "start 52>55, home, hops 53..55, rest 55, again"},
    {"two near home, the later one exact: it goes at once", EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4,
     {{1, 0, 50}, {1, 1, 52}, {1, 2, 55}, {1, 3, 55}}, 1, 3, "0 forced 1", -1,
     "start 52>55, home, hops 53..55, rest 55, again"},
    // ---- captures ----
    {"landing on a lone pawn captures it; the throw comes after its return", EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4,
     {{1, 0, 6}, {3, 0, 36}}, 1, 4, "0 forced 0", -1,
     "start 6>10, hops 7..10, capture 3.0 +throw, rest 10, again after capture"},
    {"a capture with a 6 still gives one further throw", EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4,
     {{1, 0, 4}, {2, 0, 49}}, 1, 6, "0,1,2,3", 0, "start 4>10, hops 5..10, capture 2.0 +throw, rest 10, again after capture"},
    {"a block of two is not captured", EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4,
     {{1, 0, 6}, {3, 0, 36}, {3, 1, 36}}, 1, 4, "0 forced 0", -1, "start 6>10, hops 7..10, rest 10, pass>2"},
    {"a protected square is safe", EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4, {{1, 0, 5}, {3, 0, 35}}, 1, 4,
     "0 forced 0", -1, "start 5>9, hops 6..9, rest 9, pass>2"},
    {"the lowest seat with a lone pawn decides: the own one protects the other", EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4,
     {{1, 0, 6}, {1, 1, 10}, {3, 0, 36}}, 1, 4, "0,1", 0, "start 6>10, hops 7..10, rest 10, pass>2"},
    // ---- the fly ----
    {"landing on the own fly square flies twelve ahead", EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4, {{1, 0, 13}}, 1, 4,
     "0 forced 0", -1, "start 13>17, hops 14..17, fly >29 over 67, rest 29, pass>2"},
    {"a fly with a 6 throws again", EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4, {{1, 0, 11}}, 1, 6, "0,1,2,3", 0,
     "start 11>17, hops 12..17, fly >29 over 67, rest 29, again"},
    {"a fly captures on its middle and its end; one further throw", EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4,
     {{1, 0, 13}, {3, 0, 52}, {2, 0, 16}}, 1, 4, "0 forced 0", -1,
     "start 13>17, hops 14..17, fly >29 over 67, capture 3.0 middle +throw, capture 2.0 end, rest 29, again after capture"},
    {"a fly captures at its end only", EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4, {{1, 0, 13}, {2, 0, 16}}, 1, 4,
     "0 forced 0", -1, "start 13>17, hops 14..17, fly >29 over 67, capture 2.0 end +throw, rest 29, again after capture"},
    {"capturing on the fly square itself does not fly", EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4,
     {{1, 0, 13}, {2, 0, 4}}, 1, 4, "0 forced 0", -1,
     "start 13>17, hops 14..17, capture 2.0 +throw, rest 17, again after capture"},
    // ---- game end ----
    {"against the computer a computer seat finishing decides the match", EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4,
     {{2, 0, 54}, {2, 1, 55}, {2, 2, 55}, {2, 3, 55}}, 2, 1, "none forced 0", -1,
     "start 54>55, home finished, hops 55..55, rest 55, finish 2 place 1 decided, again"},
    {"online with four, the first finish hands the turn on", EM_GAME_TYPE_LUDO, EM_GAME_MODE_ONLINE_MULTI, 4,
     {{2, 0, 54}, {2, 1, 55}, {2, 2, 55}, {2, 3, 55}}, 2, 1, "none forced 0", -1,
     "start 54>55, home finished, hops 55..55, rest 55, finish 2 place 1 open, pass>3"},
    {"online with four, the second finish decides", EM_GAME_TYPE_LUDO, EM_GAME_MODE_ONLINE_MULTI, 4,
     {{2, 0, 55}, {2, 1, 55}, {2, 2, 55}, {2, 3, 55}, {4, 0, 54}, {4, 1, 55}, {4, 2, 55}, {4, 3, 55}}, 4, 1,
     "none forced 0", -1, "start 54>55, home finished, hops 55..55, rest 55, finish 4 place 2 decided, again"},
    {"online with four, the turn skips the finished seat", EM_GAME_TYPE_LUDO, EM_GAME_MODE_ONLINE_MULTI, 4,
     {{2, 0, 55}, {2, 1, 55}, {2, 2, 55}, {2, 3, 55}, {1, 0, 10}}, 1, 4, "0 forced 0", -1,
     "start 10>14, hops 11..14, rest 14, pass>3"},
    // ---- Snakes and Ladders ----
    {"snake: off the board only a 1 enters", EM_GAME_TYPE_SNAKE, EM_GAME_MODE_VS_AI, 4, {}, 1, 1, "none forced 0", -1,
     "start 0>1, hops 1..1, rest 1, pass>2"},
    {"snake: off the board a 2 passes", EM_GAME_TYPE_SNAKE, EM_GAME_MODE_VS_AI, 4, {}, 1, 2, "none pass>2", -1, ""},
    {"snake: a 6 gives no further throw", EM_GAME_TYPE_SNAKE, EM_GAME_MODE_VS_AI, 4, {{1, 0, 10}}, 1, 6,
     "none forced 0", -1, "start 10>16, hops 11..16, rest 16, pass>2"},
    {"snake: the foot of a ladder climbs", EM_GAME_TYPE_SNAKE, EM_GAME_MODE_VS_AI, 4, {{1, 0, 1}}, 1, 2,
     "none forced 0", -1, "start 1>3, hops 2..3, climb >22, rest 22, pass>2"},
    {"snake: a head slides down", EM_GAME_TYPE_SNAKE, EM_GAME_MODE_VS_AI, 4, {{1, 0, 24}}, 1, 3, "none forced 0", -1,
     "start 24>27, hops 25..27, slide >5, rest 5, pass>2"},
    {"snake: a slide ending at a ladder's foot does not climb", EM_GAME_TYPE_SNAKE, EM_GAME_MODE_VS_AI, 4, {{1, 0, 97}},
     1, 2, "none forced 0", -1, "start 97>99, hops 98..99, slide >40, rest 40, pass>2"},
    {"snake: 97 and a 3 reaches the goal", EM_GAME_TYPE_SNAKE, EM_GAME_MODE_VS_AI, 4, {{1, 0, 97}}, 1, 3,
     "none forced 0", -1, "start 97>100, home finished, hops 98..100, rest 100, finish 1 place 1 decided"},
    {"snake: 97 and a 4 is lost", EM_GAME_TYPE_SNAKE, EM_GAME_MODE_VS_AI, 4, {{1, 0, 97}}, 1, 4, "none pass>2", -1, ""},
    {"snake: two pawns share a square", EM_GAME_TYPE_SNAKE, EM_GAME_MODE_VS_AI, 2, {{1, 0, 10}, {3, 0, 12}}, 1, 2,
     "none forced 0", -1, "start 10>12, hops 11..12, rest 12, pass>3"},
    {"snake online with four, the first finish hands the turn on", EM_GAME_TYPE_SNAKE, EM_GAME_MODE_ONLINE_MULTI, 4,
     {{4, 0, 98}}, 4, 2, "none forced 0", -1, "start 98>100, home finished, hops 99..100, rest 100, finish 4 place 1 open, pass>1"},
};

class MatchTable : public testing::TestWithParam<Case> {};

TEST_P(MatchTable, OfferAndEvents) {
    const Case& c = GetParam();
    const LudoBoard ludo = rules_testing::standardLudoBoard();
    // Both boards are passed whatever the row's game is. The snake rows count on this map's jumps:
    // from 1 a 2 lands on 3 and climbs to 22, and from 24 a 3 lands on 27 and slides to 5.
    const SnakeBoard snake = rules_testing::testSnakeBoard();
    Match match({c.game, c.mode, c.players}, ludo, snake);
    for (const Placement& p : c.placements) match.placePawn(p.seat, p.pawn, p.position);
    // A new match begins with seat 1, so the rows for seats 2 and 4 need the turn handed over.
    match.giveTurn(c.seat);
    ScriptedRandom random;
    // A refused value comes back as 0 with the throw still to be made. The offer checked below
    // would then mean nothing, so the row stops here.
    ASSERT_EQ(match.throwDie(c.value, random), c.value);
    const MoveOffer& offer = match.offerMoves();
    EXPECT_EQ(describeOffer(offer), c.offer);
    // A forced pawn goes before the row's choice; such rows leave choose at -1.
    const int pawn = offer.forcedPawn >= 0 ? offer.forcedPawn : c.choose;
    if (pawn < 0) {
        // With no pawn to move the row must expect no events, so a row that lists events but names
        // no pawn fails here. EXPECT_STREQ compares the characters; EXPECT_EQ on two char pointers
        // would compare addresses.
        EXPECT_STREQ(c.events, "");
        return;
    }
    EXPECT_EQ(describeEvents(match.move(pawn)), c.events);
}

// GoogleTest takes only letters, digits and underscores in a parameter's name, so everything else
// becomes an underscore: "all in base, a 6" gives "all_in_base__a_6". Two rows must not end up
// with the same name after this.
INSTANTIATE_TEST_SUITE_P(Rules, MatchTable, testing::ValuesIn(kCases), [](const testing::TestParamInfo<Case>& param) {
    std::string name;
    for (const char* p = param.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

// ---- State after a move ----------------------------------------------------------------

TEST(MatchState, CapturedPawnGoesBackToBaseAndTheCaptorThrowsAgain) {
    const LudoBoard ludo = rules_testing::standardLudoBoard();
    const SnakeBoard snake;
    Match match({EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4}, ludo, snake);
    // Seat 1 goes from 6 to 10, which is tag 13, the square of seat 3's position 36. No giveTurn
    // is needed, as seat 1 begins.
    match.placePawn(1, 0, 6);
    match.placePawn(3, 0, 36);
    ScriptedRandom random;
    match.throwDie(4, random);
    match.offerMoves();
    match.move(0);
    EXPECT_EQ(match.position(3, 0), 0);
    EXPECT_EQ(match.position(1, 0), 10);
    EXPECT_EQ(match.pawnsOn(13, 1), 1);
    EXPECT_EQ(match.pawnsOn(13, 3), 0);
    EXPECT_EQ(match.state().current, 1);
    EXPECT_EQ(match.state().awaiting, Awaiting::Throw);
}

// A refused move returns no events. A move is accepted only after offerMoves, and once for a
// throw: a 6 with everything in base offers all four pawns, so pawn 2 is a legal choice, and pawn
// 1, offered too, is refused after it.
TEST(MatchState, MovesOnlyWhatWasOffered) {
    const LudoBoard ludo = rules_testing::standardLudoBoard();
    const SnakeBoard snake;
    Match match({EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4}, ludo, snake);
    ScriptedRandom random;
    EXPECT_TRUE(match.move(0).empty()) << "no throw yet";
    match.throwDie(6, random);
    EXPECT_TRUE(match.move(0).empty()) << "the roll has not been shown";
    match.offerMoves();
    EXPECT_FALSE(match.move(2).empty());
    EXPECT_TRUE(match.move(1).empty()) << "a second move for one throw";
    // A value of 0 asks for a drawn throw. That it gives at least 1 shows the match went back to
    // waiting for a throw after the 6, and that the refused move did not disturb this.
    EXPECT_EQ(match.throwDie(0, random) >= 1, true);
}

// Forced values run from 1 to 6 and 0 asks for a draw; -3 and 7 return 0 and leave the match
// waiting, so the valid 2 is then taken as usual.
TEST(MatchState, AForcedValueNoDieShowsIsRefused) {
    const LudoBoard ludo = rules_testing::standardLudoBoard();
    const SnakeBoard snake;
    Match match({EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4}, ludo, snake);
    match.placePawn(1, 0, 1);
    ScriptedRandom random;
    EXPECT_EQ(match.throwDie(-3, random), 0);
    EXPECT_EQ(match.throwDie(7, random), 0);
    EXPECT_EQ(match.state().awaiting, Awaiting::Throw) << "the throw is still to be made";
    EXPECT_EQ(match.throwDie(2, random), 2);
}

// Placing the fourth pawn on 55, the home position, is enough to decide a local match; no move is
// needed. After that a drawn throw and a forced one both return 0, and lastValue stays 0.
TEST(MatchState, NoThrowOnceDecided) {
    const LudoBoard ludo = rules_testing::standardLudoBoard();
    const SnakeBoard snake;
    Match match({EM_GAME_TYPE_LUDO, EM_GAME_MODE_LOCAL_MULTI, 3}, ludo, snake);
    for (int pawn = 0; pawn < 4; ++pawn) match.placePawn(2, pawn, 55);
    ASSERT_TRUE(match.isDecided());
    ScriptedRandom random;
    EXPECT_EQ(match.throwDie(0, random), 0);
    EXPECT_EQ(match.throwDie(5, random), 0);
    EXPECT_EQ(match.state().lastValue, 0);
}

TEST(MatchState, RestoreCarriesOnFromASavedState) {
    const LudoBoard ludo = rules_testing::standardLudoBoard();
    const SnakeBoard snake;
    Match played({EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4}, ludo, snake);
    played.placePawn(1, 0, 6);
    played.placePawn(3, 0, 36);
    const MatchState saved = played.state();

    Match resumed({EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4}, ludo, snake);
    ASSERT_TRUE(resumed.restore(saved));
    EXPECT_EQ(resumed.capturableAt(13).seat, 3) << "the squares follow the restored pawns";
    ScriptedRandom random;
    resumed.throwDie(4, random);
    resumed.offerMoves();
    EXPECT_EQ(describeEvents(resumed.move(0)), "start 6>10, hops 7..10, capture 3.0 +throw, rest 10, again after capture");

    MatchState broken = saved;
    // Home is 55, so 56 is past the end of the path. One such pawn is enough for the whole state
    // to be refused.
    broken.seats[0].positions[0] = 56;
    EXPECT_FALSE(resumed.restore(broken));
    MatchState otherGame = saved;
    otherGame.game = EM_GAME_TYPE_SNAKE;
    EXPECT_FALSE(resumed.restore(otherGame));
}

// The log marks a forced throw with "!" and gives the number of events for a move. Pawn 3 leaving
// base makes four: start, one hop, rest and the further throw.
TEST(MatchState, ListenerSeesEveryThrowAndMove) {
    struct Recorder : MatchListener {
        void onThrow(int seat, int value, bool forced) override {
            log += "throw " + std::to_string(seat) + ":" + std::to_string(value) + (forced ? "!" : "") + "; ";
        }
        void onMove(int seat, int pawn, const MoveEvents& events) override {
            log += "move " + std::to_string(seat) + "." + std::to_string(pawn) + " (" + std::to_string(events.size()) + "); ";
        }
        std::string log;
    } recorder;
    const LudoBoard ludo = rules_testing::standardLudoBoard();
    const SnakeBoard snake;
    Match match({EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4}, ludo, snake);
    match.setListener(&recorder);
    ScriptedRandom random;
    match.throwDie(6, random);
    match.offerMoves();
    match.move(3);
    random.queueInt(1);  // the second of the six values
    // The 6 left the turn with seat 1, so this throw is logged for seat 1 too, without "!" because
    // it is drawn. The queued 1 counts from 0 and gives a 2.
    match.throwDie(0, random);
    EXPECT_EQ(recorder.log, "throw 1:6!; move 1.3 (4); throw 1:2; ");
}

}  // namespace
