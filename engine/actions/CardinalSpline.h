#pragma once
// CardinalSplineTo and CardinalSplineBy: movement along a smooth curve through
// a list of points.
//
// The curve is the cardinal spline through the points: between points i and
// i+1 a cubic Hermite segment whose tangents are (1 − tension)/2 times the
// chord of the neighbouring points (the end points stand in for their missing
// neighbours). Tension 0 gives a Catmull-Rom curve, tension 1 straight-line
// ease-in-out segments. Every segment takes the same share of the duration, so
// the node passes point i at time i/(n−1) of the duration.
//
// CardinalSplineTo moves the node through the points themselves: the node is
// put on the first point when the action starts (the match lists the pawn's
// own position first) and lands exactly on the last. CardinalSplineBy's points
// are offsets from where the node is when it starts. With one point the node
// stays on it; with none it stays where it is (logged at creation).

#include <vector>

#include "engine/actions/Action.h"
#include "engine/math/Vec2.h"

namespace frond {

// The point at progress t ∈ [0, 1] of the cardinal spline through `points`
// (which must not be empty).
Vec2 cardinalSplinePoint(const std::vector<Vec2>& points, float tension, float t);

class CardinalSplineTo : public ActionInterval {
public:
    static CardinalSplineTo* create(float duration, std::vector<Vec2> points, float tension);
    // Replaces duration, points and tension (before the action runs again).
    bool initWithDuration(float duration, std::vector<Vec2> points, float tension);

    void update(float t) override;
    CardinalSplineTo* clone() const override;
    // The same curve travelled from its last point to its first.
    CardinalSplineTo* reverse() const override;

    const std::vector<Vec2>& getPoints() const { return points_; }
    float getTension() const { return tension_; }

protected:
    CardinalSplineTo() = default;
    friend class ActionFactory;

private:
    std::vector<Vec2> points_;
    float tension_ = 0;
};

class CardinalSplineBy : public ActionInterval {
public:
    static CardinalSplineBy* create(float duration, std::vector<Vec2> offsets, float tension);
    bool initWithDuration(float duration, std::vector<Vec2> offsets, float tension);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    CardinalSplineBy* clone() const override;
    // Travels the curve back, starting where this one ends.
    CardinalSplineBy* reverse() const override;

protected:
    CardinalSplineBy() = default;
    friend class ActionFactory;

private:
    std::vector<Vec2> offsets_;
    float tension_ = 0;
    Vec2 start_;
};

}  // namespace frond
