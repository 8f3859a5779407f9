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

#include <array>
#include <functional>

namespace frond {
class ProgressTimer;
class Sprite;
}  // namespace frond

class TurnCountdown {
public:
    static constexpr int kRingCount = 6;
    static constexpr float kTurnSeconds = 30.0f;
    // Tag of the countdown action on a ring.
    static constexpr int kCountdownActionTag = 0x7C30;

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

private:
    static bool inRange(int index) { return index >= 0 && index < kRingCount; }

    std::array<frond::Sprite*, kRingCount> covers{};          // not owned: in the layout tree until wrapped
    std::array<frond::ProgressTimer*, kRingCount> timers{};   // not owned: the screen's tree holds them
};
