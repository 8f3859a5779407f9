/*
 * Keeps a sprite's texture, pixel rectangle and optional frame in step with its content size, and
 * draws the result. The create functions build an empty autoreleased sprite, then fill it through
 * an init function or a setter. The setters mark the node changed and set the content size; draw
 * later reads the texture, rectangle and placement they left.
 */
#include "engine/nodes/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace frond {

Sprite* Sprite::create() {
    auto* sprite = new (std::nothrow) Sprite();
    if (sprite && sprite->init()) {
        sprite->autorelease();
        return sprite;
    }
    // Reached with null when the allocation failed, or with a sprite whose init failed; deleting
    // null does nothing.
    delete sprite;
    return nullptr;
}

Sprite* Sprite::create(const std::string& filename) {
    Sprite* sprite = create();
    if (sprite) sprite->initWithFile(filename);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    Sprite* sprite = create();
    if (sprite) sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rectInPixels) {
    Sprite* sprite = create();
    if (sprite) sprite->initWithTexture(texture, rectInPixels);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    if (sprite) sprite->initWithSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFile(const std::string& filename) {
    setTexture(TextureCache::getInstance()->addImage(filename));
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rectInPixels) {
    // The old frame goes first, or setTextureRect could take the content size from it. The texture
    // is set before the rectangle because setTextureRect reads its scale.
    frame_.reset();
    texture_ = texture;
    setTextureRect(rectInPixels);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    markChanged();
    frame_.reset();
    texture_ = texture;
    setTextureRect(texture ? Rect(Vec2(), texture->getPixelSize()) : Rect());
}

void Sprite::setTexture(const std::string& filename) { setTexture(TextureCache::getInstance()->addImage(filename)); }

void Sprite::setTextureRect(const Rect& rectInPixels) {
    // A rectangle set by hand is no longer the frame's (trimmed) placement.
    if (frame_ && !(frame_->getRectInPixels() == rectInPixels && frame_->getTexture() == texture_.get())) {
        frame_.reset();
    }
    textureRect_ = rectInPixels;
    markChanged();
    // Pixels become design units here: a 200x100 rectangle of a texture with scale 2 gives a
    // content size of 100x50. A frame that is still current gives its original size instead.
    const float scale = texture_ ? texture_->getScale() : 1.0f;
    setContentSize(frame_ ? frame_->getOriginalSize() : Size(rectInPixels.size.width / scale, rectInPixels.size.height / scale));
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    markChanged();
    frame_ = frame;
    texture_ = frame ? frame->getTexture() : nullptr;
    textureRect_ = frame ? frame->getRectInPixels() : Rect();
    setContentSize(frame ? frame->getOriginalSize() : Size());
}

bool Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) return false;
    setSpriteFrame(frame);
    return true;
}

SpriteFrame* Sprite::getSpriteFrame() const {
    // Fills the mutable frame_ from a const getter, so later calls return the same frame until a
    // setter drops or replaces it.
    if (!frame_ && texture_) frame_ = SpriteFrame::createWithTexture(texture_.get(), textureRect_);
    return frame_.get();
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    // Null asks whether the sprite shows nothing. Otherwise texture and rectangle are compared,
    // not frame pointers, so two frames cut from the same place count as equal.
    if (!frame) return !texture_;
    return frame->getTexture() == texture_.get() && frame->getRectInPixels() == textureRect_;
}

Rect Sprite::getDrawRect() const {
    if (frame_) return frame_->getDrawRectInOriginal();
    return Rect(Vec2(), getContentSize());
}

void Sprite::showAnimationFrame(const std::string& name, Ref* frame) {
    if (auto* spriteFrame = dynamic_cast<SpriteFrame*>(frame)) {
        setSpriteFrame(spriteFrame);
    } else {
        // Taken for null or for an object of another type; a name the cache does not know leaves
        // the current picture in place.
        setSpriteFrame(name);
    }
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!texture_ || textureRect_.size.isEmpty()) return;
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    Rect destination = getDrawRect();
    // A trimmed frame's placement mirrors with the picture.
    const Size size = getContentSize();
    // In content 100 wide, a trimmed part at x 10 with width 30 ends at 40, so its mirrored origin
    // is 100 - 40 = 60.
    if (flippedX_) destination.origin.x = size.width - destination.getMaxX();
    if (flippedY_) destination.origin.y = size.height - destination.getMaxY();
    renderer.drawTexture(texture_.get(), textureRect_, nodeToWorld, destination, color, flippedX_, flippedY_, gray_,
                         blend_);
}

}  // namespace frond
