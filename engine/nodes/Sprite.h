#pragma once
// Sprite: a picture (or a rectangle of one) drawn with colour, opacity and flips.

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace frond {

class Texture2D;

class Sprite : public Node {
public:
    static Sprite* create();
    // A sprite showing the picture file `filename`; an empty sprite (logged) when it cannot be loaded.
    static Sprite* create(const std::string& filename);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rectInPixels);

    bool init() override;
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rectInPixels);

    // Shows the whole of `texture` (null: shows nothing). The content size follows.
    virtual void setTexture(Texture2D* texture);
    void setTexture(const std::string& filename);
    Texture2D* getTexture() const { return texture_.get(); }
    // The part of the texture shown, in pixels (top-left origin); sets the content size.
    virtual void setTextureRect(const Rect& rectInPixels);
    const Rect& getTextureRect() const { return textureRect_; }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    // Draws the gray copy of the picture.
    void setGray(bool gray) { gray_ = gray; }
    bool isGray() const { return gray_; }
    void setBlendMode(BlendMode mode) { blend_ = mode; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    Sprite() = default;

private:
    RefPtr<Texture2D> texture_;
    Rect textureRect_;
    bool flippedX_ = false, flippedY_ = false;
    bool gray_ = false;
    BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace frond
