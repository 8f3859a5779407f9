// UiService's node utilities: the name check against the word list, graying out,
// restarting a particle effect in place, the floating bob, outlined button
// titles, a layout sprite turned into a progress bar, a button's background.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Service/UiService.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

using namespace frond;

namespace {

// ---- checkWord ----------------------------------------------------------------------

struct WordCase {
    const char* word;
    // What checkWord must return: true lets the word through, false refuses it.
    bool accepted;
};

// Plain TestWithParam, so these cases have no log capture and no path handling of their own. They
// read the list from whatever asset root is current, which is why WordList below has to put the
// root and the search paths back.
class NameCheck : public testing::TestWithParam<WordCase> {};

// Against the shipped "filterword.txt" (CR LF line ends).
TEST_P(NameCheck, RefusesBreaksAndListedWordsAnywhere) {
    EXPECT_EQ(UiService::checkWord(GetParam().word), GetParam().accepted) << '"' << GetParam().word << '"';
}

// The refused words fall into two kinds: a space, CR or LF anywhere, or a listed word anywhere
// inside. Matching inside a word also hits harmless names: "pissarro" is refused for a part of it.
// The empty word is accepted, so a caller that needs a name has to check for that itself.
INSTANTIATE_TEST_SUITE_P(Shipped, NameCheck,
                         testing::Values(WordCase{"Anna", true}, WordCase{"Zoë", true}, WordCase{"", true},
                                         WordCase{"Ann a", false}, WordCase{"Ann\ra", false}, WordCase{"Ann\na", false},
                                         WordCase{" ", false}, WordCase{"idiot", false}, WordCase{"bigidiot99", false},
                                         WordCase{"xshitx", false}, WordCase{"sh1t", false}, WordCase{"pissarro", false},
                                         // Compared as written: the list's words are lower case.
                                         WordCase{"IDIOT", true}, WordCase{"BigIdiot99", true}, WordCase{"xShitx", true}));

// Runs checkWord against a list other than the shipped one by moving the asset root, with log_ at
// hand to see what was reported.
class WordList : public testing_support::EngineTest {
protected:
    // FileUtils is one object for the whole program, so a root left on a fixture folder would make
    // later tests read the wrong list and miss their assets. Both settings go back before the base
    // class tears down.
    void TearDown() override {
        FileUtils::getInstance()->setSearchPaths(savedPaths_);
        FileUtils::getInstance()->setAssetRoot(BRACKENFOLD_TEST_ASSETS);
        EngineTest::TearDown();
    }
    // The asset root is searched first: the list's folder takes its place for the test.
    void useList(const std::string& folder) {
        // The search paths are emptied as well as the root moved, so that no other folder can
        // supply a "filterword.txt". Otherwise the test of a missing list might find one after
        // all.
        FileUtils::getInstance()->setSearchPaths({});
        FileUtils::getInstance()->setAssetRoot(folder);
    }
    // Filled while the fixture is being constructed, before SetUp and the test body, so it holds
    // the paths as they were before useList clears them.
    std::vector<std::string> savedPaths_ = FileUtils::getInstance()->getSearchPaths();
};

TEST_F(WordList, BlankLinesAndAnyLineEndAreNoWords) {
    // "bad\r\n\r\nworse\rugly\n\r\n\r\r\nGrim\r\n": empty lines between, CR alone, LF alone.
    useList(BRACKENFOLD_TEST_FIXTURES "/filterword");
    // Each word here holds one entry of the fixture: "bad" in "baddie", "worse" in "worsen",
    // "ugly" in "ugly1", "Grim" in "Grimace". Together they show that CR LF, a lone CR and a lone
    // LF all end an entry.
    for (const char* word : {"baddie", "worsen", "ugly1", "Grimace"}) EXPECT_FALSE(UiService::checkWord(word)) << word;
    // "Anna" guards against blank lines being stored: an empty entry is found in every word and
    // would refuse them all. "Ba" and "wor" are shorter than any entry they resemble, and
    // "grimace" and "Baddie" differ from theirs in case.
    for (const char* word : {"Anna", "Ba", "wor", "grimace", "Baddie"}) EXPECT_TRUE(UiService::checkWord(word)) << word;
}

TEST_F(WordList, AMissingListAcceptsTheWordAndSaysSo) {
    useList(BRACKENFOLD_TEST_FIXTURES "/layout");  // a folder without one
    // The shipped list refuses this same word, so accepting it here also shows that no list read
    // earlier is still in use.
    EXPECT_TRUE(UiService::checkWord("idiot"));
    EXPECT_TRUE(log_.contains("filterword.txt is missing"));
    EXPECT_FALSE(UiService::checkWord("two words")) << "breaks are refused without the list too";
}

TEST_F(WordList, AListThatIsNotTextOrIsCutShortIsReportedOnce) {
    struct Case {
        const char* what;
        // A std::string rather than a C string, because one of the cases has a zero byte in the
        // middle.
        std::string bytes;
        const char* problem;
    };
    // The length 14 is given so that the zero byte does not end the string. It counts 5 bytes for
    // "bad" and CR LF, 3 stray bytes, 5 for "worse" and the CR after it. The second case stops
    // inside "worse", with no line end behind "wor".
    const Case cases[] = {
        {"garbage", std::string("bad\r\n\x00\xff\xfeworse\r\n", 14), "is not UTF-8 text"},
        {"cutShort", "bad\r\nwor", "ends inside a line"},
    };
    const testing_support::TempFolder temp("words");
    ASSERT_FALSE(temp.path().empty()) << "no folder under /tmp";
    const std::string folder = temp.path().string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before checkWord opens the file. Truncating matters in the second round, whose 8 bytes
        // are fewer than the 14 written before.
        std::ofstream(folder + "/filterword.txt", std::ios::binary | std::ios::trunc) << c.bytes;
        // Both rounds use the same folder with different contents, so the second report can only
        // appear if the file is read again after this call.
        useList(folder);
        // Drops the report of the previous round, so that the count below is for this list alone.
        log_.clear();
        // A damaged list still counts: "bad" stands on a complete line in both cases and goes on
        // refusing words. Asking twice is what tests the single report, since a list reported at
        // every check would leave two errors.
        EXPECT_FALSE(UiService::checkWord("baddie"));
        EXPECT_FALSE(UiService::checkWord("bad2"));
        ASSERT_EQ(log_.errors().size(), 1u) << testing::PrintToString(log_.errors());
        EXPECT_NE(log_.errors()[0].find("filterword.txt " + std::string(c.problem)), std::string::npos) << log_.errors()[0];
    }
}

// ---- Graying out ----------------------------------------------------------------------

class NodeUtilities : public testing_support::EngineTest {};

TEST_F(NodeUtilities, AButtonGraysItsThreeStateBackgroundsAndBack) {
    ControlButton* button = ControlButton::create();
    // These three states get a background first because the loops below use the returned sprites
    // without a null check.
    for (Control::State state : {Control::State::Normal, Control::State::Highlighted, Control::State::Disabled}) {
        button->setBackgroundSpriteFrameForState("Button_Green.png", state);
    }
    // The flag reads the other way round from the method's name: false turns the node gray, true
    // gives it its colour back.
    UiService::setNodeToGray(button, false);
    for (Control::State state : {Control::State::Normal, Control::State::Highlighted, Control::State::Disabled}) {
        EXPECT_TRUE(button->getBackgroundSpriteForState(state)->isGray());
    }
    UiService::setNodeToGray(button, true);
    for (Control::State state : {Control::State::Normal, Control::State::Highlighted, Control::State::Disabled}) {
        EXPECT_FALSE(button->getBackgroundSpriteForState(state)->isGray());
    }
}

TEST_F(NodeUtilities, PicturesGrayOutAndBack) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("Icon_Coin.png");
    Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrameName("Dialog_Panel.png");
    // The same call has to deal with a Sprite and a Scale9Sprite, and neither has been added to a
    // scene here.
    UiService::setNodeToGray(sprite, false);
    UiService::setNodeToGray(panel, false);
    EXPECT_TRUE(sprite->isGray());
    EXPECT_TRUE(panel->isGray());
    UiService::setNodeToGray(sprite, true);
    UiService::setNodeToGray(panel, true);
    EXPECT_FALSE(sprite->isGray());
    EXPECT_FALSE(panel->isGray());
}

TEST_F(NodeUtilities, GrayingNothingIsLogged) {
    UiService::setNodeToGray(nullptr, false);
    EXPECT_TRUE(log_.contains("setNodeToGray: no node"));
}

// ---- Particles ------------------------------------------------------------------------------

TEST_F(NodeUtilities, AFinishedEffectRestartsInPlace) {
    Node* parent = Node::create();
    scene()->addChild(parent);
    // A neighbour below and one above give the effect a place among its siblings that can be
    // checked after the restart.
    parent->addChild(Node::create(), 1);
    ParticleSystem* sparks = ParticleSystem::createWithTotalParticles(40);
    sparks->setDuration(0.3f);
    sparks->setEmissionRate(100);
    parent->addChild(sparks, 7, "sparks");
    parent->addChild(Node::create(), 9);
    // Long enough for the 0.3 s of emission to end and for the last particles to die. The two
    // ASSERTs below confirm it, because restarting an effect that is still running would prove
    // nothing.
    advance(2.0f);
    ASSERT_FALSE(sparks->isActive());
    ASSERT_EQ(sparks->getParticleCount(), 0);

    // The checks go on using the same pointer, so the effect has to stay alive and keep its
    // parent, depth and particle limit through the reset.
    UiService::resetParticles(sparks);
    EXPECT_EQ(sparks->getParent(), parent);
    EXPECT_EQ(sparks->getLocalZOrder(), 7);
    EXPECT_EQ(sparks->getTotalParticles(), 40);
    EXPECT_TRUE(sparks->isActive());
    // Still drawn between the nodes at depths 1 and 9.
    const std::vector<Node*>& children = parent->getChildren();
    EXPECT_EQ(std::find(children.begin(), children.end(), sparks) - children.begin(), 1);
    // Shorter than the 0.3 s duration, so the effect is still emitting: at 100 a second, 0.2 s
    // gives about 20 particles, below the limit of 40.
    advance(0.2f);
    EXPECT_GT(sparks->getParticleCount(), 0) << "it emits again";
    // Having no effect to restart must be harmless; getting past this call is the whole check.
    UiService::resetParticles(nullptr);
}

// ---- Floating bob ----------------------------------------------------------------------------

TEST_F(NodeUtilities, TheBobRunsOnceAndComesBackEveryTwoSeconds) {
    Node* coin = Node::create();
    coin->setPosition(100, 200);
    scene()->addChild(coin);
    // Called twice on purpose: the second call must not stack another bob on the first, so one
    // action remains, found under tag 1000.
    UiService::runFloatAction(coin);
    UiService::runFloatAction(coin);
    EXPECT_EQ(coin->getNumberOfRunningActions(), 1u);
    EXPECT_NE(coin->getActionByTag(1000), nullptr);
    // One round traced from y = 200: up 10 in the first 0.5 s, down 20 to 190 in the next 1 s, and
    // back to 200 in the last 0.5 s. That makes 2 s in all, with x left alone.
    step(0.5f);
    EXPECT_NEAR(coin->getPositionY(), 210, 1e-3);
    step(1.0f);
    EXPECT_NEAR(coin->getPositionY(), 190, 1e-3);
    step(0.5f);
    EXPECT_NEAR(coin->getPositionY(), 200, 1e-3);
    EXPECT_NEAR(coin->getPositionX(), 100, 1e-3);
}

// ---- Button titles, progress bars, backgrounds --------------------------------------------------

TEST_F(NodeUtilities, ButtonLabelsGetABlackOutlineAndComeAboveTheBackground) {
    ControlButton* button = ControlButton::create("PLAY", "", 32);
    Label* badge = Label::createWithTTF("NEW", "", 20);
    // Starts below depth 0 so that the depth of 1 checked at the end can only come from
    // setLabelOutLine. The title label needs no adding, as the button brings its own.
    button->addChild(badge, -2);
    UiService::setLabelOutLine(button);
    for (Label* label : {button->getTitleLabel(), badge}) {
        EXPECT_EQ(label->getOutlineWidth(), 2);
        EXPECT_EQ(label->getOutlineColor().r + label->getOutlineColor().g + label->getOutlineColor().b, 0);
    }
    EXPECT_EQ(badge->getLocalZOrder(), 1);
}

TEST_F(NodeUtilities, ALayoutSpriteBecomesAProgressBarInItsPlace) {
    Node* parent = Node::create();
    scene()->addChild(parent);
    Sprite* ring = Sprite::createWithSpriteFrameName("TimeLimitedRing.png");
    // Anchor, position, depth and the two unequal scales are picked to be unlike common defaults,
    // so a property that was not carried over to the timer shows up below.
    ring->setAnchorPoint(Vec2(0, 1));
    ring->setPosition(30, 40);
    ring->setScale(2, 0.5f);
    parent->addChild(ring, 3);

    // After the sprite come the type, where 1 gives a Bar, then the midpoint, the bar change rate
    // and the starting percentage. The checks at the end read all four back.
    ProgressTimer* timer =
        UiService::createProgressTimerWithCCBSprite(ring, 1, Vec2(0, 0.5f), Vec2(1, 0), 75);
    ASSERT_NE(timer, nullptr);
    // The sprite leaves the layout but lives on as the timer's picture, so the pointer is still
    // good for the next check. Code that held the sprite to move or hide it has to use the timer
    // from here on.
    EXPECT_EQ(ring->getParent(), nullptr);
    EXPECT_EQ(timer->getSprite(), ring);
    EXPECT_EQ(timer->getParent(), parent);
    EXPECT_EQ(timer->getLocalZOrder(), 3);
    EXPECT_EQ(timer->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(timer->getPosition(), Vec2(30, 40));
    EXPECT_FLOAT_EQ(timer->getScaleX(), 2);
    EXPECT_FLOAT_EQ(timer->getScaleY(), 0.5f);
    EXPECT_EQ(timer->getType(), ProgressTimer::Type::Bar);
    EXPECT_EQ(timer->getMidpoint(), Vec2(0, 0.5f));
    EXPECT_EQ(timer->getBarChangeRate(), Vec2(1, 0));
    EXPECT_FLOAT_EQ(timer->getPercentage(), 75);
}

TEST_F(NodeUtilities, AButtonTakesOneFrameForEveryState) {
    ControlButton* button = ControlButton::create("OK", "", 32);
    UiService::setControlButtonBG(button, "Button_Orange.png");
    SpriteFrame* orange = SpriteFrameCache::getInstance()->getSpriteFrameByName("Button_Orange.png");
    for (Control::State state : {Control::State::Normal, Control::State::Highlighted, Control::State::Selected,
                                 Control::State::Disabled}) {
        Scale9Sprite* background = button->getBackgroundSpriteForState(state);
        // Stops the test here instead of crashing on the next line if a state was left without a
        // background.
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->getSpriteFrame(), orange);
    }
    // An unknown frame name is logged and the call changes nothing, so the button keeps the orange
    // frame instead of losing its background.
    UiService::setControlButtonBG(button, "No_Such_Button.png");
    EXPECT_EQ(button->getBackgroundSpriteForState(Control::State::Normal)->getSpriteFrame(), orange);
    EXPECT_TRUE(log_.contains("setControlButtonBG: no sprite frame No_Such_Button.png"));
}

}  // namespace
