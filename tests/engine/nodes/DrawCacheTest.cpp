// Draw caches: a cached board draws the pixels it draws live, a change anywhere
// in it shows on the next frame, its pawns move over its picture without remaking
// it, its opacity and colour and its parents' apply, the picture goes when the
// board leaves the screen, and every kind of node stamps its changes. Pictures
// need render targets and premultiplied compositing: SDL's OpenGL renderer on the
// off-screen video driver (skipped where the machine has none); the software
// renderer keeps none and draws the board live.

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/Armature.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/nodes/ClippingRectangleNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/DrawCache.h"
#include "engine/scene/Scene.h"
#include "NodeTestSupport.h"
#include "support/GlCanvas.h"

using namespace frond;
using namespace testing_support;

namespace {

// An absolute path outside the fixtures folder, so the label tests depend on this font being
// installed on the machine.
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// A picture of `side` pixels: a diagonal colour ramp with a soft, translucent rim.
Texture2D* makeRamp(int side, std::uint8_t tint) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(side) * side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Distance in pixels to the nearest edge. Alpha climbs 60, 108, 156, 204 over the four
            // outermost rings and is 255 from the fifth ring inwards, so blending is exercised
            // around every picture's border.
            const int rim = std::min({x, y, side - 1 - x, side - 1 - y});
            const std::uint32_t a = rim >= 4 ? 255 : static_cast<std::uint32_t>(60 + rim * 48);
            const std::uint32_t r = static_cast<std::uint32_t>(x * 255 / side), g = static_cast<std::uint32_t>(y * 255 / side);
            // Red sits in the lowest byte and alpha in the highest. The colours are not multiplied
            // by alpha here: a rim pixel keeps its full ramp colour beside an alpha of 60.
            pixels[static_cast<std::size_t>(y) * side + x] = r | g << 8 | std::uint32_t{tint} << 16 | a << 24;
        }
    }
    Texture2D* texture = Texture2D::createWithRGBA(side, side, pixels.data(), "ramp");
    return texture;
}

// A board of the game's shape: a backdrop, a grid of squares (one turned, one
// translucent with a mark on it, tinted rows), a label, a bar, and two pawns
// drawn outside the cache as its last children.
struct Board {
    Node* parent = nullptr;  // the board's holder on the screen
    Node* board = nullptr;
    std::vector<Sprite*> squares;
    Sprite* mark = nullptr;
    Label* label = nullptr;
    ProgressTimer* bar = nullptr;
    std::vector<Sprite*> pawns;
    RefPtr<Texture2D> ramp, otherRamp, pawnPicture;
};

Board buildBoard(Scene* scene) {
    Board b;
    b.ramp = makeRamp(48, 200);
    b.otherRamp = makeRamp(48, 20);
    b.pawnPicture = makeRamp(16, 255);
    b.parent = Node::create();
    b.parent->setPosition(10, 40);
    scene->addChild(b.parent);
    b.board = Node::create();
    b.board->setContentSize(Size(640, 640));
    // Fractions on purpose: with the holder at (10, 40) the board's corner lands at (40.3, 340.7),
    // off whole design units, so a picture put back at a rounded place would differ from the live
    // drawing.
    b.board->setPosition(30.3f, 300.7f);
    b.parent->addChild(b.board);

    Sprite* backdrop = Sprite::createWithTexture(b.ramp.get());
    backdrop->setAnchorPoint(Vec2());
    // 48 pixels times 640 / 48 fill the board's 640 units from its bottom-left corner; order -1
    // puts the backdrop behind the squares, which keep order 0.
    backdrop->setScale(640.0f / 48);
    b.board->addChild(backdrop, -1);
    for (int row = 0; row < 5; ++row) {
        // Squares are stored row by row from the bottom, index = row * 5 + column: squares[7] is
        // row 1, column 2, centred at (320.5, 200.25). Each is 100 units wide on a pitch of 120,
        // which leaves gaps of 20 where the backdrop shows.
        for (int column = 0; column < 5; ++column) {
            Sprite* square = Sprite::createWithTexture(b.otherRamp.get());
            square->setScale(100.0f / 48);
            square->setPosition(80.5f + column * 120, 80.25f + row * 120);
            // Green falls by 40 a row: 255, 215, 175, 135, 95. The lowest value stays above zero,
            // so the cast to a byte never wraps.
            square->setColor(Color3B(255, static_cast<std::uint8_t>(255 - row * 40), 255));
            b.board->addChild(square);
            b.squares.push_back(square);
        }
    }
    b.squares[7]->setRotation(30);
    b.squares[12]->setOpacity(128);
    b.mark = Sprite::createWithTexture(b.ramp.get());
    b.mark->setScale(0.5f);
    // In the square's own 48 x 48 space, so this is its centre. The mark is a grandchild of the
    // board, which lets a test change something deeper than the board's direct children.
    b.mark->setPosition(24, 24);
    b.squares[12]->addChild(b.mark);
    b.label = Label::createWithTTF("LUDO 7", kFont, 40);
    b.label->setPosition(320, 330);
    b.board->addChild(b.label);
    Sprite* barPicture = Sprite::createWithTexture(b.ramp.get());
    b.bar = ProgressTimer::create(barPicture);
    b.bar->setType(ProgressTimer::Type::Bar);
    b.bar->setMidpoint(Vec2(0, 0.5f));
    b.bar->setBarChangeRate(Vec2(1, 0));
    b.bar->setPercentage(60);
    b.bar->setScale(3);
    b.bar->setPosition(320, 560);
    b.board->addChild(b.bar);
    for (int i = 0; i < 2; ++i) {
        Sprite* pawn = Sprite::createWithTexture(b.pawnPicture.get());
        pawn->setScale(4);
        // The pawns stand on squares[0] and squares[2], at x 80.5 and 320.5. They are 16 * 4 = 64
        // units wide, so the 100-unit square stays visible around them.
        pawn->setPosition(80.5f + i * 240, 80.25f);
        // Set before addChild(), because adding an ordinary child stamps the parent as changed.
        // Order 9000 keeps the pawns above everything that goes into the picture.
        pawn->setDrawnOutsideCache(true);
        b.board->addChild(pawn, 9000);
        b.pawns.push_back(pawn);
    }
    return b;
}

// Draws one board through an OpenGL canvas and compares whole frames. The live drawing is the
// reference in each test; the cache's counters tell whether a picture was really used, since equal
// pixels alone would also come from a board that was never cached.
class DrawCacheTest : public NodeDrawTest {
protected:
    void SetUp() override {
        NodeDrawTest::SetUp();
        gl_ = std::make_unique<GlCanvas>(300, 650);
        if (!gl_->keepsPictures()) {
            // A skip in SetUp() still runs TearDown(), which therefore has to cope with an empty
            // board and no canvas.
            gl_.reset();
            GTEST_SKIP() << "no renderer with render targets here (SDL's off-screen OpenGL)";
        }
        board_ = buildBoard(scene());
    }
    void TearDown() override {
        // The order matters: the texture references and the nodes go first, so the board leaves
        // the screen and gives up its picture while the renderer that keeps it still exists. The
        // base class then empties the shared caches.
        board_ = Board{};
        if (scene()) scene()->removeAllChildren();
        gl_.reset();
        NodeDrawTest::TearDown();
    }
    // Frames until the board's picture is made and drawn (it waits for a still frame).
    std::vector<Color4B> drawUntilCached() {
        // Three frames at most, and the last one drawn is returned. If none used a picture the
        // expectation fails but the test goes on, so later mismatches are reported too.
        std::vector<Color4B> pixels = gl_->draw();
        for (int i = 0; i < 2 && !cache().lastFrameUsedPicture(); ++i) pixels = gl_->draw();
        EXPECT_TRUE(cache().lastFrameUsedPicture());
        return pixels;
    }
    // The same frame drawn without the cache (which is back on afterwards).
    std::vector<Color4B> drawLive() {
        // Call this only after the frames under test have been drawn: it switches the cache off
        // and on again, so the next test step must go through drawUntilCached() before relying on
        // a picture.
        board_.board->setDrawCached(false);
        std::vector<Color4B> pixels = gl_->draw();
        board_.board->setDrawCached(true);
        return pixels;
    }
    // Dereferenced unchecked, so caching must be switched on first. It is looked up afresh on each
    // call, and no reference is held across the switching in drawLive().
    DrawCache& cache() const { return *board_.board->getDrawCache(); }

    std::unique_ptr<GlCanvas> gl_;
    Board board_;
};

TEST_F(DrawCacheTest, TheCachedBoardDrawsThePixelsItDrawsLive) {
    const std::vector<Color4B> live = gl_->draw();
    board_.board->setDrawCached(true);
    const std::vector<Color4B> cached = drawUntilCached();
    // A difference of 2 is allowed for rounding, as the cached route blends into a picture first
    // and then onto the screen.
    EXPECT_LE(largestDifference(live, cached), 2);
    // Later frames put the same picture back.
    const std::vector<Color4B> again = gl_->draw();
    EXPECT_TRUE(cache().lastFrameUsedPicture());
    EXPECT_EQ(cache().getPicturesMade(), 1);
    EXPECT_EQ(gl_->renderer()->getKeptPictureCount(), 1);
    EXPECT_LE(largestDifference(live, again), 2);
}

struct Change {
    const char* name;
    std::function<void(Board&)> apply;
};

// Applied one after another to the same board, so the effects pile up and the order counts. Each
// entry must still be visible after those before it, and none may use squares[8] once it has been
// removed.
const Change kChanges[] = {
    {"a square hidden", [](Board& b) { b.squares[3]->setVisible(false); }},
    {"a square shows another picture", [](Board& b) { b.squares[4]->setTexture(b.ramp.get()); }},
    {"a square moved", [](Board& b) { b.squares[0]->setPosition(300, 200); }},
    {"a square tinted", [](Board& b) { b.squares[1]->setColor(Color3B(40, 40, 255)); }},
    {"the mark on a square turned", [](Board& b) { b.mark->setRotation(45); }},
    {"the label's text", [](Board& b) { b.label->setString("SNAKE 3"); }},
    {"the bar's percentage", [](Board& b) { b.bar->setPercentage(10); }},
    {"a square sent behind the backdrop", [](Board& b) { b.squares[6]->setLocalZOrder(-2); }},
    {"a square removed", [](Board& b) { b.squares[8]->removeFromParent(); }},
    {"a picture added", [](Board& b) {
         // Not marked as drawn outside the cache, so unlike the pawns it belongs in the picture,
         // although it shows the same texture.
         Sprite* added = Sprite::createWithTexture(b.pawnPicture.get());
         added->setScale(6);
         added->setPosition(500, 150);
         b.board->addChild(added);
     }},
};

TEST_F(DrawCacheTest, AChangeAnywhereOnTheBoardShowsOnTheNextFrame) {
    board_.board->setDrawCached(true);
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.name);
        const std::vector<Color4B> before = drawUntilCached();
        change.apply(board_);
        // Exactly one frame after the change: a stale picture put back here would differ from the
        // live frame. The frames that follow then check the picture made anew.
        const std::vector<Color4B> next = gl_->draw();
        const std::vector<Color4B> remade = drawUntilCached();
        const std::vector<Color4B> live = drawLive();
        // Guards the test itself. Without it, a change hidden behind another node would pass both
        // comparisons below without proving anything.
        EXPECT_GT(largestDifference(before, live), 20) << "the change shows";
        EXPECT_LE(largestDifference(next, live), 2);
        EXPECT_LE(largestDifference(remade, live), 2);
    }
}

TEST_F(DrawCacheTest, PawnsMoveOverThePictureWithoutRemakingIt) {
    board_.board->setDrawCached(true);
    const std::vector<Color4B> before = drawUntilCached();
    const int made = cache().getPicturesMade();
    Sprite* pawn = board_.pawns[0];
    const Vec2 from = board_.board->convertToWorldSpace(pawn->getPosition());
    // The centre of squares[13]: 80.5 + 3 * 120 and 80.25 + 2 * 120. Order 8000 drops this pawn
    // below the other one at 9000 but keeps it above the board's own content.
    pawn->setPosition(440.5f, 320.25f);
    pawn->setLocalZOrder(8000);  // the pawns reorder by height as they go
    const Vec2 to = board_.board->convertToWorldSpace(pawn->getPosition());
    const std::vector<Color4B> moved = gl_->draw();
    // Checked before drawLive(), which switches the cache. The unchanged count shows that neither
    // the move nor the reorder caused a new picture.
    EXPECT_TRUE(cache().lastFrameUsedPicture());
    EXPECT_EQ(cache().getPicturesMade(), made);
    const std::vector<Color4B> live = drawLive();
    EXPECT_LE(largestDifference(moved, live), 2);
    EXPECT_NE(gl_->at(before, to), gl_->at(moved, to)) << "the pawn is drawn at its new place";
    EXPECT_NE(gl_->at(before, from), gl_->at(moved, from)) << "and is gone from the old one";
}

TEST_F(DrawCacheTest, TheBoardsOwnOpacityColourAndPlaceAndItsParentsApply) {
    const Change changes[] = {
        {"board half transparent", [](Board& b) { b.board->setOpacity(128); }},
        {"holder faded", [](Board& b) { b.parent->setOpacity(90); }},
        {"board tinted", [](Board& b) { b.board->setColor(Color3B(255, 120, 60)); }},
        {"holder moved and scaled", [](Board& b) {
             b.parent->setPosition(13.6f, 20.2f);
             b.parent->setScale(0.8f);
         }},
    };
    board_.board->setDrawCached(true);
    // These also pile up: the last case draws a board that is already translucent, faded and
    // tinted, now at a fractional place and at 0.8 of its size.
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        drawUntilCached();
        change.apply(board_);
        const std::vector<Color4B> next = gl_->draw();
        const std::vector<Color4B> remade = drawUntilCached();
        const std::vector<Color4B> live = drawLive();
        EXPECT_LE(largestDifference(next, live), 2);
        EXPECT_LE(largestDifference(remade, live), 2);
    }
}

TEST_F(DrawCacheTest, ThePictureGoesWithTheBoardAndIsRemadeForANewViewScale) {
    board_.board->setDrawCached(true);
    drawUntilCached();
    EXPECT_EQ(gl_->renderer()->getKeptPictureCount(), 1);
    // The design stretched differently (a new screen shape): the old picture does not fit.
    gl_->view().setDesignResolutionSize(kDesignWidth, kDesignHeight * 1.1f, ResolutionPolicy::ExactFit);
    const std::vector<Color4B> rescaled = drawUntilCached();
    // One picture for the first view and one for the new one. Stretching the design height by 1.1
    // shrinks the vertical scale to about 0.91 of what it would be at kDesignHeight, while the
    // width is unaffected.
    EXPECT_EQ(cache().getPicturesMade(), 2);
    EXPECT_LE(largestDifference(rescaled, drawLive()), 2);

    // This reference keeps the board alive when its parent lets go, so the count of 0 below comes
    // from leaving the screen and not from the board being destroyed. Caching stays on through the
    // removal, as the last two lines show.
    RefPtr<Node> kept(board_.board);
    board_.board->removeFromParent();
    EXPECT_EQ(gl_->renderer()->getKeptPictureCount(), 0);
    board_.parent->addChild(kept.get());
    drawUntilCached();
    EXPECT_EQ(gl_->renderer()->getKeptPictureCount(), 1);
}

// The desktop's window scales phone pixels to its size: a picture there could not be one
// texel a pixel, so the board draws live.
TEST_F(DrawCacheTest, ARendererThatScalesToItsWindowDrawsTheBoardLive) {
    // Twice the 300 x 650 canvas, so SDL scales all drawing by 0.5. It is set before the reference
    // frame so that both drawings go through the same scaling.
    SDL_RenderSetLogicalSize(gl_->renderer()->getSdlRenderer(), 600, 1300);
    const std::vector<Color4B> live = gl_->draw();
    board_.board->setDrawCached(true);
    // No rounding allowance here: both frames take the live route, so they must match exactly.
    // Three frames are as many as drawUntilCached() would give a picture to appear.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(largestDifference(gl_->draw(), live), 0);
    EXPECT_EQ(cache().getPicturesMade(), 0);
    EXPECT_EQ(gl_->renderer()->getKeptPictureCount(), 0);
}

// The software renderer (headless screenshots) keeps no pictures: the board draws as it always did.
TEST_F(NodeDrawTest, OnTheSoftwareRendererACachedBoardDrawsLive) {
    ASSERT_TRUE(canvas_.ok());
    RefPtr<Texture2D> ramp = makeRamp(16, 90);
    Node* board = Node::create();
    scene()->addChild(board);
    for (int i = 0; i < 3; ++i) {
        Sprite* square = Sprite::createWithTexture(ramp.get());
        // Half and quarter pixels plus turns of 0, 20 and 40 degrees give blended edges, where a
        // different drawing route would show.
        square->setPosition(12.5f + i * 19, 30.25f);
        square->setRotation(i * 20.0f);
        board->addChild(square);
    }
    canvas_.draw();
    std::vector<Color4B> live;
    // Stored row by row, so pixel (3, 2) is entry 2 * 64 + 3 = 131, the index the comparison below
    // uses.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) live.push_back(canvas_.pixel(x, y));
    board->setDrawCached(true);
    for (int frame = 0; frame < 3; ++frame) {
        canvas_.draw();
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) ASSERT_EQ(canvas_.pixel(x, y), live[static_cast<std::size_t>(y) * 64 + x]);
    }
    EXPECT_EQ(board->getDrawCache()->getPicturesMade(), 0);
    EXPECT_EQ(canvas_.renderer()->getKeptPictureCount(), 0);
}

// What a cached subtree checks each frame: every kind of change stamps the node it changes.
TEST_F(NodeDrawTest, EveryKindOfChangeStampsItsNode) {
    ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo("armature/test.ExportJson"));
    RefPtr<Texture2D> ramp = makeRamp(16, 90);
    Sprite* sprite = Sprite::createWithTexture(ramp.get());
    Label* label = Label::createWithTTF("1", kFont, 20);
    ProgressTimer* bar = ProgressTimer::create(Sprite::createWithTexture(ramp.get()));
    ParticleSystem* particles = ParticleSystem::create("particles/steady.json");
    Armature* armature = Armature::create("kicker");
    ClippingRectangleNode* clip = ClippingRectangleNode::create(Rect(0, 0, 10, 10));
    Node* parent = Node::create();
    Node* child = Node::create();
    // The list's type is spelled out because the pointers have different types and could not be
    // deduced. The nodes join the scene so that advance() reaches the particles and the armature;
    // child is left out, as it belongs to parent.
    for (Node* node : std::initializer_list<Node*>{sprite, label, bar, particles, armature, clip, parent}) {
        scene()->addChild(node);
    }
    parent->addChild(child);
    // The node is the one whose stamp must rise, which need not be the one being called:
    // reordering or removing child is expected to stamp parent.
    struct Stamped {
        const char* name;
        Node* node;
        std::function<void()> change;
    };
    // Run in order on shared nodes: child must be reordered before it is removed, and no later
    // case may use it.
    const Stamped cases[] = {
        {"sprite frame", sprite, [&] { sprite->setTextureRect(Rect(0, 0, 8, 8)); }},
        {"sprite flipped", sprite, [&] { sprite->setFlippedX(true); }},
        {"label text", label, [&] { label->setString("2"); }},
        {"label colour", label, [&] { label->setTextColor(Color4B(9, 9, 9, 255)); }},
        {"bar percentage", bar, [&] { bar->setPercentage(42); }},
        {"particles emitting", particles, [&] { advance(0.3f); }},
        {"particles restarted", particles, [&] { particles->resetSystem(); }},
        {"armature playing", armature, [&] {
             armature->getAnimation()->play("spin");
             advance(0.2f);
         }},
        {"clipping region cleared", clip, [&] { clip->clearClippingRegion(); }},
        {"child added", parent, [&] { parent->addChild(Node::create()); }},
        {"child reordered", parent, [&] { child->setLocalZOrder(3); }},
        {"child removed", parent, [&] { child->removeFromParent(); }},
        {"opacity", parent, [&] { parent->setOpacity(7); }},
        {"visibility", parent, [&] { parent->setVisible(false); }},
    };
    for (const Stamped& c : cases) {
        SCOPED_TRACE(c.name);
        // Read just before each change, so stamps left by earlier cases on the same node do not
        // count.
        const std::uint64_t before = c.node->getChangeStamp();
        c.change();
        EXPECT_GT(c.node->getChangeStamp(), before);
    }
    ArmatureDataManager::getInstance()->removeAll();
}

// Pawns come, go and reorder without touching the stamp of the board they stand on.
TEST_F(NodeDrawTest, ChildrenDrawnOutsideTheCacheLeaveTheirParentsStamp) {
    Node* board = Node::create();
    scene()->addChild(board);
    Node* pawn = Node::create();
    // Must come before addChild(), or the board would be stamped as for an ordinary child.
    pawn->setDrawnOutsideCache(true);
    // Taken once the board is in the scene, so its own arrival is not counted. Adding, reordering,
    // moving and removing the pawn must then leave the stamp exactly equal.
    const std::uint64_t before = board->getChangeStamp();
    board->addChild(pawn, 10);
    pawn->setLocalZOrder(20);
    pawn->setPosition(5, 5);
    board->removeChild(pawn);
    EXPECT_EQ(board->getChangeStamp(), before);
}

}  // namespace
