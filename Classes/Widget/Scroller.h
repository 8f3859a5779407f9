#pragma once
// Scroller: a small time-based interpolator for glides and flings. It owns no
// node; a widget starts a scroll or a fling and asks, once a frame, where the
// animation stands (computeScrollOffset, then getCurrX/getCurrY).
//
// A scroll eases along a viscous-fluid curve; a fling decelerates at a constant
// rate inside bounds. Time is the Director's clock in whole milliseconds, so a
// stepped or fast clock drives a glide exactly like real time does.

#include <cstdint>

#include "engine/base/Ref.h"

class Scroller : public frond::Ref {
public:
    enum Mode { kScrollMode = 0, kFlingMode = 1 };

    static constexpr int kDefaultDurationMs = 250;
    // The animation ends this long before its nominal duration and jumps to its
    // end: the eased curve is within about 1 % of it by then for 1 s glides.
    static constexpr int kEarlyEndMs = 300;
    static constexpr float kDeceleration = 926.6106567f;  // points per second squared

    FROND_CREATE_FUNC(Scroller)
    static Scroller* make();
    bool init() { return true; }

    // Glides from (x, y) by (dx, dy) over `durationMs` milliseconds.
    void startScroll(float x, float y, float dx, float dy, int durationMs = kDefaultDurationMs);
    // Decelerates from (x, y) at the given speed (points per second), kept in the bounds.
    void fling(float x, float y, float velocityX, float velocityY, float minX, float maxX, float minY, float maxY);
    // Updates the current position; false once the animation had already finished.
    bool computeScrollOffset();
    // Jumps to the end position and finishes.
    void abortAnimation();
    // The animation runs on for `ms` milliseconds from now.
    void extendDuration(int ms);
    void setFinalX(float x);
    void setFinalY(float y);
    // Milliseconds since the animation started.
    int timePassed() const;
    // The easing curve, 0 → 0 and 1 → 1 once normalised.
    float viscousFluid(float x) const;

    float getCurrX() const { return currX; }
    float getCurrY() const { return currY; }
    float getFinalX() const { return finalX; }
    float getFinalY() const { return finalY; }
    int getDuration() const { return duration; }
    int getMode() const { return mode; }
    bool isFinished() const { return finished; }
    // Stops (true) where the animation stands, without moving to its end.
    void setFinished(bool isFinished) { finished = isFinished; }

    // The clock animations run on: the Director's game time in milliseconds, low 32 bits.
    static std::int32_t nowMillis();

protected:
    Scroller() = default;

private:
    int mode = kScrollMode;
    float startX = 0, startY = 0;
    float finalX = 0, finalY = 0;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    float currX = 0, currY = 0;
    std::int32_t startTime = 0;
    int duration = 0;
    float durationReciprocal = 0;
    float deltaX = 0, deltaY = 0;
    float viscousFluidScale = 8.0f;
    float viscousFluidNormalize = 1.0f;
    bool finished = true;
    float coeffX = 0.0f, coeffY = 1.0f;  // direction of a fling
    float velocity = 0;
    float deceleration = kDeceleration;
};
