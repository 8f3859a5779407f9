#pragma once
// ScrollView: a window (the view size) onto a larger container that a finger
// drags horizontally, vertically or both.
//
// The scroll view is placed by its bottom-left corner (anchor (0, 0)); its
// visible rectangle is (0, 0, view width, view height) in its own space, and
// its children are clipped to it. Its content size is the container's size:
// setContentSize sizes the container. The content offset is the container's
// position, from the minimum offset (view size − content size: the top-right
// of the content in view) to (0, 0) (the bottom-left in view). Content smaller
// than the view sits at the left and the top.
//
// Bounce off keeps the offset inside those bounds at all times. Bounce on lets
// a drag pull the content past them with half the finger's movement, and the
// content springs back when the finger lifts. A quick release keeps the content
// gliding at a speed that decays exponentially (the deceleration); a finger that
// rested for more than 0.1 s before lifting does not fling. The delegate hears
// of every offset change.
//
// The scroll view claims touches that begin inside its visible rectangle (one
// finger at a time) and swallows them. A list cell's button with swallowing off
// takes the touch first and still lets the scroll view below it scroll.

#include "engine/base/RefPtr.h"
#include "engine/events/NodeTouchListener.h"
#include "engine/math/Rect.h"
#include "engine/scene/Node.h"

namespace frond {

class Event;
class ScrollView;
class Touch;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) {}
    // Zooming is not offered by this scroll view; kept for delegates that implement it.
    virtual void scrollViewDidZoom(ScrollView* view) {}
};

class ScrollView : public Node {
public:
    enum class Direction { None, Horizontal, Vertical, Both };

    // A finger that moved more than this many points from where it went down is
    // dragging, not tapping (table cells are touched only by a tap).
    static constexpr float kTapSlop = 10.0f;
    // An animated setContentOffset and the spring back after an overscroll take this long.
    static constexpr float kAnimationSeconds = 0.25f;

    // A 200 × 200 view.
    static ScrollView* create();
    // `container` null: a new empty node.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container);

    // ---- Geometry -------------------------------------------------------------
    void setViewSize(const Size& size);
    const Size& getViewSize() const { return viewSize_; }
    // The visible rectangle in world space (its axis-aligned bounds when rotated).
    Rect getViewRect() const;
    bool isWorldPointInView(const Vec2& worldPoint) const;

    Node* getContainer() const { return container_.get(); }
    // Replaces the container (null is ignored); the offset goes back to (0, 0).
    void setContainer(Node* container);
    // Sizes the container (and this node) to `size`.
    void setContentSize(const Size& size) override;

    // ---- Offset ---------------------------------------------------------------
    // `animated`: a short ease-out move (kAnimationSeconds). Clamped when bounce is off.
    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float seconds);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    // Stops a glide or an animated move where it is.
    void stopScrolling();

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setBounceable(bool bounceable);
    bool isBounceable() const { return bounceable_; }
    void setClippingToBounds(bool clipping) { clipping_ = clipping; }
    bool isClippingToBounds() const { return clipping_; }
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow) { touchListener_.setSwallowTouches(swallow); }

    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }

    // A finger is on the view.
    bool isDragging() const { return trackedTouch_ >= 0; }
    // The current (or last) finger moved beyond kTapSlop.
    bool isTouchMoved() const { return touchMoved_; }
    bool isDecelerating() const { return decelerating_; }
    bool isAnimating() const { return animating_; }

    // ---- Engine call-backs ----------------------------------------------------
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

protected:
    ScrollView() = default;
    // The offset changed; tells the delegate. Subclasses lay out first.
    virtual void onScrolled();

private:
    struct Sample {
        double time;
        Vec2 offset;
    };

    // Moves the container without clamping and tells the delegate.
    void moveContainerTo(const Vec2& offset);
    Vec2 clampOffset(const Vec2& offset) const;
    bool isOutOfBounds(const Vec2& offset) const;
    Vec2 restrictToDirection(const Vec2& delta) const;
    void startAnimation(const Vec2& target, float seconds);
    void startDeceleration(const Vec2& velocity);
    void springBackIfNeeded();
    void stepDeceleration(float dt);
    void stepAnimation(float dt);
    void updateScheduling();
    void endTouch(bool mayFling);

    Size viewSize_{200, 200};
    RefPtr<Node> container_;  // also a child
    Direction direction_ = Direction::Both;
    bool bounceable_ = true;
    bool clipping_ = true;
    bool touchEnabled_ = true;
    ScrollViewDelegate* delegate_ = nullptr;  // not owned
    NodeTouchListener touchListener_;  // registered while running with touches on

    int trackedTouch_ = -1;   // id of the finger that drags, -1 when none
    Vec2 touchStart_;         // in this node's space
    Vec2 touchLast_;
    bool touchMoved_ = false;
    Sample samples_[8];       // recent offsets while dragging, a ring
    int sampleCount_ = 0;
    int sampleNext_ = 0;

    bool decelerating_ = false;
    Vec2 velocity_;  // points per second

    bool animating_ = false;
    Vec2 animationFrom_, animationTo_;
    float animationElapsed_ = 0, animationDuration_ = 0;

    bool updateScheduled_ = false;
};

}  // namespace frond
