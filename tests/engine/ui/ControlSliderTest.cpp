// Dragging a slider's thumb, flat and turned into a vertical bar (rotated by
// 90 degrees, as the nation list's scroll bar is).

#include <ostream>

#include "WidgetTestSupport.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlSlider.h"

using namespace frond;
using namespace ui_test;

namespace {

// A 400 × 20 track centred at (360, 640), values −300 to 0.
ControlSlider* addSlider(Scene* scene, float rotation) {
    ControlSlider* slider = ControlSlider::create(solidSprite(400, 20), solidSprite(400, 20), solidSprite(30, 30));
    slider->setMinimumValue(-300);
    // The minimum is already -300, so this maximum lies above it and there is no inverted range to
    // repair.
    slider->setMaximumValue(0);
    slider->setValue(-300);
    slider->setPosition(360, 640);
    slider->setRotation(rotation);
    scene->addChild(slider);
    return slider;
}

struct DragCase {
    const char* description;
    float rotation;
    Vec2 from, to;  // world points
    // The value follows from the finger's share of the track. Flat, x = 460 is (460 - 160) / 400 =
    // 0.75 of the way, so -300 + 0.75 × 300 = -75. Upright, y = 740 is (840 - 740) / 400 = 0.25
    // from the top, so -225. Past an end the share stops at 0 or 1.
    float expectedValue;
};

void PrintTo(const DragCase& c, std::ostream* out) { *out << c.description; }

// Rotated 90 degrees clockwise the track runs from (360, 840) at the top (the
// minimum) down to (360, 440) at the bottom (the maximum).
const DragCase kDrags[] = {
    {"flat: from the left end to the middle", 0, Vec2(160, 640), Vec2(360, 640), -150},
    {"flat: past the right end", 0, Vec2(200, 640), Vec2(700, 640), 0},
    {"flat: up and down off the track keeps the x", 0, Vec2(360, 640), Vec2(460, 800), -75},
    {"upright: from the top down a quarter", 90, Vec2(360, 840), Vec2(360, 740), -225},
    {"upright: to the bottom end", 90, Vec2(360, 800), Vec2(360, 440), 0},
    {"upright: sideways movement does not count", 90, Vec2(360, 640), Vec2(300, 640), -150},
    {"upright: above the top end", 90, Vec2(360, 700), Vec2(360, 1000), -300},
};

class ControlSliderDragTest : public WidgetTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ControlSliderDragTest, TheValueFollowsTheFingerAlongTheTrack) {
    const DragCase& c = GetParam();
    ControlSlider* slider = addSlider(scene(), c.rotation);
    std::vector<float> reported;
    slider->addTargetWithActionForControlEvents(
        slider, [&](Ref* sender, ControlEvent) { reported.push_back(static_cast<ControlSlider*>(sender)->getValue()); },
        ControlEvent::ValueChanged);

    touchDown(c.from);
    // Going by way of the midpoint makes this a drag in two moves. The value must end where the
    // finger does, whatever was reported on the way.
    touchMove((c.from + c.to) * 0.5f);
    touchMove(c.to);
    touchUp(c.to);

    EXPECT_NEAR(slider->getValue(), c.expectedValue, 1e-3);
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was
    // reported.
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back(), c.expectedValue, 1e-3);
    // The thumb sits where the value says, in the slider's own space.
    const float fraction = (c.expectedValue + 300) / 300;
    // The thumb's x is measured before rotation, so one formula serves both directions: for -225
    // the fraction is 75 / 300 = 0.25 and the thumb sits at x = 100.
    EXPECT_NEAR(slider->getThumbSprite()->getPositionX(), 400 * fraction, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Drags, ControlSliderDragTest, ::testing::ValuesIn(kDrags));

class ControlSliderTest : public WidgetTest {};

// The slider starts at -300. Setting -400 is clamped to that same value and reports nothing, -100
// reports once, its repeat does not, and 50 is clamped to 0 and reports again, which makes two.
TEST_F(ControlSliderTest, SetValueIsClampedAndReportsOnlyChanges) {
    ControlSlider* slider = addSlider(scene(), 0);
    int reports = 0;
    slider->addTargetWithActionForControlEvents(slider, [&](Ref*, ControlEvent) { ++reports; },
                                                ControlEvent::ValueChanged);

    slider->setValue(-400);
    slider->setValue(-100);
    slider->setValue(-100);
    slider->setValue(50);

    EXPECT_EQ(slider->getValue(), 0);
    EXPECT_EQ(reports, 2);
}

// A tap on the centre would give -150 if it were taken. The slider is enabled again before it is
// hidden, so the second tap tests visibility alone.
TEST_F(ControlSliderTest, ADisabledOrHiddenSliderIgnoresTheFinger) {
    ControlSlider* slider = addSlider(scene(), 0);
    slider->setEnabled(false);
    tapAt(Vec2(360, 640));
    EXPECT_EQ(slider->getValue(), -300);
    slider->setEnabled(true);
    slider->setVisible(false);
    tapAt(Vec2(360, 640));
    EXPECT_EQ(slider->getValue(), -300);
}

// A minimum of 20 passes the maximum of 0, so the maximum is pushed up to 20 + 1 = 21. The old
// value of -300 has to move into the new range as well; where in it is left open.
TEST_F(ControlSliderTest, AMinimumAboveTheMaximumKeepsARangeOfOne) {
    ControlSlider* slider = addSlider(scene(), 0);
    slider->setMinimumValue(20);
    EXPECT_EQ(slider->getMaximumValue(), 21);
    EXPECT_GE(slider->getValue(), 20);
}

}  // namespace
