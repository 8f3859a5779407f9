/*
 * Implements the scene tree: a parent retains its children, keeps them sorted in drawing order and
 * passes transform, opacity and colour down to them. A node's local matrix is rebuilt when next
 * read, while displayed opacity and colour are pushed through the subtree at once. onEnter and
 * onExit walk the subtree as it comes on and goes off stage, resuming and pausing timers, actions
 * and listeners, which live in the Director's managers under the node as target. visit draws the
 * tree, letting a node's DrawCache put up a kept picture instead when it can.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawCache.h"
#include "engine/scene/RedrawFlag.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace frond {

namespace {
// One counter serves all parents and moves on at each insertion or reordering, so no two siblings
// share a number and ties in z-order always resolve.
std::uint64_t globalOrderOfArrival = 1;

// Lower z-order first, then earlier arrival: (z 0, arrival 9) comes before (z 1, arrival 5). The
// binary searches below need children_ sorted by exactly this rule.
bool drawsBefore(const Node* a, const Node* b) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}

Director& director() { return *Director::getInstance(); }
}  // namespace

Node::Node() = default;

Node::~Node() {
    // A node freed without cleanup (never added, or removed without it) must not
    // leave call-backs behind in the managers.
    Director* d = Director::getInstance();
    d->getActionManager()->removeAllActionsFromTarget(this);
    d->getScheduler()->unscheduleAllForTarget(this);
    d->getEventDispatcher()->removeEventListenersForTarget(this);
    // A child that someone else retains outlives this node, so its bare parent pointer is cleared
    // before the reference taken in insertChild is given back. Neither onExit nor cleanup runs for
    // the children here.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
}

bool Node::init() { return true; }

// ---- Children -----------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0, child ? child->tag_ : kInvalidTag); }

void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->tag_ : kInvalidTag); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    insertChild(child, localZOrder, tag, child->name_);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    insertChild(child, localZOrder, child->tag_, name);
}

// The addChild overloads end here after filtering out null. A child must be detached from its old
// parent first; otherwise the call logs an error and changes nothing.
void Node::insertChild(Node* child, int localZOrder, int tag, const std::string& name) {
    if (child->parent_) {
        log::error("Node::addChild: child already has a parent");
        return;
    }
    if (child == this) {
        log::error("Node::addChild: a node cannot be its own child");
        return;
    }
    // The parent's own reference, given back in detachChild or the destructor.
    child->retain();
    child->parent_ = this;
    child->tag_ = tag;
    child->name_ = name;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = globalOrderOfArrival++;
    // The fresh arrival number is the highest so far, so the child lands after its equals: with
    // z-orders 0, 0, 2 a new child of z-order 0 goes to index 2.
    auto position = std::upper_bound(children_.begin(), children_.end(), child, drawsBefore);
    // Siblings behind the new child shift by one without learning it, so indexInParent_ is only a
    // hint, which findChild checks before use.
    child->indexInParent_ = static_cast<std::size_t>(children_.insert(position, child) - children_.begin());
    markChildrenChanged(child);
    // The child's displayed values may date from a time without a parent or under another one. 255
    // leaves its own opacity as it is, for a parent that does not cascade.
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::white());
    // Under a parent that is not running, the child enters later, with the parent's own onEnter.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

// Searches each child and its whole subtree before the next sibling, so a deep match under the
// first child wins over a direct second child.
Node* Node::findDescendantByName(std::string_view name) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
        if (Node* found = child->findDescendantByName(name)) return found;
    }
    return nullptr;
}

// The child leaves the list first but keeps parent_ through onExit and cleanup, so a child that
// removes itself in onExit is simply not found. Without cleanup its timers and actions stay
// paused, and onEnter resumes them if it is added again. The release comes last because it may
// free the child.
void Node::detachChild(std::size_t index, bool cleanup) {
    Node* child = children_[index];
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    markChildrenChanged(child);
    if (running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    child->release();
}

// Returns end() for null or for a child of another parent, which callers must test before using
// the iterator.
std::vector<Node*>::iterator Node::findChild(Node* child) {
    if (!child || child->parent_ != this) return children_.end();
    // Most lookups are for a child that has not moved since it was placed; else the
    // children are sorted by drawing order, which no two share, so halving finds it.
    if (child->indexInParent_ < children_.size() && children_[child->indexInParent_] == child) {
        return children_.begin() + static_cast<std::ptrdiff_t>(child->indexInParent_);
    }
    auto it = std::lower_bound(children_.begin(), children_.end(), child, drawsBefore);
    if (it == children_.end() || *it != child) it = std::find(children_.begin(), children_.end(), child);
    // Refreshes the hint, so the next lookup of this child is direct until a sibling before it
    // comes or goes.
    if (it != children_.end()) child->indexInParent_ = static_cast<std::size_t>(it - children_.begin());
    return it;
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = findChild(child);
    if (it == children_.end()) return;
    detachChild(static_cast<std::size_t>(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Children may remove siblings in onExit; take them one at a time from the back.
    while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // The parent's reference may be the last one, so the node can be gone when this returns.
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int localZOrder) {
    // A board has a few hundred children and its pawns are reordered at every hop.
    auto it = findChild(child);
    if (it == children_.end()) return;
    // Re-inserting puts the child after every sibling of its z-order or lower and before the
    // higher ones; when it already stands there (most calls) the list need not move.
    const bool afterLower = it == children_.begin() || (*(it - 1))->localZOrder_ <= localZOrder;
    // An equal neighbour must end up before the child, hence the strict comparison. With z-orders
    // 0, 1, 1, 3, setting the child at index 1 to 1 again fails this test and moves it to index 2,
    // above its equal.
    const bool beforeHigher = it + 1 == children_.end() || (*(it + 1))->localZOrder_ > localZOrder;
    if (afterLower && beforeHigher) {
        const bool changed = child->localZOrder_ != localZOrder;
        child->localZOrder_ = localZOrder;
        child->orderOfArrival_ = globalOrderOfArrival++;
        // The list did not move, but a new z-order can still show: going from -1 to 0 takes the
        // child from behind the parent's own drawing to in front of it (see visit).
        if (changed) markChildrenChanged(child);
        return;
    }
    // Otherwise only the siblings between its old and new place shift by one; they
    // learn their new index too, so the next lookup of any of them needs no search.
    const bool later = localZOrder >= child->localZOrder_;
    // Both keys are set before the searches because drawsBefore reads them from the child. Each
    // search covers only the siblings on one side of the old place, which are still sorted among
    // themselves.
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = globalOrderOfArrival++;
    std::vector<Node*>::iterator first, last;
    if (later) {
        first = it;
        last = std::upper_bound(it + 1, children_.end(), child, drawsBefore);
        // Moves the child to the end of the range and the others one place forward: A, B, C with A
        // moving last becomes B, C, A. The other branch does the reverse.
        std::rotate(first, it + 1, last);
    } else {
        first = std::upper_bound(children_.begin(), it, child, drawsBefore);
        last = it + 1;
        std::rotate(first, it, last);
    }
    for (auto moved = first; moved != last; ++moved) {
        (*moved)->indexInParent_ = static_cast<std::size_t>(moved - children_.begin());
    }
    markChildrenChanged(child);
}

void Node::setLocalZOrder(int localZOrder) {
    // With a parent the change must go through reorderChild, or the list would lose its order.
    // Without one the value is just stored, and addChild(child) uses it later.
    if (parent_) {
        parent_->reorderChild(this, localZOrder);
    } else {
        localZOrder_ = localZOrder;
    }
}

// ---- Transform ----------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    if (position == position_) return;
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (anchor == anchorPoint_) return;
    anchorPoint_ = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorPointForPosition_ = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    if (size == contentSize_) return;
    contentSize_ = size;
    // The anchor in points depends on the size, so the matrix changes too. It is marked before the
    // hook runs, so onContentSizeChanged already reads the new geometry.
    markTransformDirty();
    onContentSizeChanged();
}

void Node::setScale(float scale) {
    if (scale == scaleX_ && scale == scaleY_) return;
    scaleX_ = scaleY_ = scale;
    markTransformDirty();
}

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) {
    if (scaleX == scaleX_) return;
    scaleX_ = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY) {
    if (scaleY == scaleY_) return;
    scaleY_ = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    if (degrees == rotation_) return;
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    markChanged();
}

// Descendants need no mark: only the matrix to the parent is kept, and world transforms are
// multiplied up afresh whenever they are asked for.
void Node::markTransformDirty() {
    transformDirty_ = true;
    markChanged();
}

bool Node::isVisibleInTree() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_) return false;
    }
    return true;
}

AffineTransform Node::getNodeToParentTransform() const {
    // The last matrix is reused until markTransformDirty, so a setter that affects it must call
    // that.
    if (!transformDirty_) return nodeToParent_;
    const Vec2 anchor = getAnchorPointInPoints();
    Vec2 translation = position_;
    // Position then names the lower-left corner: the anchor is added here and taken off again
    // below, and still serves as the pivot. Otherwise a 100 by 50 node with a centre anchor at
    // (200, 100), unturned and unscaled, gets the translation (150, 75).
    if (ignoreAnchorPointForPosition_) translation += anchor;
    // Clockwise on screen with y up: x' = x·cos + y·sin, y' = −x·sin + y·cos.
    const double radians = rotation_ * std::numbers::pi / 180.0;
    const float cosine = rotation_ == 0 ? 1.0f : static_cast<float>(std::cos(radians));
    const float sine = rotation_ == 0 ? 0.0f : static_cast<float>(std::sin(radians));
    AffineTransform t;
    // At 90 degrees and scale 1 this gives a = 0, b = -1, c = 1, d = 0, so the point (1, 0) goes
    // to (0, -1): right turns to down, clockwise.
    t.a = cosine * scaleX_;
    t.b = -sine * scaleX_;
    t.c = sine * scaleY_;
    t.d = cosine * scaleY_;
    // Translate so that the anchor lands on the position.
    t.tx = translation.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = translation.y - (t.b * anchor.x + t.d * anchor.y);
    nodeToParent_ = t;
    transformDirty_ = false;
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor's matrix goes on the left, so the node's own applies first and the root's
    // last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

// Measures from the anchor instead of the lower-left corner: for a 100 by 50 node with a centre
// anchor, the world point over its middle gives (0, 0), not (50, 25).
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

// In the parent's coordinates, from this node's content size alone; children that reach beyond it
// do not count.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// ---- Opacity and colour -------------------------------------------------------

void Node::setOpacity(std::uint8_t opacity) {
    realOpacity_ = opacity;
    markChanged();
    updateDisplayedOpacity(parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255);
}

void Node::setColor(const Color3B& color) {
    realColor_ = color;
    markChanged();
    updateDisplayedColor(parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::white());
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    // The product is computed as int, so it cannot overflow a byte, and the division rounds down:
    // 128 under a parent of 128 gives 16384 / 255 = 64.
    displayedOpacity_ = static_cast<std::uint8_t>(realOpacity_ * parentOpacity / 255);
    // With cascading off the children get 255, and so show at their own opacity however faint this
    // node is.
    const std::uint8_t forChildren = cascadeOpacity_ ? displayedOpacity_ : 255;
    for (Node* child : children_) child->updateDisplayedOpacity(forChildren);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    displayedColor_ = multiply(realColor_, parentColor);
    // White plays the part here that 255 plays for opacity: no tint from above.
    const Color3B forChildren = cascadeColor_ ? displayedColor_ : Color3B::white();
    for (Node* child : children_) child->updateDisplayedColor(forChildren);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    cascadeOpacity_ = enabled;
    markChanged();
    // This node's own displayed opacity comes out as before; the call is there to push the new
    // rule down to the children.
    updateDisplayedOpacity(parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255);
}

void Node::setCascadeColorEnabled(bool enabled) {
    cascadeColor_ = enabled;
    markChanged();
    updateDisplayedColor(parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::white());
}

// ---- Life cycle ---------------------------------------------------------------

void Node::onEnter() {
    // Set before the children enter, so that a child added meanwhile enters at once through
    // insertChild. The running_ test below keeps one that was removed and added again from
    // entering twice.
    running_ = true;
    resume();
    // Children may be added or removed by a child's onEnter; walk a retained copy.
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (Node* child : children) {
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (Node* child : children) {
        // A child removed by an earlier sibling's handler is skipped; the copy keeps it alive
        // until the walk ends.
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExit() {
    // Off screen: the picture goes with the scene's textures, made again if the node comes back.
    if (drawCache_) drawCache_->releasePicture();
    pause();
    // Cleared before the children leave, so a child added during their onExit does not enter a
    // node that is going off stage.
    running_ = false;
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (Node* child : children) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

// Unlike pause, this drops actions, timers and listeners for good, through the whole subtree and
// whether or not the nodes are running.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    director().getEventDispatcher()->removeEventListenersForTarget(this);
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (Node* child : children) child->cleanup();
}

Scene* Node::getScene() const {
    const Node* node = this;
    while (node->parent_) node = node->parent_;
    // Null when the topmost ancestor is not a Scene, as in a subtree not yet added to one.
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

// ---- Actions ------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // An action given to a node off stage is added paused and starts moving when onEnter resumes
    // the target. The timers below follow the same rule.
    director().getActionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { director().getActionManager()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { director().getActionManager()->removeAction(action); }
void Node::stopActionByTag(int tag) { director().getActionManager()->removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { director().getActionManager()->removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return director().getActionManager()->getActionByTag(tag, this); }
std::size_t Node::getNumberOfRunningActions() const {
    return director().getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// ---- Timers -------------------------------------------------------------------

void Node::scheduleUpdate() {
    // The scheduler holds a bare pointer to this node in the callback, which is why cleanup and
    // the destructor unschedule the target.
    director().getScheduler()->scheduleUpdate(
        this, 0, !running_, [this](float dt) { update(dt); }, [] { return Scheduler::kNoEvent; });
}

void Node::unscheduleUpdate() { director().getScheduler()->unscheduleUpdate(this); }

void Node::schedule(std::function<void(float)> callback, float interval, std::string_view key) {
    director().getScheduler()->schedule(std::move(callback), this, interval, Scheduler::kRepeatForever, 0, !running_,
                                        key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    std::string_view key) {
    director().getScheduler()->schedule(std::move(callback), this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, std::string_view key) {
    // Interval 0 and no repeats: a single call once the delay has passed.
    director().getScheduler()->schedule(std::move(callback), this, 0, 0, delay, !running_, key);
}

void Node::unschedule(std::string_view key) { director().getScheduler()->unschedule(key, this); }

bool Node::isScheduled(std::string_view key) const { return director().getScheduler()->isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { director().getScheduler()->unscheduleAllForTarget(this); }

// Acts on this node alone. onExit reaches the descendants by calling their own onExit, so a direct
// call to pause leaves the children going.
void Node::pause() {
    director().getScheduler()->pauseTarget(this);
    director().getActionManager()->pauseTarget(this);
    director().getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    director().getScheduler()->resumeTarget(this);
    director().getActionManager()->resumeTarget(this);
    director().getEventDispatcher()->resumeEventListenersForTarget(this);
}

// ---- Drawing ------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!visible_) return;
    const AffineTransform nodeToWorld = parentToWorld * getNodeToParentTransform();
    // False means there is no picture to show for this frame, and the subtree is drawn live below.
    if (drawCache_ && drawCache_->drawCached(*this, renderer, nodeToWorld)) return;
    std::size_t i = 0;
    // Children with negative z-order go behind the node's own drawing. As the list is sorted, one
    // index splits it: with -2, -1, 0, 3 the first two are drawn, then the node, then the rest.
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) children_[i]->visit(renderer, nodeToWorld);
    draw(renderer, nodeToWorld);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, nodeToWorld);
}

// Same order as visit, less the children drawn outside the cache. DrawCache runs it twice to make
// a picture, first to measure the bounds and then to draw. It takes this node's own world
// transform, not the parent's, and does not consult drawCache_, which would lead back here.
void Node::visitCachedContent(Renderer& renderer, const AffineTransform& nodeToWorld) {
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) {
        if (!children_[i]->drawnOutsideCache_) children_[i]->visit(renderer, nodeToWorld);
    }
    draw(renderer, nodeToWorld);
    for (; i < children_.size(); ++i) {
        if (!children_[i]->drawnOutsideCache_) children_[i]->visit(renderer, nodeToWorld);
    }
}

// DrawCache calls this after the kept picture is on screen, so these children land above it.
void Node::visitChildrenOutsideCache(Renderer& renderer, const AffineTransform& nodeToWorld) {
    for (Node* child : children_) {
        if (child->drawnOutsideCache_) child->visit(renderer, nodeToWorld);
    }
}

void Node::setDrawCached(bool cached) {
    if (cached == (drawCache_ != nullptr)) return;
    if (cached) {
        drawCache_ = std::make_unique<DrawCache>();
    } else {
        // Destroying the cache also gives its picture back to the renderer.
        drawCache_.reset();
    }
    markChanged();
}

void Node::setDrawnOutsideCache(bool outside) {
    if (outside == drawnOutsideCache_) return;
    drawnOutsideCache_ = outside;
    // The parent needs its own stamp because DrawCache ignores the stamps of children outside the
    // cache. Without it, a child just taken out would still stand in the parent's old picture
    // while also being drawn live.
    if (parent_) parent_->markChanged();
    markChanged();
}

}  // namespace frond
