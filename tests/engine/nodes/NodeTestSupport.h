#pragma once
// Shared set-up of the node tests: the engine fixture with the file reader
// pointed at tests/fixtures/nodes (pictures under ui/test/, an atlas under
// atlas/), empty picture caches, and a 64 x 64 off-screen canvas.

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "support/EngineFixture.h"
#include "support/OffscreenCanvas.h"

namespace testing_support {

inline const frond::Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255),
    kYellow(255, 255, 0, 255), kWhite(255, 255, 255, 255), kBlack(0, 0, 0, 255), kGray(128, 128, 128, 255);

class NodeDrawTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        frond::FileUtils* files = frond::FileUtils::getInstance();
        previousRoot_ = files->getAssetRoot();
        files->setAssetRoot(BRACKENFOLD_TEST_FIXTURES "/nodes");
        resetCaches();
    }
    void TearDown() override {
        resetCaches();
        frond::FileUtils::getInstance()->setAssetRoot(previousRoot_);
        EngineTest::TearDown();
    }
    static void resetCaches() {
        frond::SpriteFrameCache::getInstance()->removeSpriteFrames();
        frond::TextureCache::getInstance()->removeAllTextures();
    }

    OffscreenCanvas canvas_{64, 64};

private:
    std::string previousRoot_;
};

}  // namespace testing_support
