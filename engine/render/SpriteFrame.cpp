/*
 * Builds frames over a texture and turns their pixel figures into design units by dividing by the
 * texture's scale. The shorter factories fill in the rectangle, offset and original size and end
 * in the four-argument one, which creates the object.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/TextureCache.h"

namespace frond {

SpriteFrame* SpriteFrame::create(const std::string& filename) {
    return createWithTexture(TextureCache::getInstance()->addImage(filename));
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    return createWithTexture(texture, Rect(Vec2(), texture->getPixelSize()));
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rectInPixels) {
    return createWithTexture(texture, rectInPixels, Vec2(), rectInPixels.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rectInPixels, const Vec2& offsetInPixels,
                                            const Size& originalSizeInPixels) {
    if (!texture) return nullptr;
    auto* frame = new SpriteFrame();
    frame->texture_ = texture;
    frame->rect_ = rectInPixels;
    frame->offset_ = offsetInPixels;
    // An empty original size counts as untrimmed, so the rectangle then fills its node exactly.
    frame->originalSize_ = originalSizeInPixels.isEmpty() ? rectInPixels.size : originalSizeInPixels;
    frame->autorelease();
    return frame;
}

Size SpriteFrame::getSize() const {
    const float scale = getScale();
    return Size(rect_.size.width / scale, rect_.size.height / scale);
}

Size SpriteFrame::getOriginalSize() const {
    const float scale = getScale();
    return Size(originalSize_.width / scale, originalSize_.height / scale);
}

// Centres the rectangle in the original, then shifts it by the offset. A 60 x 40 rectangle in a
// 100 x 80 original, offset (5, -10), scale 2: x = (20 + 5) / 2 = 12.5, y = (20 - 10) / 2 = 5,
// size 30 x 20.
Rect SpriteFrame::getDrawRectInOriginal() const {
    const float scale = getScale();
    const float x = ((originalSize_.width - rect_.size.width) / 2 + offset_.x) / scale;
    const float y = ((originalSize_.height - rect_.size.height) / 2 + offset_.y) / scale;
    return Rect(x, y, rect_.size.width / scale, rect_.size.height / scale);
}

}  // namespace frond
