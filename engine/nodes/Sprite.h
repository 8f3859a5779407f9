#pragma once
// Sprite: a picture (a sprite frame, a texture or a rectangle of one) drawn with
// colour, opacity, flips, a blend mode and an optional grayscale state.
//
// The content size follows the frame (its original size for trimmed frames), in
// design units: a picture of the 2x set shows at the size of its 1x twin.
// Drawing goes through Renderer::drawTexture, which copies unrotated, unskewed
// sprites directly and sends the rest through triangle geometry. The gray state
// draws the texture's grayscale copy (the renderer has no shaders). A sprite
// without a picture (a missing file or frame, logged where it was looked up)
// draws nothing.

#include <string>

#include "engine/actions/SpriteFrameTarget.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace frond {

class Texture2D;

class Sprite : public Node, public SpriteFrameTarget {
public:
    static Sprite* create();
    // A sprite showing the picture file `filename`; an empty sprite (logged) when it cannot be loaded.
    static Sprite* create(const std::string& filename);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rectInPixels);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // The frame named `name` in the sprite-frame cache (atlas or picture file); an
    // empty sprite (logged once by the cache) when there is none.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rectInPixels);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);

    // Shows the whole of `texture` (null: shows nothing). The content size follows.
    virtual void setTexture(Texture2D* texture);
    void setTexture(const std::string& filename);
    Texture2D* getTexture() const { return texture_.get(); }
    // The part of the texture shown, in pixels (top-left origin); sets the content
    // size (the rectangle divided by the texture's scale).
    virtual void setTextureRect(const Rect& rectInPixels);
    const Rect& getTextureRect() const { return textureRect_; }

    // Shows `frame` (null: shows nothing); the content size becomes the frame's original size.
    virtual void setSpriteFrame(SpriteFrame* frame);
    // Shows the cached frame named `name`; false (and nothing changes) when there is none.
    bool setSpriteFrame(const std::string& name);
    // The frame shown (a frame made for the current texture and rectangle when the
    // picture was set another way); null when the sprite shows nothing.
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    void setFlippedX(bool flipped) { flippedX_ = flipped; markChanged(); }
    void setFlippedY(bool flipped) { flippedY_ = flipped; markChanged(); }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    // Draws the gray copy of the picture.
    void setGray(bool gray) { gray_ = gray; markChanged(); }
    bool isGray() const { return gray_; }
    void setBlendMode(BlendMode mode) { blend_ = mode; markChanged(); }
    BlendMode getBlendMode() const { return blend_; }

    // Where the texture rectangle is drawn in node space: the whole content, or the
    // trimmed part of it for a trimmed frame.
    Rect getDrawRect() const;

    // SpriteFrameTarget: frame animations.
    void showAnimationFrame(const std::string& name, Ref* frame) override;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    Sprite() = default;

private:
    RefPtr<Texture2D> texture_;
    Rect textureRect_;
    mutable RefPtr<SpriteFrame> frame_;  // the frame shown (made on request for a bare texture)
    bool flippedX_ = false, flippedY_ = false;
    bool gray_ = false;
    BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace frond
