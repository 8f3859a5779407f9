/*
 * Moves a container node inside a fixed-size window and turns finger movement into drags, glides
 * and timed moves. The container's position is the one record of the scroll offset, and nearly all
 * changes to it go through moveContainerTo, which reports them by way of onScrolled. A touch first
 * halts whatever is running, then shifts the container while a small ring of timed offsets is
 * kept; on release those samples decide between a glide and a spring back. Glides and timed moves
 * exclude each other, share the per-frame update, and keep it scheduled just while one of them
 * runs.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/events/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace frond {

namespace {
// The glide's speed falls to 1/e every 0.325 s (about a phone's feel); past the
// bounds it dies twenty times faster, so an overscroll stays short.
constexpr float kDecayRate = 1.0f / 0.325f;
// Leaving the bounds at 1000 points per second, a glide goes only about 1000 / 61.5 ≈ 16 points
// further, against 325 points inside them.
constexpr float kOverscrollDecayRate = 20.0f * kDecayRate;
// Below this speed (points per second) a release does not fling and a glide stops.
constexpr float kMinFlingSpeed = 100.0f;
// Far below the fling threshold, so that a glide fades out: one released at 100 takes ln(20) ×
// 0.325 ≈ 0.97 s to get down to 5.
constexpr float kStopSpeed = 5.0f;
// Only the last 0.1 s of a drag tells its speed.
constexpr double kVelocityWindow = 0.1;
// A drag past the bounds moves the content by this part of the finger's movement.
constexpr float kOverscrollResistance = 0.5f;

double now() { return Director::getInstance()->getTotalTime(); }

// Fast at first, slow at the end: t = 0.5 already gives 1 − 0.125 = 0.875 of the way.
float easeOutCubic(float t) {
    const float u = 1 - t;
    return 1 - u * u * u;
}
}  // namespace

ScrollView* ScrollView::create() { return create(Size(200, 200)); }

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new (std::nothrow) ScrollView();
    // The call is virtual, so a subclass's own initWithViewSize only runs for objects of that
    // subclass; this function builds a plain ScrollView.
    if (view && view->initWithViewSize(viewSize, container)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool ScrollView::init() { return initWithViewSize(Size(200, 200), nullptr); }

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2());
    viewSize_ = viewSize;
    if (!container) container = Node::create();
    if (!container) return false;
    container_ = container;
    container_->setAnchorPoint(Vec2());
    container_->setIgnoreAnchorPointForPosition(false);
    container_->setPosition(Vec2());
    Node::addChild(container_);
    // Calls Node's version on purpose: the override would also size the container, whose size is
    // the source here, and might clamp the offset.
    Node::setContentSize(container_->getContentSize());
    return true;
}

// ---- Geometry -----------------------------------------------------------------

void ScrollView::setViewSize(const Size& size) {
    viewSize_ = size;
    // The bounds depend on the view size, so with bounce off the offset must be clamped again
    // after every resize.
    if (!bounceable_) moveContainerTo(clampOffset(getContentOffset()));
}

Rect ScrollView::getViewRect() const {
    return getNodeToWorldTransform().applyToRect(Rect(0, 0, viewSize_.width, viewSize_.height));
}

bool ScrollView::isWorldPointInView(const Vec2& worldPoint) const {
    // The point is taken into node space, so the test stays exact for a rotated view, where
    // getViewRect gives only the larger enclosing rectangle.
    return Rect(0, 0, viewSize_.width, viewSize_.height).containsPoint(convertToNodeSpace(worldPoint));
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_.get()) return;
    stopScrolling();
    // The old container must be detached before container_ is overwritten, since that reference is
    // how it is found.
    Node::removeChild(container_, true);
    container_ = container;
    container_->setAnchorPoint(Vec2());
    container_->setPosition(Vec2());
    Node::addChild(container_);
    Node::setContentSize(container_->getContentSize());
    // The position was set directly on the new container, bypassing moveContainerTo, so the change
    // has to be announced here.
    onScrolled();
}

void ScrollView::setContentSize(const Size& size) {
    Node::setContentSize(size);
    // The container must have its new size before the clamp below, which reads the bounds from it.
    container_->setContentSize(size);
    if (!bounceable_) moveContainerTo(clampOffset(getContentOffset()));
}

// ---- Offset -------------------------------------------------------------------

Vec2 ScrollView::getContentOffset() const { return container_->getPosition(); }

// The container's scale counts. In a 200 × 200 view, content of 200 × 500 gives (0, −300), and
// content of 120 × 120 gives (0, 80), which puts its top edge at the view's top.
Vec2 ScrollView::minContainerOffset() const {
    const Size content = container_->getContentSize();
    const float width = content.width * container_->getScaleX();
    const float height = content.height * container_->getScaleY();
    // Content narrower than the view stays at the left, shorter content at the top.
    return Vec2(std::min(0.0f, viewSize_.width - width), viewSize_.height - height);
}

Vec2 ScrollView::maxContainerOffset() const {
    const Vec2 minimum = minContainerOffset();
    // For content shorter than the view this equals the minimum, pinning it to the top. It also
    // keeps the maximum from falling below the minimum, which std::clamp requires.
    return Vec2(0, std::max(0.0f, minimum.y));
}

Vec2 ScrollView::clampOffset(const Vec2& offset) const {
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    return Vec2(std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y));
}

bool ScrollView::isOutOfBounds(const Vec2& offset) const { return !(clampOffset(offset) == offset); }

Vec2 ScrollView::restrictToDirection(const Vec2& delta) const {
    switch (direction_) {
        case Direction::None: return Vec2();
        case Direction::Horizontal: return Vec2(delta.x, 0);
        case Direction::Vertical: return Vec2(0, delta.y);
        case Direction::Both: return delta;
    }
    return delta;
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kAnimationSeconds);
        return;
    }
    stopScrolling();
    moveContainerTo(bounceable_ ? offset : clampOffset(offset));
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float seconds) {
    stopScrolling();
    // With bounce on, the target is taken as given, even past the bounds; only the end of a touch
    // or of a glide springs it back.
    const Vec2 target = bounceable_ ? offset : clampOffset(offset);
    // Jumping at once also keeps a zero duration out of the division in stepAnimation.
    if (seconds <= 0) {
        moveContainerTo(target);
        return;
    }
    startAnimation(target, seconds);
}

void ScrollView::moveContainerTo(const Vec2& offset) {
    // An unchanged offset is not reported, so a delegate that sets the same offset again from its
    // call-back does not recurse.
    if (container_->getPosition() == offset) return;
    container_->setPosition(offset);
    onScrolled();
}

void ScrollView::onScrolled() {
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::setBounceable(bool bounceable) {
    bounceable_ = bounceable;
    if (!bounceable_) {
        // Stops first, because a running move may be heading for a target outside the bounds that
        // now apply.
        stopScrolling();
        moveContainerTo(clampOffset(getContentOffset()));
    }
}

void ScrollView::stopScrolling() {
    decelerating_ = false;
    animating_ = false;
    velocity_ = Vec2();
    updateScheduling();
}

// ---- Glides and animated moves ------------------------------------------------

void ScrollView::startAnimation(const Vec2& target, float seconds) {
    decelerating_ = false;
    animating_ = true;
    animationFrom_ = getContentOffset();
    animationTo_ = target;
    animationElapsed_ = 0;
    animationDuration_ = seconds;
    updateScheduling();
}

void ScrollView::startDeceleration(const Vec2& velocity) {
    animating_ = false;
    decelerating_ = true;
    velocity_ = velocity;
    updateScheduling();
}

void ScrollView::springBackIfNeeded() {
    const Vec2 offset = getContentOffset();
    if (isOutOfBounds(offset)) startAnimation(clampOffset(offset), kAnimationSeconds);
}

void ScrollView::updateScheduling() {
    const bool wanted = decelerating_ || animating_;
    // Acts only on a change, so scheduling and unscheduling stay paired however often the flags
    // are set.
    if (wanted == updateScheduled_) return;
    updateScheduled_ = wanted;
    if (wanted) {
        scheduleUpdate();
    } else {
        unscheduleUpdate();
    }
}

void ScrollView::update(float dt) {
    if (animating_) {
        stepAnimation(dt);
    } else if (decelerating_) {
        stepDeceleration(dt);
    }
    // The steps clear their flags without touching the schedule, so a finished move is unscheduled
    // here.
    updateScheduling();
}

void ScrollView::stepAnimation(float dt) {
    animationElapsed_ += dt;
    const float t = std::min(1.0f, animationElapsed_ / animationDuration_);
    if (t >= 1) {
        // Cleared before the last move, so that a delegate may start a new animation from its
        // call-back without having it cancelled here.
        animating_ = false;
        moveContainerTo(animationTo_);
        return;
    }
    moveContainerTo(animationFrom_ + (animationTo_ - animationFrom_) * easeOutCubic(t));
}

void ScrollView::stepDeceleration(float dt) {
    // Exact for any dt (a fast clock may jump): v(t) = v0·e^(−k·t), and the way
    // covered in dt is v0·(1 − e^(−k·dt))/k, per axis.
    const Vec2 offset = getContentOffset();
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    // Steps one axis and updates its speed in place. The rate is chosen from the position at the
    // start of the step, so the step that crosses a bound still uses the slow decay.
    auto glide = [dt](float position, float& speed, float minimum, float maximum) {
        const bool outside = position < minimum || position > maximum;
        const float rate = outside ? kOverscrollDecayRate : kDecayRate;
        const float decay = std::exp(-rate * dt);
        position += speed * (1 - decay) / rate;
        speed *= decay;
        return position;
    };
    Vec2 next(glide(offset.x, velocity_.x, low.x, high.x), glide(offset.y, velocity_.y, low.y, high.y));
    if (!bounceable_) {
        const Vec2 clamped = clampOffset(next);
        // Only the axis that hit its bound loses its speed; the other one glides on.
        if (clamped.x != next.x) velocity_.x = 0;
        if (clamped.y != next.y) velocity_.y = 0;
        next = clamped;
    }
    moveContainerTo(next);
    if (!decelerating_) return;  // a delegate stopped or moved it
    if (std::fabs(velocity_.x) < kStopSpeed && std::fabs(velocity_.y) < kStopSpeed) {
        decelerating_ = false;
        velocity_ = Vec2();
        springBackIfNeeded();
    }
}

// ---- Drawing ------------------------------------------------------------------

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!clipping_) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    // The node's own transform is applied just for the clip rectangle; Node::visit is given the
    // parent's transform.
    const AffineTransform nodeToWorld = parentToWorld * getNodeToParentTransform();
    renderer.pushClipRect(nodeToWorld.applyToRect(Rect(0, 0, viewSize_.width, viewSize_.height)));
    Node::visit(renderer, parentToWorld);
    renderer.popClipRect();
}

// ---- Touches ------------------------------------------------------------------

void ScrollView::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled) {
        touchListener_.unregister();
        trackedTouch_ = -1;
    } else if (isRunning()) {
        touchListener_.registerFor(this);
    }
}

void ScrollView::onEnter() {
    Node::onEnter();
    if (touchEnabled_) touchListener_.registerFor(this);
}

void ScrollView::onExit() {
    touchListener_.unregister();
    trackedTouch_ = -1;
    // An animated move lands on its target; a glide stops where it is.
    if (animating_) moveContainerTo(animationTo_);
    stopScrolling();
    Node::onExit();
}

void ScrollView::cleanup() {
    touchListener_.unregister();
    // Cleanup drops the per-frame update; forget that it was scheduled.
    if (animating_) moveContainerTo(animationTo_);
    stopScrolling();
    Node::cleanup();
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    if (trackedTouch_ >= 0 || !isVisibleInTree() || !isTouchInNodeRect(*this, touch, viewSize_)) return false;
    // A touch catches a glide where it is; an overscrolled one springs back on release.
    stopScrolling();
    trackedTouch_ = touch->getID();
    // Measured in the scroll view's space, not the container's, which moves under the finger and
    // would distort the next delta.
    touchStart_ = touchLast_ = convertToNodeSpace(touch->getLocation());
    touchMoved_ = false;
    sampleCount_ = 0;
    sampleNext_ = 0;
    samples_[sampleNext_++] = Sample{now(), getContentOffset()};
    sampleCount_ = 1;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    if (touch->getID() != trackedTouch_) return;
    const Vec2 location = convertToNodeSpace(touch->getLocation());
    const Vec2 delta = restrictToDirection(location - touchLast_);
    touchLast_ = location;
    if (!touchMoved_) {
        const Vec2 total = location - touchStart_;
        // Once set, this stays set until the next touch, even if the finger returns. The distance
        // ignores the scroll direction, so sideways movement on a vertical view also counts.
        touchMoved_ = std::fabs(total.x) > kTapSlop || std::fabs(total.y) > kTapSlop;
    }
    const Vec2 offset = getContentOffset();
    Vec2 next = offset + delta;
    if (bounceable_) {
        // Past the bounds the content follows the finger with resistance.
        const Vec2 low = minContainerOffset();
        const Vec2 high = maxContainerOffset();
        // The whole step is slowed when its end lies outside: from −2 with a maximum of 0, a delta
        // of 10 would reach 8, so the content goes to −2 + 5 = 3.
        if (next.x < low.x || next.x > high.x) next.x = offset.x + delta.x * kOverscrollResistance;
        if (next.y < low.y || next.y > high.y) next.y = offset.y + delta.y * kOverscrollResistance;
    } else {
        next = clampOffset(next);
    }
    moveContainerTo(next);
    // Stores the offset actually reached, so the release speed already reflects direction,
    // resistance and clamping.
    samples_[sampleNext_] = Sample{now(), getContentOffset()};
    sampleNext_ = (sampleNext_ + 1) % static_cast<int>(std::size(samples_));
    sampleCount_ = std::min(sampleCount_ + 1, static_cast<int>(std::size(samples_)));
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    if (touch->getID() != trackedTouch_) return;
    endTouch(true);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    if (touch->getID() != trackedTouch_) return;
    endTouch(false);
}

void ScrollView::endTouch(bool mayFling) {
    trackedTouch_ = -1;
    Vec2 velocity;
    if (mayFling && sampleCount_ > 0) {
        // The oldest sample of the last kVelocityWindow seconds, against now.
        const double end = now();
        const int capacity = static_cast<int>(std::size(samples_));
        const Sample* oldest = nullptr;
        for (int k = 1; k <= sampleCount_; ++k) {
            // Walks back from the newest sample. Adding the capacity keeps the index from going
            // negative: with sampleNext_ 2 and k 3 it reads slot 7.
            const Sample& s = samples_[(sampleNext_ - k + capacity) % capacity];
            if (end - s.time > kVelocityWindow + 1e-9) break;
            oldest = &s;
        }
        // A finger that rested leaves no sample in the window and so no speed; the time check
        // avoids dividing by almost nothing. Otherwise 30 points in 0.06 s give 500 points per
        // second, enough to fling.
        if (oldest && end - oldest->time > 1e-6) {
            velocity = (getContentOffset() - oldest->offset) / static_cast<float>(end - oldest->time);
        }
    }
    if (velocity.length() >= kMinFlingSpeed) {
        startDeceleration(velocity);
    } else {
        // Also reached after a cancelled touch, so overscrolled content returns without a fling.
        springBackIfNeeded();
    }
}

}  // namespace frond
