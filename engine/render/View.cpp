/*
 * Keeps the scale and offset between design units and surface pixels. Both size setters end in
 * updateScale(), and the two conversions use its results, so they remain inverses of each other.
 */
#include "engine/render/View.h"
#include "engine/scene/RedrawFlag.h"

#include <algorithm>

namespace frond {

View::View(std::string name, const Size& frameSize) : name_(std::move(name)), frameSize_(frameSize), designSize_(frameSize) {
    updateScale();
}

View::~View() = default;

void View::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    updateScale();
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) return;
    designSize_ = Size(width, height);
    policy_ = policy;
    updateScale();
}

void View::updateScale() {
    RedrawFlag::raise();  // every size and scale change goes through here
    // An empty size would put a zero in the divisions here or in pixelToWorld(), so the mapping
    // falls back to scale 1.
    if (designSize_.isEmpty() || frameSize_.isEmpty()) {
        scaleX_ = scaleY_ = 1;
        offsetPixels_ = Vec2();
        return;
    }
    scaleX_ = frameSize_.width / designSize_.width;
    scaleY_ = frameSize_.height / designSize_.height;
    offsetPixels_ = Vec2();
    if (policy_ == ResolutionPolicy::ShowAll) {
        // A 1000 x 500 design in a 2000 x 2000 frame has scales 2 and 4; 2 is used, leaving bars
        // of (2000 - 1000) / 2 = 500 pixels above and below.
        const float s = std::min(scaleX_, scaleY_);
        scaleX_ = scaleY_ = s;
        offsetPixels_ = Vec2((frameSize_.width - designSize_.width * s) / 2, (frameSize_.height - designSize_.height * s) / 2);
    }
}

Size View::getVisibleSize() const { return designSize_; }

Vec2 View::getVisibleOrigin() const { return Vec2(); }

Vec2 View::pixelToWorld(const Vec2& pixel) const {
    // In that example pixel (1000, 500) becomes world (500, 500), the design's top edge.
    return Vec2((pixel.x - offsetPixels_.x) / scaleX_, (frameSize_.height - pixel.y - offsetPixels_.y) / scaleY_);
}

Vec2 View::worldToPixel(const Vec2& world) const {
    return Vec2(world.x * scaleX_ + offsetPixels_.x, frameSize_.height - (world.y * scaleY_ + offsetPixels_.y));
}

}  // namespace frond
