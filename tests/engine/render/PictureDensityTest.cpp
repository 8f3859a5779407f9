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
constexpr std::uint32_t kGreenPixel = 0xFF00FF00;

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

// An atlas page of 42 x 21 pixels times `scale`: a red frame and a green one, each
// 19 x 19 at 1 x 1 and 22 x 1, on transparent padding.
void writeNeighbourAtlas(const fs::path& path, int scale) {
    fs::create_directories(path.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 42 * scale, 21 * scale, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const bool inRow = y >= scale && y < 20 * scale;
            row[x] = !inRow ? 0 : (x >= scale && x < 20 * scale) ? kRedPixel : (x >= 22 * scale && x < 41 * scale) ? kGreenPixel : 0;
        }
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
        // Two solid frames 4 pixels apart at 2x (2 at 1x), at places that fall between
        // the texels of a copy resampled for 1080 x 2340.
        writeNeighbourAtlas(root_ / "2x/ui/atlas/pair.png", 2);
        writeNeighbourAtlas(root_ / "ui/atlas/pair.png", 1);
        writeText(root_ / "ui/atlas/pair.json",
                  R"({"version": 1, "picture": "pair.png", "frames": {"Red.png": {"x": 1, "y": 1, "w": 19, "h": 19},
                      "Green.png": {"x": 22, "y": 1, "w": 19, "h": 19}}})");
        writeText(root_ / "2x/ui/atlas/pair.json",
                  R"({"version": 1, "picture": "pair.png", "scale": 2, "frames": {"Red.png": {"x": 2, "y": 2, "w": 38, "h": 38},
                      "Green.png": {"x": 44, "y": 2, "w": 38, "h": 38}}})");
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

// An off-screen screen of `width` x `height` showing the 720 x 1280 design, with
// linear filtering as the window draws; the Director draws to it while it lives.
class Screen {
public:
    Screen(int width, int height) : view_("phone", Size(static_cast<float>(width), static_cast<float>(height))) {
        view_.setDesignResolutionSize(720, 1280, ResolutionPolicy::ExactFit);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // taken by textures when uploaded
        renderer_.reset(SdlRenderer::createOffscreen(&view_));
        previousView_ = Director::getInstance()->getView();
        Director::getInstance()->setView(&view_);
        Director::getInstance()->setRenderer(renderer_.get());
    }
    ~Screen() {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        Director::getInstance()->setRenderer(nullptr);
        Director::getInstance()->setView(previousView_);
    }
    View& view() { return view_; }
    SdlRenderer& renderer() { return *renderer_; }
    int width() const { return static_cast<int>(view_.getFrameSize().width); }
    // Draws `node` alone on the running scene and returns the screen's pixels (RGBA32, rows top first).
    std::vector<std::uint32_t> draw(Node* node) {
        Director::getInstance()->getRunningScene()->addChild(node);
        Director::getInstance()->drawScene();
        node->removeFromParent();
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_->getSdlRenderer(), &w, &h);
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
        SDL_RenderReadPixels(renderer_->getSdlRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4);
        return pixels;
    }

private:
    View view_;
    std::unique_ptr<SdlRenderer> renderer_;
    View* previousView_ = nullptr;
};

// What a picture looks like on a 1080 x 2340 screen.
struct OnScreen {
    int edgeWidth = -1;  // screen pixels of the middle row that are neither red nor blue
    UploadSize upload;   // the GPU copy the renderer drew from
};

// Draws the picture at four times its design size centred on the phone and
// measures its red-to-blue edge.
OnScreen drawnOnPhone(Sprite* sprite) {
    Screen phone(1080, 2340);
    sprite->setPosition(360, 640);
    sprite->setScale(4);  // 160 design units: a wide edge region to look at
    const std::vector<std::uint32_t> pixels = phone.draw(sprite);
    OnScreen seen;
    seen.upload = phone.renderer().getUploadSize(sprite->getTexture());
    seen.edgeWidth = 0;
    for (int x = 0; x < 1080; ++x) {
        const std::uint32_t p = pixels[1170 * 1080 + x];
        const int r = p & 0xFF, b = (p >> 16) & 0xFF;
        const bool red = r > 240 && b < 15, blue = b > 240 && r < 15, black = r < 15 && b < 15;
        if (!red && !blue && !black) ++seen.edgeWidth;
    }
    return seen;
}

TEST_F(PictureDensityTest, AtTenEightyByTwentyThreeFortyAPictureIsDrawnFromItsDoubleSourceAndItsEdgeStaysSharp) {
    View phone("phone", Size(1080, 2340));
    phone.setDesignResolutionSize(720, 1280, ResolutionPolicy::ExactFit);
    usePictureScale(TextureCache::pictureScaleForView(phone));
    Sprite* fromTwo = Sprite::createWithSpriteFrameName("Edge.png");
    ASSERT_NE(fromTwo->getTexture(), nullptr);
    EXPECT_EQ(fromTwo->getTexture()->getPixelsWide(), 80) << "the 2x texture is the one bound";
    const OnScreen two = drawnOnPhone(fromTwo);
    EXPECT_EQ(two.upload, (UploadSize{80, 80})) << "the 2x picture goes to the GPU as it is";

    usePictureScale(1);
    Sprite* fromOne = Sprite::createWithSpriteFrameName("Edge.png");
    ASSERT_EQ(fromOne->getTexture()->getPixelsWide(), 40);
    const OnScreen one = drawnOnPhone(fromOne);

    // The screen shows 6 pixels per source pixel of the 1x picture and 3 of the 2x one
    // (scale 4 at 1.5 screen pixels per design unit): linear filtering spreads the
    // edge over about that many pixels, so the 2x edge is half as wide.
    RecordProperty("edge_width_2x_px", two.edgeWidth);
    RecordProperty("edge_width_1x_px", one.edgeWidth);
    EXPECT_GT(one.edgeWidth, 0);
    EXPECT_LE(two.edgeWidth * 2, one.edgeWidth + 1) << "2x edge " << two.edgeWidth << " px, 1x edge " << one.edgeWidth << " px";
}

TEST_F(PictureDensityTest, InASmallWindowAFrameOfAResampledAtlasTakesNothingFromItsNeighbourAndItsSlicesLeaveNoGaps) {
    // 530 x 942 shows 0.736 pixels per design unit: the 1x atlas goes to the GPU
    // resampled, its frames' edges between texels.
    usePictureScale(1);
    Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrameName("Red.png");
    ASSERT_NE(panel, nullptr);
    panel->setCapInsets(Rect(5, 5, 9, 9));  // 3.7 and 10.3 texels in: between texels
    panel->setContentSize(Size(301, 203));
    Sprite* sprite = Sprite::createWithSpriteFrameName("Red.png");
    sprite->setScale(2);
    struct Case {
        const char* what;
        Node* node;
        Size size;   // design units
        int margin;  // screen pixels along the edges left out: a frame's edge may lie inside a texel,
                     // which the filter spreads over the texel's width on screen
    };
    const Case cases[] = {{"sprite", sprite, Size(38, 38), 6}, {"nine-slice", panel, Size(301, 203), 2}};
    Screen window(530, 942);
    const float sx = 530 / 720.0f, sy = 942 / 1280.0f;
    for (const Case& c : cases) {
        c.node->setAnchorPoint(Vec2(0, 0));
        c.node->setPosition(100, 300);
        const std::vector<std::uint32_t> pixels = window.draw(c.node);
        const int left = static_cast<int>(sx * 100), right = static_cast<int>(sx * (100 + c.size.width)) + 1;
        const int top = static_cast<int>(942 - sy * (300 + c.size.height)), bottom = static_cast<int>(942 - sy * 300) + 1;
        int green = 0, notRedInside = 0;
        for (int y = 0; y < 942; ++y) {
            for (int x = 0; x < 530; ++x) {
                const std::uint32_t p = pixels[static_cast<std::size_t>(y) * 530 + x];
                if (((p >> 8) & 0xFF) > 0) ++green;
                const bool inside = x >= left + c.margin && x < right - c.margin && y >= top + c.margin && y < bottom - c.margin;
                if (inside && p != kRedPixel) ++notRedInside;
            }
        }
        EXPECT_EQ(green, 0) << c.what << ": pixels with green from the neighbouring frame";
        EXPECT_EQ(notRedInside, 0) << c.what << ": pixels inside the frame not drawn solid red";
    }
    EXPECT_EQ(window.renderer().getUploadSize(sprite->getTexture()), (UploadSize{31, 15}));
}

TEST_F(PictureDensityTest, WhenTheWindowGrowsTheCopyIsMadeAgainAtTheNewDensity) {
    usePictureScale(1);
    Sprite* sprite = Sprite::createWithSpriteFrameName("Edge.png");
    sprite->setPosition(360, 640);
    Screen window(530, 942);
    window.draw(sprite);
    EXPECT_EQ(window.renderer().getUploadSize(sprite->getTexture()), (UploadSize{29, 29}));
    // At the design size the picture is drawn at its size.
    window.view().setFrameSize(720, 1280);
    window.draw(sprite);
    EXPECT_EQ(window.renderer().getUploadSize(sprite->getTexture()), (UploadSize{40, 40}));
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
