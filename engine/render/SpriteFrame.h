#pragma once
// SpriteFrame: one picture to show — a texture and the rectangle of it in pixels
// (top-left origin), plus, for pictures packed with their transparent border cut
// away, the size of the original picture and where the rectangle sits in it.
//
// A frame is either a region of an atlas (SpriteFrameCache) or a whole picture
// file. Rectangles, offsets and sizes "InPixels" are in the texture's pixels; the
// plain ones are in design units (pixels / the texture's scale), which is what a
// node's size and placement use.

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"

namespace frond {

class SpriteFrame : public Ref {
public:
    // The whole picture file `filename` (TextureCache); null when it cannot be loaded.
    static SpriteFrame* create(const std::string& filename);
    // The whole of `texture`; null for a null texture.
    static SpriteFrame* createWithTexture(Texture2D* texture);
    // `rectInPixels` of `texture`, untrimmed (original size = rectangle size).
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rectInPixels);
    // A trimmed frame: `offsetInPixels` is how far the rectangle's centre lies from
    // the original picture's centre (x right, y up), `originalSizeInPixels` the size
    // of the picture before trimming.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rectInPixels, const Vec2& offsetInPixels,
                                          const Size& originalSizeInPixels);

    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRectInPixels() const { return rect_; }
    const Vec2& getOffsetInPixels() const { return offset_; }
    const Size& getOriginalSizeInPixels() const { return originalSize_; }
    // Pixels per design unit of the texture (1 without a texture).
    float getScale() const { return texture_ ? texture_->getScale() : 1.0f; }
    // The rectangle's size and the original size in design units.
    Size getSize() const;
    Size getOriginalSize() const;
    // Where the rectangle is drawn inside a node of the original size, in design
    // units (bottom-left origin).
    Rect getDrawRectInOriginal() const;

private:
    SpriteFrame() = default;

    RefPtr<Texture2D> texture_;
    Rect rect_;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace frond
