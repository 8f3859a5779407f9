#pragma once
// Node: the element of the scene graph.
//
// A node owns its children (one reference each), kept in drawing order: by local
// z-order, and among equal z-orders in the order they were added or reordered.
// It has a transform (position, anchor, content size, scale, rotation), visibility,
// opacity and colour that cascade to children, a tag, a name and a user object.
// It runs actions and timers through the Director's managers; cleanup() stops
// them and removes the node's event listeners, so no call-back ever reaches a
// node after it is gone.
//
// Every change to how a node draws stamps it with a new value of one global
// change counter (markChanged(), next to raising the redraw flag); adding,
// removing or reordering a child stamps the parent. A node may keep its drawing
// in a picture between frames (setDrawCached): see DrawCache.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/RedrawFlag.h"

namespace frond {

class Action;
class DrawCache;
class Renderer;
class Scene;
class Touch;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    FROND_CREATE_FUNC(Node)
    virtual bool init();
    ~Node() override;

    // ---- Children -------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // Children in drawing order (lowest z first; equal z in order of arrival).
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    template <class T>
    T* getChildByTag(int tag) const { return dynamic_cast<T*>(getChildByTag(tag)); }
    template <class T>
    T* getChildByName(std::string_view name) const { return dynamic_cast<T*>(getChildByName(name)); }
    // Depth-first search below this node (not including it) for a node named `name`.
    Node* findDescendantByName(std::string_view name) const;
    Node* getParent() const { return parent_; }

    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }

    // Moves `child` to z-order `localZOrder`, on top of its new equals.
    virtual void reorderChild(Node* child, int localZOrder);
    virtual void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return localZOrder_; }

    int getTag() const { return tag_; }
    virtual void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    virtual void setName(const std::string& name) { name_ = name; }

    // An object kept (retained) by the node for its owner's use.
    void setUserObject(Ref* object) { userObject_ = object; }
    Ref* getUserObject() const { return userObject_.get(); }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

    // ---- Transform ------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    // Anchor in unit coordinates of the content size: (0,0) bottom-left, (1,1) top-right.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    // When set, the position places the node's bottom-left corner; rotation and
    // scale still turn about the anchor.
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // Degrees, clockwise on screen.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    // This node and every ancestor are visible.
    bool isVisibleInTree() const;

    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, measured from the anchor point instead of the bottom-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The content rectangle transformed into the parent's space (axis-aligned bounds).
    Rect getBoundingBox() const;

    // ---- Opacity and colour ---------------------------------------------------
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return realOpacity_; }
    std::uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return realColor_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    // On by default: a node's opacity and colour multiply into its children's.
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // ---- Life cycle -----------------------------------------------------------
    // Called when the node (or an ancestor) joins the running scene.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    // Called when it leaves the running scene.
    virtual void onExit();
    // Stops actions and timers and removes listeners, for this node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    Scene* getScene() const;

    // ---- Actions --------------------------------------------------------------
    virtual Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // ---- Timers ---------------------------------------------------------------
    // Per-frame update(dt) call.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) {}
    // A keyed call-back: scheduling the same key again replaces it.
    void schedule(std::function<void(float)> callback, float interval, std::string_view key);
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  std::string_view key);
    void scheduleOnce(std::function<void(float)> callback, float delay, std::string_view key);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    void unscheduleAllCallbacks();
    // Pauses this node's actions, timers and event listeners (not its children's).
    virtual void pause();
    virtual void resume();

    // ---- Drawing --------------------------------------------------------------
    // Draws this node's subtree: children below z 0, itself, then the others.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    // Draws this node alone, with its node-to-world transform.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld) {}

    // When on, a frame in which nothing in the subtree changed draws it as one
    // picture made earlier (on renderers that can keep pictures; else live, as
    // without). Children drawn outside the cache are drawn live after the picture,
    // in their order: they must be meant to draw above the rest of the subtree (the
    // last children, such as pawns on a board). Off frees the picture.
    void setDrawCached(bool cached);
    bool isDrawCached() const { return drawCache_ != nullptr; }
    DrawCache* getDrawCache() const { return drawCache_.get(); }
    // Whether this node, as a child of a cached node, is drawn live instead of into
    // its parent's picture; adding, removing or reordering it leaves the picture be.
    void setDrawnOutsideCache(bool outside);
    bool isDrawnOutsideCache() const { return drawnOutsideCache_; }
    // The change counter's value when something last changed how this node draws.
    std::uint64_t getChangeStamp() const { return changeStamp_; }
    // The counter's latest value.
    static std::uint64_t getLatestChangeStamp() { return latestChangeStamp_; }
    // What a cached node draws into its picture: itself and its children but those
    // drawn outside the cache; and those alone, drawn over it.
    void visitCachedContent(Renderer& renderer, const AffineTransform& nodeToWorld);
    void visitChildrenOutsideCache(Renderer& renderer, const AffineTransform& nodeToWorld);

    // Global counter value of the node's last add or reorder, for stable z-order.
    std::uint64_t getOrderOfArrival() const { return orderOfArrival_; }

protected:
    Node();

    // Called by subclasses when content size, anchor or transform changes; the
    // screen needs drawing then too.
    void markTransformDirty();
    virtual void onContentSizeChanged() {}
    // Something that affects how this node draws changed: stamps it and raises the
    // redraw flag. Node code calls it wherever the screen needs drawing again.
    void markChanged() {
        changeStamp_ = ++latestChangeStamp_;
        RedrawFlag::raise();
    }

private:
    void insertChild(Node* child, int localZOrder, int tag, const std::string& name);
    void detachChild(std::size_t index, bool cleanup);
    // Where `child` stands in children_ (end() when it is not a child).
    std::vector<Node*>::iterator findChild(Node* child);
    // A child came, went or moved: the subtree draws differently unless it is drawn outside the cache.
    void markChildrenChanged(const Node* child) {
        if (child->drawnOutsideCache_) {
            RedrawFlag::raise();
        } else {
            markChanged();
        }
    }

    static inline std::uint64_t latestChangeStamp_ = 0;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;  // retained, drawing order
    // Where this node stood among its parent's children when it was last placed there:
    // a guess, checked before use (siblings placed since may have shifted it).
    std::size_t indexInParent_ = 0;
    int localZOrder_ = 0;
    std::uint64_t orderOfArrival_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;
    RefPtr<Ref> userObject_;
    void* userData_ = nullptr;

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchorPointForPosition_ = false;
    bool visible_ = true;
    bool running_ = false;
    mutable bool transformDirty_ = true;
    mutable AffineTransform nodeToParent_;

    std::uint8_t realOpacity_ = 255, displayedOpacity_ = 255;
    Color3B realColor_, displayedColor_;
    bool cascadeOpacity_ = true, cascadeColor_ = true;

    std::uint64_t changeStamp_ = ++latestChangeStamp_;
    bool drawnOutsideCache_ = false;
    std::unique_ptr<DrawCache> drawCache_;  // set while draw-cached
};

}  // namespace frond
