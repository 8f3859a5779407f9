// Crafted asset files, made at run time: JSON nested a million levels deep in every
// reader of JSON assets (layout, particles, armature, atlas), and pictures that declare
// sizes no phone could hold or are not pictures at all. Each is refused with one error
// line naming the file; nothing crashes and nothing is decoded.

#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/JsonParse.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayoutReader.h"
#include "engine/nodes/ArmatureData.h"
#include "engine/nodes/ParticleConfig.h"
#include "engine/render/PictureHeader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "support/EngineFixture.h"

using namespace frond;

namespace {

// Writes made-up asset bytes into a temporary folder that serves as the asset root, or passes them
// straight to a parser, then checks the result and the captured log. The large inputs are listed
// in tables as functions, so they are built inside the test that needs them and not at start-up.
// The asset root and the texture cache belong to singletons that outlive a test, which is why the
// fixture puts back the one and empties the other. Errors gather in the log over a whole test, so
// a test that checks several inputs clears it in between.
std::string repeat(const std::string& piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

class CraftedFilesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        char pattern[] = "/tmp/brackenfold-crafted-XXXXXX";
        // mkdtemp overwrites the X's in place, so the pattern has to be a writable array and not a
        // pointer to a literal.
        folder_ = mkdtemp(pattern);
        // An ofstream does not create missing folders, so the layout folder must exist before
        // write() is called.
        std::filesystem::create_directories(folder_ + "/ui/ccb");
        savedRoot_ = FileUtils::getInstance()->getAssetRoot();
        FileUtils::getInstance()->setAssetRoot(folder_);
    }
    void TearDown() override {
        FileUtils::getInstance()->setAssetRoot(savedRoot_);
        TextureCache::getInstance()->removeAllTextures();
        std::error_code ignored;
        // The error_code overload reports a failed removal through its argument instead of
        // throwing out of the teardown.
        std::filesystem::remove_all(folder_, ignored);
        EngineTest::TearDown();
    }
    void write(const std::string& name, const std::string& bytes) {
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before a reader opens the file. Binary mode keeps picture bytes unchanged.
        std::ofstream(folder_ + "/" + name, std::ios::binary) << bytes;
    }
    // The one error line of the test, which must name `file` and say `what`.
    void expectOneErrorNaming(const std::string& file, const std::string& what) {
        const std::vector<std::string> errors = log_.errors();
        // Stops here on any other count, because errors[0] below needs at least one entry. The
        // assertion leaves this helper only, and the calling test goes on.
        ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
        EXPECT_NE(errors[0].find(file), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(what), std::string::npos) << errors[0];
    }

    std::string folder_;
    std::string savedRoot_;
};

// ---- Deep JSON ------------------------------------------------------------------------

struct DeepText {
    const char* name;
    std::string (*make)();
};

// Only "closedArrays" is balanced; the others end while still open. They must be refused for their
// depth all the same, not for the missing brackets. One piece of "mixed" opens an array and an
// object, so 300000 pieces add 600000 levels.
const DeepText kDeepTexts[] = {
    {"arrays", [] { return repeat("[", 1000000); }},
    {"closedArrays", [] { return repeat("[", 200000) + repeat("]", 200000); }},
    {"objects", [] { return repeat("{\"a\":", 500000); }},
    {"mixed", [] { return "{\"children\":" + repeat("[{\"x\":", 300000); }},
};

class DeepJsonTest : public CraftedFilesTest, public ::testing::WithParamInterface<DeepText> {};

TEST_P(DeepJsonTest, ALayoutRefusesIt) {
    write("ui/ccb/Deep.ccbi", GetParam().make());
    RefPtr<LayoutReader> reader = LayoutReader::create(nullptr);
    EXPECT_EQ(reader->readNodeGraphFromFile("ui/ccb/Deep.ccbi"), nullptr);
    expectOneErrorNaming("ui/ccb/Deep.ccbi", "nested deeper than");
}

TEST_P(DeepJsonTest, AParticleFileRefusesIt) {
    // The text is handed over directly and no file is written; the second argument supplies the
    // name that the error line must carry.
    EXPECT_FALSE(parseParticleConfig(GetParam().make(), "particles/Deep.json"));
    expectOneErrorNaming("particles/Deep.json", "nested deeper than");
}

TEST_P(DeepJsonTest, AnArmatureFileRefusesIt) {
    EXPECT_FALSE(parseArmatureFile(GetParam().make(), "armature/Deep.ExportJson"));
    expectOneErrorNaming("armature/Deep.ExportJson", "nested deeper than");
}

TEST_P(DeepJsonTest, AnAtlasRefusesIt) {
    write("Deep_atlas.json", GetParam().make());
    EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Deep_atlas.json"));
    expectOneErrorNaming("Deep_atlas.json", "nested deeper than");
}

INSTANTIATE_TEST_SUITE_P(Texts, DeepJsonTest, ::testing::ValuesIn(kDeepTexts),
                         [](const auto& p) { return std::string(p.param.name); });

// Picture names inside effect and atlas files stay inside the asset folder.
TEST_F(CraftedFilesTest, EffectAndAtlasFilesCannotNamePicturesOutsideTheAssets) {
    EXPECT_FALSE(parseParticleConfig(R"({"texture": "../../../etc/passwd"})", "particles/Out.json"));
    expectOneErrorNaming("particles/Out.json", "outside the asset folder");
    log_.clear();
    EXPECT_FALSE(parseArmatureFile(
        R"({"armatures": [{"name": "a", "bones": [{"name": "b", "display": "/etc/passwd"}], "movements": [{"name": "m", "duration": 1}]}]})",
        "armature/Out.ExportJson"));
    expectOneErrorNaming("armature/Out.ExportJson", "outside the asset folder");
    log_.clear();
    write("Out_atlas.json", R"({"picture": "../../x.png", "frames": {}})");
    EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Out_atlas.json"));
    expectOneErrorNaming("Out_atlas.json", "outside the asset folder");
}

TEST(AssetNameTest, OnlyRelativeNamesWithoutStepsUpStayInside) {
    // Two dots count as a step up only when they are a whole path component: "..a" and "x.." are
    // ordinary names, and a single "." stays where it is.
    for (const char* inside : {"ui/a.png", "a.png", "ui/..a/b.png", "x../y.png", "ui/./a.png"}) {
        EXPECT_TRUE(FileUtils::isAssetRelativeName(inside)) << inside;
    }
    for (const char* outside : {"", "/etc/passwd", "../a.png", "ui/../../a.png", "ui/..", "..", "a\\..\\b.png"}) {
        EXPECT_FALSE(FileUtils::isAssetRelativeName(outside)) << outside;
    }
    // The explicit length of 6 keeps the zero byte and what follows it. Built as a plain C string,
    // the name would end after "a" and pass as an ordinary relative name.
    EXPECT_FALSE(FileUtils::isAssetRelativeName(std::string("a\0/etc", 6)));
}

TEST(JsonParseTest, NestingUpToTheLimitParsesAndOneMoreLevelDoesNot) {
    const int limit = json::kMaxNestingDepth;
    rapidjson::Document document;
    // A ParseError converts to true when parsing failed, so EXPECT_FALSE here means the text was
    // accepted.
    EXPECT_FALSE(json::parseJsonText(document, repeat("[", limit) + repeat("]", limit)));
    EXPECT_TRUE(document.IsArray());
    const json::ParseError error = json::parseJsonText(document, repeat("[", limit + 1) + repeat("]", limit + 1));
    ASSERT_TRUE(error);
    // Offsets count from 0, so the first bracket beyond the limit sits at index limit.
    EXPECT_EQ(error.offset, static_cast<std::size_t>(limit));
    // A failed parse leaves the document null, not holding the array from the successful parse
    // before it.
    EXPECT_TRUE(document.IsNull());
}

TEST(JsonParseTest, ReportsOrdinaryErrorsWithTheirOffset) {
    rapidjson::Document document;
    const json::ParseError error = json::parseJsonText(document, "{\"a\": tru}");
    ASSERT_TRUE(error);
    // The bad literal starts at offset 6 and the brace that breaks it is at 9; any position in
    // that range is accepted.
    EXPECT_GE(error.offset, 6u);
    EXPECT_LE(error.offset, 9u);
    EXPECT_TRUE(json::parseJsonText(document, "[1, 2,]"));
    json::ParseOptions lenient;
    lenient.comments = lenient.trailingCommas = true;
    EXPECT_FALSE(json::parseJsonText(document, "// note\n[1, /* two */ 2,]", lenient));
    // The trailing comma adds no third element.
    EXPECT_EQ(document.Size(), 2u);
}

// ---- Pictures -------------------------------------------------------------------------

std::string bigEndian32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// A PNG chunk is length, type, data and checksum. The length counts the data alone, while the
// checksum covers type and data, so IEND has length 0 but still a checksum over its four letters.
std::string pngChunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    return bigEndian32(static_cast<std::uint32_t>(data.size())) + body + bigEndian32(static_cast<std::uint32_t>(crc));
}

// A complete, valid grey PNG of width x height whose rows are all zero: zlib shrinks
// them so far that 60000 x 60000 pixels fit in a few hundred kilobytes.
std::string zeroPng(std::uint32_t width, std::uint32_t height) {
    // These five bytes are bit depth 8, colour type 0 (grey), then compression, filter and
    // interlace methods, all 0. The length is given because a plain C string would stop at the
    // first zero.
    const std::string header = bigEndian32(width) + bigEndian32(height) + std::string("\x08\x00\x00\x00\x00", 5);
    z_stream z{};
    deflateInit(&z, 9);
    // Each PNG row starts with a filter byte, hence width + 1; zero means no filter.
    const std::string row(width + 1, '\0');
    std::string packed;
    std::vector<unsigned char> chunk(1 << 16);
    // Runs one round more than there are rows: the last has no input and only finishes the stream.
    // A 4 x 4 picture feeds four rows of 5 bytes, then closes.
    for (std::uint32_t y = 0; y <= height; ++y) {
        const bool last = y == height;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.data()));
        z.avail_in = last ? 0 : static_cast<uInt>(row.size());
        // A completely filled buffer may mean that more output is waiting, so deflate is called
        // again until it leaves room.
        do {
            z.next_out = chunk.data();
            z.avail_out = static_cast<uInt>(chunk.size());
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            packed.append(reinterpret_cast<char*>(chunk.data()), chunk.size() - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", packed) +
           pngChunk("IEND", "");
}

// The header of a PNG of any declared size, with a token of image data: the size is
// refused before any decoder reads the data.
std::string declaredPng(std::uint32_t width, std::uint32_t height) {
    const std::string header = bigEndian32(width) + bigEndian32(height) + std::string("\x08\x00\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", std::string(64, '\0')) +
           pngChunk("IEND", "");
}

// The start of a baseline JPEG up to its frame header.
std::string jpegHead(unsigned width, unsigned height) {
    std::string app0("\xff\xe0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
    // The frame header's length, 0x0b, counts itself: 2 bytes of length, 1 of precision, 4 of
    // size, 1 for the number of components and 3 for the single component. Height comes before
    // width, each in two bytes, high byte first: 65000 is FD E8.
    std::string sof("\xff\xc0\x00\x0b\x08", 5);
    sof += static_cast<char>(height >> 8);
    sof += static_cast<char>(height);
    sof += static_cast<char>(width >> 8);
    sof += static_cast<char>(width);
    sof += std::string("\x01\x01\x11\x00", 4);
    return std::string("\xff\xd8", 2) + app0 + sof + std::string("\xff\xd9", 2);
}

// problem is the part of the error line that tells this refusal from the others.
struct CraftedPicture {
    const char* name;
    std::string (*make)();
    const char* problem;
};

// "wide" and "tall" hold few pixels and valid data, so it is the length of one side that gets them
// refused. 0x80000000 would be negative as a signed 32-bit number. The 20 bytes of "cutPng" end
// after the width, inside the header chunk.
const CraftedPicture kCraftedPictures[] = {
    {"huge", [] { return declaredPng(60000, 60000); }, "declares 60000 x 60000 pixels"},
    {"square16k", [] { return declaredPng(16384, 16384); }, "declares 16384 x 16384 pixels"},
    {"wide", [] { return zeroPng(16384, 1); }, "declares 16384 x 1 pixels"},
    {"tall", [] { return zeroPng(1, 16384); }, "declares 1 x 16384 pixels"},
    {"negative", [] { return declaredPng(0x80000000u, 1); }, "impossible size"},
    {"emptyPng", [] { return declaredPng(0, 0); }, "empty picture"},
    {"cutPng", [] { return zeroPng(4, 4).substr(0, 20); }, "PNG without its header chunk"},
    {"hugeJpeg", [] { return jpegHead(65000, 65000); }, "declares 65000 x 65000 pixels"},
    {"jpegWithoutFrame", [] { return std::string("\xff\xd8\xff\xd9", 4); }, "JPEG without a frame header"},
    {"bitmap", [] { return std::string("BM") + std::string(60, '\0'); }, "neither PNG nor JPEG"},
    {"text", [] { return std::string("hello"); }, "neither PNG nor JPEG"},
};

class CraftedPictureTest : public CraftedFilesTest, public ::testing::WithParamInterface<CraftedPicture> {};

TEST_P(CraftedPictureTest, IsRefusedBeforeDecoding) {
    // Every case is named .png, the JPEG ones too, so the expected messages also show that the
    // format is told from the bytes and not from the extension.
    const std::string name = std::string("ui/") + GetParam().name + ".png";
    std::filesystem::create_directories(folder_ + "/ui");
    write(name, GetParam().make());
    EXPECT_EQ(TextureCache::getInstance()->addImage(name), nullptr);
    expectOneErrorNaming(name, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(Pictures, CraftedPictureTest, ::testing::ValuesIn(kCraftedPictures),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(CraftedFilesTest, APictureCutShortIsNamedInOneLine) {
    std::filesystem::create_directories(folder_ + "/ui");
    std::ifstream in(std::string(BRACKENFOLD_TEST_ASSETS) + "/ui/menu/Menu_BG.jpg", std::ios::binary);
    const std::string jpeg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened reads as an empty string; this stops the test before it cuts
    // nothing.
    ASSERT_GT(jpeg.size(), 1000u);
    write("ui/cut.jpg", jpeg.substr(0, jpeg.size() * 2 / 3));
    EXPECT_NE(TextureCache::getInstance()->addImage("ui/cut.jpg"), nullptr) << "what is there still shows";
    expectOneErrorNaming("ui/cut.jpg", "is cut short");
    log_.clear();
    write("ui/whole.jpg", jpeg + std::string(12, '\0'));  // zero filler, as encrypted files end
    EXPECT_NE(TextureCache::getInstance()->addImage("ui/whole.jpg"), nullptr);
    EXPECT_TRUE(log_.errors().empty()) << testing::PrintToString(log_.errors());
}

TEST_F(CraftedFilesTest, PicturesAtTheLimitStillDecode) {
    std::filesystem::create_directories(folder_ + "/ui");
    // The limit itself is still allowed; two rows keep the picture small in memory.
    write("ui/limit.png", zeroPng(kMaxPictureSide, 2));
    Texture2D* texture = TextureCache::getInstance()->addImage("ui/limit.png");
    ASSERT_NE(texture, nullptr) << testing::PrintToString(log_.errors());
    EXPECT_EQ(texture->getPixelsWide(), kMaxPictureSide);
    PictureHeader header;
    const std::string jpeg = jpegHead(640, 480);
    // The header check needs no image data: it returns true for a stream that ends right after the
    // frame header, and fills in the size.
    EXPECT_TRUE(checkPictureHeader(reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size(), "a.jpg", &header));
    EXPECT_EQ(header.width, 640);
    EXPECT_EQ(header.height, 480);
}

}  // namespace
