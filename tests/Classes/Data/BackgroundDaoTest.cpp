// Themes and skins: the first start, buying, equipping and unlocking, with the fixture
// tables (themes 1, 2, 3 unlocked at 0, 3, 5 wins; set 1 of three skins priced 0, 300,
// 500; set 2 of two priced 0, 800; theme 3 has no set).

#include "ProfileTestSupport.h"

namespace {

using BackgroundDaoTest = ProfileTest;

TEST_F(BackgroundDaoTest, FirstStart) {
    BackgroundDao* dao = BackgroundDao::getInstance();
    EXPECT_EQ(UserDao::getInstance()->getUserGold(), 0);
    // The fallback -1 comes back only when the key is absent, which tells "nothing stored" from a
    // stored 0.
    EXPECT_EQ(settings()->getIntegerForKey(UserDao::kWinNumKey, -1), -1) << "nothing stored for the wins yet";

    EXPECT_EQ(theme(1)->getIsOwn(), 1);
    EXPECT_EQ(theme(1)->getIsEquip(), 1) << "theme 1 is in use before any choice";
    EXPECT_EQ(theme(2)->getIsOwn(), 0);
    EXPECT_EQ(theme(3)->getIsOwn(), 0);
    // Compared by pointer: the DAO hands out the same record that theme() finds, not a copy.
    EXPECT_EQ(dao->getEquipBackgroundData(), theme(1));

    for (int type : {1, 2}) {
        EXPECT_EQ(ball(type, 1)->getIsOwn(), 1) << "set " << type;
        EXPECT_EQ(ball(type, 1)->getIsEquip(), 1) << "set " << type;
        EXPECT_TRUE(settings()->getBoolForKey(BackgroundDao::ownedBallKey(type, 1), false))
            << "the free skin is stored at once, set " << type;
        EXPECT_EQ(ball(type, 2)->getIsOwn(), 0);
        // A skin that is not owned has no key at all, rather than a stored false.
        EXPECT_FALSE(settings()->hasKey(BackgroundDao::ownedBallKey(type, 2)));
    }
    // Both sets have an equipped skin; the theme in use, here 1, decides which of them counts.
    EXPECT_EQ(dao->getEquipBallData(), ball(1, 1));
    EXPECT_TRUE(dao->getBallDataByType(3).empty()) << "a theme without a set";
    EXPECT_TRUE(dao->getBallDataByType(77).empty());
}

TEST_F(BackgroundDaoTest, BuyingWithGoldEqualToThePrice) {
    UserDao::getInstance()->addUerGold(300);
    // Adding the gold has already posted, so the counter starts again and sees the purchase alone.
    goldPosts_ = 0;
    BallData* striped = ball(1, 2);
    ASSERT_TRUE(BackgroundDao::getInstance()->buyBall(striped));
    EXPECT_EQ(UserDao::getInstance()->getUserGold(), 0);
    EXPECT_EQ(striped->getIsOwn(), 1);
    EXPECT_EQ(striped->getIsEquip(), 0) << "buying does not equip";
    EXPECT_EQ(goldPosts_, 1);
    // Searched as raw text, so field order and number format matter: "2" in place of "2.0" would
    // fail.
    EXPECT_NE(analytics().find(R"("method":"onEvent","amount":2.0,"label":"300","kind":3)"), std::string::npos)
        << analytics();

    // The restart loads fresh records, so `striped` must not be used after it. Looking the skin up
    // again shows that the purchase was stored and not just set in memory.
    restart();
    EXPECT_EQ(UserDao::getInstance()->getUserGold(), 0);
    EXPECT_EQ(ball(1, 2)->getIsOwn(), 1) << "ownership survives a restart";
    EXPECT_EQ(ball(1, 3)->getIsOwn(), 0);
}

TEST_F(BackgroundDaoTest, RefusedPurchasesChangeNothing) {
    UserDao::getInstance()->addUerGold(299);
    goldPosts_ = 0;
    BackgroundDao* dao = BackgroundDao::getInstance();
    struct Case { BallData* ball; const char* what; };
    for (const Case& c : {Case{ball(1, 2), "one gold short"}, Case{ball(1, 1), "already owned"},
                          Case{nullptr, "no skin"}}) {
        EXPECT_FALSE(dao->buyBall(c.ball)) << c.what;
    }
    EXPECT_EQ(UserDao::getInstance()->getUserGold(), 299);
    EXPECT_EQ(ball(1, 2)->getIsOwn(), 0);
    EXPECT_FALSE(settings()->hasKey(BackgroundDao::ownedBallKey(1, 2)));
    EXPECT_EQ(goldPosts_, 0);
    // analytics() gives empty text when no file was written, so this also holds if nothing was
    // ever logged.
    EXPECT_EQ(analytics(), "");
}

TEST_F(BackgroundDaoTest, EquippingASkinKeepsTheOtherSets) {
    BackgroundDao* dao = BackgroundDao::getInstance();
    // 2000 covers both prices, 500 + 800 = 1300, so the refusal on the next line is about
    // ownership and not about gold.
    UserDao::getInstance()->addUerGold(2000);
    EXPECT_FALSE(dao->equipBall(ball(1, 3))) << "not owned";
    ASSERT_TRUE(dao->buyBall(ball(1, 3)));
    ASSERT_TRUE(dao->buyBall(ball(2, 2)));
    ASSERT_TRUE(dao->equipBall(ball(2, 2)));
    // Set 1 is equipped after set 2 on purpose: a call that cleared the flags of all sets would
    // now take the choice from ball(2, 2).
    ASSERT_TRUE(dao->equipBall(ball(1, 3)));

    EXPECT_EQ(ball(1, 1)->getIsEquip(), 0);
    EXPECT_EQ(ball(1, 3)->getIsEquip(), 1);
    EXPECT_EQ(ball(2, 1)->getIsEquip(), 0);
    EXPECT_EQ(ball(2, 2)->getIsEquip(), 1) << "set 2 keeps its own choice";
    EXPECT_EQ(dao->getEquipBallData(), ball(1, 3));

    restart();
    EXPECT_EQ(ball(1, 3)->getIsEquip(), 1);
    EXPECT_EQ(ball(2, 2)->getIsEquip(), 1);
    EXPECT_EQ(ball(1, 1)->getIsEquip(), 0);
}

TEST_F(BackgroundDaoTest, EquippingAThemeChangesTheSkinInUse) {
    BackgroundDao* dao = BackgroundDao::getInstance();
    EXPECT_FALSE(dao->equipBackground(theme(2))) << "not unlocked yet";
    EXPECT_FALSE(dao->equipBackground(nullptr));
    // Theme 2 unlocks at 3 wins, so this reaches the count exactly.
    UserDao::getInstance()->win(3);
    ASSERT_TRUE(dao->equipBackground(theme(2)));
    EXPECT_EQ(theme(1)->getIsEquip(), 0);
    EXPECT_EQ(theme(2)->getIsEquip(), 1);
    EXPECT_EQ(dao->getEquipBackgroundData(), theme(2));
    // No skin of set 2 was ever chosen, so its free first skin comes into use with the theme.
    EXPECT_EQ(dao->getEquipBallData(), ball(2, 1));

    restart();
    EXPECT_EQ(BackgroundDao::getInstance()->getEquipBackgroundData(), theme(2));
    EXPECT_EQ(theme(2)->getIsEquip(), 1);
    EXPECT_EQ(theme(1)->getIsEquip(), 0);
}

TEST_F(BackgroundDaoTest, StoredChoicesThatNoLongerExist) {
    // Written straight into the store before this test first asks for the DAO, as if an earlier
    // run had left these choices behind.
    settings()->setIntegerForKey(BackgroundDao::kEquipBackgroundKey, 42);
    settings()->setIntegerForKey(BackgroundDao::equipBallKey(1), 9);
    BackgroundDao* dao = BackgroundDao::getInstance();
    EXPECT_EQ(dao->getEquipBackgroundData(), theme(1)) << "an unknown theme falls back to the first";
    EXPECT_EQ(dao->getEquipBallData(), ball(1, 1)) << "an unknown skin falls back to the first of the set";

    // The key changes while the DAO exists and has already answered once, so the choice must be
    // read again at each call. Ownership is not asked here: theme 3 needs 5 wins and there are
    // none.
    settings()->setIntegerForKey(BackgroundDao::kEquipBackgroundKey, 3);
    EXPECT_EQ(dao->getEquipBackgroundData(), theme(3));
    EXPECT_EQ(dao->getEquipBallData(), nullptr) << "theme 3 has no skins";
}

TEST_F(BackgroundDaoTest, EmptyTablesGiveNoThemeAndNoSkin) {
    // A header without rows and a text without even a header both have to leave an empty table.
    CsvFileStream::getInstance()->loadTableText<BackgroundData>("id;unlockNum");
    CsvFileStream::getInstance()->loadTableText<BallData>("");
    BackgroundDao* dao = BackgroundDao::getInstance();
    EXPECT_EQ(dao->getEquipBackgroundData(), nullptr);
    EXPECT_EQ(dao->getEquipBallData(), nullptr);
    // With no theme to unlock, the win must still be counted.
    EXPECT_EQ(UserDao::getInstance()->win(1), 1);
}

}  // namespace
