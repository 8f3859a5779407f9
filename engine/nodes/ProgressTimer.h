#pragma once
// ProgressTimer: shows part of a sprite's picture by a percentage, 0 to 100.
//
// Radial: a sector around the midpoint, starting at 12 o'clock and growing
// clockwise on screen (reverse direction: counter-clockwise). With the midpoint
// in the middle, 25 % shows exactly the top-right quarter of the picture.
// Bar: a rectangle that grows from the midpoint along the axes the bar change
// rate selects: per axis the shown fraction is (1 − rate) + rate · percent/100,
// placed so that the midpoint stays fixed (midpoint 0 grows from the left or
// bottom edge, 1 from the right or top, 0.5 from the middle outwards). Reverse
// direction mirrors the midpoint (1 − midpoint) for bars.
//
// The timer draws the sprite's texture rectangle, flips, gray state and blend
// mode, tinted by both the timer's and the sprite's colour and opacity, through
// Renderer::drawTriangles. The content size is the sprite's.

#include "engine/actions/PercentageTarget.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <vector>

namespace frond {

class ProgressTimer : public Node, public PercentageTarget {
public:
    enum class Type { Radial, Bar };

    // A radial timer at 0 % on `sprite` (null: an empty timer that draws nothing).
    static ProgressTimer* create(Sprite* sprite);
    bool init() override;
    virtual bool initWithSprite(Sprite* sprite);

    // The sprite whose picture is shown; the timer keeps a reference. The sprite is
    // not a child: its own position, anchor, scale and rotation are not used.
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_.get(); }

    void setType(Type type) { type_ = type; markChanged(); }
    Type getType() const { return type_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; markChanged(); }
    bool isReverseDirection() const { return reverse_; }
    // Unit coordinates of the picture, each clamped to 0..1; default (0.5, 0.5).
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    // Bars only: per axis 0 (always full) to 1 (follows the percentage); default (1, 1).
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }

    // PercentageTarget; clamped to 0..100.
    void setPercentage(float percentage) override;
    float getPercentage() const override { return percentage_; }

    // The shown area in unit coordinates of the picture (x right, y up), as a
    // triangle fan around its first point for radial timers and as a four-point
    // rectangle for bars; empty at 0 %. Exposed for tests and hit tests.
    std::vector<Vec2> getShownPolygon() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    ProgressTimer() = default;

private:
    RefPtr<Sprite> sprite_;
    Type type_ = Type::Radial;
    bool reverse_ = false;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    float percentage_ = 0;
};

}  // namespace frond
