// The actions that drive node state through the nodes' target interfaces: a
// progress action on a progress timer and a frame animation on a sprite.

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/ProgressActions.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"
#include "NodeTestSupport.h"

using namespace frond;
using namespace testing_support;

namespace {

class ActionTargetsTest : public NodeDrawTest {};

TEST_F(ActionTargetsTest, AProgressActionEmptiesATimerInReverse) {
    // The turn countdown: a reverse radial timer from 100 to 0 in 30 s.
    ProgressTimer* timer = ProgressTimer::create(Sprite::createWithSpriteFrameName("Quad_Colors.png"));
    timer->setReverseDirection(true);
    timer->setPercentage(100);
    timer->setPosition(32, 32);
    timer->setScale(2);
    scene()->addChild(timer);
    timer->runAction(ProgressFromTo::create(30, 100, 0));
    advance(7.5f);
    EXPECT_NEAR(timer->getPercentage(), 75, 0.1);
    canvas_.draw();
    // Counter-clockwise from 12 o'clock three quarters remain: the top-right quarter is gone.
    EXPECT_PRED2(near, canvas_.at(40, 40), kBlack);
    EXPECT_PRED2(near, canvas_.at(24, 40), kRed);
    EXPECT_PRED2(near, canvas_.at(40, 24), kYellow);
    advance(22.6f);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 0);
}

TEST_F(ActionTargetsTest, AFrameAnimationEndsOnItsLastFrame) {
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("atlas/test_atlas.json"));
    Sprite* sprite = Sprite::createWithSpriteFrameName("Dot_Red.png");
    scene()->addChild(sprite);
    Animation* animation = Animation::create({"Dot_Green.png", "Quad_Colors.png", "Bar_Blue.png"}, 0.033f);
    sprite->runAction(Animate::create(animation));
    step(0.04f);
    EXPECT_EQ(sprite->getContentSize(), Size(16, 16));  // the second frame, a plain picture file
    advance(0.2f);
    EXPECT_TRUE(sprite->isFrameDisplayed(SpriteFrameCache::getInstance()->getSpriteFrameByName("Bar_Blue.png")));
    EXPECT_EQ(sprite->getContentSize(), Size(4, 10));
}

}  // namespace
