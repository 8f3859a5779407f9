// Sprites on the off-screen canvas: transforms land where they say, the fast
// copy path is taken only when the transform allows it, the gray state, and
// frames changing the content size.

#include "engine/nodes/GrayState.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"
#include "NodeTestSupport.h"

using namespace frond;
using namespace testing_support;

namespace {

struct TransformCase {
    const char* name;
    float rotation;
    float scaleX, scaleY;
    bool flipX;
    // Colours expected in the top-left, top-right, bottom-left, bottom-right quarter of the drawn square.
    Color4B topLeft, topRight, bottomLeft, bottomRight;
    bool copyPath;
};

// Quad_Colors.png: red top-left, green top-right, blue bottom-left, yellow bottom-right.
const TransformCase kTransformCases[] = {
    {"plain", 0, 2, 2, false, kRed, kGreen, kBlue, kYellow, true},
    {"quarterTurnClockwise", 90, 2, 2, false, kBlue, kRed, kYellow, kGreen, false},
    {"halfTurn", 180, 2, 2, false, kYellow, kBlue, kGreen, kRed, false},
    {"mirroredByScale", 0, -2, 2, false, kGreen, kRed, kYellow, kBlue, true},
    {"mirroredByFlip", 0, 2, 2, true, kGreen, kRed, kYellow, kBlue, true},
    {"upsideDownByScale", 0, 2, -2, false, kBlue, kYellow, kRed, kGreen, true},
};

class SpriteTransformTest : public NodeDrawTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(SpriteTransformTest, LandsWhereItsTransformSays) {
    const TransformCase& c = GetParam();
    ASSERT_TRUE(canvas_.ok());
    Sprite* sprite = Sprite::create("ui/test/Quad_Colors.png");
    ASSERT_EQ(sprite->getContentSize(), Size(16, 16));
    sprite->setPosition(32, 32);
    sprite->setRotation(c.rotation);
    sprite->setScale(c.scaleX, c.scaleY);
    sprite->setFlippedX(c.flipX);
    scene()->addChild(sprite);
    canvas_.draw();

    // The sprite covers 16..48 on both axes; sample each quarter's middle.
    EXPECT_PRED2(near, canvas_.at(24, 40), c.topLeft);
    EXPECT_PRED2(near, canvas_.at(40, 40), c.topRight);
    EXPECT_PRED2(near, canvas_.at(24, 24), c.bottomLeft);
    EXPECT_PRED2(near, canvas_.at(40, 24), c.bottomRight);
    // Just inside and just outside its edges.
    EXPECT_FALSE(near(canvas_.at(17, 47), kBlack));
    for (const Vec2 outside : {Vec2(14, 32), Vec2(49, 32), Vec2(32, 14), Vec2(32, 49)}) {
        EXPECT_PRED2(near, canvas_.at(outside.x, outside.y), kBlack) << outside.x << "," << outside.y;
    }
    EXPECT_EQ(canvas_.renderer()->getCopyCount(), c.copyPath ? 1 : 0);
    EXPECT_EQ(canvas_.renderer()->getGeometryCount(), c.copyPath ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Transforms, SpriteTransformTest, ::testing::ValuesIn(kTransformCases),
                         [](const auto& p) { return std::string(p.param.name); });

class SpriteTest : public NodeDrawTest {};

TEST_F(SpriteTest, ChildOfRotatedParentFollowsBothTransforms) {
    Node* parent = Node::create();
    parent->setPosition(32, 32);
    parent->setRotation(90);
    Sprite* sprite = Sprite::create("ui/test/Quad_Colors.png");
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(0, 0);  // its bottom-left corner on the parent's origin
    parent->addChild(sprite);
    scene()->addChild(parent);
    canvas_.draw();
    // Turned a quarter clockwise about (32, 32): the picture now hangs below-right of it.
    EXPECT_PRED2(near, canvas_.at(36, 28), kBlue);     // was bottom-left, next to the pivot
    EXPECT_PRED2(near, canvas_.at(44, 20), kGreen);    // was top-right, farthest away
    EXPECT_PRED2(near, canvas_.at(28, 36), kBlack);    // nothing above-left of the pivot
}

TEST_F(SpriteTest, GrayStateTurnsSaturatedColoursGrayAndBack) {
    Sprite* sprite = Sprite::create("ui/test/Quad_Colors.png");
    sprite->setPosition(32, 32);
    sprite->setScale(2);
    scene()->addChild(sprite);

    sprite->setGray(true);
    canvas_.draw();
    for (const Vec2 p : {Vec2(24, 40), Vec2(40, 40), Vec2(24, 24), Vec2(40, 24)}) {
        const Color4B c = canvas_.at(p.x, p.y);
        EXPECT_EQ(c.r, c.g);
        EXPECT_EQ(c.g, c.b);
        EXPECT_GT(c.r, 20);  // gray, not black: the picture is still there
    }
    // Luma weights keep the quarters apart: yellow is lighter than red, red than blue.
    EXPECT_GT(canvas_.at(40, 24).r, canvas_.at(24, 40).r);
    EXPECT_GT(canvas_.at(24, 40).r, canvas_.at(24, 24).r);

    sprite->setGray(false);
    canvas_.draw();
    EXPECT_PRED2(near, canvas_.at(24, 40), kRed);
    EXPECT_PRED2(near, canvas_.at(24, 24), kBlue);
}

TEST_F(SpriteTest, AnyPictureNodeCanBeGrayedWithoutKnowingItsKind) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("Quad_Colors.png");
    Scale9Sprite* nine = Scale9Sprite::createWithSpriteFrameName("Quad_Colors.png");
    ProgressTimer* timer = ProgressTimer::create(Sprite::createWithSpriteFrameName("Quad_Colors.png"));
    timer->setPercentage(100);
    Node* nodes[] = {sprite, nine, timer};
    for (int i = 0; i < 3; ++i) {
        nodes[i]->setPosition(12 + 20 * i, 32);
        scene()->addChild(nodes[i]);
        EXPECT_TRUE(setNodeGray(nodes[i], true));
        EXPECT_TRUE(isNodeGray(nodes[i]));
    }
    EXPECT_FALSE(setNodeGray(Node::create(), true));
    EXPECT_FALSE(setNodeGray(nullptr, true));
    canvas_.draw();
    for (int i = 0; i < 3; ++i) {
        const Color4B c = canvas_.at(12 + 20 * i - 4, 36);  // the red quarter of each
        EXPECT_EQ(c.r, c.g) << i;
        EXPECT_GT(c.r, 20) << i;
        setNodeGray(nodes[i], false);
    }
    canvas_.draw();
    for (int i = 0; i < 3; ++i) EXPECT_PRED2(near, canvas_.at(12 + 20 * i - 4, 36), kRed) << i;
}

TEST_F(SpriteTest, ColourAndOpacityTintThePicture) {
    Sprite* sprite = Sprite::create("ui/test/Quad_Colors.png");
    sprite->setPosition(32, 32);
    sprite->setScale(2);
    sprite->setColor(Color3B{255, 0, 255});  // removes green
    scene()->addChild(sprite);
    canvas_.draw();
    EXPECT_PRED2(near, canvas_.at(40, 24), kRed);  // yellow without its green
    sprite->setColor(Color3B::white());
    sprite->setOpacity(128);
    canvas_.draw();
    EXPECT_PRED2(near, canvas_.at(24, 40), Color4B(128, 0, 0, 255));
}

TEST_F(SpriteTest, FramesSetTheContentSizeAndAFailedLookupKeepsThePicture) {
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("atlas/test_atlas.json"));
    Sprite* sprite = Sprite::createWithSpriteFrameName("Dot_Green.png");
    EXPECT_EQ(sprite->getContentSize(), Size(6, 4));
    EXPECT_TRUE(sprite->setSpriteFrame("Bar_Blue.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(4, 10));
    EXPECT_FALSE(sprite->setSpriteFrame("No_Such_Frame.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(4, 10));
    EXPECT_TRUE(sprite->isFrameDisplayed(SpriteFrameCache::getInstance()->getSpriteFrameByName("Bar_Blue.png")));
}

TEST_F(SpriteTest, AGrayAtlasFrameIsAGrayCopyOfThatFrameAlone) {
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("atlas/test_atlas.json"));
    // Dot_Red.png is 8 x 8 red on a 16 x 32 page; red's luma is 76. Straight (the
    // copy path), turned (geometry) and as a nine-slice (triangles).
    Sprite* straight = Sprite::createWithSpriteFrameName("Dot_Red.png");
    Sprite* turned = Sprite::createWithSpriteFrameName("Dot_Red.png");
    turned->setRotation(90);
    Scale9Sprite* nine = Scale9Sprite::createWithSpriteFrameName("Dot_Red.png");
    Node* nodes[] = {straight, turned, nine};
    for (int i = 0; i < 3; ++i) {
        nodes[i]->setPosition(12 + 20 * i, 32);
        nodes[i]->setScale(2);
        scene()->addChild(nodes[i]);
        ASSERT_TRUE(setNodeGray(nodes[i], true));
    }
    canvas_.draw();
    for (int i = 0; i < 3; ++i) {
        for (const Vec2 p : {Vec2(-6, -6), Vec2(0, 0), Vec2(6, 6)}) {
            EXPECT_PRED2(near, canvas_.at(12 + 20 * i + p.x, 32 + p.y), Color4B(76, 76, 76, 255)) << i;
        }
        EXPECT_EQ(canvas_.at(12 + 20 * i, 32 + 9), kBlack) << i;  // no neighbour of the page beside it
    }
    // One gray copy of the frame, shared by the three; the page itself never uploaded.
    EXPECT_EQ(canvas_.renderer()->getUploadedBytes(), 8u * 8 * 4);
    for (Node* node : nodes) setNodeGray(node, false);
    canvas_.draw();
    EXPECT_PRED2(near, canvas_.at(12, 32), kRed);
    EXPECT_EQ(canvas_.renderer()->getUploadedBytes(), 8u * 8 * 4 + 16 * 32 * 4);
}

TEST_F(SpriteTest, MissingPictureGivesAnEmptySpriteThatDrawsNothing) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("Nowhere_To_Be_Found.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size());
    sprite->setPosition(32, 32);
    scene()->addChild(sprite);
    canvas_.draw();
    EXPECT_EQ(canvas_.renderer()->getCopyCount() + canvas_.renderer()->getGeometryCount(), 0);
    EXPECT_EQ(log_.count("Nowhere_To_Be_Found.png"), 1);
}

TEST_F(SpriteTest, ABrokenPictureFileIsNamedOnceAndDrawsNothing) {
    // ui/test/Broken_Picture.png holds text, not a picture.
    Sprite* first = Sprite::createWithSpriteFrameName("Broken_Picture.png");
    Sprite* second = Sprite::createWithSpriteFrameName("Broken_Picture.png");
    Sprite* byFile = Sprite::create("ui/test/Broken_Picture.png");
    for (Sprite* sprite : {first, second, byFile}) {
        ASSERT_NE(sprite, nullptr);
        sprite->setPosition(32, 32);
        scene()->addChild(sprite);
    }
    canvas_.draw();
    EXPECT_EQ(canvas_.renderer()->getCopyCount() + canvas_.renderer()->getGeometryCount(), 0);
    EXPECT_EQ(log_.errors().size(), 1u);
    EXPECT_EQ(log_.count("Broken_Picture.png"), 1);
}

}  // namespace
