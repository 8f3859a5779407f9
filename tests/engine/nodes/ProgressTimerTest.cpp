// Progress timers on the off-screen canvas. Radial timers start at 12 o'clock
// and grow clockwise (counter-clockwise in reverse); bars grow from the midpoint
// along the axes their change rate selects.

#include "engine/nodes/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "NodeTestSupport.h"

using namespace frond;
using namespace testing_support;

namespace {

// Quad_Colors.png at scale 2 centred on the canvas covers 16..48: red top-left,
// green top-right, blue bottom-left, yellow bottom-right.
ProgressTimer* placeTimer(Scene* scene, ProgressTimer::Type type, float percentage, bool reverse) {
    // The 16-pixel picture doubled to 32 and centred on 32 gives the 16..48 square that the sample
    // points rely on.
    ProgressTimer* timer = ProgressTimer::create(Sprite::createWithSpriteFrameName("Quad_Colors.png"));
    timer->setType(type);
    timer->setReverseDirection(reverse);
    timer->setPercentage(percentage);
    timer->setPosition(32, 32);
    timer->setScale(2);
    scene->addChild(timer);
    return timer;
}

// The four flags follow the clockwise sweep from 12 o'clock, so a forward timer fills them from
// left to right and a reversed one from right to left.
struct RadialCase {
    const char* name;
    float percentage;
    bool reverse;
    bool topRight, bottomRight, bottomLeft, topLeft;  // quarters shown
};

// A quarter is 90 degrees. At 75 % the sweep covers 270 degrees: clockwise it leaves out the top
// left, reversed it leaves out the top right.
const RadialCase kRadialCases[] = {
    {"empty", 0, false, false, false, false, false},
    {"quarter", 25, false, true, false, false, false},
    {"half", 50, false, true, true, false, false},
    {"threeQuarters", 75, false, true, true, true, false},
    {"full", 100, false, true, true, true, true},
    {"quarterReverse", 25, true, false, false, false, true},
    {"halfReverse", 50, true, false, false, true, true},
    {"threeQuartersReverse", 75, true, false, true, true, true},
};

class RadialTest : public NodeDrawTest, public ::testing::WithParamInterface<RadialCase> {};

TEST_P(RadialTest, ShowsTheQuartersItsPercentageSweeps) {
    const RadialCase& c = GetParam();
    placeTimer(scene(), ProgressTimer::Type::Radial, c.percentage, c.reverse);
    canvas_.draw();
    // Samples away from the quarter boundaries; each shows its own picture colour.
    EXPECT_PRED2(near, canvas_.at(40, 40), c.topRight ? kGreen : kBlack);
    // Canvas y grows upwards, so (40, 24) lies right of and below the centre. The four samples are
    // 8 pixels from it on both axes.
    EXPECT_PRED2(near, canvas_.at(40, 24), c.bottomRight ? kYellow : kBlack);
    EXPECT_PRED2(near, canvas_.at(24, 24), c.bottomLeft ? kBlue : kBlack);
    EXPECT_PRED2(near, canvas_.at(24, 40), c.topLeft ? kRed : kBlack);
}

INSTANTIATE_TEST_SUITE_P(Percentages, RadialTest, ::testing::ValuesIn(kRadialCases),
                         [](const auto& p) { return std::string(p.param.name); });

class ProgressTimerTest : public NodeDrawTest {};

TEST_F(ProgressTimerTest, AQuarterCoversExactlyTheTopRightQuadrant) {
    placeTimer(scene(), ProgressTimer::Type::Radial, 25, false);
    canvas_.draw();
    // Just either side of 12 o'clock and of 3 o'clock (the centre is at 32, 32).
    EXPECT_PRED2(near, canvas_.at(33, 46), kGreen);
    // Two pixels left of the vertical start line: a sweep that began too early or ran the wrong
    // way would colour this one.
    EXPECT_PRED2(near, canvas_.at(30, 46), kBlack);
    EXPECT_PRED2(near, canvas_.at(46, 33), kGreen);
    // Two pixels below the horizontal line where 90 degrees end, so an overshoot would show yellow
    // here.
    EXPECT_PRED2(near, canvas_.at(46, 30), kBlack);
    // The whole quadrant, up to its outer corner.
    EXPECT_PRED2(near, canvas_.at(47, 47), kGreen);
    // The square's right edge is exclusive: column 47 is the last one drawn and 48 is already
    // background.
    EXPECT_PRED2(near, canvas_.at(48, 40), kBlack);
}

TEST_F(ProgressTimerTest, AnEighthEndsOnTheDiagonal) {
    // 12.5 % of 360 degrees is 45, so the edge runs from the centre to the top right corner.
    placeTimer(scene(), ProgressTimer::Type::Radial, 12.5f, false);
    canvas_.draw();
    // The angle follows from the offset to the centre: 6 across and 12 up gives atan(6/12), about
    // 27 degrees, inside the sweep. The next sample swaps the two offsets and falls beyond 45.
    EXPECT_PRED2(near, canvas_.at(38, 44), kGreen);  // 27° from 12 o'clock
    EXPECT_PRED2(near, canvas_.at(44, 38), kBlack);  // 63°
}

TEST_F(ProgressTimerTest, PercentageIsClampedAndIsWhatProgressActionsSet) {
    ProgressTimer* timer = placeTimer(scene(), ProgressTimer::Type::Radial, 150, false);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 100);
    // Setting through the interface must reach the same clamping as setting on the timer itself:
    // -5 becomes 0.
    PercentageTarget* target = timer;
    target->setPercentage(-5);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 0);
    // At zero there is no shape left at all, not a polygon of zero area.
    EXPECT_TRUE(timer->getShownPolygon().empty());
}

struct BarCase {
    const char* name;
    // The midpoint is a fraction of the picture, with (0, 0) at the bottom left. A rate of 1 makes
    // the bar grow along that axis; 0 keeps its full extent there.
    Vec2 midpoint, rate;
    bool reverse;
    bool topRight, bottomRight, bottomLeft, topLeft;  // quarters shown at 50 %
};

// For "fromLeft" the bar starts at x = 16 and half of 32 pixels takes it to 32, at full height, so
// both left quarters show. Its reversed row shows the other half instead.
const BarCase kBarCases[] = {
    {"fromLeft", {0, 0.5f}, {1, 0}, false, false, false, true, true},
    {"fromRight", {1, 0.5f}, {1, 0}, false, true, true, false, false},
    {"fromBottom", {0.5f, 0}, {0, 1}, false, false, true, true, false},
    {"fromTop", {0.5f, 1}, {0, 1}, false, true, false, false, true},
    {"fromLeftReversed", {0, 0.5f}, {1, 0}, true, true, true, false, false},
};

class BarTest : public NodeDrawTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BarTest, HalfABarGrowsFromItsMidpoint) {
    const BarCase& c = GetParam();
    ProgressTimer* timer = placeTimer(scene(), ProgressTimer::Type::Bar, 50, c.reverse);
    // Midpoint and rate are set after the percentage, so the shape has to follow these later
    // changes and not stay as it was at 50 % with the defaults.
    timer->setMidpoint(c.midpoint);
    timer->setBarChangeRate(c.rate);
    canvas_.draw();
    EXPECT_PRED2(near, canvas_.at(40, 40), c.topRight ? kGreen : kBlack);
    EXPECT_PRED2(near, canvas_.at(40, 24), c.bottomRight ? kYellow : kBlack);
    EXPECT_PRED2(near, canvas_.at(24, 24), c.bottomLeft ? kBlue : kBlack);
    EXPECT_PRED2(near, canvas_.at(24, 40), c.topLeft ? kRed : kBlack);
}

// The row names become test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Bars, BarTest, ::testing::ValuesIn(kBarCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
