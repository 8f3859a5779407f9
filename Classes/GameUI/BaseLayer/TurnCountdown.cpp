/*
 * Runs a 30-second ring and a seconds label for each panel, kept in parallel arrays under one
 * index. getProgressTimer turns a layout sprite into a timer and label on first use, and start and
 * stop then work on that pair. The ring's action alone carries the time-out; the label's separate
 * ticks drive the number and, through showSecondsLeft, the urgent look. calmDown undoes that look
 * at each start and stop.
 */
#include "GameUI/BaseLayer/TurnCountdown.h"

#include <memory>
#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/ProgressActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"

using namespace frond;

namespace {
constexpr float kSecondsFontSize = 30;
// The seconds sit on the ring's lower edge, where they hide least of the avatar.
constexpr float kSecondsBelowCentre = 0.84f;  // of the ring picture's half height
constexpr float kPulseSeconds = 0.25f;
constexpr float kPulseGrowth = 1.12f;
const Color3B kCalmText(255, 255, 255);
const Color3B kUrgentText(255, 226, 92);
const Color4B kTextOutline(62, 36, 24, 255);
}  // namespace

void TurnCountdown::setCoverSprite(int index, Sprite* sprite) {
    if (inRange(index)) covers[static_cast<std::size_t>(index)] = sprite;
}

ProgressTimer* TurnCountdown::findTimer(int index) const {
    return inRange(index) ? timers[static_cast<std::size_t>(index)] : nullptr;
}

ProgressTimer* TurnCountdown::getProgressTimer(int index) {
    if (!inRange(index)) return nullptr;
    const auto slot = static_cast<std::size_t>(index);
    // A ring made earlier is only refilled and shown; actions still running on it are left to the
    // caller.
    if (ProgressTimer* timer = timers[slot]) {
        timer->setPercentage(100);
        timer->setVisible(true);
        return timer;
    }
    Sprite* cover = covers[slot];
    Node* parent = cover ? cover->getParent() : nullptr;
    if (!parent) return nullptr;
    // Place, order and scale are read while the sprite is still in the layout, to be handed to the
    // timer that replaces it.
    const Vec2 position = cover->getPosition();
    const int z = cover->getLocalZOrder();
    const Vec2 scale(cover->getScaleX(), cover->getScaleY());
    // The timer draws the sprite's picture; the sprite itself leaves the tree.
    RefPtr<Sprite> keep(cover);
    cover->setVisible(true);
    cover->removeFromParentAndCleanup(false);
    ProgressTimer* timer = ProgressTimer::create(cover);
    timer->setType(ProgressTimer::Type::Radial);
    timer->setReverseDirection(true);
    timer->setPercentage(100);
    timer->setAnchorPoint(Vec2(0.5f, 0.5f));
    timer->setPosition(position);
    timer->setScale(scale.x, scale.y);
    timer->setName(cover->getName());
    parent->addChild(timer, z);
    covers[slot] = nullptr;
    timers[slot] = timer;
    // Kept because the pulse scales around it and calmDown returns to it.
    ringScales[slot] = scale;

    Label* seconds = Label::createWithTTF("", "Fonts/Dirty Headline.ttf", kSecondsFontSize);
    seconds->setName("turnSeconds" + std::to_string(index + 1));
    seconds->setAnchorPoint(Vec2(0.5f, 0.5f));
    seconds->setHorizontalAlignment(TextHAlignment::Center);
    seconds->enableOutline(kTextOutline, 3);
    seconds->setTextColor(Color4B(kCalmText, 255));
    // A picture 100 high at scale 1 puts the label 50 × 0.84 = 42 below the ring's centre.
    const float below = cover->getContentSize().height / 2 * scale.y * kSecondsBelowCentre;
    seconds->setPosition(position.x, position.y - below);
    seconds->setVisible(false);
    parent->addChild(seconds, z + 1);
    secondsLabels[slot] = seconds;
    return timer;
}

void TurnCountdown::start(int index, std::function<void()> onTimeOut) {
    ProgressTimer* timer = getProgressTimer(index);
    // Without a ring nothing runs, so onTimeOut is not called either.
    if (!timer) return;
    // A running countdown on this ring is replaced, so its time-out can never strike early.
    timer->stopAllActionsByTag(kCountdownActionTag);
    Action* run = ProgressFromTo::create(kTurnSeconds, 100, 0);
    if (onTimeOut) run = Sequence::create(run, CallFunc::create(std::move(onTimeOut)));
    // Set after the optional wrapping, so the tag sits on the outermost action, the one
    // stopAllActionsByTag has to find.
    run->setTag(kCountdownActionTag);
    timer->runAction(run);

    // Comes before the first showSecondsLeft: an urgent flag left from the last countdown would
    // keep the new one from turning urgent.
    calmDown(index);
    Label* label = secondsLabels[static_cast<std::size_t>(index)];
    if (!label) return;
    label->stopAllActionsByTag(kSecondsActionTag);
    label->setVisible(true);
    const int total = static_cast<int>(kTurnSeconds);
    showSecondsLeft(index, total);
    // One tick a second, each showing the whole seconds still to go (29 … 1).
    auto left = std::make_shared<int>(total);
    Action* tick = Sequence::create(DelayTime::create(1), CallFunc::create([this, index, left] {
                                        showSecondsLeft(index, --*left);
                                    }));
    // The 30 is already on show, so 29 ticks count down to 1 and a 0 is not displayed.
    Action* ticks = Repeat::create(tick, static_cast<unsigned>(total - 1));
    ticks->setTag(kSecondsActionTag);
    label->runAction(ticks);
}

void TurnCountdown::stop(int index) {
    // findTimer makes nothing, so stopping an unused panel leaves its layout picture in place.
    ProgressTimer* timer = findTimer(index);
    if (!timer) return;
    timer->setVisible(false);
    // This also drops the pending time-out, so its call-back does not run.
    timer->stopAllActions();
    calmDown(index);
    if (Label* label = secondsLabels[static_cast<std::size_t>(index)]) {
        // Ends the ticks as well, which could otherwise bring the urgent look back on a stopped
        // ring.
        label->stopAllActions();
        label->setVisible(false);
    }
}

Label* TurnCountdown::findSecondsLabel(int index) const {
    return inRange(index) ? secondsLabels[static_cast<std::size_t>(index)] : nullptr;
}

bool TurnCountdown::isUrgent(int index) const { return inRange(index) && urgent[static_cast<std::size_t>(index)]; }

void TurnCountdown::showSecondsLeft(int index, int seconds) {
    const auto slot = static_cast<std::size_t>(index);
    Label* label = secondsLabels[slot];
    ProgressTimer* timer = timers[slot];
    if (!label || !timer) return;
    label->setString(std::to_string(seconds));
    // At 6 only the text changes, at 5 the look switches, and from 4 down the flag stops a second
    // pulse from being stacked on the first.
    if (seconds > kUrgentSeconds || urgent[slot]) return;
    urgent[slot] = true;
    timer->getSprite()->setSpriteFrame(std::string(kUrgentRingFrame));
    label->setTextColor(Color4B(kUrgentText, 255));
    // A heartbeat: ring and number swell and settle twice a second.
    auto pulse = [](Node* node, const Vec2& base) {
        Action* beat = RepeatForever::create(
            Sequence::create(ScaleTo::create(kPulseSeconds, base.x * kPulseGrowth, base.y * kPulseGrowth),
                             ScaleTo::create(kPulseSeconds, base.x, base.y)));
        beat->setTag(kPulseActionTag);
        node->runAction(beat);
    };
    pulse(timer, ringScales[slot]);
    pulse(label, Vec2(1, 1));
}

void TurnCountdown::calmDown(int index) {
    // The index is not checked here; callers pass one that already gave them a timer.
    const auto slot = static_cast<std::size_t>(index);
    ProgressTimer* timer = timers[slot];
    if (!timer) return;
    urgent[slot] = false;
    // The pulse must end before the scale is restored, or its next step would overwrite it.
    timer->stopAllActionsByTag(kPulseActionTag);
    timer->setScale(ringScales[slot].x, ringScales[slot].y);
    timer->getSprite()->setSpriteFrame(std::string(kCalmRingFrame));
    if (Label* label = secondsLabels[slot]) {
        label->stopAllActionsByTag(kPulseActionTag);
        label->setScale(1.0f);
        label->setTextColor(Color4B(kCalmText, 255));
    }
}
