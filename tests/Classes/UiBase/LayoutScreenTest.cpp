// Layout-backed screens: loading through UiFactory, member binding, timelines
// with their delegate, nested files with their own timelines, and the errors of
// broken layouts.

#include <gtest/gtest.h>

#include "Scene/SceneFactory.h"
#include "Scene/UiFactory.h"
#include "UiBase/UiBinding.h"
#include "UiBase/UiCell.h"
#include "UiBase/UiLayer.h"
#include "UiBase/UiLoader.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/nodes/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "support/EngineFixture.h"

using namespace frond;

namespace {

// A screen like the game's: binds members, resolves handlers, hears its timelines end.
class TestScreen : public UiLayer,
                   public LayoutSelectorResolver,
                   public LayoutMemberBinder,
                   public LayoutNodeLoadedListener,
                   public TimelineManagerDelegate {
public:
    FROND_CREATE_FUNC(TestScreen)

    bool onAssignLayoutMember(Ref* target, const char* memberName, Node* node) override {
        if (target != this) return false;
        UI_BIND_MEMBER("middleNode", Node*, middleNode);
        UI_BIND_MEMBER("wrongKind", LayerColor*, wrongKind);  // the file has a Sprite here
        UI_BIND_MEMBER("innerCell", UiCell*, innerCell);
        UI_BIND_MEMBER("neverInTheFile", Node*, neverInTheFile);
        // False reports the name as not taken by this object.
        return false;
    }
    ControlHandler onResolveControlSelector(Ref* target, const char* selectorName) override {
        if (target != this) return nullptr;
        // Both paths give null: this screen offers no handlers, whatever the layout asks for.
        return nullptr;
    }
    // Counts the calls made on this object; the binding test expects exactly one for a whole load.
    void onNodeLoaded(Node*, NodeLoader*) override { ++nodeLoadedCalls; }
    // Stores a copy of the text, so the list does not depend on how long the passed pointer stays
    // valid. Entries stand in the order in which the timelines ended.
    void completedAnimationSequenceNamed(const char* name) override { completed.push_back(name); }

    Node* middleNode = nullptr;
    LayerColor* wrongKind = nullptr;
    UiCell* innerCell = nullptr;
    Node* neverInTheFile = nullptr;
    int nodeLoadedCalls = 0;
    std::vector<std::string> completed;
};

// Root class of the nested layout. It binds a middleNode of its own, so the same member name can
// occur in the outer and the inner file without the two getting mixed up.
class TestCell : public UiCell, public LayoutMemberBinder, public TimelineManagerDelegate {
public:
    FROND_CREATE_FUNC(TestCell)
    bool onAssignLayoutMember(Ref* target, const char* memberName, Node* node) override {
        // Keeps the outer screen's names out of this cell and leaves them to the object they are
        // meant for.
        if (target != this) return false;
        UI_BIND_MEMBER("middleNode", Node*, middleNode);
        return false;
    }
    void completedAnimationSequenceNamed(const char* name) override { completed.push_back(name); }
    Node* middleNode = nullptr;
    std::vector<std::string> completed;
};

class LayoutScreenTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::getInstance()->addSearchPath(BRACKENFOLD_TEST_FIXTURES "/layout", true);
    }
    void TearDown() override {
        auto paths = FileUtils::getInstance()->getSearchPaths();
        // Takes out just the folder added in SetUp and leaves the remaining paths in their order.
        paths.erase(std::remove(paths.begin(), paths.end(), std::string(BRACKENFOLD_TEST_FIXTURES "/layout")), paths.end());
        FileUtils::getInstance()->setSearchPaths(paths);
        EngineTest::TearDown();
    }
    // Registers both test classes for every layout, so one helper serves plain, nested and broken
    // files. The name is given without folder or extension. Null means that loading failed or that
    // the root is not a TestScreen.
    static TestScreen* load(const char* bareName) {
        return dynamic_cast<TestScreen*>(SceneFactory::getLayer(
            bareName, {{"TestScreen", UiLoader<TestScreen>::loader()}, {"TestCell", UiLoader<TestCell>::loader()}}));
    }
};

TEST_F(LayoutScreenTest, MembersBindByNameAndKind) {
    TestScreen* screen = load("Basic");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getTag(), SceneFactory::kRootTag);
    ASSERT_NE(screen->middleNode, nullptr);
    EXPECT_EQ(screen->middleNode->getTag(), 7);
    // The map and the bound member are two routes to one node, so they have to agree.
    EXPECT_EQ(screen->getNodeFromMap("middleNode"), screen->middleNode);
    EXPECT_EQ(screen->nodeLoadedCalls, 1);
    // A member of the wrong kind: null, logged with the assertion line, still in the map.
    EXPECT_EQ(screen->wrongKind, nullptr);
    EXPECT_EQ(log_.count("function:onAssignLayoutMember line:"), 1);
    // The node was loaded and recorded under its name; only the typed pointer was refused.
    EXPECT_EQ(screen->getNodeMap().count("wrongKind"), 1u);
    // A member the file never names: null, no log line.
    EXPECT_EQ(screen->neverInTheFile, nullptr);
    EXPECT_EQ(screen->getNodeMap().count("neverInTheFile"), 0u);
    EXPECT_EQ(screen->getNodeFromMap("unclaimed"), nullptr);
    EXPECT_TRUE(log_.contains("not find key unclaimed"));
}

TEST_F(LayoutScreenTest, PositionsUseTheirUnitAndCorner) {
    TestScreen* screen = load("Basic");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->middleNode->getPosition(), Vec2(360, 640));  // 50 % of 720 x 1280
    Node* corner = screen->getChildByName("topRight");
    ASSERT_NE(corner, nullptr);
    // The expected point lies 10 left of and 20 below the top right corner of the 720 x 1280 area:
    // 720 - 10 = 710 and 1280 - 20 = 1260.
    EXPECT_EQ(corner->getPosition(), Vec2(710, 1260));
}

// TlIn is over after 0.5 s and TlLoop, which follows it, within another 1.0 s. After that nothing
// runs, and the running name is empty.
TEST_F(LayoutScreenTest, AutoPlayTimelineEndsOnceAndChainsTheNext) {
    TestScreen* screen = load("Basic");
    ASSERT_NE(screen, nullptr);
    TimelineManager* manager = screen->getAnimationManager();
    ASSERT_NE(manager, nullptr);
    // Set before the screen enters the scene, so the delegate is in place when the first timeline
    // ends.
    manager->setDelegate(screen);
    scene()->addChild(screen);
    // No test code started this timeline; it is already the running one once the screen is in the
    // scene.
    EXPECT_EQ(manager->getRunningSequenceName(), "TlIn");
    advance(0.5f);
    EXPECT_EQ(screen->completed, (std::vector<std::string>{"TlIn"}));
    EXPECT_EQ(manager->getRunningSequenceName(), "TlLoop");
    advance(1.0f);
    EXPECT_EQ(screen->completed, (std::vector<std::string>{"TlIn", "TlLoop"}));
    EXPECT_EQ(manager->getRunningSequenceName(), "");
    // Two more seconds would expose a timeline that restarted or reported its end a second time.
    advance(2.0f);
    EXPECT_EQ(screen->completed.size(), 2u);
}

TEST_F(LayoutScreenTest, CompletionObserversHearEndsAfterTheDelegate) {
    TestScreen* screen = load("Basic");
    ASSERT_NE(screen, nullptr);
    TimelineManager* manager = screen->getAnimationManager();
    manager->setDelegate(screen);
    std::vector<std::string> heard;
    // The observer notes whether the delegate's list already had an entry when it was called. An
    // empty list would give the text "before", so the order of the two calls shows up in the
    // recorded string.
    const int id = manager->addCompletionObserver([&](const std::string& name) {
        heard.push_back(name + (screen->completed.empty() ? " before" : " after") + " the delegate");
    });
    scene()->addChild(screen);
    advance(0.5f);
    // Removed after TlIn ended and before TlLoop does, so the second end must not be heard
    // although the timelines go on for another second.
    manager->removeCompletionObserver(id);
    advance(1.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"TlIn after the delegate"}));
}

TEST_F(LayoutScreenTest, AManagerKeptLongerThanItsRootStopsSafely) {
    // This reference keeps the manager alive on its own, without keeping the screen alive.
    RefPtr<TimelineManager> kept;
    {
        TestScreen* screen = load("Basic");
        ASSERT_NE(screen, nullptr);
        kept = screen->getAnimationManager();
        scene()->addChild(screen);
        step(0.1f);
        // Taking the screen out while a timeline is 0.1 s under way is the point here: the manager
        // still has work left when its root goes.
        screen->removeFromParent();
        step(0.1f);  // the screen is freed here; its manager lives on
    }
    // The manager must have dropped its pointer to the root, or the frames that follow would use a
    // freed node.
    EXPECT_EQ(kept->getRootNode(), nullptr);
    advance(2.0f);  // nothing to animate and nothing read from the freed root
}

TEST_F(LayoutScreenTest, TimelineWaitsWhileItsLayoutIsOffScene) {
    TestScreen* screen = load("Basic");
    ASSERT_NE(screen, nullptr);
    // The screen has no parent while the frames below run, so without this reference it could be
    // freed before it is added. The release at the end balances it.
    screen->retain();
    screen->getAnimationManager()->setDelegate(screen);
    // Three seconds would be enough for both timelines, which take 1.5 s together in the scene.
    advance(3.0f);
    EXPECT_TRUE(screen->completed.empty());
    scene()->addChild(screen);
    // TlIn still needs its full 0.5 s after entering, and TlLoop has not ended: the time spent off
    // scene was not saved up and played at once.
    advance(0.5f);
    EXPECT_EQ(screen->completed, (std::vector<std::string>{"TlIn"}));
    screen->release();
}

// Checks the timeline at 0.25 s and at 1.0 s. Position and opacity move between keys, while
// visibility jumps from one value to the other.
TEST_F(LayoutScreenTest, KeyframesInterpolateAndStep) {
    TestScreen* screen = load("Animated");
    ASSERT_NE(screen, nullptr);
    scene()->addChild(screen);
    screen->getAnimationManager()->setDelegate(screen);
    screen->getAnimationManager()->runAnimationsForSequenceNamed("TlMove");
    Node* node = screen->middleNode;
    // Starting the timeline already applies the first key; no frame has passed yet.
    EXPECT_FALSE(node->isVisible());
    step(0.25f);
    EXPECT_TRUE(node->isVisible());
    // A quarter of the way in time gives a quarter of the way in x: 0.25 x 100 = 25.
    EXPECT_NEAR(node->getPositionX(), 25, 1e-3);
    // Opacity is a whole number and half of 255 is 127.5, so the tolerance of 1 allows for
    // rounding either way.
    EXPECT_NEAR(node->getOpacity(), 128, 1);
    step(0.75f);
    // Compared exactly, because at the end the values have to be those of the last key and not
    // merely close to them.
    EXPECT_EQ(node->getPosition(), Vec2(100, 50));
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(screen->completed, (std::vector<std::string>{"TlMove"}));
}

TEST_F(LayoutScreenTest, NestedFilePlaysItsOwnTimeline) {
    TestScreen* screen = load("Outer");
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->innerCell, nullptr);
    // The member is bound as the base type UiCell; the cast reaches the test fields and also
    // proves that the nested root was built as a TestCell.
    auto* cell = dynamic_cast<TestCell*>(screen->innerCell);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getPosition(), Vec2(30, 40));
    TimelineManager* inner = cell->getAnimationManager();
    ASSERT_NE(inner, nullptr);
    // Each file has its own manager, so the cell needs a delegate of its own and hears only its
    // own timeline.
    EXPECT_NE(inner, screen->getAnimationManager());
    inner->setDelegate(cell);
    // Only the outer screen is added; the nested timeline has to start because its cell enters the
    // scene along with it.
    scene()->addChild(screen);
    advance(0.4f);
    EXPECT_NEAR(cell->middleNode->getRotation(), 90, 1e-3);
    EXPECT_EQ(cell->completed, (std::vector<std::string>{"TlSpin"}));
}

// One broken layout and the wording its error must contain. The file name also becomes the name of
// the test, so it has to be unique and made of letters, digits and underscores.
struct BrokenCase {
    const char* file;
    const char* expected;  // part of the one error line
};

// Inherits the search path and load() and adds only the parameter.
class BrokenLayout : public LayoutScreenTest, public testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenLayout, GivesOneErrorNamingTheFileAndNoRoot) {
    const BrokenCase& c = GetParam();
    EXPECT_EQ(load(c.file), nullptr);
    const std::vector<std::string> errors = log_.errors();
    // Stops here unless there is exactly one error, since the lines below read front(), which must
    // not be called on an empty list. The message guards against the empty case for the same
    // reason.
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors.front());
    EXPECT_NE(errors.front().find("layout: ui/ccb/"), std::string::npos) << errors.front();
    EXPECT_NE(errors.front().find(c.expected), std::string::npos) << errors.front();
}

// A file that includes itself directly and a cycle that starts at CycleA must give the same
// wording, while Deep0 has to fail on depth instead. The last argument names each test after its
// file, so a failure shows which layout caused it.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenLayout,
    testing::Values(BrokenCase{"Malformed", "malformed text"}, BrokenCase{"UnknownClass", "unknown class \"Nod\""},
                    BrokenCase{"UnknownCustomClass", "unknown class \"NoSuchScreen\""},
                    BrokenCase{"MissingNested", "missing nested file ui/ccb/DoesNotExist.ccbi"},
                    BrokenCase{"SelfInclude", "includes itself"}, BrokenCase{"CycleA", "includes itself"},
                    BrokenCase{"Deep0", "deeper than"}, BrokenCase{"NoSuchFile", "file not found"}),
    [](const testing::TestParamInfo<BrokenCase>& param) { return std::string(param.param.file); });

}  // namespace
