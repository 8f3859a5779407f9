#pragma once
// TurnCountdown: the online turn rings of the game screen's six panels.
//
// Each panel has a ring picture in the layout ("timeLimitedCover%dSprite").
// On first use the picture is taken out of its parent and wrapped in a radial
// progress timer that runs in reverse (it empties counter-clockwise) at the
// picture's place and drawing order; the timer then lives in the screen's node
// tree. A countdown runs the ring from 100 % to 0 in 30 s; a human's countdown
// ends in a time-out call-back. Starting a countdown on a ring that is already
// running starts it afresh: only the newest countdown can time out.
//
// Beside each ring a label ("turnSeconds%d", panel number) shows the whole
// seconds left. In the last kUrgentSeconds the ring turns red-orange (its
// picture is swapped), and ring and label pulse. The look never touches the
// countdown's timing: the time-out is the one action that ends the turn.

#include <array>
#include <functional>

#include "engine/math/Vec2.h"

namespace frond {
class Label;
class ProgressTimer;
class Sprite;
}  // namespace frond

class TurnCountdown {
public:
    static constexpr int kRingCount = 6;
    static constexpr float kTurnSeconds = 30.0f;
    // Tag of the countdown action on a ring.
    static constexpr int kCountdownActionTag = 0x7C30;
    // Tags of the seconds display's actions (on the label) and of the urgent pulse (ring and label).
    static constexpr int kSecondsActionTag = 0x7C31;
    static constexpr int kPulseActionTag = 0x7C32;
    static constexpr int kUrgentSeconds = 5;
    static constexpr const char* kCalmRingFrame = "TimeLimitedRing.png";
    static constexpr const char* kUrgentRingFrame = "TimeLimitedRing_Urgent.png";

    // The ring pictures of panels 1..6 (index 0..5); null where the layout has none.
    void setCoverSprite(int index, frond::Sprite* sprite);
    // Panel `index`'s timer, ready to run: made on first use, at 100 % and shown.
    // Null for an index out of range or a panel without a ring picture.
    frond::ProgressTimer* getProgressTimer(int index);
    // The timer of `index` if it was made, else null (nothing is made).
    frond::ProgressTimer* findTimer(int index) const;
    // Runs `index`'s ring from 100 to 0 in kTurnSeconds; then `onTimeOut` when given.
    void start(int index, std::function<void()> onTimeOut);
    // Hides `index`'s ring and stops its countdown (nothing when it was never made).
    void stop(int index);
    // The seconds label beside `index`'s ring, once the ring was made; else null.
    frond::Label* findSecondsLabel(int index) const;
    // Whether `index`'s ring shows the last seconds' look.
    bool isUrgent(int index) const;

private:
    static bool inRange(int index) { return index >= 0 && index < kRingCount; }
    // Shows `seconds` left on `index`'s label; the urgent look from kUrgentSeconds down.
    void showSecondsLeft(int index, int seconds);
    // Back to the calm look: ring picture, colours and scales as laid out, no pulse.
    void calmDown(int index);

    std::array<frond::Sprite*, kRingCount> covers{};          // not owned: in the layout tree until wrapped
    std::array<frond::ProgressTimer*, kRingCount> timers{};   // not owned: the screen's tree holds them
    std::array<frond::Label*, kRingCount> secondsLabels{};    // not owned: siblings of the rings
    std::array<frond::Vec2, kRingCount> ringScales{};         // the ring's scale as laid out
    std::array<bool, kRingCount> urgent{};
};
