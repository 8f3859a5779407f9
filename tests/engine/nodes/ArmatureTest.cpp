// Armatures: movement and frame events under stepped and fast clocks (start,
// complete, loop-complete, each frame event once per pass), call-backs that
// replace the movement or free the armature, poses and frame sequences, the
// data manager's registrations, and broken files.

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/nodes/Armature.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "NodeTestSupport.h"

using namespace frond;
using namespace testing_support;

namespace {

// Plays the movements of a small armature file and compares the events heard, with their game
// times, against expected lists. The call-backs set by placeArmature fill heard_, and names()
// reduces it to text. Time moves either in steps chosen by the test or, through runFast, by the
// Director's fast clock. The data manager is shared between tests, so the fixture empties it
// before and after each one and registers the file anew. The broken-file cases build on the same
// fixture, write each faulty text to a temporary file and expect one logged error.
constexpr const char* kFile = "armature/test.ExportJson";

// "kicker" at 10 frames per second: "once" lasts 1 s with "play" at 0.4 s;
// "spin" loops every 0.5 s with "tick" at 0 and "play" at 0.2 s of each pass;
// "slide" holds the body at (50, 20), turned 90 degrees at opacity 55, with a
// blend of 4 frames (0.4 s) and "play" at 0.2 s.
class ArmatureTest : public NodeDrawTest {
protected:
    void SetUp() override {
        NodeDrawTest::SetUp();
        // Registrations are counted, so one left over from another test would keep the armatures
        // known after the removals that should forget them.
        ArmatureDataManager::getInstance()->removeAll();
        ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo(kFile));
        startTime_ = Director::getInstance()->getTotalTime();
    }
    // Game time since the test began.
    double now() const { return Director::getInstance()->getTotalTime() - startTime_; }
    void TearDown() override {
        ArmatureDataManager::getInstance()->removeAll();
        NodeDrawTest::TearDown();
    }

    struct Heard {
        std::string what;
        double time;
    };

    Armature* placeArmature(const std::string& armatureName = "kicker") {
        Armature* armature = Armature::create(armatureName);
        // Both call-backs capture the fixture and append to heard_. A test that sets its own
        // call-back replaces the one given here, and those events are then no longer recorded.
        armature->getAnimation()->setMovementEventCallFunc(
            [this](Armature*, MovementEventType type, const std::string& id) {
                const char* kind = type == MovementEventType::Start      ? "start"
                                   : type == MovementEventType::Complete ? "complete"
                                                                          : "loopComplete";
                heard_.push_back({std::string(kind) + " " + id, now()});
            });
        // The bone may be null, in which case its name is left off. "frame play 4 hand" is the
        // event "play" on frame 4 of the bone "hand", which at 10 frames per second is due at 0.4
        // s.
        armature->getAnimation()->setFrameEventCallFunc([this](Bone* bone, const std::string& name, int origin, int) {
            heard_.push_back({"frame " + name + " " + std::to_string(origin) + (bone ? " " + bone->getBoneName() : ""),
                              now()});
        });
        // The scene keeps the armature alive; the pointer returned is valid only until the
        // armature is removed.
        scene()->addChild(armature);
        return armature;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Heard& h : heard_) out.push_back(h.what);
        return out;
    }
    // Frames of the fast clock until `seconds` of game time have passed.
    int runFast(double seconds) {
        Director* director = Director::getInstance();
        director->setClockMode(Director::ClockMode::Fast);
        const double end = director->getTotalTime() + seconds;
        int frames = 0;
        // The small tolerance keeps rounding in the summed time from costing an extra frame, and
        // the cap of 10000 ends the loop if the clock stands still.
        while (director->getTotalTime() < end - 1e-9 && frames < 10000) {
            // The step passed in is 0: in fast mode the Director chooses how far each frame moves
            // the time.
            director->mainLoop(0);
            ++frames;
        }
        return frames;
    }

    std::vector<Heard> heard_;
    double startTime_ = 0;
};

class SteppedOnceTest : public ArmatureTest, public ::testing::WithParamInterface<float> {};

TEST_P(SteppedOnceTest, StartThenTheFrameEventThenCompleteOnce) {
    const float dt = GetParam();
    Armature* armature = placeArmature();
    armature->getAnimation()->play("once");
    // Runs past the end at 1.0 s so that a second complete would be heard. With steps of 1.25 s,
    // the first one passes both 0.4 s and 1.0 s and must still deliver the events in order.
    for (double t = 0; t < 1.6; t += dt) step(dt);
    EXPECT_EQ(names(), (std::vector<std::string>{"start once", "frame play 4 hand", "complete once"}));
    ASSERT_EQ(heard_.size(), 3u);
    // Each heard in the first frame that reached its moment.
    EXPECT_GE(heard_[1].time, 0.4 - 1e-6);
    // With steps of 0.3 s the event due at 0.4 s is heard at 0.6 s, under the bound of 0.7 s; the
    // end due at 1.0 s is heard at 1.2 s, under 1.3 s.
    EXPECT_LT(heard_[1].time, 0.4 + dt + 1e-6);
    EXPECT_GE(heard_[2].time, 1.0 - 1e-6);
    EXPECT_LT(heard_[2].time, 1.0 + dt + 1e-6);
    EXPECT_TRUE(armature->getAnimation()->isComplete());
    EXPECT_FALSE(armature->getAnimation()->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, SteppedOnceTest, ::testing::Values(1.0f / 60, 0.1f, 0.3f, 1.25f));

class SteppedLoopTest : public ArmatureTest, public ::testing::WithParamInterface<float> {};

TEST_P(SteppedLoopTest, EveryPassSendsEachFrameEventOnceThenLoopComplete) {
    const float dt = GetParam();
    placeArmature()->getAnimation()->play("spin");
    // 1.3 s: two whole passes and most of a third.
    double t = 0;
    while (t < 1.3 - 1e-6) {
        // The last step is cut short so that each step length covers the same 1.3 s: 0.35 gives
        // three full steps and one of 0.25.
        const float d = static_cast<float>(std::min<double>(dt, 1.3 - t));
        step(d);
        t += d;
    }
    const std::vector<std::string> pass = {"frame tick 0 body", "frame play 2 body", "loopComplete spin"};
    std::vector<std::string> expected = {"start spin"};
    for (int i = 0; i < 2; ++i) expected.insert(expected.end(), pass.begin(), pass.end());
    // The third pass begins at 1.0 s and has its events at 1.0 s and 1.2 s. Its end at 1.5 s is
    // not reached, so no third loopComplete is expected.
    expected.push_back("frame tick 0 body");
    expected.push_back("frame play 2 body");
    EXPECT_EQ(names(), expected);
}

// 0.35 carries single steps across the end of a pass, and 1.3 makes one step deliver two whole
// passes and part of a third.
INSTANTIATE_TEST_SUITE_P(FrameLengths, SteppedLoopTest, ::testing::Values(1.0f / 60, 0.1f, 0.35f, 1.3f));

TEST_F(ArmatureTest, TheFastClockStopsExactlyAtEveryEvent) {
    placeArmature()->getAnimation()->play("spin");
    // The last frame jumps from 1.2 s to the next moment, the end of the third pass.
    const int frames = runFast(1.3);
    // The start and the first tick share time 0. After that, the end of each pass shares its
    // moment with the tick that opens the next, which is why 0.5, 1.0 and 1.5 appear twice.
    const std::vector<double> expectedTimes = {0, 0, 0.2, 0.5, 0.5, 0.7, 1.0, 1.0, 1.2, 1.5, 1.5};
    ASSERT_EQ(heard_.size(), expectedTimes.size());
    for (std::size_t i = 0; i < heard_.size(); ++i) {
        EXPECT_NEAR(heard_[i].time, expectedTimes[i], 1e-5) << heard_[i].what;
    }
    // At 60 frames per second 1.3 s would take 78 frames, so fewer than 40 shows that the clock
    // skipped the empty stretches.
    EXPECT_LT(frames, 40);  // it jumped from event to event
}

TEST_F(ArmatureTest, TheFastClockNeverSkipsTheEndOfAMovement) {
    Armature* armature = placeArmature();
    armature->getAnimation()->play("once");
    runFast(5);
    EXPECT_EQ(names(), (std::vector<std::string>{"start once", "frame play 4 hand", "complete once"}));
    ASSERT_EQ(heard_.size(), 3u);
    EXPECT_NEAR(heard_[1].time, 0.4, 1e-5);
    EXPECT_NEAR(heard_[2].time, 1.0, 1e-5);
    // A finished movement has nothing more to announce, so it gives the fast clock no moment to
    // stop at.
    EXPECT_EQ(armature->getAnimation()->timeToNextEvent(), Scheduler::kNoEvent);
}

TEST_F(ArmatureTest, ACallBackMayPlayAgainAndTheOldPassSendsNothingMore) {
    Armature* armature = placeArmature();
    int plays = 0;
    // Replaces the recording call-back for frame events only, so heard_ still collects the
    // movement events checked at the end.
    armature->getAnimation()->setFrameEventCallFunc([&](Bone*, const std::string&, int, int) {
        // Only the first event restarts the movement; restarting at each one would keep it from
        // ever getting past 0.4 s.
        if (++plays == 1) armature->getAnimation()->play("once");  // restart at the event
    });
    armature->getAnimation()->play("once");
    advance(0.45f);
    EXPECT_EQ(plays, 1);
    advance(0.4f);  // the restarted movement reaches its own event at 0.4 s after the restart
    EXPECT_EQ(plays, 2);
    // Two starts and no complete: the first pass was dropped at its event, and the second, begun
    // at about 0.4 s, is not yet over at 0.85 s.
    EXPECT_EQ(names(), (std::vector<std::string>{"start once", "start once"}));
}

TEST_F(ArmatureTest, ACallBackMayRemoveAndFreeTheArmature) {
    Armature* armature = placeArmature();
    int completes = 0;
    armature->getAnimation()->setMovementEventCallFunc([&](Armature* a, MovementEventType type, const std::string&) {
        if (type != MovementEventType::Complete) return;
        ++completes;
        a->removeFromParent();  // the last reference: freed here
    });
    armature->getAnimation()->play("once");
    // Goes on for about 0.5 s after the armature is freed, so a later update that still reached it
    // would have a chance to show.
    advance(1.5f);
    EXPECT_EQ(completes, 1);
    // The local pointer is dangling by now, so the scene is asked instead.
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(ArmatureTest, CompleteAndLoopCompleteStopAndReuse) {
    // The result dialog's pattern: on complete or loop-complete, stop and hide; later play again.
    Armature* armature = placeArmature();
    armature->getAnimation()->setFrameEventCallFunc(nullptr);
    armature->getAnimation()->setMovementEventCallFunc([&](Armature* a, MovementEventType type, const std::string& id) {
        heard_.push_back({std::string(type == MovementEventType::LoopComplete ? "loopComplete " : "other ") + id, 0});
        // The event is recorded before this return. Without the return, the start event itself
        // would stop and hide the armature.
        if (type == MovementEventType::Start) return;
        a->getAnimation()->stop();
        a->setVisible(false);
    });
    armature->getAnimation()->play("spin");
    // Two seconds would hold four passes of 0.5 s; just one loopComplete shows that stop took
    // effect from inside the call-back.
    advance(2);
    EXPECT_EQ(names(), (std::vector<std::string>{"other spin", "loopComplete spin"}));
    EXPECT_FALSE(armature->isVisible());
    armature->setVisible(true);
    armature->getAnimation()->play("once");
    advance(1.1f);
    EXPECT_EQ(names().back(), "other once");
    // The four are the start and loop end of "spin", then the start and the end of "once", both of
    // which are logged as "other".
    EXPECT_EQ(names().size(), 4u);
}

TEST_F(ArmatureTest, BonesFollowTheirTracksAndFrameSequences) {
    Armature* armature = placeArmature();
    Bone* body = armature->getBone("body");
    Bone* hand = armature->getBone("hand");
    ASSERT_NE(body, nullptr);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->getParent(), body);
    EXPECT_EQ(armature->getContentSize(), Size(40, 40));
    EXPECT_EQ(hand->getOpacity(), 128);

    armature->getAnimation()->play("once");
    advance(0.5f);
    EXPECT_NEAR(body->getPositionX(), 25, 0.01);  // halfway from 20 to 30
    advance(0.6f);
    EXPECT_NEAR(body->getPositionX(), 30, 0.01);  // held at the end

    armature->getAnimation()->play("frames");
    // The three samples fall at 0.05, 0.25 and 0.45 s, that is at frames 0.5, 2.5 and 4.5, halfway
    // between whole frames where rounding cannot change the picture shown.
    step(0.05f);
    EXPECT_EQ(hand->getDisplayFrame(), "Quad_Colors.png");
    EXPECT_EQ(hand->getDisplay()->getContentSize(), Size(16, 16));
    step(0.2f);
    EXPECT_EQ(hand->getDisplayFrame(), "Nine_Slice.png");
    EXPECT_EQ(hand->getDisplay()->getContentSize(), Size(30, 30));
    step(0.2f);
    // The display node still exists when the sequence shows nothing; it is only hidden.
    EXPECT_FALSE(hand->getDisplay()->isVisible());
}

TEST_F(ArmatureTest, AMovementCrossFadesFromTheShownPoseOverItsBlendFrames) {
    Armature* armature = placeArmature();
    Bone* body = armature->getBone("body");
    armature->getAnimation()->play("once");
    advance(1.1f);  // held at (30, 20), unturned, opaque
    // Drops the events of "once" so that the list checked below begins with the start of "slide".
    heard_.clear();

    armature->getAnimation()->play("slide");
    EXPECT_FLOAT_EQ(armature->getAnimation()->getBlendFrames(), 4);
    EXPECT_NEAR(body->getPositionX(), 30, 0.01) << "the blend starts from what showed";
    EXPECT_EQ(armature->getBone("hand")->getDisplayFrame(), "Nine_Slice.png") << "pictures switch at once";
    step(0.1f);
    EXPECT_NEAR(body->getPositionX(), 35, 0.01);  // a quarter of the way
    step(0.1f);
    EXPECT_NEAR(body->getPositionX(), 40, 0.01);
    EXPECT_NEAR(body->getRotation(), 45, 0.01);
    // Halfway through the blend the opacity lies midway between 255 and 55, which is 155.
    EXPECT_NEAR(body->getOpacity(), 155, 1);
    // Brings the time since play to 0.45 s, just past the blend of 0.4 s.
    step(0.25f);
    EXPECT_NEAR(body->getPositionX(), 50, 0.01) << "the movement's own pose once the blend is over";
    EXPECT_NEAR(body->getRotation(), 90, 0.01);
    // The blend leaves the movement's timing alone.
    ASSERT_EQ(names(), (std::vector<std::string>{"start slide", "frame play 2 body"}));
    // "slide" began at 1.1 s and its event is due 0.2 s later, although the blend was still
    // running then.
    EXPECT_NEAR(heard_[1].time, 1.3, 1e-4);
}

TEST_F(ArmatureTest, NoBlendWithoutAPoseShownOrWhenAskedForNone) {
    struct Case {
        bool playedBefore;
        int durationTo;
        float expectedX;  // body x right after play
    };
    // A durationTo of -1 takes the blend from the file, 0 asks for none and 2 asks for two frames.
    // An armature that has shown no pose starts at 50 at once; one held at 30 starts there unless
    // the blend is 0.
    const Case cases[] = {{false, -1, 50}, {true, 0, 50}, {true, -1, 30}, {true, 2, 30}};
    for (const Case& c : cases) {
        Armature* armature = placeArmature();
        if (c.playedBefore) {
            armature->getAnimation()->play("once");
            advance(1.1f);
        }
        armature->getAnimation()->play("slide", c.durationTo);
        EXPECT_NEAR(armature->getBone("body")->getPositionX(), c.expectedX, 0.01)
            << "played before " << c.playedBefore << ", durationTo " << c.durationTo;
        if (c.durationTo == 2) {
            // Two frames last 0.2 s, so 0.1 s is halfway from 30 to 40; the file's four frames
            // would give only 35.
            step(0.1f);
            EXPECT_NEAR(armature->getBone("body")->getPositionX(), 40, 0.01) << "the caller's blend, not the file's";
        }
        // Each case needs a new armature, because one that has already played would have a pose to
        // blend from.
        armature->removeFromParent();
    }
}

TEST_F(ArmatureTest, ItDrawsItsBonesWhereItIsPlaced) {
    Armature* armature = placeArmature();
    armature->setAnchorPoint(Vec2(0.5f, 0.5f));
    armature->setPosition(32, 32);  // body at the centre of the 40 x 40 armature → canvas centre
    armature->getBone("hand")->setVisible(false);
    canvas_.draw();
    // y grows upwards, so (28, 36) is up and left of the centre and (36, 28) is down and right of
    // it; two different colours there also show that the picture is not flipped.
    EXPECT_PRED2(near, canvas_.at(28, 36), kRed);
    EXPECT_PRED2(near, canvas_.at(36, 28), kYellow);
}

TEST_F(ArmatureTest, AnUnknownMovementIsLoggedAndChangesNothing) {
    Armature* armature = placeArmature();
    armature->getAnimation()->play("once");
    armature->getAnimation()->play("wait_9");
    EXPECT_EQ(log_.count("wait_9"), 1);
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "once");
    // The four are "once", "spin", "slide" and "frames"; the failed play has not added a fifth.
    EXPECT_EQ(armature->getAnimation()->getMovementCount(), 4);
}

TEST_F(ArmatureTest, RegistrationsCountAndTheLastRemovalForgetsTheArmatures) {
    ArmatureDataManager* manager = ArmatureDataManager::getInstance();
    EXPECT_TRUE(manager->addArmatureFileInfo(kFile));  // a second registration
    // SetUp made the first registration, so this removal leaves one and the armatures of the file
    // stay known. The second removal below is the one that forgets them.
    manager->removeArmatureFileInfo(kFile);
    ASSERT_NE(manager->getArmatureData("sparkle"), nullptr);
    Armature* kept = placeArmature();
    manager->removeArmatureFileInfo(kFile);
    EXPECT_EQ(manager->getArmatureData("kicker"), nullptr);
    EXPECT_FALSE(manager->isArmatureFileRegistered(kFile));
    // An armature made earlier keeps its definition.
    kept->getAnimation()->play("once");
    advance(1.1f);
    EXPECT_EQ(names().back(), "complete once");

    Armature* empty = Armature::create("kicker");
    // An unknown name still yields an armature, so callers have to ask hasDefinition() instead of
    // testing for null.
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->hasDefinition());
    EXPECT_EQ(log_.count("no armature named kicker"), 1);
    empty->getAnimation()->play("once");  // logged, nothing happens
    scene()->addChild(empty);
    // Stepping an armature that has no definition must do no harm even while it is in the scene.
    advance(0.5f);
}

// The name serves as both the test name and part of the file name, so it is kept to letters;
// problem is a piece of text that the logged error must contain.
struct BrokenArmature {
    const char* name;
    const char* text;
    const char* problem;
};

// The faults are small and specific: an event on frame 6 of a movement of 5, keys at frame 3 and
// then 2, a child "c" listed before its parent "p".
const BrokenArmature kBrokenArmatures[] = {
    {"notJson", "{\"armatures\": [", "not JSON"},
    {"noArmatures", R"({"version": 1})", "\"armatures\""},
    {"noMovements", R"({"armatures": [{"name": "a", "bones": []}]})", "\"movements\""},
    {"parentAfterChild",
     R"({"armatures": [{"name": "a", "bones": [{"name": "c", "parent": "p"}, {"name": "p"}], "movements": [{"name": "m", "duration": 1}]}]})",
     "must be listed before"},
    {"trackForUnknownBone",
     R"({"armatures": [{"name": "a", "bones": [], "movements": [{"name": "m", "duration": 5, "tracks": {"ghost": {}}}]}]})",
     "no such bone"},
    {"eventOutsideMovement",
     R"({"armatures": [{"name": "a", "bones": [], "movements": [{"name": "m", "duration": 5, "events": [{"frame": 6, "name": "e"}]}]}]})",
     "frame outside the movement"},
    {"zeroDuration", R"({"armatures": [{"name": "a", "bones": [], "movements": [{"name": "m", "duration": 0}]}]})",
     "\"duration\""},
    {"keysNotRising",
     R"({"armatures": [{"name": "a", "bones": [{"name": "b"}], "movements": [{"name": "m", "duration": 5, "tracks": {"b": {"rotation": [{"frame": 3, "value": 1}, {"frame": 2, "value": 0}]}}}]}]})",
     "frames must rise"},
    {"unknownEase",
     R"({"armatures": [{"name": "a", "bones": [{"name": "b"}], "movements": [{"name": "m", "duration": 5, "tracks": {"b": {"rotation": [{"frame": 0, "value": 1, "ease": "wobbly"}]}}}]}]})",
     "unknown \"ease\""},
    {"duplicateMovement",
     R"({"armatures": [{"name": "a", "bones": [], "movements": [{"name": "m", "duration": 1}, {"name": "m", "duration": 2}]}]})",
     "a second movement"},
};

class BrokenArmatureTest : public ArmatureTest, public ::testing::WithParamInterface<BrokenArmature> {
protected:
    void TearDown() override {
        std::error_code ignored;
        // The path is still empty if SetUp failed and the body never ran. The error code overload
        // reports a failed removal without throwing.
        if (!path_.empty()) std::filesystem::remove(path_, ignored);
        ArmatureTest::TearDown();
    }
    std::string path_;
};

TEST_P(BrokenArmatureTest, LogsOneLineNamingTheFileAndRegistersNothing) {
    path_ = std::string("/tmp/brackenfold-armature-") + GetParam().name + ".ExportJson";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the manager reads it.
    std::ofstream(path_) << GetParam().text;
    // Leaves only what the load below logs, so that exactly one error can be expected.
    log_.clear();
    EXPECT_FALSE(ArmatureDataManager::getInstance()->addArmatureFileInfo(path_));
    // Stops the test here when nothing was logged, since the checks below read the first entry.
    ASSERT_EQ(log_.errors().size(), 1u);
    EXPECT_NE(log_.errors()[0].find(path_), std::string::npos) << log_.errors()[0];
    EXPECT_NE(log_.errors()[0].find(GetParam().problem), std::string::npos) << log_.errors()[0];
    EXPECT_FALSE(ArmatureDataManager::getInstance()->isArmatureFileRegistered(path_));
    // Most of the texts name their armature "a"; a fault found late, such as in a track, must not
    // leave it half registered.
    EXPECT_EQ(ArmatureDataManager::getInstance()->getArmatureData("a"), nullptr);
}

// Uses the name of each case as the test suffix, so a failure shows which broken file it was
// instead of a number.
INSTANTIATE_TEST_SUITE_P(Files, BrokenArmatureTest, ::testing::ValuesIn(kBrokenArmatures),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ArmatureTest, AMissingFileIsNamedInTheLog) {
    EXPECT_FALSE(ArmatureDataManager::getInstance()->addArmatureFileInfo("armature/none.ExportJson"));
    EXPECT_EQ(log_.count("armature/none.ExportJson"), 1);
}

}  // namespace
