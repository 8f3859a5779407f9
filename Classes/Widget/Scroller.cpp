/*
 * Computes a position that moves over time, without moving any node itself. startScroll sets up an
 * eased move of given length and duration, fling one that slows evenly from a starting velocity.
 * The owner then polls computeScrollOffset, which derives currX and currY from the elapsed time
 * alone, so uneven updates do not change the path. It returns true once more on reaching the end
 * point, then false until a scroll is started or altered.
 */
#include "Widget/Scroller.h"

#include <algorithm>
#include <cmath>

#include "Util/UtilMath.h"
#include "engine/scene/Director.h"

Scroller* Scroller::make() { return create(); }

std::int32_t Scroller::nowMillis() {
    const auto ms = static_cast<std::int64_t>(std::llround(frond::Director::getInstance()->getTotalTime() * 1000.0));
    // The low 32 bits wrap after about 49.7 days, so only differences taken through timePassed are
    // meaningful.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms & 0xFFFFFFFF));
}

void Scroller::startScroll(float x, float y, float dx, float dy, int durationMs) {
    mode = kScrollMode;
    finished = false;
    duration = durationMs;
    startTime = nowMillis();
    startX = x;
    startY = y;
    finalX = x + dx;
    finalY = y + dy;
    deltaX = dx;
    deltaY = dy;
    // A duration of 0 never reaches the eased branch (it ends at the first update).
    durationReciprocal = durationMs > 0 ? 1.0f / static_cast<float>(durationMs) : 0.0f;
    viscousFluidScale = 8.0f;
    // The factor must be 1 while viscousFluid(1) is measured; its inverse then scales the curve to
    // end at 1.
    viscousFluidNormalize = 1.0f;
    viscousFluidNormalize = 1.0f / viscousFluid(1.0f);
}

void Scroller::fling(float x, float y, float velocityX, float velocityY, float minXBound, float maxXBound,
                     float minYBound, float maxYBound) {
    mode = kFlingMode;
    finished = false;
    velocity = std::hypot(velocityX, velocityY);
    // Time to stop is v/a and distance v²/2a. With velocity (300, 400) and a deceleration of 500,
    // the speed is 500, the duration 1000 ms, the distance 250 and the offset (150, 200).
    duration = static_cast<int>(velocity * 1000.0f / deceleration);
    startTime = nowMillis();
    startX = x;
    startY = y;
    // At zero speed the direction would be 0/0; the distance is 0 then, so 1 does no harm.
    coeffX = velocity == 0 ? 1.0f : velocityX / velocity;
    coeffY = velocity == 0 ? 1.0f : velocityY / velocity;
    const int total = static_cast<int>(velocity * velocity / (2.0f * deceleration));
    minX = minXBound;
    maxX = maxXBound;
    minY = minYBound;
    maxY = maxYBound;
    finalX = x + static_cast<float>(UtilMath::round(total * static_cast<double>(coeffX)));
    finalX = std::max(std::min(finalX, maxX), minX);
    finalY = y + static_cast<float>(UtilMath::round(total * static_cast<double>(coeffY)));
    finalY = std::max(std::min(finalY, maxY), minY);
}

bool Scroller::computeScrollOffset() {
    if (finished) return false;
    const int t = timePassed();
    // The last kEarlyEndMs milliseconds are cut off by jumping to the end point.
    if (t < duration - kEarlyEndMs) {
        if (mode == kScrollMode) {
            const float f = viscousFluid(static_cast<float>(t) * durationReciprocal);
            currX = startX + static_cast<float>(UtilMath::round(static_cast<double>(f) * deltaX));
            currY = startY + static_cast<float>(UtilMath::round(static_cast<double>(f) * deltaY));
        } else {
            const double s = t / 1000.0;
            const double distance = velocity * s - deceleration * s * s / 2.0;
            currX = startX + static_cast<float>(UtilMath::round(distance * coeffX));
            currX = std::max(std::min(currX, maxX), minX);
            currY = startY + static_cast<float>(UtilMath::round(distance * coeffY));
            currY = std::max(std::min(currY, maxY), minY);
        }
    } else {
        currX = finalX;
        currY = finalY;
        finished = true;
    }
    return true;
}

// The next computeScrollOffset returns false, so the caller must read the end position itself.
void Scroller::abortAnimation() {
    currX = finalX;
    currY = finalY;
    finished = true;
}

void Scroller::extendDuration(int ms) {
    // Counted from the original start: 400 ms in, extending by 300 gives a duration of 700.
    duration = timePassed() + ms;
    durationReciprocal = duration > 0 ? 1.0f / static_cast<float>(duration) : 0.0f;
    finished = false;
}

void Scroller::setFinalX(float x) {
    finalX = x;
    // Start point and clock stay; if the time is already up, the next update jumps to the new end.
    deltaX = finalX - startX;
    finished = false;
}

void Scroller::setFinalY(float y) {
    finalY = y;
    deltaY = finalY - startY;
    finished = false;
}

// Unsigned arithmetic, so a clock that wraps past 32 bits still gives the right difference.
int Scroller::timePassed() const {
    return static_cast<int>(static_cast<std::uint32_t>(nowMillis()) - static_cast<std::uint32_t>(startTime));
}

// Both branches meet at about 0.368 when the scaled x is 1. With a scale of 8, that is 37% of the
// way after an eighth of the time, and about 97% at half time.
float Scroller::viscousFluid(float x) const {
    x *= viscousFluidScale;
    if (x < 1.0f) {
        x -= 1.0f - std::exp(-x);
    } else {
        x = 0.36787944f + (1.0f - std::exp(1.0f - x)) * 0.63212055f;
    }
    return x * viscousFluidNormalize;
}
