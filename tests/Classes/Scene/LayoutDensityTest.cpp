// Every layout file of the game built with the 1x and with the 2x picture set (the
// build's generated assets): every node sits at the same design position with the
// same size, the 2x set really is used, and every shipped picture has its 2x twin.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Scene/UiFactory.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "support/EngineFixture.h"

using namespace frond;
namespace fs = std::filesystem;

namespace {

// Builds each .ccbi file under ui/ccb once at picture scale 1 and once at 2, then compares the two
// node trees. The collect function walks a tree, keeps each node's world corners and size under
// its path, and counts pictures by the set they came from. The scale and the caches are shared
// singletons, so buildAll sets the scale and empties the caches before its first file, and the
// fixture puts them back after the test.
struct Placed {
    Vec2 origin, corner;  // world position of the content's bottom-left and top-right
    Size size;
};

struct Built {
    std::map<std::string, Placed> nodes;  // by path in the tree ("root/3:name/0")
    int picturesAt2x = 0;
    int shownFrom1x = 0;  // marked in the 2x set as shown from 1x on purpose
    int pictures = 0;
};

void collect(const Node* node, const std::string& path, Built& out) {
    const Size size = node->getContentSize();
    // Both corners are taken in world space, so a changed scale or offset anywhere above the node
    // shows, even when its own content size is the same.
    out.nodes[path] = {node->convertToWorldSpace(Vec2()), node->convertToWorldSpace(Vec2(size.width, size.height)), size};
    const Texture2D* texture = nullptr;
    if (auto* sprite = dynamic_cast<const Sprite*>(node)) texture = sprite->getTexture();
    if (auto* panel = dynamic_cast<const Scale9Sprite*>(node); panel && panel->getSpriteFrame()) {
        texture = panel->getSpriteFrame()->getTexture();
    }
    if (texture) {
        ++out.pictures;
        // A picture the 2x set marks as shown from 1x counts as the set's own.
        const std::string twin = TextureCache::kDoubleFolder + TextureCache::relativeName(texture->getName());
        // A picture that is neither at scale 2 nor marked is counted in pictures alone, which
        // makes the sum checked in the test fall short.
        if (texture->getScale() == 2.0f) {
            ++out.picturesAt2x;
        } else if (FileUtils::getInstance()->isFileExist(twin + TextureCache::kSameAt1xSuffix)) {
            ++out.shownFrom1x;
        }
    }
    const auto& children = node->getChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        // The index keeps siblings with equal or empty names apart; without it the later one would
        // overwrite the earlier in the map.
        collect(children[i], path + "/" + std::to_string(i) + ":" + children[i]->getName(), out);
    }
}

// Every file built with one picture set; the caches are emptied once per set, so each
// atlas is decoded once.
std::map<std::string, Built> buildAll(const std::vector<std::string>& files, float pictureScale) {
    TextureCache::getInstance()->setPictureScale(pictureScale);
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    std::map<std::string, Built> all;
    for (const std::string& file : files) {
        // The entry is made before the file is read, so a layout that fails to load leaves an
        // empty node map, which the test reports by file name.
        Built& built = all[file];
        {
            NodeLoaderLibrary* library = NodeLoaderLibrary::newDefaultLibrary();
            UiFactory::registerAllGameLoaders(*library);
            RefPtr<LayoutReader> reader = LayoutReader::create(library);
            reader->setRootPath("ui/");
            RefPtr<Node> root = reader->readNodeGraphFromFile(file, Size(720, 1280));
            if (root) collect(root.get(), "root", built);
        }
        // The block above has let go of its reader and root by now, so draining here drops the
        // file's autoreleased objects before the next file is built.
        AutoreleasePool::current().drain();
    }
    return all;
}

std::vector<std::string> layoutFiles() {
    std::vector<std::string> files;
    const fs::path folder = fs::path(BRACKENFOLD_TEST_ASSETS) / "ui" / "ccb";
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".ccbi") {
            files.push_back("ui/ccb/" + fs::relative(entry.path(), folder).generic_string());
        }
    }
    // Directory iteration has no set order; sorting gives the same order in each run.
    std::sort(files.begin(), files.end());
    return files;
}

class LayoutDensityTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils* files = FileUtils::getInstance();
        savedRoot_ = files->getAssetRoot();
        savedPaths_ = files->getSearchPaths();
        files->setAssetRoot(BRACKENFOLD_TEST_ASSETS);
        files->addSearchPath(BRACKENFOLD_TEST_GENERATED_ASSETS);
    }
    void TearDown() override {
        // The scale and caches are reset before the old paths return, so a later test does not
        // pick up 2x pictures.
        TextureCache::getInstance()->setPictureScale(1);
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        FileUtils::getInstance()->setAssetRoot(savedRoot_);
        FileUtils::getInstance()->setSearchPaths(savedPaths_);
        EngineTest::TearDown();
    }
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};

// Each axis may differ by less than 0.01: 100.004 matches 100, 100.02 does not.
bool same(const Vec2& a, const Vec2& b) { return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f; }

TEST_F(LayoutDensityTest, EveryLayoutPlacesEveryNodeAtTheSameDesignPositionAtBothDensities) {
    const std::vector<std::string> files = layoutFiles();
    // An empty list would pass the loop below without checking anything.
    ASSERT_GT(files.size(), 20u);
    const std::map<std::string, Built> ones = buildAll(files, 1);
    const std::map<std::string, Built> twos = buildAll(files, 2);
    int pictures = 0;
    for (const std::string& file : files) {
        const Built& one = ones.at(file);
        const Built& two = twos.at(file);
        ASSERT_FALSE(one.nodes.empty()) << file;
        // With equal counts, finding each 1x path in the 2x tree is enough to show that neither
        // has an extra node.
        ASSERT_EQ(one.nodes.size(), two.nodes.size()) << file;
        int moved = 0;
        for (const auto& [path, a] : one.nodes) {
            auto it = two.nodes.find(path);
            ASSERT_NE(it, two.nodes.end()) << file << " " << path;
            const Placed& b = it->second;
            if (!same(a.origin, b.origin) || !same(a.corner, b.corner) || !(a.size == b.size)) {
                ADD_FAILURE() << file << " " << path << ": 1x at (" << a.origin.x << ", " << a.origin.y << ")-("
                              << a.corner.x << ", " << a.corner.y << "), 2x at (" << b.origin.x << ", " << b.origin.y
                              << ")-(" << b.corner.x << ", " << b.corner.y << ")";
                // One shifted parent moves everything beneath it, so a file stops after its sixth
                // report.
                if (++moved > 5) break;
            }
        }
        EXPECT_EQ(one.picturesAt2x, 0) << file;
        EXPECT_EQ(two.picturesAt2x + two.shownFrom1x, two.pictures) << file << ": every picture drawn from the 2x set";
        pictures += two.pictures;
    }
    // If no pictures loaded, the sums above would compare 0 with 0 and pass; this total rules that
    // out.
    EXPECT_GT(pictures, 500);
    EXPECT_EQ(log_.count("has no 2x picture"), 0) << "every shipped picture has a 2x twin";
}

}  // namespace
