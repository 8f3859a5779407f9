// The number roll: what a label shows while a NumberAction runs on it, for the
// four formats, counting up and down, at chosen moments and at the end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Widget/NumberAction.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "support/EngineFixture.h"

using namespace frond;

namespace {

struct Moment {
    float seconds;         // game time since the action started
    const char* expected;  // the label's text then
};

struct RollCase {
    const char* name;
    float from, to, duration;
    NumberAction::EM_FORMAT format;
    std::vector<Moment> moments;  // in order; the last one is at or past the end
};

class NumberRoll : public testing_support::EngineTest, public testing::WithParamInterface<RollCase> {};

TEST_P(NumberRoll, ShowsTheRunningValueInItsFormat) {
    const RollCase& c = GetParam();
    Label* label = Label::createWithTTF("ready", "", 24);
    scene()->addChild(label);
    label->runAction(NumberAction::create(c.from, c.to, c.duration, c.format));
    float now = 0;
    for (const Moment& m : c.moments) {
        if (m.seconds > now) step(m.seconds - now);  // one frame to the moment: exact progress
        now = m.seconds;
        EXPECT_EQ(label->getString(), m.expected) << "at " << m.seconds << " s";
    }
}

const RollCase kRolls[] = {
    {"CountUp", 0, 10, 1, NumberAction::EM_FORMAT_INT, {{0, "0"}, {0.55f, "5"}, {1.0f, "10"}}},
    // Counting down shows the value rounded up, so "10" holds for the whole first second.
    {"CountDown", 10, 0, 10, NumberAction::EM_FORMAT_INT, {{0, "10"}, {0.5f, "10"}, {3.5f, "7"}, {9.5f, "1"}, {10, "0"}}},
    {"DecimalUp", 0, 1, 1, NumberAction::EM_FORMAT_DECIMAL, {{0, "0.0"}, {0.3f, "0.3"}, {1.0f, "1.0"}}},
    {"DecimalDown", 5, 2, 3, NumberAction::EM_FORMAT_DECIMAL, {{0, "5.0"}, {1.0f, "4.0"}, {3.0f, "2.0"}}},
    // Whole seconds, then tenths in the last second, then 0.
    {"Countdown15", 15, 0, 15, NumberAction::EM_FORMAT_COUNTDOWN,
     {{0, "15"}, {0.5f, "15"}, {5.5f, "10"}, {13.5f, "2"}, {14.3f, "0.7"}, {14.9f, "0.1"}, {15, "0"}}},
    // Counting up, the text waits until the value passes 1.
    {"CountdownFormatUp", 0, 10, 10, NumberAction::EM_FORMAT_COUNTDOWN,
     {{0, "0"}, {0.5f, "0"}, {5.5f, "5"}, {10, "10"}}},
    {"MinutesSeconds", 125, 0, 125, NumberAction::EM_FORMAT_MIN_SEC,
     {{0, "02:05"}, {0.5f, "02:04"}, {60.5f, "01:04"}, {124.5f, "00:00"}, {125, "00:00"}}},
    {"MinutesSecondsUp", 0, 3600, 3600, NumberAction::EM_FORMAT_MIN_SEC, {{0, "00:00"}, {61.5f, "01:01"}, {3600, "60:00"}}},
};

INSTANTIATE_TEST_SUITE_P(Formats, NumberRoll, testing::ValuesIn(kRolls),
                         [](const testing::TestParamInfo<RollCase>& param) { return std::string(param.param.name); });

class NumberActionTest : public testing_support::EngineTest {};

TEST_F(NumberActionTest, CountdownFormatUpLeavesTheTextAloneBelowOne) {
    Label* label = Label::createWithTTF("", "", 24);
    scene()->addChild(label);
    label->runAction(NumberAction::create(0, 10, 10, NumberAction::EM_FORMAT_COUNTDOWN));
    label->setString("GO");  // written by someone else after the start
    step(0.5f);
    EXPECT_EQ(label->getString(), "GO");
    step(1.0f);
    EXPECT_EQ(label->getString(), "1");
}

TEST_F(NumberActionTest, RollsACharacterMapLabelToo) {
    LabelAtlas* digits = LabelAtlas::create("", "ui/game/Particle_Dot.png", 8, 8, '0');
    ASSERT_NE(digits, nullptr);
    scene()->addChild(digits);
    digits->runAction(NumberAction::create(0, 500, 2, NumberAction::EM_FORMAT_INT));
    step(1.0f);
    EXPECT_EQ(digits->getString(), "250");
    step(1.0f);
    EXPECT_EQ(digits->getString(), "500");
}

TEST_F(NumberActionTest, ATargetThatShowsNoTextIsLoggedAndLeftAlone) {
    Node* node = Node::create();
    scene()->addChild(node);
    node->runAction(NumberAction::create(0, 10, 1, NumberAction::EM_FORMAT_INT));
    advance(1.1f);
    EXPECT_TRUE(log_.contains("NumberAction: the target is not a text label"));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
