#include "engine/nodes/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace frond {

Sprite* Sprite::create() {
    auto* sprite = new (std::nothrow) Sprite();
    if (sprite && sprite->init()) {
        sprite->autorelease();
        return sprite;
    }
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
    texture_ = texture;
    setTextureRect(rectInPixels);
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    texture_ = texture;
    if (texture) {
        setTextureRect(Rect(0, 0, static_cast<float>(texture->getPixelsWide()), static_cast<float>(texture->getPixelsHigh())));
    } else {
        setTextureRect(Rect());
    }
}

void Sprite::setTexture(const std::string& filename) { setTexture(TextureCache::getInstance()->addImage(filename)); }

void Sprite::setTextureRect(const Rect& rectInPixels) {
    textureRect_ = rectInPixels;
    setContentSize(rectInPixels.size);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!texture_ || textureRect_.size.isEmpty()) return;
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    renderer.drawTexture(texture_.get(), textureRect_, nodeToWorld, Rect(Vec2(), getContentSize()), color, flippedX_,
                         flippedY_, gray_, blend_);
}

}  // namespace frond
