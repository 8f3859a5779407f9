/*
 * Draws a sprite frame as a nine-cell mesh whose corner cells come from four insets. The insets
 * are stored as explicit design-unit distances or as a negative marker, and the getters turn the
 * marker into a third of the current picture. draw fits the insets to the picture, rounds them to
 * whole texture pixels, fits them again to the node's size, and then sends the cells that have
 * area as one triangle list. Cap insets are converted to edge distances using the current frame,
 * so the frame has to be set before them.
 */
#include "engine/nodes/Scale9Sprite.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/SpriteFrameCache.h"

namespace frond {

namespace {
// An inset pair that fits inside `length`: shrunk in proportion when the two overlap.
void fitPair(float& first, float& second, float length) {
    // Insets 30 and 10 in a length of 20 are scaled by 0.5 to 15 and 5, keeping their ratio.
    // Requiring a positive sum keeps the division defined.
    const float sum = first + second;
    if (sum > length && sum > 0) {
        const float factor = length / sum;
        first *= factor;
        second *= factor;
    }
}
}  // namespace

Scale9Sprite* Scale9Sprite::create() {
    auto* sprite = new (std::nothrow) Scale9Sprite();
    if (sprite && sprite->init()) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Scale9Sprite* Scale9Sprite::create(const std::string& filename) { return create(filename, Rect()); }

Scale9Sprite* Scale9Sprite::create(const std::string& filename, const Rect& capInsets) {
    return createWithSpriteFrame(SpriteFrame::create(filename), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrameName(name, Rect());
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame) { return createWithSpriteFrame(frame, Rect()); }

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    Scale9Sprite* sprite = create();
    // A null frame still yields a sprite: it has no picture and its original size is empty, so
    // draw returns early.
    if (sprite) sprite->initWithSpriteFrame(frame, capInsets);
    return sprite;
}

bool Scale9Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    // The frame comes first because setCapInsets measures the right and bottom insets from its
    // size, and getOriginalSize reads it too.
    frame_ = frame;
    setCapInsets(capInsets);
    setContentSize(getOriginalSize());
    return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    // Explicit insets stay as they are, while unset ones follow the new frame, since their thirds
    // are worked out on each call.
    frame_ = frame;
    markChanged();
}

bool Scale9Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) return false;
    setSpriteFrame(frame);
    return true;
}

Size Scale9Sprite::getOriginalSize() const { return frame_ ? frame_->getSize() : Size(); }

// Clamping to zero keeps a negative argument from being read as the "not set" marker; it becomes
// an explicit inset of 0, not a third. The same holds for the other three setters.
void Scale9Sprite::setInsetLeft(float pixels) { insetLeft_ = std::max(0.0f, pixels); markChanged(); }
void Scale9Sprite::setInsetRight(float pixels) { insetRight_ = std::max(0.0f, pixels); markChanged(); }
void Scale9Sprite::setInsetTop(float pixels) { insetTop_ = std::max(0.0f, pixels); markChanged(); }
void Scale9Sprite::setInsetBottom(float pixels) { insetBottom_ = std::max(0.0f, pixels); markChanged(); }

float Scale9Sprite::getInsetLeft() const { return insetLeft_ >= 0 ? insetLeft_ : getOriginalSize().width / 3; }
float Scale9Sprite::getInsetRight() const { return insetRight_ >= 0 ? insetRight_ : getOriginalSize().width / 3; }
float Scale9Sprite::getInsetTop() const { return insetTop_ >= 0 ? insetTop_ : getOriginalSize().height / 3; }
float Scale9Sprite::getInsetBottom() const {
    return insetBottom_ >= 0 ? insetBottom_ : getOriginalSize().height / 3;
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    markChanged();
    // The reset needs a zero origin as well as an empty size. A zero-size rectangle at x = 10 on a
    // picture 30 wide is taken as real insets, left 10 and right 20.
    if (capInsets.size.isEmpty() && capInsets.origin == Vec2()) {
        insetLeft_ = insetRight_ = insetTop_ = insetBottom_ = -1;
        return;
    }
    const Size original = getOriginalSize();
    insetLeft_ = std::max(0.0f, capInsets.getMinX());
    insetTop_ = std::max(0.0f, capInsets.getMinY());
    // Right and bottom are what remains beyond the rectangle: on a 30 × 40 picture, origin (10, 8)
    // with size 12 × 14 gives left 10, top 8, right 8 and bottom 18. The result is fixed at this
    // moment and is not recomputed when the frame changes.
    insetRight_ = std::max(0.0f, original.width - capInsets.getMaxX());
    insetBottom_ = std::max(0.0f, original.height - capInsets.getMaxY());
}

Rect Scale9Sprite::getCapInsets() const {
    const Size original = getOriginalSize();
    // Uses the insets as stored, before the fitting done in draw, so the width or height is
    // negative when a pair is larger than the picture.
    return Rect(getInsetLeft(), getInsetTop(), original.width - getInsetLeft() - getInsetRight(),
                original.height - getInsetTop() - getInsetBottom());
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!frame_ || !frame_->getTexture()) return;
    const Rect source = frame_->getRectInPixels();
    const Size size = getContentSize();
    if (source.size.isEmpty() || size.isEmpty()) return;

    // Insets are in design units; the source cells are in the texture's pixels
    // (top-left origin), insets times the texture's scale.
    const float scale = frame_->getScale();
    float left = getInsetLeft(), right = getInsetRight(), top = getInsetTop(), bottom = getInsetBottom();
    // Dividing by the scale brings the pixel size into design units: 60 pixels at scale 2 leave 30
    // units for the pair. Only local copies shrink; the stored insets are untouched.
    fitPair(left, right, source.size.width / scale);
    fitPair(top, bottom, source.size.height / scale);
    // Whole pixels: the renderer's copy path takes integer source rectangles.
    const float pixLeft = std::round(left * scale), pixRight = std::round(right * scale);
    const float pixTop = std::round(top * scale), pixBottom = std::round(bottom * scale);
    // Converted back so the drawn corners match the pixels really cut. At scale 2, an inset of
    // 10.3 becomes 21 pixels and so 10.5 units; keeping 10.3 would squash the corner slightly.
    left = pixLeft / scale, right = pixRight / scale, top = pixTop / scale, bottom = pixBottom / scale;
    const float sx[4] = {source.getMinX(), source.getMinX() + pixLeft, source.getMaxX() - pixRight, source.getMaxX()};
    const float sy[4] = {source.getMinY(), source.getMinY() + pixTop, source.getMaxY() - pixBottom, source.getMaxY()};

    // Destination cells in node space (bottom-left origin): corners keep their
    // design size unless the node is too small for them.
    float destLeft = left, destRight = right, destTop = top, destBottom = bottom;
    // Only the destination shrinks here, so a small node shows whole corners squeezed, not
    // cropped. At width 15, insets of 10 and 10 become 7.5 each and the middle column has no
    // width.
    fitPair(destLeft, destRight, size.width);
    fitPair(destTop, destBottom, size.height);
    const float dx[4] = {0, destLeft, size.width - destRight, size.width};
    const float dy[4] = {size.height, size.height - destTop, destBottom, 0};  // matching sy's rows, top first

    // One mesh of 4 x 4 shared vertices: neighbouring cells share their edges
    // exactly, so no seam opens between them at fractional screen scales.
    Texture2D* texture = frame_->getTexture();
    const float tw = static_cast<float>(texture->getPixelsWide());
    const float th = static_cast<float>(texture->getPixelsHigh());
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    std::vector<Vertex> vertices;
    vertices.reserve(16);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            vertices.push_back(Vertex{nodeToWorld.apply(Vec2(dx[column], dy[row])), Vec2(sx[column] / tw, sy[row] / th), color});
        }
    }
    std::vector<int> indices;
    indices.reserve(54);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (sx[column + 1] <= sx[column] || sy[row + 1] <= sy[row]) continue;  // an empty cell of the picture
            // The row test is the other way round from the column test because dy runs from the
            // top downwards in value.
            if (dx[column + 1] <= dx[column] || dy[row] <= dy[row + 1]) continue;  // squeezed to nothing
            // Vertices were pushed row by row, four to a row, so the one below is four further on.
            // The cell at row 1, column 2 uses 6 and 7 on top and 10 and 11 below.
            const int topLeft = row * 4 + column;
            const int topRight = topLeft + 1, bottomLeft = topLeft + 4, bottomRight = topLeft + 5;
            indices.insert(indices.end(), {topLeft, bottomLeft, bottomRight, topLeft, bottomRight, topRight});
        }
    }
    // When every cell was skipped there is nothing to submit, so the renderer is not called.
    if (!indices.empty()) renderer.drawTriangles(texture, vertices, indices, state_ == State::Gray, blend_);
}

}  // namespace frond
