// The 2x picture set: which set a screen gets, that a picture is drawn from its 2x
// source at 1080 x 2340 (the 2x texture is bound and a hard edge stays as sharp as
// in the source), that sizes stay in design units, and that a picture missing from
// the 2x set falls back to 1x with one log line per picture. The pictures are made
// by the test in a temporary asset folder.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/render/View.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "support/EngineFixture.h"

using namespace frond;
namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t kRedPixel = 0xFF0000FF;   // RGBA32 bytes R, G, B, A on little-endian
constexpr std::uint32_t kBluePixel = 0xFFFF0000;

// A square picture of `side` pixels: red left half, blue right half (a hard vertical edge).
void writeEdgePicture(const fs::path& path, int side) {
    fs::create_directories(path.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < side; ++x) row[x] = x < side / 2 ? kRedPixel : kBluePixel;
    }
    IMG_SavePNG(s, path.string().c_str());
    SDL_FreeSurface(s);
}

void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

class PictureDensityTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root_ = fs::temp_directory_path() / ("density-test-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        // 1x and 2x twins, a picture only at 1x, and an atlas of each set.
        writeEdgePicture(root_ / "ui/test/Edge.png", 40);
        writeEdgePicture(root_ / "2x/ui/test/Edge.png", 80);
        writeEdgePicture(root_ / "ui/test/OnlyOne.png", 40);
        writeEdgePicture(root_ / "ui/atlas/pack.png", 64);
        writeEdgePicture(root_ / "2x/ui/atlas/pack.png", 128);
        writeText(root_ / "ui/atlas/pack.json",
                  R"({"version": 1, "picture": "pack.png", "frames": {"Packed.png": {"x": 0, "y": 0, "w": 64, "h": 32},
                      "PackedOnlyOne.png": {"x": 0, "y": 32, "w": 64, "h": 32}}})");
        writeText(root_ / "2x/ui/atlas/pack.json",
                  R"({"version": 1, "picture": "pack.png", "scale": 2,
                      "frames": {"Packed.png": {"x": 0, "y": 0, "w": 128, "h": 64}}})");
        FileUtils* files = FileUtils::getInstance();
        savedRoot_ = files->getAssetRoot();
        files->setAssetRoot(root_.string());
        usePictureScale(1);
    }
    void TearDown() override {
        usePictureScale(1);
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        FileUtils::getInstance()->setAssetRoot(savedRoot_);
        fs::remove_all(root_);
        EngineTest::TearDown();
    }
    static void usePictureScale(float scale) {
        TextureCache::getInstance()->setPictureScale(scale);
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
    }

    fs::path root_;
    std::string savedRoot_;
};

TEST(PictureScaleChoice, TheDoubleSetFromAboutOnePointTwoPixelsPerDesignUnit) {
    struct Case {
        int width, height;
        float expected;
    } cases[] = {{720, 1280, 1}, {800, 1280, 1}, {864, 1536, 1}, {900, 1280, 2},
                 {1080, 1800, 2}, {1080, 2340, 2}, {1440, 3200, 2}, {720, 1600, 2}};
    for (const Case& c : cases) {
        View view("phone", Size(static_cast<float>(c.width), static_cast<float>(c.height)));
        view.setDesignResolutionSize(720, 1280, ResolutionPolicy::ExactFit);
        EXPECT_EQ(TextureCache::pictureScaleForView(view), c.expected) << c.width << "x" << c.height;
    }
}

TEST_F(PictureDensityTest, APictureOfTheDoubleSetKeepsTheDesignSizeOfItsTwin) {
    usePictureScale(1);
    Sprite* one = Sprite::createWithSpriteFrameName("Edge.png");
    Sprite* packedOne = Sprite::createWithSpriteFrameName("Packed.png");
    usePictureScale(2);
    Sprite* two = Sprite::createWithSpriteFrameName("Edge.png");
    Sprite* packedTwo = Sprite::createWithSpriteFrameName("Packed.png");
    ASSERT_TRUE(one->getTexture() && two->getTexture() && packedOne->getTexture() && packedTwo->getTexture());
    EXPECT_EQ(one->getTexture()->getPixelsWide(), 40);
    EXPECT_EQ(two->getTexture()->getPixelsWide(), 80);
    EXPECT_EQ(two->getTexture()->getScale(), 2.0f);
    EXPECT_EQ(packedTwo->getTexture()->getScale(), 2.0f);
    EXPECT_EQ(one->getContentSize(), two->getContentSize());
    EXPECT_EQ(packedOne->getContentSize(), packedTwo->getContentSize());
    EXPECT_EQ(packedTwo->getContentSize(), Size(64, 32));
    // A nine-slice sprite's picture and insets stay in design units too.
    Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrameName("Edge.png");
    panel->setInsetLeft(10);
    EXPECT_EQ(panel->getOriginalSize(), Size(40, 40));
    EXPECT_EQ(panel->getCapInsets().getMinX(), 10);
    EXPECT_EQ(log_.count("has no 2x picture"), 0);
}

// Draws the picture at the design size centred on a 720 x 1280 design shown on a
// 1080 x 2340 screen (linear filtering, as the window does), and returns the width
// in screen pixels of its red-to-blue edge: pixels of the middle row that are
// neither red nor blue.
int edgeWidthOnScreen(Sprite* sprite) {
    View view("phone", Size(1080, 2340));
    view.setDesignResolutionSize(720, 1280, ResolutionPolicy::ExactFit);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    std::unique_ptr<SdlRenderer> renderer(SdlRenderer::createOffscreen(&view));
    if (!renderer) return -1;
    View* previousView = Director::getInstance()->getView();
    Director::getInstance()->setView(&view);
    Director::getInstance()->setRenderer(renderer.get());
    sprite->setPosition(360, 640);
    sprite->setScale(4);  // 160 design units: a wide edge region to look at
    Director::getInstance()->getRunningScene()->addChild(sprite);
    Director::getInstance()->drawScene();  // uploads the texture, with the filter of the hint
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    std::vector<std::uint32_t> row(1080);
    const SDL_Rect middle{0, 1170, 1080, 1};
    SDL_RenderReadPixels(renderer->getSdlRenderer(), &middle, SDL_PIXELFORMAT_RGBA32, row.data(), 1080 * 4);
    sprite->removeFromParent();
    Director::getInstance()->setRenderer(nullptr);
    Director::getInstance()->setView(previousView);
    int between = 0;
    for (std::uint32_t p : row) {
        const int r = p & 0xFF, b = (p >> 16) & 0xFF;
        const bool red = r > 240 && b < 15, blue = b > 240 && r < 15, black = r < 15 && b < 15;
        if (!red && !blue && !black) ++between;
    }
    return between;
}

TEST_F(PictureDensityTest, AtTenEightyByTwentyThreeFortyAPictureIsDrawnFromItsDoubleSourceAndItsEdgeStaysSharp) {
    View phone("phone", Size(1080, 2340));
    phone.setDesignResolutionSize(720, 1280, ResolutionPolicy::ExactFit);
    usePictureScale(TextureCache::pictureScaleForView(phone));
    Sprite* fromTwo = Sprite::createWithSpriteFrameName("Edge.png");
    ASSERT_NE(fromTwo->getTexture(), nullptr);
    EXPECT_EQ(fromTwo->getTexture()->getPixelsWide(), 80) << "the 2x texture is the one bound";
    const int twoWidth = edgeWidthOnScreen(fromTwo);

    usePictureScale(1);
    Sprite* fromOne = Sprite::createWithSpriteFrameName("Edge.png");
    ASSERT_EQ(fromOne->getTexture()->getPixelsWide(), 40);
    const int oneWidth = edgeWidthOnScreen(fromOne);

    // The screen shows 6 pixels per source pixel of the 1x picture and 3 of the 2x one
    // (scale 4 at 1.5 screen pixels per design unit): linear filtering spreads the
    // edge over about that many pixels, so the 2x edge is half as wide.
    RecordProperty("edge_width_2x_px", twoWidth);
    RecordProperty("edge_width_1x_px", oneWidth);
    EXPECT_GT(oneWidth, 0);
    EXPECT_LE(twoWidth * 2, oneWidth + 1) << "2x edge " << twoWidth << " px, 1x edge " << oneWidth << " px";
}

TEST_F(PictureDensityTest, NamesAreRelativeToTheDeepestSearchPathAsWhenTheGeneratedFolderIsInstalledInsideTheAssets) {
    FileUtils* files = FileUtils::getInstance();
    const std::vector<std::string> saved = files->getSearchPaths();
    files->addSearchPath((root_ / "assets-gen").string());
    const std::string root = root_.string() + "/";
    EXPECT_EQ(TextureCache::relativeName(root + "assets-gen/2x/ui/atlas/game.png"), "2x/ui/atlas/game.png");
    EXPECT_EQ(TextureCache::relativeName(root + "ui/test/Edge.png"), "ui/test/Edge.png");
    EXPECT_EQ(TextureCache::relativeName("ui/test/Edge.png"), "ui/test/Edge.png");
    EXPECT_EQ(TextureCache::relativeName("/elsewhere/x.png"), "/elsewhere/x.png");
    files->setSearchPaths(saved);
}

TEST_F(PictureDensityTest, WithoutADoubleSetAtAllTheScreenGetsTheDesignSizeSet) {
    fs::remove_all(root_ / "2x");
    TextureCache::getInstance()->setPictureScale(2);
    EXPECT_EQ(TextureCache::getInstance()->getPictureScale(), 1.0f);
    for (int i = 0; i < 3; ++i) EXPECT_NE(Sprite::createWithSpriteFrameName("Edge.png")->getTexture(), nullptr);
    EXPECT_EQ(log_.count("no 2x picture set"), 1);
    EXPECT_EQ(log_.count("has no 2x picture;"), 0) << "no line per picture";
}

TEST_F(PictureDensityTest, APictureMissingFromTheDoubleSetFallsBackWithOneLinePerPicture) {
    usePictureScale(2);
    for (int i = 0; i < 5; ++i) {
        Sprite* loose = Sprite::createWithSpriteFrameName("OnlyOne.png");
        Sprite* packed = Sprite::createWithSpriteFrameName("PackedOnlyOne.png");
        Sprite* byPath = Sprite::create("ui/test/OnlyOne.png");
        ASSERT_TRUE(loose->getTexture() && packed->getTexture() && byPath->getTexture());
        EXPECT_EQ(loose->getTexture()->getScale(), 1.0f);
        EXPECT_EQ(loose->getContentSize(), Size(40, 40));
        EXPECT_EQ(packed->getContentSize(), Size(64, 32));
        EXPECT_EQ(byPath->getContentSize(), Size(40, 40));
    }
    EXPECT_EQ(log_.count("has no 2x picture"), 2) << "one line for OnlyOne.png, one for PackedOnlyOne.png";
    EXPECT_EQ(log_.count("OnlyOne.png has no 2x picture"), 2);
    EXPECT_EQ(log_.count("PackedOnlyOne.png has no 2x picture"), 1);
    EXPECT_TRUE(log_.errors().empty());
}

}  // namespace
