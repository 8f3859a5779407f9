// Gold, wins, rooms and table lookups of the profile store.

#include <climits>

#include "ProfileTestSupport.h"

namespace {

using UserDaoTest = ProfileTest;

TEST_F(UserDaoTest, GoldChangesAreStoredAndAnnounced) {
    UserDao* user = UserDao::getInstance();
    struct Step { int delta; int gold; int posts; const char* what; };
    // Each step starts from the gold the last one left, so their order matters: 500, still 500,
    // -501 dropped, then down to 0. A refused change leaves the post count as it was.
    const Step steps[] = {
        {500, 500, 1, "a win's reward"},
        {0, 500, 2, "adding nothing still stores and posts"},
        {-501, 500, 2, "more than there is: dropped, nothing posted"},
        {-500, 0, 3, "all of it"},
        {-1, 0, 3, "below zero from zero"},
    };
    for (const Step& s : steps) {
        user->addUerGold(s.delta);
        EXPECT_EQ(user->getUserGold(), s.gold) << s.what;
        EXPECT_EQ(goldPosts_, s.posts) << s.what;
    }
    restart();
    // restart() does not replace the UserDao, so `user` may still be used here.
    EXPECT_EQ(user->getUserGold(), 0);
}

TEST_F(UserDaoTest, GoldNeverWrapsPastTheIntRange) {
    UserDao* user = UserDao::getInstance();
    user->addUerGold(INT_MAX - 10);
    testing_support::LogCapture log;
    // The sum would pass INT_MAX by 10, and signed overflow is undefined in C++. The whole amount
    // is dropped rather than cut to the 10 that would still fit.
    user->addUerGold(20);
    EXPECT_EQ(user->getUserGold(), INT_MAX - 10);
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST_F(UserDaoTest, EnteringARoomWithGoldEqualToItsFee) {
    UserDao* user = UserDao::getInstance();
    user->addUerGold(100);
    goldPosts_ = 0;
    // The fee of this room equals the 100 gold, so the limit itself is enough to enter.
    EXPECT_TRUE(user->enterNetRoom(2, 1));
    EXPECT_EQ(user->getUserGold(), 0);
    EXPECT_EQ(goldPosts_, 1);

    struct Case { int players, level; const char* what; };
    // The first case fails for lack of gold, the other two because no row has that pair. None of
    // them may take gold or post.
    for (const Case& c : {Case{2, 1, "no gold left"}, Case{3, 1, "no such room"}, Case{2, 9, "no such level"}}) {
        EXPECT_FALSE(user->enterNetRoom(c.players, c.level)) << c.what;
    }
    EXPECT_EQ(user->getUserGold(), 0);
    EXPECT_EQ(goldPosts_, 1);
}

TEST_F(UserDaoTest, AWinThatReachesAnUnlockCountOwnsTheTheme) {
    UserDao* user = UserDao::getInstance();
    EXPECT_EQ(user->win(1), 1);
    EXPECT_EQ(user->win(1), 2);
    EXPECT_EQ(theme(2)->getIsOwn(), 0);
    EXPECT_EQ(user->win(1), 3);
    EXPECT_EQ(theme(2)->getIsOwn(), 1) << "unlocked at once, in memory";
    EXPECT_EQ(theme(3)->getIsOwn(), 0);

    // Fresh records come without their ownership flags, so the DAO has to set them again from the
    // stored wins.
    restart();
    BackgroundDao::getInstance();
    EXPECT_EQ(theme(2)->getIsOwn(), 1) << "derived again from the wins at the next start";
    EXPECT_EQ(theme(3)->getIsOwn(), 0);
    // Two wins at once go from 3 to 5, which is exactly the count for theme 3.
    EXPECT_EQ(user->win(2), 5);
    EXPECT_EQ(theme(3)->getIsOwn(), 1);
}

TEST_F(UserDaoTest, Lookups) {
    UserDao* user = UserDao::getInstance();
    ASSERT_NE(user->getCountryInfoById(1), nullptr);
    EXPECT_EQ(user->getCountryInfoById(1)->getName(), "Norway") << "the first row of an id wins";
    // Row id 2 and countryId 7 differ, which shows that the lookup goes by row id.
    EXPECT_EQ(user->getCountryInfoById(2)->getCountryId(), 7);
    EXPECT_EQ(user->getCountryInfoById(99), nullptr);
    EXPECT_EQ(user->getAllCountryInfo().size(), 3u);

    ASSERT_NE(user->getRoomInfo(4, 1), nullptr);
    EXPECT_EQ(user->getRoomInfo(4, 1)->getCost(), 250);
    EXPECT_EQ(user->getRoomInfo(4, 2), nullptr);
}

TEST_F(UserDaoTest, RandomRobotsAreDrawnIndependently) {
    UserDao* user = UserDao::getInstance();
    RobotInfo* solo = user->getRobotInfo().at(0);
    const unsigned referencesBefore = solo->getReferenceCount();
    {
        // `drawn` lives only in this block, so the count after it shows that its three references
        // were given back.
        const auto drawn = user->getRandomRobot(3);
        ASSERT_EQ(drawn.size(), 3u);
        for (const auto& robot : drawn) EXPECT_EQ(robot.get(), solo) << "one robot, drawn three times";
        EXPECT_EQ(solo->getReferenceCount(), referencesBefore + 3) << "the caller holds one reference each";
    }
    EXPECT_EQ(solo->getReferenceCount(), referencesBefore);
    EXPECT_TRUE(user->getRandomRobot(0).empty());
    // A negative count must give an empty list and never serve as a size.
    EXPECT_TRUE(user->getRandomRobot(-2).empty());

    // This load replaces the robot records, so `solo` must not be used from here on.
    CsvFileStream::getInstance()->loadTableText<RobotInfo>("id;name;head;countryId");
    EXPECT_TRUE(user->getRandomRobot(2).empty()) << "an empty table";

    CsvFileStream::getInstance()->loadTableText<RobotInfo>("id;name;head;countryId\r1;A;1;1\r2;B;2;2\r3;C;3;3");
    std::set<int> seen;
    // With even draws among three robots, the chance of missing a given one in 200 is (2/3)^200,
    // less than 1 in 10^35, so the test needs no seed.
    for (const auto& robot : user->getRandomRobot(200)) seen.insert(robot->getId());
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3})) << "every robot can be drawn";
}

}  // namespace
