/*
 * Turns a percentage into a polygon in the unit square and draws that part of a sprite's picture
 * as textured triangles. getShownPolygon works out the shape from the stored type, direction,
 * midpoint, change rate and percentage. On each draw, every polygon point is mapped twice, once
 * into the sprite's draw rectangle for its position and once into its texture rectangle for its
 * texture coordinate. The setters here only store clamped state and call markChanged.
 */
#include "engine/nodes/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/render/Texture2D.h"

namespace frond {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Angle of `d` measured from straight up, growing clockwise (or counter-clockwise
// when `reverse`), in [0, 2π).
double sweepAngle(Vec2 d, bool reverse) {
    // The arguments are swapped from the usual atan2(y, x), which puts zero at straight up. Right,
    // (1, 0), gives π/2; with reverse its x is negated, giving −π/2, which the next line lifts to
    // 3π/2.
    double angle = std::atan2(reverse ? -d.x : d.x, d.y);
    if (angle < 0) angle += kTwoPi;
    return angle;
}

// Where the ray from `origin` in direction `d` leaves the unit square.
Vec2 exitPoint(Vec2 origin, Vec2 d) {
    double t = std::numeric_limits<double>::infinity();
    const double ox = origin.x, oy = origin.y, dx = d.x, dy = d.y;
    // Each axis offers the distance to the side the ray is heading for, and the smallest one is
    // the side hit first. Components near zero are skipped, so there is no division by zero; a
    // direction with no usable component returns the origin itself.
    if (dx > 1e-9) t = std::min(t, (1.0 - ox) / dx);
    if (dx < -1e-9) t = std::min(t, -ox / dx);
    if (dy > 1e-9) t = std::min(t, (1.0 - oy) / dy);
    if (dy < -1e-9) t = std::min(t, -oy / dy);
    if (!std::isfinite(t)) t = 0;
    return Vec2(static_cast<float>(ox + dx * t), static_cast<float>(oy + dy * t));
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new (std::nothrow) ProgressTimer();
    if (timer && timer->init() && timer->initWithSprite(sprite)) {
        timer->autorelease();
        return timer;
    }
    delete timer;
    return nullptr;
}

bool ProgressTimer::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    setSprite(sprite);
    // Written directly because setSprite has already marked the node changed.
    percentage_ = 0;
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    markChanged();
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    markChanged();
    midpoint_ = Vec2(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    markChanged();
    barChangeRate_ = Vec2(std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f));
}

void ProgressTimer::setPercentage(float percentage) {
    const float clamped = std::clamp(percentage, 0.0f, 100.0f);
    // Compared after clamping, so passing 120 while already at 100 does not mark the node changed.
    if (clamped == percentage_) return;
    percentage_ = clamped;
    markChanged();
}

std::vector<Vec2> ProgressTimer::getShownPolygon() const {
    const float alpha = percentage_ / 100.0f;
    if (alpha <= 0) return {};

    if (type_ == Type::Bar) {
        const Vec2 mid = reverse_ ? Vec2(1 - midpoint_.x, 1 - midpoint_.y) : midpoint_;
        // With midpoint (0, 0.5), rate (1, 0) and 25 %, fx is 0.25 and fy is 1, giving the
        // rectangle from (0, 0) to (0.25, 1).
        const float fx = (1 - barChangeRate_.x) + barChangeRate_.x * alpha;
        const float fy = (1 - barChangeRate_.y) + barChangeRate_.y * alpha;
        const float x0 = mid.x * (1 - fx), y0 = mid.y * (1 - fy);
        const float x1 = x0 + fx, y1 = y0 + fy;
        // A very small fraction can be lost to float rounding when added to x0 or y0, leaving no
        // area.
        if (x1 <= x0 || y1 <= y0) return {};
        return {Vec2(x0, y0), Vec2(x1, y0), Vec2(x1, y1), Vec2(x0, y1)};
    }

    // Radial: a fan around the midpoint from 12 o'clock through every corner the
    // sweep passes to where the sweep ends.
    const Vec2 mid = midpoint_;
    const double sweep = kTwoPi * alpha;
    std::vector<Vec2> fan{mid, exitPoint(mid, Vec2(0, 1))};
    struct Corner {
        double angle;
        Vec2 point;
    };
    std::vector<Corner> corners;
    for (const Vec2 c : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)}) {
        const Vec2 d = c - mid;
        // A midpoint clamped onto a corner has no direction to it, so that corner has no angle and
        // is left out.
        if (d.length() < 1e-6f) continue;
        const double angle = sweepAngle(d, reverse_);
        // A corner straight above the midpoint is the start point itself.
        if (angle < 1e-9) continue;
        corners.push_back({angle, c});
    }
    // The order of the angles depends on the midpoint and the direction, and the fan needs its
    // outline points in sweep order.
    std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.angle < b.angle; });
    for (const Corner& corner : corners) {
        // For a centred midpoint at 25 %, only (1, 1) at π/4 lies before the sweep's end at π/2,
        // so the fan is (0.5, 0.5), (0.5, 1), (1, 1), (1, 0.5). At 100 % all four corners pass and
        // the end point falls back on the start, closing the shape.
        if (corner.angle < sweep) fan.push_back(corner.point);
    }
    // Negating x here mirrors what sweepAngle does, so the end point and the corner angles agree
    // on direction.
    const double s = reverse_ ? -1.0 : 1.0;
    const Vec2 direction(static_cast<float>(s * std::sin(sweep)), static_cast<float>(std::cos(sweep)));
    fan.push_back(exitPoint(mid, direction));
    return fan;
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!sprite_ || !sprite_->getTexture()) return;
    const std::vector<Vec2> shape = getShownPolygon();
    if (shape.size() < 3) return;

    Texture2D* texture = sprite_->getTexture();
    const Rect source = sprite_->getTextureRect();
    const float tw = static_cast<float>(texture->getPixelsWide());
    const float th = static_cast<float>(texture->getPixelsHigh());
    const Rect place = sprite_->getDrawRect();
    const Color3B tint = multiply(getDisplayedColor(), sprite_->getColor());
    // The two opacities multiply as fractions of 255 and the result is truncated: 128 with 128
    // gives 64.
    const Color4B color(tint, static_cast<std::uint8_t>(getDisplayedOpacity() * sprite_->getOpacity() / 255));
    if (color.a == 0) return;

    std::vector<Vertex> vertices;
    vertices.reserve(shape.size());
    for (const Vec2& p : shape) {
        const Vec2 local(place.getMinX() + p.x * place.size.width, place.getMinY() + p.y * place.size.height);
        // Unit y grows upwards; texture rows grow downwards.
        float u = sprite_->isFlippedX() ? 1 - p.x : p.x;
        // Flips change only which part of the texture a point samples. The outline is not
        // mirrored, so a flipped picture still sweeps the same way.
        float v = sprite_->isFlippedY() ? p.y : 1 - p.y;
        const Vec2 uv((source.getMinX() + u * source.size.width) / tw, (source.getMinY() + v * source.size.height) / th);
        vertices.push_back(Vertex{nodeToWorld.apply(local), uv, color});
    }
    std::vector<int> indices;
    if (type_ == Type::Bar) {
        // A bar polygon that gets this far has exactly four points, so two fixed triangles cover
        // it.
        indices = {0, 1, 2, 0, 2, 3};
    } else {
        for (std::size_t i = 1; i + 1 < shape.size(); ++i) {
            indices.push_back(0);
            indices.push_back(static_cast<int>(i));
            indices.push_back(static_cast<int>(i + 1));
        }
    }
    renderer.drawTriangles(texture, vertices, indices, sprite_->isGray(), sprite_->getBlendMode());
}

}  // namespace frond
