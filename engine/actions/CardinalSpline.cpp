/*
 * Moves a node along a smooth curve through a list of points. One shared function evaluates the
 * curve for a progress t; the To action uses its result as the position, while the By action adds
 * it to the position the node had at the start. Both check for an empty list before evaluating,
 * since the function needs at least one point.
 */
#include "engine/actions/CardinalSpline.h"

#include <algorithm>

#include "engine/actions/ActionFactory.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace frond {

Vec2 cardinalSplinePoint(const std::vector<Vec2>& points, float tension, float t) {
    const std::size_t n = points.size();
    if (n == 1) return points[0];
    // The ends are returned directly, so the curve finishes exactly on the last point, free of
    // rounding.
    if (t >= 1) return points[n - 1];
    if (t <= 0) return points[0];
    const std::size_t segments = n - 1;
    const double scaled = static_cast<double>(t) * static_cast<double>(segments);
    // With 5 points there are 4 segments: t = 0.625 scales to 2.5, giving segment 2 and u = 0.5.
    // The cap keeps i + 1 within the list.
    const std::size_t i = std::min(segments - 1, static_cast<std::size_t>(scaled));
    const float u = static_cast<float>(scaled - static_cast<double>(i));  // progress within segment i
    // At either end of the list the missing neighbour is replaced by the end point itself.
    const Vec2& p0 = points[i == 0 ? 0 : i - 1];
    const Vec2& p1 = points[i];
    const Vec2& p2 = points[i + 1];
    const Vec2& p3 = points[std::min(i + 2, n - 1)];

    // Hermite basis with tangents m1 = s·(p2 − p0), m2 = s·(p3 − p1).
    const float s = (1 - tension) / 2;
    const float u2 = u * u, u3 = u2 * u;
    const float h00 = 2 * u3 - 3 * u2 + 1;
    const float h10 = u3 - 2 * u2 + u;
    const float h01 = -2 * u3 + 3 * u2;
    const float h11 = u3 - u2;
    // The tangents are folded into the point weights, which add up to 1. For tension 0 and u = 0.5
    // they are -0.0625, 0.5625, 0.5625 and -0.0625; at tension 1 the outer points drop out.
    return p0 * (-s * h10) + p1 * (h00 - s * h11) + p2 * (h01 + s * h10) + p3 * (s * h11);
}

// ---- CardinalSplineTo ---------------------------------------------------------

CardinalSplineTo* CardinalSplineTo::create(float duration, std::vector<Vec2> points, float tension) {
    return ActionFactory::create<CardinalSplineTo>(
        [&](CardinalSplineTo& c) { return c.initWithDuration(duration, std::move(points), tension); });
}

bool CardinalSplineTo::initWithDuration(float duration, std::vector<Vec2> points, float tension) {
    if (points.empty()) log::error("CardinalSplineTo: no points; the node stays where it is");
    points_ = std::move(points);
    tension_ = tension;
    return ActionInterval::initWithDuration(duration);
}

void CardinalSplineTo::update(float t) {
    if (target_ && !points_.empty()) target_->setPosition(cardinalSplinePoint(points_, tension_, t));
}

CardinalSplineTo* CardinalSplineTo::clone() const { return create(duration_, points_, tension_); }

CardinalSplineTo* CardinalSplineTo::reverse() const {
    return create(duration_, std::vector<Vec2>(points_.rbegin(), points_.rend()), tension_);
}

// ---- CardinalSplineBy ---------------------------------------------------------

CardinalSplineBy* CardinalSplineBy::create(float duration, std::vector<Vec2> offsets, float tension) {
    return ActionFactory::create<CardinalSplineBy>(
        [&](CardinalSplineBy& c) { return c.initWithDuration(duration, std::move(offsets), tension); });
}

bool CardinalSplineBy::initWithDuration(float duration, std::vector<Vec2> offsets, float tension) {
    if (offsets.empty()) log::error("CardinalSplineBy: no points; the node stays where it is");
    offsets_ = std::move(offsets);
    tension_ = tension;
    return ActionInterval::initWithDuration(duration);
}

// The origin is read on each start, so a reused action sets off from wherever the node is then.
void CardinalSplineBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target ? target->getPosition() : Vec2();
}

void CardinalSplineBy::update(float t) {
    if (target_ && !offsets_.empty()) target_->setPosition(start_ + cardinalSplinePoint(offsets_, tension_, t));
}

CardinalSplineBy* CardinalSplineBy::clone() const { return create(duration_, offsets_, tension_); }

CardinalSplineBy* CardinalSplineBy::reverse() const {
    // Offsets of the points taken backwards, measured from the last one: the
    // reverse starts where this action ends.
    std::vector<Vec2> back;
    back.reserve(offsets_.size());
    // Offsets (0,0), (10,0), (10,5) become (0,0), (0,-5), (-10,-5), which leads back to the
    // origin. For an empty list the loop body, and with it back(), is never reached.
    for (auto it = offsets_.rbegin(); it != offsets_.rend(); ++it) back.push_back(*it - offsets_.back());
    return create(duration_, std::move(back), tension_);
}

}  // namespace frond
