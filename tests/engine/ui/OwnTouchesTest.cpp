// The touch listener a button, a scroll view and a layer each keep for
// themselves: the swallow switch holds when it is set before the widget enters
// the scene, leaving the scene stops its touches and coming back restores them,
// a layer's touches come back on after a cleanup, and a scroll view's touches
// can be switched off and on while it is shown.

#include <functional>
#include <ostream>

#include "../events/TouchProbe.h"
#include "WidgetTestSupport.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"

using namespace frond;
using namespace ui_test;

namespace {

// A full-window layer that claims every touch.
class HoldingLayer : public Layer {
public:
    FROND_CREATE_FUNC(HoldingLayer)
    bool onTouchBegan(Touch*, Event*) override { return holding = true; }
    void onTouchEnded(Touch*, Event*) override { holding = false; }
    bool holding = false;
};

// One widget under test, not yet in the scene, over (100, 100)-(300, 300).
struct Widget {
    RefPtr<Node> node;
    std::function<void(bool)> setSwallow;
    // The widget holds the finger that is down now.
    std::function<bool()> holdsFinger;
};

Widget makeButton() {
    ControlButton* button = ControlButton::create(solidBackground(200, 200));
    button->setPreferredSize(Size(200, 200));
    button->setPosition(200, 200);
    return {button, [button](bool on) { button->setSwallow(on); }, [button] { return button->isHighlighted(); }};
}

ScrollView* makeList() {
    ScrollView* list = ScrollView::create(Size(200, 200));
    list->setDirection(ScrollView::Direction::Vertical);
    list->setPosition(100, 100);
    list->setContentSize(Size(200, 600));
    return list;
}

Widget makeScrollView() {
    ScrollView* list = makeList();
    return {list, [list](bool on) { list->setSwallowTouches(on); }, [list] { return list->isDragging(); }};
}

Widget makeLayer() {
    HoldingLayer* layer = HoldingLayer::create();
    layer->setTouchEnabled(true);
    return {layer, [layer](bool on) { layer->setSwallowsTouches(on); }, [layer] { return layer->holding; }};
}

struct WidgetKind {
    const char* name;
    Widget (*make)();
};

void PrintTo(const WidgetKind& kind, std::ostream* out) { *out << kind.name; }

const WidgetKind kKinds[] = {
    {"Button", makeButton},
    {"ScrollView", makeScrollView},
    {"Layer", makeLayer},
};

const Vec2 kMiddle(200, 200);

class OwnTouchesTest : public WidgetTest {
protected:
    // A finger goes down in the middle of the widget and lifts: whether the widget held it.
    bool pressMiddle(const Widget& widget) {
        touchDown(kMiddle);
        const bool held = widget.holdsFinger();
        touchUp(kMiddle);
        return held;
    }
};

class EveryWidgetTest : public OwnTouchesTest, public ::testing::WithParamInterface<WidgetKind> {};

TEST_P(EveryWidgetTest, TheSwallowSwitchSetBeforeEnteringHolds) {
    for (bool swallow : {true, false}) {
        SCOPED_TRACE(swallow ? "swallowing" : "letting through");
        events_test::CallLog calls;
        Node* below = events_test::addBox(scene(), 100, 100, 200, 200, -1);
        events_test::attachProbe(below, "below", calls);
        Widget widget = GetParam().make();
        widget.setSwallow(swallow);
        scene()->addChild(widget.node, 1);
        EXPECT_TRUE(pressMiddle(widget));
        EXPECT_EQ(events_test::namesWith(calls, "began").size(), swallow ? 0u : 1u);
        widget.node->removeFromParent();
        below->removeFromParent();
    }
}

TEST_P(EveryWidgetTest, LeavingTheSceneStopsItsTouchesAndComingBackRestoresThem) {
    Widget widget = GetParam().make();
    scene()->addChild(widget.node);
    EXPECT_TRUE(pressMiddle(widget));
    scene()->removeChild(widget.node, false);
    EXPECT_FALSE(pressMiddle(widget));
    scene()->addChild(widget.node);
    EXPECT_TRUE(pressMiddle(widget));
}

INSTANTIATE_TEST_SUITE_P(Widgets, EveryWidgetTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<WidgetKind>& kind) { return std::string(kind.param.name); });

TEST_F(OwnTouchesTest, ALayerCleanedUpTakesTouchesOnlyOnceSwitchedOnAgain) {
    Widget widget = makeLayer();
    auto* layer = static_cast<Layer*>(widget.node.get());
    scene()->addChild(layer);
    scene()->removeChild(layer, true);
    scene()->addChild(layer);
    EXPECT_FALSE(layer->isTouchEnabled());
    EXPECT_FALSE(pressMiddle(widget));
    layer->setTouchEnabled(true);
    EXPECT_TRUE(layer->isTouchEnabled());
    EXPECT_TRUE(pressMiddle(widget));
    layer->setTouchEnabled(false);
    EXPECT_FALSE(pressMiddle(widget));
}

TEST_F(OwnTouchesTest, AListWithTouchesOffIgnoresADragUntilSwitchedOnAgain) {
    ScrollView* list = makeList();
    scene()->addChild(list);
    const Vec2 start = list->getContentOffset();
    list->setTouchEnabled(false);
    touchDown(kMiddle);
    touchMove(kMiddle - Vec2(0, 80));
    EXPECT_FALSE(list->isDragging());
    touchUp(kMiddle - Vec2(0, 80));
    EXPECT_EQ(list->getContentOffset(), start);

    list->setTouchEnabled(true);
    touchDown(kMiddle);
    touchMove(kMiddle - Vec2(0, 80));
    EXPECT_TRUE(list->isDragging());
    touchUp(kMiddle - Vec2(0, 80));
    EXPECT_EQ(list->getContentOffset(), start - Vec2(0, 80));
}

}  // namespace
