// PNG pictures decode when first drawn and give their decoded pixels back once
// uploaded: the size comes from the header, a draw after the upload and a pixel
// query still see the picture, and a PNG damaged past its header says so once
// when first drawn and then shows nothing. At a scene change the pictures the new
// scene does not draw give their uploads back before the new ones are uploaded,
// and show again when drawn again. A picture from the cache gives its file's bytes
// back once decoded and reads the file again when it must decode again; a file gone
// by then is said once and the picture shows nothing.

#include <filesystem>
#include <initializer_list>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "NodeTestSupport.h"

using namespace frond;
using namespace testing_support;

namespace {

class LazyPictureTest : public NodeDrawTest {
protected:
    std::vector<unsigned char> fileBytes(const char* name) {
        Data data = FileUtils::getInstance()->getDataFromFile(name);
        return std::vector<unsigned char>(data.begin(), data.end());
    }
    // The 16 x 16 test picture from the bottom-left corner at twice its size, so its
    // quarters can be read at (4, 28) and (28, 4).
    static Sprite* doubledAtCorner(Sprite* sprite) {
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setScale(2);
        return sprite;
    }
    static Scene* sceneShowing(Sprite* sprite) {
        Scene* next = Scene::create();
        next->addChild(doubledAtCorner(sprite));
        return next;
    }
};

TEST_F(LazyPictureTest, TheSizeComesFromTheHeaderAndTheDrawShowsThePicture) {
    const std::vector<unsigned char> bytes = fileBytes("ui/test/Quad_Colors.png");
    ASSERT_FALSE(bytes.empty());
    RefPtr<Texture2D> texture = Texture2D::createWithImageData(bytes.data(), bytes.size(), "Quad_Colors.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 16);
    EXPECT_EQ(texture->getPixelsHigh(), 16);

    scene()->addChild(doubledAtCorner(Sprite::createWithTexture(texture.get())));
    canvas_.draw();
    EXPECT_EQ(canvas_.at(4, 28), kRed);  // top-left quarter
    // Drawn again after its pixels were given back: the upload is what draws.
    canvas_.draw();
    EXPECT_EQ(canvas_.at(28, 4), kYellow);
    // A pixel query decodes them again.
    EXPECT_EQ(texture->getPixel(0, 0), kRed);
}

TEST_F(LazyPictureTest, APictureDamagedPastItsHeaderSaysSoOnceWhenFirstDrawn) {
    std::vector<unsigned char> bytes = fileBytes("ui/test/Quad_Colors.png");
    ASSERT_GT(bytes.size(), 40u);
    bytes.resize(40);  // the header and part of the first chunk
    RefPtr<Texture2D> texture = Texture2D::createWithImageData(bytes.data(), bytes.size(), "Cut.png");
    ASSERT_NE(texture, nullptr);
    // The header check sees the missing end marker at once; nothing is decoded yet.
    EXPECT_EQ(log_.errors().size(), 1u);
    EXPECT_EQ(log_.count("Texture2D: picture Cut.png is cut short"), 1);
    scene()->addChild(doubledAtCorner(Sprite::createWithTexture(texture.get())));
    canvas_.draw();
    canvas_.draw();
    EXPECT_EQ(log_.count("Texture2D: cannot decode picture Cut.png"), 1);
    EXPECT_EQ(canvas_.at(4, 28), kBlack);  // nothing drawn over the clear colour
}

TEST_F(LazyPictureTest, APictureLeftBehindByASceneChangeShowsAgainWhenItsSceneReturns) {
    Director* director = Director::getInstance();
    director->setDrawEveryFrame(true);
    auto sceneWithPicture = [] { return sceneShowing(Sprite::create("ui/test/Quad_Colors.png")); };
    director->replaceScene(sceneWithPicture());
    step(1.0f / 60);
    director->replaceScene(Scene::create());  // its first frame frees the picture's upload
    step(1.0f / 60);
    director->replaceScene(sceneWithPicture());
    step(1.0f / 60);
    canvas_.draw();
    director->setDrawEveryFrame(false);
    EXPECT_EQ(canvas_.at(4, 28), kRed);
    EXPECT_EQ(canvas_.at(28, 4), kYellow);
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(LazyPictureTest, ASceneChangeGivesTheOldPicturesBackBeforeUploadingTheNewOnes) {
    Director* director = Director::getInstance();
    director->setDrawEveryFrame(true);
    auto sceneShowing = [](std::initializer_list<const char*> pictures) {
        Scene* next = Scene::create();
        for (const char* picture : pictures) next->addChild(Sprite::create(picture));
        return next;
    };
    // 16 x 16, 16 x 16 and 30 x 30 pixels, four bytes each.
    director->replaceScene(sceneShowing({"ui/test/Quad_Colors.png", "ui/test/Char_Map.png"}));
    step(1.0f / 60);
    EXPECT_EQ(canvas_.renderer()->getUploadedBytes(), 2u * 16 * 16 * 4);
    canvas_.renderer()->resetPeakUploadedBytes();

    director->replaceScene(sceneShowing({"ui/test/Char_Map.png", "ui/test/Nine_Slice.png"}));
    step(1.0f / 60);
    const std::size_t shown = (16 * 16 + 30 * 30) * 4;
    EXPECT_EQ(canvas_.renderer()->getUploadedBytes(), shown);
    EXPECT_EQ(canvas_.renderer()->getPeakUploadedBytes(), shown);  // never the two screens' pictures at once
    director->setDrawEveryFrame(false);
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(LazyPictureTest, APictureFromTheCacheReadsItsFileAgainWhenItsSceneReturns) {
    Director* director = Director::getInstance();
    director->setDrawEveryFrame(true);
    RefPtr<Texture2D> texture = TextureCache::getInstance()->addImage("ui/test/Quad_Colors.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_GT(texture->getEncodedBytes(), 0u);  // read for its size; not decoded yet
    auto sceneWithPicture = [&texture] { return sceneShowing(Sprite::createWithTexture(texture.get())); };
    director->replaceScene(sceneWithPicture());
    step(1.0f / 60);
    EXPECT_EQ(texture->getEncodedBytes(), 0u);  // decoded, uploaded: the file keeps the bytes
    EXPECT_EQ(canvas_.renderer()->getUploadedBytes(), 16u * 16 * 4);
    director->replaceScene(Scene::create());
    step(1.0f / 60);
    EXPECT_EQ(canvas_.renderer()->getUploadedBytes(), 0u);
    director->replaceScene(sceneWithPicture());
    step(1.0f / 60);
    canvas_.draw();
    director->setDrawEveryFrame(false);
    EXPECT_EQ(canvas_.at(4, 28), kRed);
    EXPECT_EQ(canvas_.at(28, 4), kYellow);
    EXPECT_EQ(texture->getPixel(0, 0), kRed);  // decoded once more from the file
    EXPECT_EQ(texture->getEncodedBytes(), 0u);
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(LazyPictureTest, APictureWhoseFileIsGoneWhenItMustDecodeAgainSaysSoOnceAndShowsNothing) {
    const std::vector<unsigned char> bytes = fileBytes("ui/test/Quad_Colors.png");
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "lazy-picture-gone";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "Passing.png").string();
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    RefPtr<Texture2D> texture = TextureCache::getInstance()->addImage(path);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixel(0, 0), kRed);  // decodes; the bytes go back to the file
    scene()->addChild(doubledAtCorner(Sprite::createWithTexture(texture.get())));
    canvas_.draw();  // uploaded: the decoded pixels go too
    EXPECT_EQ(canvas_.at(4, 28), kRed);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(texture->getPixel(0, 0), Color4B(0, 0, 0, 0));
    EXPECT_EQ(texture->getPixel(1, 1), Color4B(0, 0, 0, 0));
    EXPECT_EQ(log_.errors().size(), 1u);
    EXPECT_EQ(log_.count("FileUtils: cannot open " + path), 1);
    canvas_.draw();  // the upload made before still draws
    EXPECT_EQ(canvas_.at(4, 28), kRed);
}

TEST_F(LazyPictureTest, EveryShippedPictureHasTheSizeItsHeaderSays) {
    // The header is read without decoding; a decoding that disagrees logs a line.
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(BRACKENFOLD_TEST_ASSETS "/ui")) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".png" && extension != ".jpg") continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        RefPtr<Texture2D> texture = Texture2D::createWithImageData(bytes.data(), bytes.size(), entry.path().string());
        ASSERT_NE(texture, nullptr) << entry.path();
        EXPECT_GT(texture->getPixelsWide(), 0) << entry.path();
        texture->getPixel(0, 0);  // decodes
        ++pictures;
    }
    EXPECT_GT(pictures, 100);
    EXPECT_TRUE(log_.errors().empty()) << log_.errors().front();
}

}  // namespace
