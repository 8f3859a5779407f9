// The dice and pawn views: the roll's frames and its one "move_with_point", the
// looks that post nothing, the pawn's pictures, its glow and its tap control.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "GameUI/BaseLayer/DiceCell.h"
#include "GameUI/BaseLayer/PlayerCell.h"
#include "MatchFixture.h"
#include "Service/MatchSound.h"
#include "Service/PlayerBase.h"
#include "engine/events/NotificationCenter.h"
#include "engine/layout/TimelineManager.h"
#include "engine/ui/Control.h"
#include "support/EngineFixture.h"
#include "support/OffscreenCanvas.h"

using match_testing::showsFrame;

namespace {

class DiceView : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // setEffectPlayer hands back the player it replaces. TearDown restores it because the
        // lambda captures this fixture, which is destroyed after each test.
        previous = MatchSound::setEffectPlayer([this](const std::string& name) { effects.push_back(name); });
        frond::NotificationCenter::getInstance()->addObserver(this, [this](frond::Ref*) { ++posts; }, "move_with_point");
        dice = DiceCell::createInstance();
        ASSERT_NE(dice, nullptr);
        scene()->addChild(dice);
    }
    void TearDown() override {
        MatchSound::setEffectPlayer(std::move(previous));
        EngineTest::TearDown();
    }

    DiceCell* dice = nullptr;
    int posts = 0;
    std::vector<std::string> effects;
    MatchSound::EffectPlayer previous;
};

TEST_F(DiceView, ARollShowsTheTumbleThenTheValueAndPostsOnce) {
    dice->playTimeLine(EM_DICE_CELL_TIMELINE_ROLLING, 6);
    EXPECT_EQ(effects, (std::vector<std::string>{"yx_dice"}));
    advance(0.31f);  // the tenth frame, named without padding
    EXPECT_TRUE(showsFrame(dice->getDiceSprite(), "DiceFrame_010.png"));
    // 0.31 + 0.29 = 0.60 seconds is just short of the end; the 0.05 added next passes it, so the
    // notice must fall between 0.60 and 0.65.
    advance(0.29f);
    EXPECT_EQ(posts, 0) << "the roll is not over yet";
    advance(0.05f);
    EXPECT_EQ(posts, 1);
    EXPECT_TRUE(showsFrame(dice->getDiceSprite(), "Dice_6.png"));
    advance(2);
    EXPECT_EQ(posts, 1);
}

TEST_F(DiceView, ARollOfTheSameValueAgainTumblesFromTheStart) {
    dice->playTimeLine(EM_DICE_CELL_TIMELINE_ROLLING, 4);
    advance(0.7f);
    ASSERT_TRUE(showsFrame(dice->getDiceSprite(), "Dice_4.png"));
    dice->playTimeLine(EM_DICE_CELL_TIMELINE_ROLLING, 4);
    advance(0.31f);
    EXPECT_TRUE(showsFrame(dice->getDiceSprite(), "DiceFrame_010.png")) << "a finished roll starts over";
    dice->playTimeLine(EM_DICE_CELL_TIMELINE_ROLLING, 4);  // before the last one has ended
    advance(0.31f);
    EXPECT_TRUE(showsFrame(dice->getDiceSprite(), "DiceFrame_010.png")) << "so does a roll cut short";
    advance(0.34f);
    EXPECT_TRUE(showsFrame(dice->getDiceSprite(), "Dice_4.png"));
    EXPECT_EQ(posts, 2) << "the cut-short roll's timeline never ended";
}

TEST_F(DiceView, TheRollingTimelineLastsAsLongAsItsFrames) {
    frond::TimelineManager* manager = dice->getAnimationManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_NEAR(manager->getSequenceDuration("TlDiceRolling"),
                (DiceCell::kRollFrames + 1) * DiceCell::kFrameSeconds, 0.01);
}

struct LookCase {
    // The timeline above is a plain int rather than the enum, so that the table can also hold 7
    // and -1, for which no timeline is expected to run.
    int timeline;
    const char* running;  // the timeline playing afterwards ("" for none)
};

class DiceLook : public DiceView, public testing::WithParamInterface<LookCase> {};

TEST_P(DiceLook, IdleAndRestingLooksPostNothing) {
    dice->playTimeLine(static_cast<EM_DICE_CELL_TIMELINE>(GetParam().timeline), 3);
    EXPECT_EQ(dice->getAnimationManager()->getRunningSequenceName(), GetParam().running);
    advance(2.5f);
    EXPECT_EQ(posts, 0);
    EXPECT_TRUE(effects.empty());
}

INSTANTIATE_TEST_SUITE_P(Looks, DiceLook,
                         testing::Values(LookCase{0, "TlDiceRollable"}, LookCase{2, "TlDiceStable"},
                                         LookCase{3, "TlDiceRollableLeft"}, LookCase{4, "TlDiceRollableRight"},
                                         LookCase{7, ""}, LookCase{-1, ""}));

class PawnView : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        pawn = PlayerBase::create();
        view = PlayerCell::createInstance();
        ASSERT_NE(view, nullptr);
        pawn->addChild(view);
        pawn->setPosition(300, 400);
        scene()->addChild(pawn);
        // Three different numbers, so that a mix-up shows: the 2 picks the frame and pointer
        // pictures, the 3 and the 5 the ball. The callback collects the pawns reported by taps.
        view->initWithData(2, 3, 5, [this](PlayerBase* p) { picked.push_back(p); });
    }
    // Looked up by node name, so the glow tests depend on the child keeping this name.
    frond::Node* glow() const { return view->getChildByName("playerPawnGlowSprite"); }

    PlayerBase* pawn = nullptr;
    PlayerCell* view = nullptr;
    std::vector<PlayerBase*> picked;
};

TEST_F(PawnView, ShowsTheSeatColourAndTheThemesBall) {
    EXPECT_TRUE(showsFrame(view->getFrameSprite(), "LudoPawnFrame_0_2.png"));
    EXPECT_TRUE(showsFrame(view->getPointSprite(), "LudoPawnPointer_0_2.png"));
    EXPECT_TRUE(showsFrame(view->getIconSprite(), "LudoPawn_3_5.png"));
}

struct TapCase {
    const char* name;
    std::vector<std::pair<int, bool>> timelines;  // (timeline, computer) played in order
    bool selectable;
};

class PawnTapControl : public PawnView, public testing::WithParamInterface<TapCase> {};

TEST_P(PawnTapControl, OnlyAHumansOfferedPawnTakesATap) {
    // The steps act on one view, so each starts from the tap state the one before left behind; an
    // empty list tests the freshly loaded view.
    for (auto [timeline, computer] : GetParam().timelines) {
        view->playTimeLine(static_cast<EM_PLAYER_CELL_TIMELINE>(timeline), computer);
    }
    EXPECT_EQ(view->isSelectable(), GetParam().selectable);
    // The tap is sent even when the control is off, to prove through the empty list that it has no
    // effect.
    tap(view->getSelectControl());
    EXPECT_EQ(picked.size(), GetParam().selectable ? 1u : 0u);
    // front() on an empty vector is undefined, and the cases that are not selectable leave it
    // empty.
    if (!picked.empty()) {
        EXPECT_EQ(picked.front(), pawn);
    }
}

// The tap state is kept between timelines: a human's 1 turns it on, 0 and 2 turn it off, and a
// computer's 1 or the unknown 5 leaves it alone. So a human's 1 followed by a computer's 1 is
// still selectable, while a computer's 1 on a fresh view is not.
INSTANTIATE_TEST_SUITE_P(
    Sequences, PawnTapControl,
    testing::Values(TapCase{"Loaded", {}, false}, TapCase{"HumanOffered", {{1, false}}, true},
                    TapCase{"ComputerOffered", {{1, true}}, false},
                    TapCase{"ComputerLeavesItAsItWas", {{1, false}, {1, true}}, true},
                    TapCase{"BackToNormal", {{1, false}, {0, false}}, false},
                    TapCase{"Moving", {{1, false}, {2, false}}, false},
                    TapCase{"UnknownTimelineChangesNothing", {{1, false}, {5, false}}, true}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(PawnView, AnOfferedPawnGlowsUntilItIsNormalAgain) {
    EXPECT_FALSE(glow()->isVisible());
    view->playTimeLine(EM_PLAYER_CELL_TIMELINE_MOVABLE, true);
    advance(0.1f);
    EXPECT_TRUE(glow()->isVisible()) << "a computer's offered pawn glows too";
    // Measured at 0.1 seconds and compared at 0.4, when the pulse is at its widest; a later second
    // reading could catch the glow shrinking again.
    const float early = glow()->getScale();
    advance(0.3f);
    EXPECT_GT(glow()->getScale(), early) << "the glow pulses";
    advance(2.0f);
    EXPECT_EQ(view->getAnimationManager()->getRunningSequenceName(), "TlSnakeMovable") << "it keeps pulsing";
    view->playTimeLine(EM_PLAYER_CELL_TIMELINE_NORMAL, true);
    advance(0.2f);
    EXPECT_FALSE(glow()->isVisible());
}

TEST_F(PawnView, TheNormalLookPutsBackTheBallsSizeIfSomethingElseChangedIt) {
    const float resting = view->getIconSprite()->getScaleX();
    view->playTimeLine(EM_PLAYER_CELL_TIMELINE_MOVABLE, true);
    advance(0.3f);
    view->getIconSprite()->setScale(2.0f);
    view->playTimeLine(EM_PLAYER_CELL_TIMELINE_NORMAL, true);
    advance(0.05f);
    EXPECT_FLOAT_EQ(view->getIconSprite()->getScaleX(), resting) << "the normal look sets what its keys say";
    EXPECT_FLOAT_EQ(view->getIconSprite()->getScaleY(), resting);
}

// The glow loops every 0.8 s: a frame that jumps a whole cycle (the computer's second of
// thought on the fast clock) lands on the start of the next pulse, and the pulse goes on.
TEST_F(PawnView, AGlowSeenACycleLaterStartsItsPulseAgain) {
    view->playTimeLine(EM_PLAYER_CELL_TIMELINE_MOVABLE, true);
    step(1.0f);
    EXPECT_TRUE(glow()->isVisible());
    EXPECT_FLOAT_EQ(glow()->getScale(), 0.85f);
    EXPECT_EQ(glow()->getOpacity(), 130);
    EXPECT_EQ(view->getAnimationManager()->getRunningSequenceName(), "TlSnakeMovable");
    step(0.2f);
    EXPECT_GT(glow()->getScale(), 0.85f) << "the pulse goes on";
    EXPECT_GT(glow()->getOpacity(), 130);
}

// The normal look holds its keys and nobody hears its end, so it is not stepped; it is
// still the pawn's running look for its tenth of a second, and a watcher that comes in
// the meantime hears it end.
TEST_F(PawnView, TheNormalLookRunsItsTimeAndAWatcherThatComesLateHearsItsEnd) {
    view->playTimeLine(EM_PLAYER_CELL_TIMELINE_MOVABLE, false);
    advance(0.3f);
    view->playTimeLine(EM_PLAYER_CELL_TIMELINE_NORMAL, false);
    EXPECT_FALSE(glow()->isVisible());
    frond::TimelineManager* manager = view->getAnimationManager();
    advance(0.05f);
    EXPECT_EQ(manager->getRunningSequenceName(), "TlSnakeNormal");
    std::vector<std::string> heard;
    const int id = manager->addCompletionObserver([&](const std::string& name) { heard.push_back(name); });
    advance(0.1f);
    EXPECT_EQ(heard, (std::vector<std::string>{"TlSnakeNormal"}));
    EXPECT_EQ(manager->getRunningSequenceName(), "");
    manager->removeCompletionObserver(id);

    view->playTimeLine(EM_PLAYER_CELL_TIMELINE_MOVE, false);
    view->playTimeLine(EM_PLAYER_CELL_TIMELINE_NORMAL, false);
    advance(0.2f);
    EXPECT_EQ(manager->getRunningSequenceName(), "") << "over by the clock";
    manager->addCompletionObserver([&](const std::string& name) { heard.push_back(name); });
    advance(0.5f);
    EXPECT_EQ(heard.size(), 1u) << "an end nobody heard is not told later";
    EXPECT_FALSE(glow()->isVisible());
    EXPECT_FALSE(view->isSelectable());
}

}  // namespace

namespace {

// Brightness summed over a ring just outside the pawn's frame, where only the glow draws.
int glowRing(const testing_support::OffscreenCanvas& canvas, frond::Vec2 centre) {
    int sum = 0;
    // Samples 36 points 10 degrees apart on a circle of radius 27. Red, green and blue are added
    // and alpha is left out, so one point gives at most 765.
    for (int step = 0; step < 36; ++step) {
        const float angle = static_cast<float>(step) * 3.14159265f / 18;
        const frond::Color4B c = canvas.at(centre.x + 27 * std::cos(angle), centre.y + 27 * std::sin(angle));
        sum += c.r + c.g + c.b;
    }
    return sum;
}

TEST_F(PawnView, TheGlowOfAnOfferedPawnCanBeSeen) {
    testing_support::OffscreenCanvas canvas(200, 200, frond::Color4B(30, 30, 40, 255));
    ASSERT_TRUE(canvas.ok());
    pawn->setPosition(100, 100);
    // Drawn before the pawn is offered, to have a reference from the same place and background.
    canvas.draw();
    const int normal = glowRing(canvas, frond::Vec2(100, 100));
    view->playTimeLine(EM_PLAYER_CELL_TIMELINE_MOVABLE, false);
    advance(0.4f);  // the pulse at its widest
    canvas.draw();
    const int offered = glowRing(canvas, frond::Vec2(100, 100));
    // Each of the 36 points must gain more than 200 on average, out of at most 765; the plain
    // background gives only 30 + 30 + 40 = 100.
    EXPECT_GT(offered, normal + 36 * 200) << "the ring around the pawn lights up clearly";
}

}  // namespace

namespace {

// The pawn drawn alone on a dark canvas, its pixels over the view's 48 × 64 box.
class PawnLook : public PawnView {
protected:
    std::vector<frond::Color4B> render(int colorIndex, int theme, int skin) {
        testing_support::OffscreenCanvas canvas(100, 100, frond::Color4B(20, 20, 20, 255));
        EXPECT_TRUE(canvas.ok());
        view->initWithData(colorIndex, theme, skin, nullptr);
        pawn->setPosition(50, 50);
        canvas.draw();
        std::vector<frond::Color4B> box;
        for (int row = 18; row < 82; ++row) {
            for (int column = 26; column < 74; ++column) box.push_back(canvas.pixel(column, row));
        }
        return box;
    }
    static bool differs(frond::Color4B a, frond::Color4B b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
    }
    static bool background(frond::Color4B c) { return c.r < 30 && c.g < 30 && c.b < 30; }
    // Share of the pawn's pixels (not background in either) that differ between two renders.
    static double changedShare(const std::vector<frond::Color4B>& a, const std::vector<frond::Color4B>& b) {
        int pawnPixels = 0, changed = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (background(a[i]) && background(b[i])) continue;
            ++pawnPixels;
            if (differs(a[i], b[i])) ++changed;
        }
        return pawnPixels ? static_cast<double>(changed) / pawnPixels : 0;
    }
};

TEST_F(PawnLook, TheSeatsColourIsTheLargerPartOfAPawnAndTheSkinTheSmaller) {
    // Red and blue seats with the same skin differ over most of the pawn …
    const double bySeat = changedShare(render(0, 1, 1), render(3, 1, 1));
    // … two skins of one seat only in the middle.
    const double bySkin = changedShare(render(0, 1, 1), render(0, 4, 3));
    EXPECT_GT(bySeat, 0.5) << "the seat's colour carries most of the pawn";
    EXPECT_LT(bySkin, 0.4) << "the ball is the smaller centre";
    EXPECT_GT(bySeat, bySkin * 1.5);
}

TEST_F(PawnLook, EverySeatsMarkHasItsOwnShapeWhateverTheColour) {
    // The white of the mark, as a shape: the same for any colour vision.
    std::vector<std::vector<bool>> marks;
    for (int colour = 0; colour < 4; ++colour) {
        const std::vector<frond::Color4B> box = render(colour, 1, 1);
        std::vector<bool> white;
        for (std::size_t i = 0; i < 48 * 20; ++i) {  // the top 20 rows: above the ball
            const frond::Color4B c = box[i];
            white.push_back(c.r > 225 && c.g > 225 && c.b > 225);
        }
        marks.push_back(white);
    }
    for (int a = 0; a < 4; ++a) {
        const auto& mark = marks[static_cast<std::size_t>(a)];
        EXPECT_GT(std::count(mark.begin(), mark.end(), true), 15) << "colour " << a << " has a mark";
        for (int b = a + 1; b < 4; ++b) {
            int different = 0;
            for (std::size_t i = 0; i < marks[0].size(); ++i) different += marks[a][i] != marks[b][i];
            // At 1x the closest pairs differ in about 22 pixels (the yellow ring is
            // hollow, so it never reads as the filled square). Equal marks differ in none.
            EXPECT_GE(different, 14) << "the marks of colours " << a << " and " << b << " look alike";
        }
    }
}

}  // namespace
