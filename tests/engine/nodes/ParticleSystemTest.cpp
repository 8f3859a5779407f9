// Particle systems: emission up to the total, duration, stop and restart,
// re-initialising by total count, being put back into the tree, large clock
// jumps, their own random sequence, drawing, and broken files.

#include <filesystem>
#include <fstream>

#include "engine/base/Random.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "NodeTestSupport.h"

using namespace frond;
using namespace testing_support;

namespace {

// Tests place a system on the canvas scene, move the clock forward and then read its particle
// count, active flag or drawn pixels. Counts are taken between two births, so small rounding of
// the time steps cannot change them.
class ParticleSystemTest : public NodeDrawTest {
protected:
    // The system is used straight after creation, so create must return an object even for a file
    // it cannot read. Position (32, 32) is the canvas point the drawing test samples.
    ParticleSystem* placeSystem(const std::string& file) {
        ParticleSystem* system = ParticleSystem::create(file);
        system->setPosition(32, 32);
        scene()->addChild(system);
        return system;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToTheTotal) {
    // steady.json: 10 per second, life 1 s, at most 5 alive.
    ParticleSystem* system = placeSystem("particles/steady.json");
    ASSERT_TRUE(system->isValid());
    EXPECT_TRUE(system->isActive());
    // 0.35 s at 10 per second is 3.5 births, so 3 whole particles, none of which has reached its 1
    // s life yet.
    advance(0.35f);
    EXPECT_EQ(system->getParticleCount(), 3);
    // At 1.35 s the earliest particles have died, so a count of 5 shows that freed places are
    // filled again as well as that the total holds.
    advance(1.0f);
    EXPECT_EQ(system->getParticleCount(), 5);

    system->stopSystem();
    // Slightly longer than one life, so even a particle born just before the stop is gone.
    advance(1.05f);
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_FALSE(system->isActive());

    system->resetSystem();
    advance(0.25f);
    EXPECT_EQ(system->getParticleCount(), 2);
}

TEST_F(ParticleSystemTest, AFiniteDurationStopsEmission) {
    ParticleSystem* system = placeSystem("particles/fireworks.json");  // 0.5 s of emission, lives up to 1.6 s
    advance(0.6f);
    // Inactive means that emission has ended, not that the system is empty: over 50 particles are
    // still alive here.
    EXPECT_FALSE(system->isActive());
    EXPECT_GT(system->getParticleCount(), 50);
    // Emission ends at 0.5 s, so the last death comes by 2.1 s; the clock now stands at 2.2 s.
    advance(1.6f);  // the last born live at most 1.6 s
    EXPECT_EQ(system->getParticleCount(), 0);
}

TEST_F(ParticleSystemTest, SettingTheTotalReinitialisesTheParticles) {
    ParticleSystem* system = placeSystem("particles/steady.json");
    advance(0.45f);
    ASSERT_EQ(system->getParticleCount(), 4);
    // The total is deliberately unchanged: setting an equal value must still clear the 4 living
    // particles, so the setter cannot return early when nothing differs.
    system->setTotalParticles(system->getTotalParticles());
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_TRUE(system->isActive());
    advance(0.25f);
    EXPECT_EQ(system->getParticleCount(), 2);
}

TEST_F(ParticleSystemTest, TakenOutAndPutBackItKeepsRunning) {
    // What restarting an effect in place does: remove it (with cleanup) and add it again.
    ParticleSystem* system = placeSystem("particles/steady.json");
    // Read before the removal, because a removed node no longer has a parent to ask.
    Node* parent = system->getParent();
    // This extra reference keeps the system alive while no parent holds it. It may be released
    // only after addChild, when the parent owns the system again.
    system->retain();
    system->removeFromParent();
    system->setTotalParticles(system->getTotalParticles());
    parent->addChild(system, 3);
    system->release();
    // Two births in 0.25 s show that updates run again after the cleanup that came with the
    // removal.
    advance(0.25f);
    EXPECT_EQ(system->getParticleCount(), 2);
}

TEST_F(ParticleSystemTest, ALongJumpOfTheClockStaysWithinTheTotal) {
    ParticleSystem* system = placeSystem("particles/steady.json");
    // Taken as one jump, this would owe 300 births at 10 per second. The count must end at exactly
    // the total, neither above it nor at zero.
    step(30);
    EXPECT_EQ(system->getParticleCount(), 5);
    EXPECT_TRUE(system->isActive());
}

TEST_F(ParticleSystemTest, DoesNotDrawFromTheSharedRandomEngine) {
    random::seed(42);
    // The expected value comes from a separate engine with the same seed, so computing it does not
    // move the shared one.
    const std::uint32_t expected = std::mt19937(42)();
    ParticleSystem* system = placeSystem("particles/fireworks.json");
    advance(0.3f);
    // Without this check the test would pass for a system that emitted nothing and so needed no
    // random numbers.
    ASSERT_GT(system->getParticleCount(), 0);
    // Had the system drawn even one number from the shared engine, this would return a later value
    // of the sequence.
    EXPECT_EQ(random::next32(), expected);
}

TEST_F(ParticleSystemTest, DrawsItsParticlesAroundTheEmitter) {
    placeSystem("particles/steady.json");  // speed 0: every particle sits on the emitter
    advance(0.15f);
    canvas_.draw();
    EXPECT_GT(canvas_.at(32, 32).r, 100);
    EXPECT_PRED2(near, canvas_.at(10, 10), kBlack);
    EXPECT_EQ(canvas_.renderer()->getGeometryCount(), 1);  // one call for all particles
}

struct BrokenFile {
    // Used in both the temporary file name and the test name, so it must be unique and made of
    // letters, digits or underscores.
    const char* name;
    const char* text;  // null: the file does not exist
    // Text that the logged line must contain besides the path.
    const char* problem;
};

// After the first three rows, each text is a valid JSON object with a single bad entry, so the
// reported problem can only come from that entry.
const BrokenFile kBrokenFiles[] = {
    {"missing", nullptr, "not found"},
    {"notJson", "{\"life\": ", "not JSON"},
    {"notAnObject", "[1, 2]", "one JSON object"},
    {"unknownKey", R"({"lifes": 2})", "unknown key \"lifes\""},
    {"wrongType", R"({"life": "long"})", "\"life\" must be a number"},
    {"outOfRange", R"({"totalParticles": 0})", "\"totalParticles\" is out of range"},
    {"badDuration", R"({"duration": -3})", "\"duration\""},
    {"badColor", R"({"startColor": [255, 0, 0]})", "\"startColor\""},
    {"badBlend", R"({"blend": "screen"})", "\"blend\""},
    {"badVersion", R"({"version": 2})", "\"version\" must be 1"},
};

class BrokenParticleFileTest : public ParticleSystemTest, public ::testing::WithParamInterface<BrokenFile> {
protected:
    void TearDown() override {
        // The error_code overload does not throw, which matters for the "missing" row, where no
        // file was ever written.
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove(path_, ignored);
        ParticleSystemTest::TearDown();
    }
    std::string path_;
};

TEST_P(BrokenParticleFileTest, LogsOneLineNamingItAndDrawsNothing) {
    const BrokenFile& c = GetParam();
    path_ = std::string("/tmp/brackenfold-particles-") + c.name + ".json";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // system reads it.
    if (c.text) std::ofstream(path_) << c.text;
    ParticleSystem* system = placeSystem(path_);
    ASSERT_NE(system, nullptr);
    EXPECT_FALSE(system->isValid());
    EXPECT_FALSE(system->isActive());
    advance(0.5f);
    canvas_.draw();
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_EQ(canvas_.renderer()->getGeometryCount(), 0);
    // An assertion rather than an expectation, because the next lines index the first error. The
    // count also covers the update and the draw, which must not log again.
    ASSERT_EQ(log_.errors().size(), 1u);
    EXPECT_NE(log_.errors()[0].find(path_), std::string::npos) << log_.errors()[0];
    EXPECT_NE(log_.errors()[0].find(c.problem), std::string::npos) << log_.errors()[0];
    // A restart must not bring a system without valid settings to life.
    system->resetSystem();  // stays empty
    advance(0.2f);
    EXPECT_EQ(system->getParticleCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenParticleFileTest, ::testing::ValuesIn(kBrokenFiles),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
