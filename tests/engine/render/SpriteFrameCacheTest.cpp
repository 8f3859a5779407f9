// Sprite frames by name: from an atlas, from a picture file by path or by file
// name under ui/, misses reported once, and broken atlas files adding nothing.

#include <filesystem>
#include <fstream>

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "support/EngineFixture.h"

using namespace frond;
using namespace testing_support;

namespace {

// The frame and texture caches are singletons that outlive a test, so they are emptied both before
// and after each one. Otherwise a lookup could be answered by something an earlier test loaded.
class SpriteFrameCacheTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Saved before it is replaced, since TearDown has to give later tests their own asset root
        // back.
        previousRoot_ = FileUtils::getInstance()->getAssetRoot();
        // The two strings are joined at compile time, so the macro must expand to a string
        // literal.
        FileUtils::getInstance()->setAssetRoot(BRACKENFOLD_TEST_FIXTURES "/nodes");
        cache()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
    }
    void TearDown() override {
        cache()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        FileUtils::getInstance()->setAssetRoot(previousRoot_);
        std::error_code ignored;
        // Stays empty unless a test wrote an atlas. The error_code overload keeps a failed removal
        // from throwing during the teardown.
        if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ignored);
        EngineTest::TearDown();
    }
    static SpriteFrameCache* cache() { return SpriteFrameCache::getInstance(); }

    // An atlas file with `text` in a scratch folder holding a copy of the fixture atlas picture.
    std::string writeAtlas(const std::string& text) {
        // The folder and the picture copy are made on the first call and reused by later calls in
        // the same test.
        if (scratch_.empty()) {
            // mkdtemp overwrites the X characters in place, so it needs a writable array and not a
            // pointer to a literal.
            char pattern[] = "/tmp/brackenfold-atlas-XXXXXX";
            scratch_ = mkdtemp(pattern);
            // The atlas texts name "test_atlas.png" without a folder, so a copy is put beside
            // them.
            std::filesystem::copy_file(BRACKENFOLD_TEST_FIXTURES "/nodes/atlas/test_atlas.png",
                                       scratch_ + "/test_atlas.png");
        }
        // The counter goes up before use, giving atlas_1.json, atlas_2.json and so on, so two
        // atlases in one test never share a path.
        const std::string path = scratch_ + "/atlas_" + std::to_string(++written_) + ".json";
        // The unnamed stream is closed here, so the file is complete when the path is returned.
        std::ofstream(path) << text;
        return path;
    }

    std::string previousRoot_;
    std::string scratch_;
    int written_ = 0;
};

TEST_F(SpriteFrameCacheTest, AtlasFramesAreRegionsOfThePackedPicture) {
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("atlas/test_atlas.json"));
    SpriteFrame* red = cache()->getSpriteFrameByName("Dot_Red.png");
    SpriteFrame* blue = cache()->getSpriteFrameByName("Bar_Blue.png");
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    // Both frames share one texture and differ only in their rectangles.
    EXPECT_EQ(red->getTexture(), blue->getTexture());
    EXPECT_EQ(red->getRectInPixels().size, Size(8, 8));
    EXPECT_EQ(blue->getRectInPixels().size, Size(4, 10));
    // The rectangle really holds the picture: its corner pixels have the picture's colour.
    const Rect r = red->getRectInPixels();
    EXPECT_EQ(red->getTexture()->getPixel(static_cast<int>(r.getMinX()), static_cast<int>(r.getMinY())),
              Color4B(255, 0, 0, 255));
    // The maximum edges are exclusive, hence the minus one: a frame 8 wide starting at x ends at
    // pixel x + 7. Checking opposite corners catches a shifted rectangle that one sample might
    // miss.
    EXPECT_EQ(red->getTexture()->getPixel(static_cast<int>(r.getMaxX()) - 1, static_cast<int>(r.getMaxY()) - 1),
              Color4B(255, 0, 0, 255));
    EXPECT_TRUE(cache()->isSpriteFramesWithFileLoaded("atlas/test_atlas.json"));

    // Unloading by file name must take the frames that came from that file with it.
    cache()->removeSpriteFramesFromFile("atlas/test_atlas.json");
    EXPECT_EQ(cache()->findSpriteFrame("Dot_Red.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, PlainPictureFilesByPathOrByFileNameUnderUi) {
    SpriteFrame* byName = cache()->getSpriteFrameByName("Quad_Colors.png");
    ASSERT_NE(byName, nullptr);
    // A plain picture has no atlas entry, so its frame spans the whole 16 x 16 image.
    EXPECT_EQ(byName->getRectInPixels(), Rect(0, 0, 16, 16));
    SpriteFrame* byPath = cache()->getSpriteFrameByName("ui/test/Quad_Colors.png");
    ASSERT_NE(byPath, nullptr);
    // One picture in the texture cache, whichever way it was asked for.
    EXPECT_EQ(byName->getTexture(), byPath->getTexture());
    EXPECT_EQ(log_.errors().size(), 0u);
}

TEST_F(SpriteFrameCacheTest, AnAtlasFrameWinsOverAPictureOfTheSameName) {
    // The larger picture is registered under the smaller one's file name, so the size tells which
    // was found: 30 x 30 for the added frame, 16 x 16 for the file.
    cache()->addSpriteFrame(SpriteFrame::create("ui/test/Nine_Slice.png"), "Quad_Colors.png");
    EXPECT_EQ(cache()->getSpriteFrameByName("Quad_Colors.png")->getRectInPixels().size, Size(30, 30));
}

TEST_F(SpriteFrameCacheTest, AMissingNameLogsOnceAndGivesNull) {
    EXPECT_EQ(cache()->getSpriteFrameByName("AvatarHead_99.png"), nullptr);
    // The repeat must still give null but add no second line to the log, as the count below
    // checks.
    EXPECT_EQ(cache()->getSpriteFrameByName("AvatarHead_99.png"), nullptr);
    EXPECT_EQ(log_.count("AvatarHead_99.png"), 1);
    EXPECT_EQ(cache()->getSpriteFrameByName(""), nullptr);
}

struct BrokenAtlas {
    const char* name;
    const char* text;
    const char* problem;  // part of the log line
};

// In "outsidePicture" the frame A.png is fine and only B.png, reaching x 18 and y 38, is bad. That
// row tests that one bad frame rejects the whole atlas.
const BrokenAtlas kBrokenAtlases[] = {
    {"notJson", "{\"picture\": ", "not a JSON object"},
    {"noPicture", R"({"frames": {"A.png": {"x": 0, "y": 0, "w": 2, "h": 2}}})", "\"picture\""},
    {"framesNotObject", R"({"picture": "test_atlas.png", "frames": []})", "\"frames\""},
    {"negativeSize", R"({"picture": "test_atlas.png", "frames": {"A.png": {"x": 0, "y": 0, "w": -2, "h": 2}}})",
     "frame \"A.png\""},
    {"outsidePicture",
     R"({"picture": "test_atlas.png", "frames": {"A.png": {"x": 0, "y": 0, "w": 2, "h": 2}, "B.png": {"x": 10, "y": 30, "w": 8, "h": 8}}})",
     "lies outside"},
    {"missingPicture", R"({"picture": "gone.png", "frames": {"A.png": {"x": 0, "y": 0, "w": 2, "h": 2}}})",
     "cannot be loaded"},
};

class BrokenAtlasTest : public SpriteFrameCacheTest, public ::testing::WithParamInterface<BrokenAtlas> {};

TEST_P(BrokenAtlasTest, LogsOneLineNamingTheFileAndAddsNoFrame) {
    const std::string path = writeAtlas(GetParam().text);
    EXPECT_FALSE(cache()->addSpriteFramesWithFile(path));
    std::vector<std::string> lines;
    // Only lines that name this atlas are counted; errors that do not mention its path are
    // tolerated.
    for (const std::string& line : log_.errors()) {
        if (line.find(path) != std::string::npos) lines.push_back(line);
    }
    // Has to stop the test on failure, because the next line reads the first entry.
    ASSERT_EQ(lines.size(), 1u) << "errors: " << log_.errors().size();
    EXPECT_NE(lines[0].find(GetParam().problem), std::string::npos) << lines[0];
    // Nothing may be left half added, even where A.png was valid by itself.
    EXPECT_EQ(cache()->findSpriteFrame("A.png"), nullptr);
    // A failed file must not be remembered as loaded.
    EXPECT_FALSE(cache()->isSpriteFramesWithFileLoaded(path));
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenAtlasTest, ::testing::ValuesIn(kBrokenAtlases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SpriteFrameCacheTest, AMissingAtlasFileIsNamedInTheLog) {
    // Here the atlas itself is absent, unlike the "missingPicture" row, where the atlas can be
    // read but its picture cannot.
    EXPECT_FALSE(cache()->addSpriteFramesWithFile("atlas/none.json"));
    EXPECT_EQ(log_.count("atlas/none.json"), 1);
}

}  // namespace
