// The armature files the game ships parse, and have the movements and frame
// events the game plays: the kick "tiqiu" (wait_1..wait_4, a "play" event in
// each), the goal "jinqiu" (wait_1) and the fireworks "shengli" (wait_1..wait_6),
// with every bone picture found.

#include "engine/nodes/Armature.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/FileUtils.h"
#include "support/EngineFixture.h"

using namespace frond;
using namespace testing_support;

namespace {

struct Shipped {
    const char* file;
    const char* armature;
    int movements;        // wait_1 .. wait_<movements>
    const char* event;    // a frame event each of them must send, or null
};

const Shipped kShipped[] = {
    {"armature/tiqiu.ExportJson", "tiqiu", 4, "play"},
    {"armature/jinqiu.ExportJson", "jinqiu", 1, nullptr},
    {"armature/shengli.ExportJson", "shengli", 6, nullptr},
};

class ShippedArmatureTest : public EngineTest, public ::testing::WithParamInterface<Shipped> {
protected:
    void TearDown() override {
        ArmatureDataManager::getInstance()->removeAll();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        EngineTest::TearDown();
    }
};

TEST_P(ShippedArmatureTest, HasTheMovementsTheGamePlays) {
    const Shipped& s = GetParam();
    if (FileUtils::getInstance()->fullPathForFilename(s.file).empty()) GTEST_SKIP() << s.file << " not made yet";
    ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo(s.file)) << log_.errors().front();
    auto data = ArmatureDataManager::getInstance()->getArmatureData(s.armature);
    ASSERT_NE(data, nullptr);
    for (int i = 1; i <= s.movements; ++i) {
        const MovementData* movement = data->findMovement("wait_" + std::to_string(i));
        ASSERT_NE(movement, nullptr) << "wait_" << i;
        if (!s.event) continue;
        const bool hasEvent = std::any_of(movement->events.begin(), movement->events.end(),
                                          [&](const FrameEventData& e) { return e.name == s.event; });
        EXPECT_TRUE(hasEvent) << "wait_" << i << " has no \"" << s.event << "\" event";
    }
    Armature* armature = Armature::create(s.armature);
    ASSERT_TRUE(armature->hasDefinition());
    for (const BoneData& bone : data->bones) {
        if (!bone.display.empty()) {
            EXPECT_NE(SpriteFrameCache::getInstance()->getSpriteFrameByName(bone.display), nullptr) << bone.display;
        }
    }
    EXPECT_TRUE(log_.errors().empty()) << log_.errors().front();
}

INSTANTIATE_TEST_SUITE_P(Assets, ShippedArmatureTest, ::testing::ValuesIn(kShipped),
                         [](const auto& p) { return std::string(p.param.armature); });

}  // namespace
