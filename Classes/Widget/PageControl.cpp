/*
 * Shows a strip of pages through a clipped window and lets a finger drag it or tap a page. The
 * pages are children of one container, and scrolling means moving that container along the chosen
 * axis; which page is current is not stored but worked out from the container's position. A
 * released touch starts a glide on the scroller, the scheduled update copies the scroller's
 * position to the container each frame, and the end of the glide is reported as a page change. The
 * indicator and the listener hear of changes along the way.
 */
#include "Widget/PageControl.h"

#include <algorithm>
#include <cmath>

#include "engine/events/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

using namespace frond;

namespace {
constexpr float kDefaultWidth = 720;
constexpr float kDefaultHeight = 1280;
}  // namespace

// ---- Construction ------------------------------------------------------------------

PageControl* PageControl::make() { return create(); }

bool PageControl::init() {
    if (!Layer::init()) return false;
    // The scroller and the container must exist before the update is scheduled and before pages
    // are added, as both are used without a check.
    scroller = Scroller::make();
    container = LayerColor::create(Color4B(255, 0, 0, 0), kDefaultWidth, kDefaultHeight);
    container->setIgnoreAnchorPointForPosition(false);
    // With the anchor in the corner, the container's position is the scroll offset itself: 0 puts
    // page 0 in the middle, and more negative values bring in later pages.
    container->setAnchorPoint(Vec2(0, 0));
    container->setPosition(0, 0);
    // Invisible itself; its alpha and tint must not reach the pages.
    container->setCascadeOpacityEnabled(false);
    container->setCascadeColorEnabled(false);
    addChild(container);
    setContentSize(Size(kDefaultWidth, kDefaultHeight), 1, 1);
    // The first function advances a glide; the second tells the scheduler how long nothing needs
    // to happen, so both must agree on the scrolling flag.
    Director::getInstance()->getScheduler()->scheduleUpdate(
        this, 0, !isRunning(), [this](float) { updateFling(); }, [this] { return timeToNextGlideEvent(); });
    // Claims every touch it is offered but lets the screen beneath see it too.
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

PageControl::~PageControl() = default;

void PageControl::setCallback(PageControlCallback* cb, void* data) {
    callback = cb;
    // Clearing the listener also forgets its data pointer, so no stale one is kept.
    callbackData = cb ? data : nullptr;
}

void PageControl::setVertical(bool isVertical) {
    vertical = isVertical;
    // The pages are laid out along the new axis first. Going to the initial page then sets both
    // container coordinates, which clears the offset left on the old axis.
    updatePagePositions();
    setInitialPage(initialPage);
}

void PageControl::setContentSize(const Size& size, float scaleX, float scaleY) {
    // These factors affect only windowInWorld, that is the clip and the touch area, not the layout
    // of the pages.
    clipScaleX = scaleX;
    clipScaleY = scaleY;
    setContentSize(size);
}

void PageControl::setContentSize(const Size& size) {
    Layer::setContentSize(size);
    halfWidth = size.width / 2;
    halfHeight = size.height / 2;
    // The check covers a size set before init has created the container.
    if (container) container->setContentSize(size);
}

void PageControl::setPageSpacing(float spacing) {
    pageSpacing = spacing;
    updatePagePositions();
}

// ---- Pages -------------------------------------------------------------------------

void PageControl::addPage(Node* node) {
    if (!node) return;
    node->setIgnoreAnchorPointForPosition(false);
    // Positions from updatePagePositions are page centres, so the anchor has to be the middle.
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    page.emplace_back(node);
    container->addChild(node);
    updatePagePositions();
    if (indicator) indicator->pageAdded(getPageCount() - 1);
    reportPagePositions();
}

void PageControl::addPageAt(Node* node, int index) {
    // An index equal to the page count is allowed and appends.
    if (!node || index < 0 || index > getPageCount()) return;
    page.insert(page.begin() + index, RefPtr<Node>(node));
    container->addChild(node);
    updatePagePositions();
    if (indicator) indicator->pageAdded(index);
    reportPagePositions();
}

void PageControl::removePage(Node* node) {
    const auto it = std::find_if(page.begin(), page.end(), [node](const RefPtr<Node>& p) { return p.get() == node; });
    if (it == page.end()) return;
    const int index = static_cast<int>(it - page.begin());
    const RefPtr<Node> keep = *it;  // alive until the indicator has heard of it
    page.erase(it);
    container->removeChild(node, true);
    // The indicator is told after the page has left the list, so a page count read from there is
    // already the new one; the index is the page's former place.
    if (indicator) indicator->pageRemoved(node, index);
    updatePagePositions();
}

void PageControl::removePageAt(int index) {
    if (Node* node = getPageByIndex(index)) removePage(node);
}

void PageControl::removeAllPages() {
    // The list still holds its references during this loop, so the nodes stay alive until clear.
    for (const RefPtr<Node>& node : page) container->removeChild(node.get(), true);
    page.clear();
    if (indicator) indicator->allPagesRemoved();
}

Node* PageControl::getPageByIndex(int index) const {
    if (index < 0 || index >= getPageCount()) return nullptr;
    return page[static_cast<std::size_t>(index)].get();
}

void PageControl::setPageIndicator(PageIndicator* pageIndicator) {
    if (pageIndicator == indicator.get()) return;
    // The old indicator leaves the scene before the reference to it is replaced. Passing null just
    // removes it.
    if (indicator) removeChild(indicator.get(), true);
    indicator = pageIndicator;
    if (!indicator) return;
    addChild(indicator.get(), 0, kIndicatorTag);
    // A new indicator starts from the current state, since it has missed the earlier pageAdded
    // calls. With no pages the best index is -1.
    indicator->setUp(getPageCount(), getBestIndex());
}

// ---- Geometry ----------------------------------------------------------------------

float PageControl::extentOf(const Node* node) const {
    return vertical ? node->getContentSize().height : node->getContentSize().width;
}

float PageControl::axisPosition() const { return vertical ? container->getPositionY() : container->getPositionX(); }

void PageControl::setAxisPosition(float value) {
    if (vertical) {
        container->setPositionY(value);
    } else {
        container->setPositionX(value);
    }
}

// Centres follow the layout (half of each neighbour plus the spacing), so pages of
// different widths are centred exactly too.
float PageControl::pageCenter(int index) const {
    // Page 0 is centred in the window whatever its size. With a 720 window, pages of 600 and 400
    // and a spacing of 20, the centres are 360 and 360 + 300 + 20 + 200 = 880.
    const float half = halfExtent();
    if (index < 0 || page.empty()) return half;
    // Indices past the end are clamped to the last page, which the callers rely on when a
    // neighbour does not exist.
    index = std::min(index, getPageCount() - 1);
    float c = half;
    for (int k = 1; k <= index; ++k) {
        c += extentOf(page[static_cast<std::size_t>(k - 1)].get()) / 2 + pageSpacing +
             extentOf(page[static_cast<std::size_t>(k)].get()) / 2;
    }
    return c;
}

float PageControl::getPageCenterX(int index) const {
    if (vertical) return halfWidth;
    return pageCenter(index);
}

float PageControl::getPageCenterY(int index) const {
    if (!vertical) return halfHeight;
    return pageCenter(index);
}

// Leaves half a window after the last centre, so that the last page can be centred too: 880 + 360
// = 1240 in the example above.
float PageControl::getContainerWidth() const { return pageCenter(getPageCount() - 1) + halfExtent(); }

// pageCenter already follows the scroll axis, so one sum serves both directions.
float PageControl::getContainerHeight() const { return getContainerWidth(); }

void PageControl::updatePagePositions() {
    float c = halfExtent();
    for (std::size_t i = 0; i < page.size(); ++i) {
        Node* node = page[i].get();
        const Size size = node->getContentSize();
        // The running value is the previous page's far edge here and becomes this page's centre;
        // after placing, half the page moves it on to the far edge. It must give the same centres
        // as pageCenter, or glides would stop off centre.
        if (i > 0) c += extentOf(node) / 2 + pageSpacing;
        float x = vertical ? halfWidth : c;
        float y = vertical ? c : halfHeight;
        const Vec2 anchor = node->getAnchorPoint();
        // For the centre anchor that addPage sets, the anchor corrections are 0.
        y += (anchor.y - 0.5f) * size.height;
        if (node->isIgnoreAnchorPointForPosition()) x += (anchor.x - 0.5f) * size.width;
        node->setPosition(x, y);
        c += extentOf(node) / 2;
    }
}

int PageControl::getLeftIndex() const {
    const int count = getPageCount();
    // The point of the strip that now lies in the middle of the window.
    const float probe = halfExtent() - axisPosition();
    float e = halfExtent();
    for (int i = 0; i < count; ++i) {
        const float extent = extentOf(page[static_cast<std::size_t>(i)].get());
        if (i > 0) e += extent / 2 + pageSpacing;
        // Gives the last page whose centre lies before that point, or -1 when even page 0 does
        // not. With centres 360 and 880 and the container at -100, the point is 460 and the result
        // 0.
        if (probe <= e) return i - 1;
        if (i < count - 1) e += extent / 2;
    }
    return count - 1;
}

int PageControl::getBestIndex() const {
    const int left = getLeftIndex();
    const int right = left + 1;
    const float pos = axisPosition();
    // Compares how far the container is from the resting position of each neighbour. At -100 these
    // rest at 0 and -520, so the distances are 100 and 420 and page 0 wins.
    const float dLeft = std::fabs((halfExtent() - pageCenter(left)) - pos);
    const float dRight = std::fabs((halfExtent() - pageCenter(right)) - pos);
    if (dLeft < dRight) return left == -1 ? 0 : left;
    // A tie goes to the right. Beyond either end pageCenter clamps, which makes both distances
    // equal: before page 0 the right index is 0, and past the last page the left one is taken.
    return right == getPageCount() ? left : right;
}

int PageControl::getVisibleFirstIndex() const {
    if (page.empty()) return -1;
    const int visible = static_cast<int>(vertical ? getContentSize().height : getContentSize().width);
    // The near edge of page 0 measured in the window, moved on page by page below.
    float x = halfExtent() - extentOf(page[0].get()) / 2 + axisPosition();
    for (int i = 0; i < getPageCount(); ++i) {
        const float extent = extentOf(page[static_cast<std::size_t>(i)].get());
        // Truncation means a page must reach at least one whole unit into the window at its near
        // side to count as visible.
        if (static_cast<int>(x + extent) > 0 && static_cast<float>(visible) > x) return i;
        x += extent + pageSpacing;
    }
    return -1;
}

int PageControl::getVisibleLastIndex() const {
    if (page.empty()) return -1;
    const int visible = static_cast<int>(vertical ? getContentSize().height : getContentSize().width);
    const int last = getPageCount() - 1;
    float x = pageCenter(last) - extentOf(page.back().get()) / 2 + axisPosition();
    for (int i = last; i >= 0; --i) {
        const float extent = extentOf(page[static_cast<std::size_t>(i)].get());
        // Walks back from the last page: this page's near edge lies its own extent plus the
        // spacing before the following one's.
        if (i < last) x -= extent + pageSpacing;
        if (static_cast<int>(x + extent) > 0 && static_cast<float>(visible) > x) return i;
    }
    return -1;
}

Rect PageControl::windowInWorld(const Rect& boxInParent, const Vec2& originInWorld) const {
    // The origin is already in world coordinates, while the size is still in the parent's units
    // and needs the clip scale. Touches and drawing share this, so the touchable area matches the
    // visible one.
    return Rect(originInWorld.x, originInWorld.y, boxInParent.size.width * clipScaleX,
                boxInParent.size.height * clipScaleY);
}

// ---- Moving ------------------------------------------------------------------------

void PageControl::setInitialPage(int index) {
    // An index outside the list is ignored and the strip stays where it is.
    if (index < 0 || index >= getPageCount()) return;
    initialPage = index;
    const float target = halfExtent() - pageCenter(index);
    container->setPosition(vertical ? Vec2(0, target) : Vec2(target, 0));
    reportPagePositions();
}

void PageControl::gotoPage(int index, bool animated, float seconds) {
    if (!animated) {
        setInitialPage(index);
        // Ends a running glide, and does so before the report, so a listener may start a new glide
        // from onPageChanged.
        scrolling = false;
        reportPageChanged();
        return;
    }
    // Here an index outside the list is not refused: pageCenter clamps it to the first or last
    // page.
    glideTo(halfExtent() - pageCenter(index), static_cast<int>(seconds * 1000));
}

void PageControl::glideTo(float target, int durationMs) {
    scrolling = true;
    const float pos = axisPosition();
    if (vertical) {
        // The scroller takes a start and a distance, not an end point, and the cross axis gets a
        // distance of 0.
        scroller->startScroll(container->getPositionX(), pos, 0, target - pos, durationMs);
    } else {
        scroller->startScroll(pos, container->getPositionY(), target - pos, 0, durationMs);
    }
}

void PageControl::updateFling() {
    if (!scrolling) return;
    if (!scroller->computeScrollOffset()) {
        // Cleared before the report, so that a glide started by the listener is not switched off
        // again.
        scrolling = false;
        reportPageChanged();
        return;
    }
    // Cutting to whole units keeps the moving strip off fractional positions.
    setAxisPosition(std::trunc(vertical ? scroller->getCurrY() : scroller->getCurrX()));
    reportPagePositions();
    if (indicator) indicator->currentPageChanged(getBestIndex());
}

double PageControl::timeToNextGlideEvent() const {
    if (!scrolling) return Scheduler::kNoEvent;
    if (scroller->isFinished()) return 0;  // the frame that reports the page change
    // Each frame of the eased part is drawn; a fast clock jumps to where it ends.
    const int untilEnd = scroller->getDuration() - Scroller::kEarlyEndMs - scroller->timePassed();
    // A glide already past its eased part gives a negative rest, which is raised to 0 to ask for
    // the next frame at once.
    return std::max(0, untilEnd) / 1000.0;
}

// ---- Touches -----------------------------------------------------------------------

bool PageControl::onTouchBegan(Touch* touch, Event*) {
    if (!enable) return false;
    // Further fingers are claimed but have no effect, as the later handlers ignore any identifier
    // but 0.
    if (touch->getID() != 0) return true;
    const Rect box = getBoundingBox();
    const Vec2 origin = getParent() ? getParent()->convertToWorldSpace(box.origin) : box.origin;
    const Vec2 location = touch->getLocation();
    // A touch outside the window is claimed as well, but without touchActive being set it does not
    // start a drag.
    if (!windowInWorld(box, origin).containsPoint(location)) return true;
    if (scrolling) {
        // The finger catches a gliding strip where it stands.
        scroller->setFinished(true);
        scrolling = false;
    }
    // The last position feeds the step of each move; the start position is kept to tell the
    // direction at release.
    lastTouchX = startTouchX = location.x;
    lastTouchY = startTouchY = location.y;
    touchActive = true;
    moveTotalX = moveTotalY = 0;
    dragging = false;
    return true;
}

void PageControl::onTouchMoved(Touch* touch, Event*) {
    if (touch->getID() != 0 || !touchActive) return;
    const Vec2 location = touch->getLocation();
    const float dx = location.x - lastTouchX;
    const float dy = location.y - lastTouchY;
    moveTotalX += dx;
    moveTotalY += dy;
    // Once set, the flag stays until the next touch, so a finger that returns to its start still
    // counts as a drag. The strip itself moves even below the threshold.
    if (!dragging) dragging = std::fabs(vertical ? moveTotalY : moveTotalX) >= kDragThreshold;
    // The strip follows the finger until page 0's centre reaches the far edge or the
    // last page's centre the near one.
    const float half = halfExtent();
    const float moved = axisPosition() + (vertical ? dy : dx);
    // With the 720 window and a strip of 1240, the position stays between 360 and -880.
    setAxisPosition(std::max(std::min(moved, half), half - getContainerWidth()));
    lastTouchX = location.x;
    lastTouchY = location.y;
    reportPagePositions();
}

void PageControl::onTouchEnded(Touch* touch, Event*) {
    if (touch->getID() != 0 || !touchActive) return;
    touchActive = false;
    // A glide begun by gotoPage while the finger was down carries on undisturbed.
    if (scrolling) return;
    const int best = getBestIndex();
    const float pos = axisPosition();
    const Vec2 location = touch->getLocation();
    if (!dragging) {
        const int first = getVisibleFirstIndex();
        const int last = getVisibleLastIndex();
        // With no visible page both bounds are -1 and the loop is skipped.
        for (int i = first; i >= 0 && i <= last; ++i) {
            Node* node = getPageByIndex(i);
            Rect box = node->getBoundingBox();
            box.origin = container->convertToWorldSpace(box.origin);
            if (!box.containsPoint(location)) continue;
            const float target = halfExtent() - pageCenter(i);
            // Only a tap on the page already resting in the middle is a click; a tap on another
            // visible page brings that page to the middle.
            if (i == best && std::fabs(target - pos) < kClickTolerance) {
                reportPageClicked(best);
                return;
            }
            glideTo(target, kGlideMs);
            return;
        }
        // The tap hit no page, so the strip settles on the nearest one.
        glideTo(halfExtent() - pageCenter(best), kGlideMs);
        return;
    }
    // The direction decides, not the distance: once it counts as a drag, a strip released at -100
    // on the way to the next page goes on to -520 instead of falling back to 0.
    const bool towardsNext = vertical ? location.y < startTouchY : location.x < startTouchX;
    const int target = towardsNext ? getRightIndex() : getLeftIndex();
    glideTo(halfExtent() - pageCenter(target), kGlideMs);
    reportPageStartChanged();
}

// Settles the strip like a release, since it would otherwise stop between two pages.
void PageControl::onTouchCancelled(Touch* touch, Event* event) { onTouchEnded(touch, event); }

// ---- Drawing -----------------------------------------------------------------------

void PageControl::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    // Nested in another clip, the renderer keeps the intersection of both (nothing
    // when they do not meet) and restores the outer one afterwards.
    const Rect box = getBoundingBox();
    // Each push needs its pop, which is why the visibility check returns before this point.
    renderer.pushClipRect(windowInWorld(box, parentToWorld.apply(box.origin)));
    Layer::visit(renderer, parentToWorld);
    renderer.popClipRect();
}

// ---- Notifications -----------------------------------------------------------------

void PageControl::reportPageChanged() {
    // Read once, so the indicator and the listener are given the same page.
    const int best = getBestIndex();
    if (indicator) indicator->currentPageChanged(best);
    if (callback) callback->onPageChanged(this, best, callbackData);
}

void PageControl::reportPageClicked(int index) {
    if (callback) callback->onPageClicked(this, index, callbackData);
}

void PageControl::reportPageStartChanged() {
    if (callback) callback->onPageStartChanged(this, callbackData);
}

void PageControl::reportPagePositions() {
    if (!callback) return;
    const float pos = axisPosition();
    // A copy: the listener may change pages while it hears of them.
    const std::vector<RefPtr<Node>> pages = page;
    for (const RefPtr<Node>& node : pages) {
        // The offset is the distance of the page's centre from the window's centre. With the
        // container at -520, page 1 of the example reports -520 + 680 + 200 - 360 = 0 and page 0
        // reports -520.
        const Rect box = node->getBoundingBox();
        // Vertically the page's scale is left out, as listeners of a vertical strip expect.
        const float offset = vertical ? pos + box.getMinY() + node->getContentSize().height / 2 - halfHeight
                                      : pos + box.getMinX() + node->getContentSize().width / 2 * node->getScaleX() -
                                            halfWidth;
        callback->onPagePositionChanged(this, node.get(), offset, callbackData);
    }
}
