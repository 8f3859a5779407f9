// Nine-slice sprites on the off-screen canvas: corners keep their pixel size at
// every preferred size (and shrink evenly only when the node is too small for
// them), a picture change keeps the preferred size and the insets, and the gray
// state.

#include "engine/nodes/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "NodeTestSupport.h"

using namespace frond;
using namespace testing_support;

namespace {

// Nine_Slice.png: 30 x 30, 10-pixel corners red (top-left), green (top-right),
// blue (bottom-left), yellow (bottom-right), gray edges, white centre.
constexpr float kOrigin = 2;  // the sprite's bottom-left corner on the canvas

Scale9Sprite* placeNineSlice(Scene* scene, Size preferred) {
    Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrameName("Nine_Slice.png");
    sprite->setInsetLeft(10);
    sprite->setInsetRight(10);
    sprite->setInsetTop(10);
    sprite->setInsetBottom(10);
    sprite->setPreferredSize(preferred);
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(kOrigin, kOrigin);
    scene->addChild(sprite);
    return sprite;
}

class Scale9SizeTest : public NodeDrawTest, public ::testing::WithParamInterface<Size> {};

TEST_P(Scale9SizeTest, CornersStayTenPixelsSquare) {
    const Size size = GetParam();
    placeNineSlice(scene(), size);
    canvas_.draw();
    const float x0 = kOrigin, y0 = kOrigin, x1 = kOrigin + size.width, y1 = kOrigin + size.height;
    // Each corner's innermost pixel still has the corner's colour ...
    EXPECT_PRED2(near, canvas_.at(x0 + 9, y1 - 10), kRed);
    EXPECT_PRED2(near, canvas_.at(x1 - 10, y1 - 10), kGreen);
    EXPECT_PRED2(near, canvas_.at(x0 + 9, y0 + 9), kBlue);
    EXPECT_PRED2(near, canvas_.at(x1 - 10, y0 + 9), kYellow);
    EXPECT_PRED2(near, canvas_.at(x0, y1 - 1), kRed);
    EXPECT_PRED2(near, canvas_.at(x1 - 1, y0), kYellow);
    // ... and the next pixel inwards belongs to an edge: the corner was not stretched.
    EXPECT_PRED2(near, canvas_.at(x0 + 10, y1 - 1), kGray);
    EXPECT_PRED2(near, canvas_.at(x0, y1 - 11), kGray);
    EXPECT_PRED2(near, canvas_.at(x1 - 11, y0), kGray);
    EXPECT_PRED2(near, canvas_.at(x1 - 1, y0 + 10), kGray);
    EXPECT_PRED2(near, canvas_.at(x0 + size.width / 2, y0 + size.height / 2), kWhite);
    // Nothing outside the preferred size.
    EXPECT_PRED2(near, canvas_.at(x1, y0 + 5), kBlack);
    EXPECT_PRED2(near, canvas_.at(x0 + 5, y1), kBlack);
}

INSTANTIATE_TEST_SUITE_P(PreferredSizes, Scale9SizeTest,
                         ::testing::Values(Size(30, 30), Size(24, 50), Size(56, 24), Size(60, 60)));

class Scale9SpriteTest : public NodeDrawTest {};

TEST_F(Scale9SpriteTest, TooSmallForItsCornersTheyShrinkEvenlyAndMeet) {
    placeNineSlice(scene(), Size(14, 12));
    canvas_.draw();
    // Each corner gets half the size: 7 pixels across, 6 high.
    EXPECT_PRED2(near, canvas_.at(kOrigin + 6, kOrigin + 11), kRed);
    EXPECT_PRED2(near, canvas_.at(kOrigin + 7, kOrigin + 11), kGreen);
    EXPECT_PRED2(near, canvas_.at(kOrigin + 6, kOrigin + 5), kBlue);
    EXPECT_PRED2(near, canvas_.at(kOrigin + 7, kOrigin + 5), kYellow);
}

TEST_F(Scale9SpriteTest, UnsetInsetsAreAThirdOfThePicture) {
    Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrameName("Nine_Slice.png");
    EXPECT_FLOAT_EQ(sprite->getInsetLeft(), 10);
    EXPECT_FLOAT_EQ(sprite->getInsetBottom(), 10);
    EXPECT_EQ(sprite->getCapInsets(), Rect(10, 10, 10, 10));
    EXPECT_EQ(sprite->getPreferredSize(), Size(30, 30));
    sprite->setCapInsets(Rect(4, 6, 20, 12));
    EXPECT_FLOAT_EQ(sprite->getInsetLeft(), 4);
    EXPECT_FLOAT_EQ(sprite->getInsetRight(), 6);
    EXPECT_FLOAT_EQ(sprite->getInsetTop(), 6);
    EXPECT_FLOAT_EQ(sprite->getInsetBottom(), 12);
}

TEST_F(Scale9SpriteTest, APictureChangeKeepsThePreferredSizeAndTheInsets) {
    Scale9Sprite* sprite = placeNineSlice(scene(), Size(50, 40));
    sprite->setInsetLeft(8);
    EXPECT_TRUE(sprite->setSpriteFrame("Quad_Colors.png"));
    EXPECT_EQ(sprite->getPreferredSize(), Size(50, 40));
    EXPECT_FLOAT_EQ(sprite->getInsetLeft(), 8);
    EXPECT_EQ(sprite->getOriginalSize(), Size(16, 16));
    EXPECT_FALSE(sprite->setSpriteFrame("Not_There.png"));
    EXPECT_EQ(sprite->getOriginalSize(), Size(16, 16));
}

TEST_F(Scale9SpriteTest, GrayStateAndBack) {
    Scale9Sprite* sprite = placeNineSlice(scene(), Size(40, 40));
    sprite->setState(Scale9Sprite::State::Gray);
    canvas_.draw();
    const Color4B corner = canvas_.at(kOrigin + 2, kOrigin + 37);
    EXPECT_EQ(corner.r, corner.g);
    EXPECT_EQ(corner.g, corner.b);
    EXPECT_GT(corner.r, 20);
    sprite->setState(Scale9Sprite::State::Normal);
    canvas_.draw();
    EXPECT_PRED2(near, canvas_.at(kOrigin + 2, kOrigin + 37), kRed);
}

TEST_F(Scale9SpriteTest, RotatedItStillDrawsEveryCell) {
    Scale9Sprite* sprite = placeNineSlice(scene(), Size(40, 40));
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    sprite->setPosition(32, 32);
    sprite->setRotation(180);
    canvas_.draw();
    // Half a turn: the red corner is now bottom-right, the yellow one top-left.
    EXPECT_PRED2(near, canvas_.at(50, 14), kRed);
    EXPECT_PRED2(near, canvas_.at(14, 50), kYellow);
    EXPECT_PRED2(near, canvas_.at(32, 32), kWhite);
}

}  // namespace
