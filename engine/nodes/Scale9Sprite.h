#pragma once
// Scale9Sprite: a picture cut into a 3 × 3 grid by four insets, drawn at any
// preferred size with its corners unstretched, its edges stretched along one
// axis and its centre along both.
//
// Insets are design units (the frame's pixels in the 1x picture set) measured
// from each edge of the frame: left, right, top, bottom; a 2x picture cuts its
// cells at twice the inset in its own pixels. An inset never set (or reset by setCapInsets with an empty
// rectangle) is a third of the picture's width or height. The cap
// insets rectangle is the other way to say the same thing: the centre cell in
// design units of the frame, top-left origin. When the preferred size is smaller than
// two insets together, both insets on that axis shrink in proportion so the
// corners meet and never overlap.
//
// The preferred size is the content size. setSpriteFrame keeps the preferred
// size and the insets, so a picture change never resizes the node. The gray
// state draws the grayscale copy of the picture.

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace frond {

class Scale9Sprite : public Node {
public:
    enum class State { Normal, Gray };

    static Scale9Sprite* create();
    // A picture file; an empty sprite (logged) when it cannot be loaded.
    static Scale9Sprite* create(const std::string& filename);
    static Scale9Sprite* create(const std::string& filename, const Rect& capInsets);
    // A sprite frame by name (atlas or picture file, see SpriteFrameCache).
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    bool init() override;
    // Shows `frame` with cap insets `capInsets` (empty: thirds); the preferred size
    // becomes the frame's original size.
    virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    // Changes the picture, keeping the preferred size and the insets. A null frame
    // shows nothing.
    virtual void setSpriteFrame(SpriteFrame* frame);
    // The cached frame named `name`; false (and nothing changes) when there is none.
    bool setSpriteFrame(const std::string& name);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    // The size of the picture in design units.
    Size getOriginalSize() const;

    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }

    void setInsetLeft(float pixels);
    void setInsetRight(float pixels);
    void setInsetTop(float pixels);
    void setInsetBottom(float pixels);
    // The insets in use (thirds until set).
    float getInsetLeft() const;
    float getInsetRight() const;
    float getInsetTop() const;
    float getInsetBottom() const;
    // The centre cell in design units (top-left origin); an empty rectangle goes back to thirds.
    void setCapInsets(const Rect& capInsets);
    Rect getCapInsets() const;

    void setState(State state) { state_ = state; markChanged(); }
    State getState() const { return state_; }
    void setGray(bool gray) { state_ = gray ? State::Gray : State::Normal; markChanged(); }
    bool isGray() const { return state_ == State::Gray; }
    void setBlendMode(BlendMode mode) { blend_ = mode; markChanged(); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    Scale9Sprite() = default;

private:
    RefPtr<SpriteFrame> frame_;
    // Explicit insets; negative means "not set" (a third is used).
    float insetLeft_ = -1, insetRight_ = -1, insetTop_ = -1, insetBottom_ = -1;
    State state_ = State::Normal;
    BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace frond
