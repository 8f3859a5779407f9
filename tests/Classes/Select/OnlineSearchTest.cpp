// The online search on the stepped clock: the countdown, the avatar rolling in
// the next empty slot every 0.1 s, robots revealed at ⌊search / opponents⌋
// second intervals, the coins timeline, and the match it starts: seats in
// colour turn with the robots as computer seats, the player's profile on seat 1,
// and the room, whose prize reaches the end of the match.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/BallData.h"
#include "Data/CountryInfo.h"
#include "Data/RobotInfo.h"
#include "Data/RoomInfo.h"
#include "GameUI/BaseLayer/GameLayer.h"
#include "GameUI/BaseLayer/GridCell.h"
#include "GameUI/SelectLayer/OnlineSearchLayer.h"
#include "Service/PlayerBase.h"
#include "Service/PlayerData.h"
#include "SetupFixture.h"
#include "engine/base/Random.h"

using namespace frond;
using setup_testing::SetupTest;
using setup_testing::showsFrame;

namespace {

// Each test fixes the random seed so the search picks a known length, puts the search layer in the
// running scene, and moves the clock by hand to look just before and just after something is due.
// startSearch has to run first, because it fills the pointer that the label, avatar and reveal
// helpers read. runToTheMatch then carries the clock past the end of the search, after which the
// checks turn to GameService and GameLayer.
class OnlineSearchTest : public SetupTest {
protected:
    // A seed under which the search draws `seconds` as its length. The search draws
    // the online count first and its length second; the test checks the result.
    static std::uint32_t seedForSearchOf(int seconds) {
        // Replays the layer's first two draws, in the same order and with the same ranges, and
        // takes the first seed whose second draw fits. If the layer drew anything else before its
        // length, the seeds found here would no longer fit.
        for (std::uint32_t seed = 1; seed < 100000; ++seed) {
            random::seed(seed);
            random::uniformInt(OnlineSearchLayer::kFewestOnline, OnlineSearchLayer::kMostOnline);
            if (random::uniformInt(OnlineSearchLayer::kShortestSearch, OnlineSearchLayer::kLongestSearch) == seconds) {
                return seed;
            }
        }
        // Seed 0 is not among those tried, so it means that none was found. The length check in
        // startSearch then has the last word.
        return 0;
    }
    // `players` includes the user, so a search for 4 has 3 robots. `colour` is the colour index of
    // seat 1.
    OnlineSearchLayer* startSearch(int players, int colour, int seconds, EM_GAME_TYPE type = EM_GAME_TYPE_LUDO,
                                   int room = 1) {
        // Seeding again is needed because the hunt for the seed has already used up draws. Nothing
        // may draw between this line and createInstance.
        random::seed(seedForSearchOf(seconds));
        search = OnlineSearchLayer::createInstance(players, colour, room, type, EM_GAME_MODE_ONLINE_MULTI);
        EXPECT_NE(search, nullptr);
        // An ASSERT can't be used in a function that returns a value, so a failed load returns
        // null and the callers stop on it with ASSERT_TRUE.
        if (!search) return nullptr;
        EXPECT_EQ(search->getTotleTime(), seconds) << "the search draws its length second";
        scene()->addChild(search);
        return search;
    }
    // Slots number the opponents alone, from 1: slot 1 is "enemy1HeadSprite".
    Sprite* head(int slot) const { return named<Sprite>(search, "enemy" + std::to_string(slot) + "HeadSprite"); }
    // The rolling avatar a slot shows (1..9), or 0 for any other picture.
    int rollingAvatar(int slot) const {
        // A revealed robot whose head is 1 to 9 also gives a number here, so the tests read
        // getRevealedCount as well before they call a slot rolling.
        for (int n = 1; n <= 9; ++n) {
            if (showsFrame(head(slot), "AvatarHead_" + std::to_string(n) + ".png")) return n;
        }
        return 0;
    }
    std::string countdown() const { return textOf(search, "matchCountDownLabel"); }
    void expectRevealed(int slot) const {
        // Slots start at 1 and the vector at 0, so slot 1 reads robot 0. A slot beyond the number
        // of opponents would read past the end.
        const RobotInfo* robot = search->getRobots()[static_cast<std::size_t>(slot - 1)].get();
        const std::string n = std::to_string(slot);
        EXPECT_EQ(textOf(search, "enemy" + n + "NameLabel"), robot->getName());
        EXPECT_TRUE(showsFrame(head(slot), "AvatarHead_" + std::to_string(robot->getHead()) + ".png"));
        EXPECT_TRUE(showsFrame(named<Sprite>(search, "enemy" + n + "NationFlagSprite"),
                               "nation_" + std::to_string(robot->getCountryId()) + ".png"));
    }
    // Lets the search run out and its coins fly; true once the game screen runs.
    bool runToTheMatch() {
        // The whole length is added even if part of it has passed. OnlineSeats calls this at 12.1
        // s with a 12 s search and so ends at 26.6 s.
        advance(static_cast<float>(search->getTotleTime()) + 2.5f);
        return inScene<GameLayer>() != nullptr;
    }

    OnlineSearchLayer* search = nullptr;  // a child of the scene until the match starts
};

TEST_F(OnlineSearchTest, TwoPlayersOfTenSecondsMeetTheirOpponentAtTenWithTheClockAtFortyNine) {
    ASSERT_TRUE(startSearch(2, 0, 10));
    // The countdown starts at 59 whatever the length drawn, so a search of 10 s ends at 59 - 10 =
    // 49.
    EXPECT_EQ(countdown(), "00:59");
    const int online = std::stoi(textOf(search, "totalPlayerNumLabel"));
    // The limits are plain numbers rather than the layer's constants, so a wider range in the
    // layer can fail here.
    EXPECT_GE(online, 500);
    EXPECT_LE(online, 3000);
    EXPECT_EQ(search->getRevealInterval(), 10.0f);
    EXPECT_EQ(search->getAnimationManager()->getRunningSequenceName(), "TlLudo2PSearchingNormal");

    // Stopping 0.05 s before and after the due time keeps small rounding errors in the summed
    // steps from deciding the result.
    advance(9.95f);
    EXPECT_EQ(search->getRevealedCount(), 0);
    EXPECT_NE(rollingAvatar(1), 0) << "still rolling";
    EXPECT_EQ(textOf(search, "enemy1NameLabel"), "???");
    advance(0.1f);
    EXPECT_EQ(search->getRevealedCount(), 1);
    expectRevealed(1);
    EXPECT_EQ(countdown(), "00:49");
    EXPECT_EQ(search->getAnimationManager()->getRunningSequenceName(), "TlLudo2PCoinsIn");
    // A countdown that still ran would show 00:48 by now.
    advance(1.0f);
    EXPECT_EQ(countdown(), "00:49") << "the countdown stops with the search";
}

TEST_F(OnlineSearchTest, FourPlayersOfThirtyFiveSecondsMeetOneOpponentEveryElevenSeconds) {
    ASSERT_TRUE(startSearch(4, 0, 35));
    // 35 s shared by 3 opponents is 11.67, rounded down to 11. The reveals fall at 11, 22 and 33
    // s, and the coins start with the last of them, not at 35 s.
    EXPECT_EQ(search->getRevealInterval(), 11.0f);
    EXPECT_EQ(search->getAnimationManager()->getRunningSequenceName(), "TlLudo4PSearchingNormal");
    float now = 0;
    for (int slot = 1; slot <= 3; ++slot) {
        const float due = 11.0f * static_cast<float>(slot);
        // `now` is the time already played. For slot 2 this advances 22 - 0.05 - 11.05 = 10.9 s,
        // which lands on 21.95 s.
        advance(due - 0.05f - now);
        EXPECT_EQ(search->getRevealedCount(), slot - 1) << "just before " << due << " s";
        EXPECT_NE(rollingAvatar(slot), 0) << "slot " << slot << " rolls while it waits";
        // Slot 3 is the last, so there is no later one to look at.
        if (slot < 3) {
            EXPECT_TRUE(showsFrame(head(slot + 1), "Search_Unknown.png")) << "later slots wait unrolled";
        }
        advance(0.1f);
        now = due + 0.05f;
        EXPECT_EQ(search->getRevealedCount(), slot) << "just after " << due << " s";
        expectRevealed(slot);
    }
    EXPECT_EQ(search->getAnimationManager()->getRunningSequenceName(), "TlLudo4PCoinsIn");
}

TEST_F(OnlineSearchTest, TheNextSlotRollsToTheNextAvatarEveryTenthOfASecond) {
    // With 20 s and 3 opponents the first reveal comes at 6 s, so slot 1 is still rolling during
    // all twelve steps, which take 1.2 s.
    ASSERT_TRUE(startSearch(4, 0, 20));
    std::vector<int> seen;
    for (int k = 0; k < 12; ++k) {
        step(OnlineSearchLayer::kRollInterval);
        seen.push_back(rollingAvatar(1));
    }
    // The first roll already leads to avatar 2, and 9 is followed by 1.
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4}));
}

TEST_F(OnlineSearchTest, TheCountdownGoesDownOnceASecond) {
    // 30 s keeps the last mark, 25.02 s, ahead of the reveal that stops the countdown.
    ASSERT_TRUE(startSearch(2, 0, 30));
    // The text is 59 less the whole seconds passed: nothing is taken off at 0.5 s, and 25 s leaves
    // 34.
    const std::pair<float, const char*> marks[] = {{0.5f, "00:59"}, {1.0f, "00:58"}, {5.0f, "00:54"}, {25.0f, "00:34"}};
    float now = 0;
    for (const auto& [at, text] : marks) {
        advance(at + 0.02f - now);
        now = at + 0.02f;
        EXPECT_EQ(countdown(), text) << "at " << at << " s";
    }
}

struct SeatCase {
    const char* what;
    EM_GAME_TYPE type;
    int players;
    int colour;
    // Entry 0 is seat 1 and equals `colour`. Each later seat takes the next index, going round
    // after 3: colour 1 gives 1, 2, 3, 0.
    std::vector<int> seatColours;
    std::vector<int> robotSlots;  // per seat 2..4: the robot's slot (1..3), 0 for an empty seat
    const char* coins;
};

// OnlineSearchTest is already a test class, so only the parameter interface is added.
// TestWithParam would bring in testing::Test a second time.
class OnlineSeats : public OnlineSearchTest, public testing::WithParamInterface<SeatCase> {};

TEST_P(OnlineSeats, SeatsTakeTheColoursInTurnAndTheRobotsPlayThem) {
    const SeatCase& c = GetParam();
    ASSERT_TRUE(startSearch(c.players, c.colour, 12, c.type, 2));
    // The copied RefPtrs keep the robots alive for the comparisons below, which run after the
    // search has given way to the match.
    const std::vector<RefPtr<RobotInfo>> robots = search->getRobots();
    ASSERT_EQ(robots.size(), static_cast<std::size_t>(c.players - 1));
    // One opponent is due at 12 s, and three are due at 4, 8 and 12 s, so the coins are flying in
    // all the cases.
    advance(12.1f);
    EXPECT_EQ(search->getAnimationManager()->getRunningSequenceName(), c.coins);
    ASSERT_TRUE(runToTheMatch());

    GameService* game = GameService::getInstance();
    ASSERT_TRUE(game->getIsRunning());
    EXPECT_EQ(game->getGameType(), c.type);
    EXPECT_EQ(game->getGameMode(), EM_GAME_MODE_ONLINE_MULTI);
    EXPECT_EQ(game->getPlayerCount(), c.players);
    // The skins of theme 1 are counted because it is the theme in use. A robot's skin is checked
    // only to lie within 1 and this count.
    const int ballSkins = static_cast<int>(BackgroundDao::getInstance()->getBallDataByType(1).size());
    for (int seat = 1; seat <= 4; ++seat) {
        PlayerData* data = game->getPlayerData(seat);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->getColorIndex(), c.seatColours[static_cast<std::size_t>(seat - 1)]) << "seat " << seat;
        EXPECT_EQ(data->getBackgroundIndex(), 1) << "the theme in use";
        if (seat == 1) {
            EXPECT_EQ(data->getName(), "YOU");
            EXPECT_EQ(data->getHead(), "AvatarHead_Default.png") << "no stored avatar";
            EXPECT_FALSE(game->isComputerSeat(1));
            continue;
        }
        const int slot = c.robotSlots[static_cast<std::size_t>(seat - 2)];
        // An empty seat still has its PlayerData and its colour, both checked above, but a blank
        // name and player number 0.
        if (slot == 0) {
            EXPECT_EQ(data->getName(), "") << "seat " << seat << " is empty";
            EXPECT_EQ(data->getPlayerNum(), 0);
            continue;
        }
        const RobotInfo& robot = *robots[static_cast<std::size_t>(slot - 1)];
        EXPECT_EQ(data->getName(), robot.getName()) << "seat " << seat;
        EXPECT_EQ(data->getHead(), "AvatarHead_" + std::to_string(robot.getHead()) + ".png");
        EXPECT_EQ(data->getFlagIndex(), robot.getCountryId());
        EXPECT_GE(data->getBallIndex(), 1);
        EXPECT_LE(data->getBallIndex(), ballSkins);
        EXPECT_TRUE(game->isComputerSeat(seat));
    }
}

// Four players fill seats 2 to 4 with slots 1 to 3 in order, while the only robot of a two-player
// match sits in seat 3. `what` becomes part of the test's name, so it must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Seats, OnlineSeats,
    testing::Values(SeatCase{"LudoFourColourThree", EM_GAME_TYPE_LUDO, 4, 3, {3, 0, 1, 2}, {1, 2, 3}, "TlLudo4PCoinsIn"},
                    SeatCase{"LudoTwoColourThree", EM_GAME_TYPE_LUDO, 2, 3, {3, 0, 1, 2}, {0, 1, 0}, "TlLudo2PCoinsIn"},
                    SeatCase{"LudoTwoColourOne", EM_GAME_TYPE_LUDO, 2, 1, {1, 2, 3, 0}, {0, 1, 0}, "TlLudo2PCoinsIn"},
                    SeatCase{"SnakeTwoColourZero", EM_GAME_TYPE_SNAKE, 2, 0, {0, 1, 2, 3}, {0, 1, 0}, "TlSnakeCoinsIn"}),
    [](const testing::TestParamInfo<SeatCase>& param) { return param.param.what; });

TEST_F(OnlineSearchTest, ThePlayersProfileShowsOnTheirCardAndSitsInSeatOne) {
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("head", "AvatarHead_4.png");
    store->setStringForKey("name", "Ana");
    store->setIntegerForKey("nationId", 7);
    store->flush();
    // The expected flag comes from the table's row for 7, so the test doesn't assume that the two
    // numbers are equal.
    const int flag = UserDao::getInstance()->getCountryInfoById(7)->getCountryId();
    ASSERT_TRUE(startSearch(2, 0, 10));
    EXPECT_TRUE(showsFrame(named<Sprite>(search, "playerHeadSprite"), "AvatarHead_4.png"));
    EXPECT_EQ(textOf(search, "playerNameLabel"), "Ana");
    EXPECT_TRUE(showsFrame(named<Sprite>(search, "playerNationFlagSprite"), "nation_" + std::to_string(flag) + ".png"));

    ASSERT_TRUE(runToTheMatch());
    PlayerData* seat1 = GameService::getInstance()->getPlayerData(1);
    ASSERT_NE(seat1, nullptr);
    EXPECT_EQ(seat1->getName(), "Ana");
    EXPECT_EQ(seat1->getHead(), "AvatarHead_4.png");
    EXPECT_EQ(seat1->getFlagIndex(), flag);
}

TEST_F(OnlineSearchTest, ANationNotInTheTableLeavesTheFlagAsItWas) {
    UserDefault::getInstance()->setIntegerForKey("nationId", 9999);
    UserDefault::getInstance()->flush();
    ASSERT_TRUE(startSearch(2, 0, 10));
    EXPECT_TRUE(showsFrame(named<Sprite>(search, "playerNationFlagSprite"), "Search_FlagUnknown.png"));
    ASSERT_TRUE(runToTheMatch());
    EXPECT_EQ(GameService::getInstance()->getPlayerData(1)->getFlagIndex(), 0);
}

TEST_F(OnlineSearchTest, TwoSlotsCanShowTheSameRobot) {
    const std::string table = dataDir() + "/OneRobot.csv";
    {
        // The inner block closes the stream, which puts the text on disk before the table is read.
        std::ofstream file(table);
        file << "id;name;head;countryId\r\n1;Solo;5;9";
    }
    // This has to come before startSearch, because the layer has its robots as soon as it is
    // created. With a single row, every slot can only get that robot.
    CsvFileStream::getInstance()->ReadCsvData<RobotInfo>(table);
    ASSERT_TRUE(startSearch(4, 0, 15));
    advance(15.1f);
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_EQ(textOf(search, "enemy" + std::to_string(slot) + "NameLabel"), "Solo");
        EXPECT_TRUE(showsFrame(head(slot), "AvatarHead_5.png"));
    }
}

TEST_F(OnlineSearchTest, TheMatchStartIsReported) {
    ASSERT_TRUE(startSearch(4, 0, 10));
    ASSERT_TRUE(runToTheMatch());
    const std::string events = analytics();
    const BallData* ball = BackgroundDao::getInstance()->getEquipBallData();
    ASSERT_NE(ball, nullptr);
    // The pattern runs on through the commas left by the empty arguments, so 1 can't match the
    // start of a longer number.
    EXPECT_NE(events.find(R"("id":3000,"text":"theme_bg,1,,")"), std::string::npos) << events;
    EXPECT_NE(events.find(R"("id":3001,"text":"ball_bg,)" + std::to_string(ball->getId()) + ",,\""), std::string::npos)
        << events;
    EXPECT_NE(events.find(R"("id":4204,"text":"fly_with_online,1,,")"), std::string::npos) << events;
}

// Puts a pawn at path `position` at rest, as if it had walked there.
void place(PlayerBase* pawn, int position) { GameService::getInstance()->placePawn(pawn, position); }

TEST_F(OnlineSearchTest, TheRoomGoesWithTheMatchAndPaysTheWinner) {
    ASSERT_TRUE(startSearch(2, 0, 10, EM_GAME_TYPE_LUDO, 3));
    ASSERT_TRUE(runToTheMatch());
    GameService* game = GameService::getInstance();
    GameLayer* screen = inScene<GameLayer>();
    ASSERT_NE(screen, nullptr);
    ControlButton* throwButton = screen->getThrowButtonForSeat(1);
    ASSERT_NE(throwButton, nullptr);
    // The waiting overlay lets the player throw first.
    for (float t = 0; t < 8 && !throwButton->isEnabled(); t += 0.1f) advance(0.1f);
    ASSERT_TRUE(throwButton->isEnabled() && game->getCurPlayerNum() == 1);

    PlayerData* me = game->getPlayerData(1);
    // Three pawns are home and the fourth is one step short, so a throw of 1 wins the match.
    for (int pawn = 0; pawn < 3; ++pawn) place(me->getPlayerCell(pawn), GameService::kLudoPathLength);
    place(me->getPlayerCell(3), GameService::kLudoPathLength - 1);
    // The RefPtr keeps this node alive, as it has no parent to hold it. Its tag carries the number
    // thrown.
    RefPtr<Node> die(Node::create());
    die->setTag(1);
    screen->onCustonEvent(die.get(), ControlEvent::TouchUpInside);
    // The wait gives up after about 10 s of game time, and the size check below then reports the
    // missing result.
    for (float t = 0; t < 10 && game->getOutcomes().empty(); t += 0.1f) advance(0.1f);

    ASSERT_EQ(game->getOutcomes().size(), 1u);
    const MatchOutcome& outcome = game->getOutcomes().back();
    EXPECT_TRUE(outcome.won);
    RoomInfo* room = UserDao::getInstance()->getRoomInfo(2, 3);
    EXPECT_EQ(outcome.room, room) << "the room chosen is the one the result pays";
    // Two null pointers would pass the comparison above, so this check must come before the room
    // is used.
    ASSERT_NE(outcome.room, nullptr);
    EXPECT_EQ(outcome.room->getAdd(), room->getAdd());
}

}  // namespace
