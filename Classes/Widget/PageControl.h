#pragma once
// PageControl: a paging strip. Pages sit side by side (or stacked) in an
// invisible container inside a clipped window; one finger drags the container,
// and when it lifts the strip glides (Scroller, 1 s) to a whole page. A tap on
// the centred page reports a click; a tap on a neighbour glides to it.
//
// A listener (PageControlCallback) hears which page came to rest, when a glide
// after a drag starts, clicks, and where every page stands relative to the
// centre after every movement, so it can scale or fade pages. The control owns
// its pages (through the container), its scroller and its optional indicator;
// it never owns the listener.

#include <vector>

#include "Widget/Scroller.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

class PageControl;

// What a page control tells its owner. `data` is the pointer given with setCallback.
class PageControlCallback {
public:
    virtual ~PageControlCallback() = default;
    // The centred page was tapped.
    virtual void onPageClicked(PageControl* control, int index, void* data) = 0;
    // A page came to rest in the centre (after a glide, or at once without animation).
    virtual void onPageChanged(PageControl* control, int index, void* data) = 0;
    // The glide after a drag has started.
    virtual void onPageStartChanged(PageControl* control, void* data) {}
    // `offset`: distance of the page's centre from the control's centre along the paging axis.
    virtual void onPagePositionChanged(PageControl* control, frond::Node* page, float offset, void* data) = 0;
};

// Optional page dots shown with the control (child tag 10000). This base shows
// nothing; a subclass draws the dots and follows the five notifications.
class PageIndicator : public frond::Node {
public:
    FROND_CREATE_FUNC(PageIndicator)
    virtual void setUp(int pageCount, int currentIndex) {}
    virtual void pageAdded(int index) {}
    virtual void pageRemoved(frond::Node* page, int index) {}
    virtual void allPagesRemoved() {}
    virtual void currentPageChanged(int index) {}

protected:
    PageIndicator() = default;
};

class PageControl : public frond::Layer {
public:
    static constexpr float kDragThreshold = 20;     // points along the axis before a touch is a drag
    static constexpr float kClickTolerance = 10;    // a tapped centred page this close to rest is a click
    static constexpr int kGlideMs = 1000;           // glide after a touch
    static constexpr int kIndicatorTag = 10000;

    FROND_CREATE_FUNC(PageControl)
    static PageControl* make();
    bool init() override;
    ~PageControl() override;

    virtual const std::vector<frond::RefPtr<frond::Node>>& getPage() const { return page; }
    // Replaces the page list (the nodes already in the container stay there).
    virtual void setPage(std::vector<frond::RefPtr<frond::Node>> pages) { page = std::move(pages); }

    // The listener (not owned); `data` is handed back with every notification (null without a listener).
    void setCallback(PageControlCallback* cb, void* data);
    void setVertical(bool isVertical);
    bool isVertical() const { return vertical; }
    // The window's size, and the factors applied to it for touches and clipping
    // (the scale of an enclosing panel). Pages are not laid out again.
    void setContentSize(const frond::Size& size, float scaleX, float scaleY);
    void setContentSize(const frond::Size& size) override;
    void setPageSpacing(float spacing);
    float getPageSpacing() const { return pageSpacing; }

    void addPage(frond::Node* node);
    // For 0 <= index <= count; the page keeps its anchor.
    void addPageAt(frond::Node* node, int index);
    void removePage(frond::Node* node);
    void removePageAt(int index);
    void removeAllPages();
    // The page at `index`, or null.
    frond::Node* getPageByIndex(int index) const;
    int getPageCount() const { return static_cast<int>(page.size()); }

    // Centres page `index`: at once (reporting the change), or gliding over `seconds`.
    void gotoPage(int index, bool animated, float seconds);
    // Puts page `index` in the centre at once, without reporting a change.
    void setInitialPage(int index);
    void setEnable(bool isEnabled) { enable = isEnabled; }
    bool isEnable() const { return enable; }
    void setPageIndicator(PageIndicator* pageIndicator);
    PageIndicator* getPageIndicator() const { return indicator.get(); }

    // The last page whose centre lies before the control's centre (−1 when none).
    int getLeftIndex() const;
    int getRightIndex() const { return getLeftIndex() + 1; }
    // The page nearest to the centre.
    int getBestIndex() const;
    int getVisibleFirstIndex() const;
    int getVisibleLastIndex() const;
    // Centre of page `index` in the container (clamped to the last page; W/2 for index < 0).
    float getPageCenterX(int index) const;
    float getPageCenterY(int index) const;
    float getContainerWidth() const;
    float getContainerHeight() const;

    // State, for owners and tests.
    bool isScrolling() const { return scrolling; }
    bool isDragging() const { return dragging; }
    frond::Node* getContainer() const { return container; }

    void visit(frond::Renderer& renderer, const frond::AffineTransform& parentToWorld) override;
    bool onTouchBegan(frond::Touch* touch, frond::Event* event) override;
    void onTouchMoved(frond::Touch* touch, frond::Event* event) override;
    void onTouchEnded(frond::Touch* touch, frond::Event* event) override;
    void onTouchCancelled(frond::Touch* touch, frond::Event* event) override;

protected:
    PageControl() = default;

private:
    void updatePagePositions();
    void updateFling();
    // Seconds until the glide needs its next update (for the fast clock).
    double timeToNextGlideEvent() const;
    void glideTo(float target, int durationMs);
    // Along the paging axis: a page's extent, the window's half extent, the container's coordinate.
    float extentOf(const frond::Node* node) const;
    float halfExtent() const { return vertical ? halfHeight : halfWidth; }
    float axisPosition() const;
    void setAxisPosition(float value);
    // Centre of page `index` along the paging axis.
    float pageCenter(int index) const;
    // The window's rectangle in world space, for touches and clipping.
    frond::Rect windowInWorld(const frond::Rect& boxInParent, const frond::Vec2& originInWorld) const;

    void reportPageChanged();
    void reportPageClicked(int index);
    void reportPageStartChanged();
    void reportPagePositions();

    std::vector<frond::RefPtr<frond::Node>> page;  // the pages in order
    float pageSpacing = 0;
    frond::LayerColor* container = nullptr;  // child: scrolling moves only this node
    float halfWidth = -1, halfHeight = -1;
    float lastTouchX = 0, lastTouchY = 0;
    float startTouchX = 0, startTouchY = 0;
    float moveTotalX = 0, moveTotalY = 0;
    bool dragging = false;     // the movement along the axis reached kDragThreshold
    bool touchActive = false;  // a touch began inside and has not ended
    bool scrolling = false;    // the scroller runs
    bool vertical = false;
    int initialPage = -1;
    frond::RefPtr<Scroller> scroller;
    frond::RefPtr<PageIndicator> indicator;  // also a child
    PageControlCallback* callback = nullptr;  // not owned
    void* callbackData = nullptr;
    bool enable = true;
    float clipScaleX = 1.0f, clipScaleY = 1.0f;
};
