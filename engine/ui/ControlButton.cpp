/*
 * Turns the phases of a touch into control events for a button and rebuilds its look from
 * per-state settings. The look setters store a value and call needsLayout, which reads the current
 * state, fills the label, sizes the button and places the backgrounds. A press lives in pushed_:
 * onTouchBegan sets it, releasePress clears it, and the later touch phases do nothing without it.
 * Zooming hangs on setHighlighted, which grows the button only while pushed_ is set. The press
 * hooks are shared by the whole process, and the destructor still reports a press that is open.
 */
#include "engine/ui/ControlButton.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ScaleActions.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/ScrollView.h"

namespace frond {

namespace {
constexpr float kDefaultTitleSize = 24;
constexpr int kBackgroundZ = 0;
constexpr int kTitleZ = 1;
// The getters return references, so the "nothing set" answer needs an object that outlives the
// call.
const std::string kNoText;
}  // namespace

// The result is autoreleased: a caller that keeps it must retain it or add it to a parent. Null
// when allocation or init fails.
ControlButton* ControlButton::create() {
    auto* button = new (std::nothrow) ControlButton();
    if (button && button->init()) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontFile, float fontSize) {
    return create(title, fontFile, fontSize, nullptr);
}

ControlButton* ControlButton::create(Scale9Sprite* background) { return create("", "", kDefaultTitleSize, background); }

// Everything goes into the normal state, so the other states inherit it until they get values of
// their own.
ControlButton* ControlButton::create(const std::string& title, const std::string& fontFile, float fontSize,
                                     Scale9Sprite* background) {
    ControlButton* button = create();
    if (!button) return nullptr;
    button->setTitleTTFForState(fontFile, State::Normal);
    button->setTitleTTFSizeForState(fontSize, State::Normal);
    button->setTitleForState(title, State::Normal);
    if (background) button->setBackgroundSpriteForState(background, State::Normal);
    return button;
}

bool ControlButton::init() {
    if (!Control::init()) return false;
    titleLabel_ = Label::create();
    if (!titleLabel_) return false;
    titleLabel_->setAnchorPoint(Vec2(0.5f, 0.5f));
    addChild(titleLabel_, kTitleZ);
    // Has to follow the label's creation, because needsLayout returns at once while titleLabel_ is
    // null.
    needsLayout();
    return true;
}

namespace {
ControlButtonPressHooks& pressHooks() {
    // Built on the first call, so hooks can be installed even while other static objects are still
    // being constructed.
    static ControlButtonPressHooks hooks;
    return hooks;
}
}  // namespace

// Replaces the whole set: a hook left empty in the new one is skipped from then on, not kept from
// the old set.
void ControlButton::setPressHooks(ControlButtonPressHooks hooks) { pressHooks() = std::move(hooks); }

ControlButton::~ControlButton() {
    // Calls the hook directly, since releasePress would go on to change the highlight and scale of
    // an object being destroyed.
    if (pushed_ && pressHooks().pressEnded) pressHooks().pressEnded();
}

// ---- Title --------------------------------------------------------------------

void ControlButton::setTitleForState(const std::string& title, State state) {
    looks_[slot(state)].title = title;
    needsLayout();
}

const std::string& ControlButton::getTitleForState(State state) const {
    // A title that was set wins even if it is empty; only an unset one falls back to the normal
    // state. The reference points into looks_, so it follows later changes of that title.
    if (const auto& own = lookFor(state).title) return *own;
    if (const auto& normal = lookFor(State::Normal).title) return *normal;
    return kNoText;
}

void ControlButton::setTitleColorForState(const Color3B& color, State state) {
    looks_[slot(state)].titleColor = color;
    needsLayout();
}

Color3B ControlButton::getTitleColorForState(State state) const {
    if (const auto& own = lookFor(state).titleColor) return *own;
    return lookFor(State::Normal).titleColor.value_or(Color3B::white());
}

void ControlButton::setTitleTTFForState(const std::string& fontFile, State state) {
    looks_[slot(state)].font = fontFile;
    needsLayout();
}

const std::string& ControlButton::getTitleTTFForState(State state) const {
    if (const auto& own = lookFor(state).font) return *own;
    if (const auto& normal = lookFor(State::Normal).font) return *normal;
    return kNoText;
}

void ControlButton::setTitleTTFSizeForState(float size, State state) {
    looks_[slot(state)].fontSize = size;
    needsLayout();
}

float ControlButton::getTitleTTFSizeForState(State state) const {
    if (const auto& own = lookFor(state).fontSize) return *own;
    return lookFor(State::Normal).fontSize.value_or(kDefaultTitleSize);
}

// ---- Background ---------------------------------------------------------------

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* sprite, State state) {
    Look& look = looks_[slot(state)];
    if (look.background.get() == sprite) return;
    // Keeps the old sprite alive after its slot is overwritten, until the parent check and removal
    // below are done.
    RefPtr<Scale9Sprite> old = look.background;
    look.background = sprite;
    // Recorded now because needsLayout stretches the sprite through the same preferred size;
    // reading it back later would give the button's last size, not the picture's own.
    look.backgroundSize = sprite ? sprite->getPreferredSize() : Size();
    const auto usedElsewhere = [this](const Scale9Sprite* s) {
        return std::any_of(looks_.begin(), looks_.end(), [s](const Look& l) { return l.background.get() == s; });
    };
    // One sprite may serve several states while being a child once, so it is removed only when no
    // slot holds it any more. The slot was overwritten first, so this search sees the new
    // assignment.
    if (old && old->getParent() == this && !usedElsewhere(old)) removeChild(old, true);
    if (sprite && sprite->getParent() != this) {
        // Taken from its former parent without cleanup; the slot already holds a reference, so the
        // sprite survives the move.
        if (sprite->getParent()) sprite->removeFromParentAndCleanup(false);
        addChild(sprite, kBackgroundZ);
    }
    needsLayout();
}

void ControlButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, State state) {
    setBackgroundSpriteForState(frame ? Scale9Sprite::createWithSpriteFrame(frame) : nullptr, state);
}

bool ControlButton::setBackgroundSpriteFrameForState(const std::string& frameName, State state) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) return false;
    setBackgroundSpriteFrameForState(frame, state);
    return true;
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(State state) const { return lookFor(state).background.get(); }

Scale9Sprite* ControlButton::getBackgroundSprite() const {
    if (Scale9Sprite* own = getBackgroundSpriteForState(getState())) return own;
    return getBackgroundSpriteForState(State::Normal);
}

// ---- Size and look ------------------------------------------------------------

void ControlButton::setPreferredSize(const Size& size) {
    preferredSize_ = size;
    needsLayout();
}

void ControlButton::setMargins(float horizontal, float vertical) {
    marginH_ = horizontal;
    marginV_ = vertical;
    needsLayout();
}

// Rebuilds everything from the current state, so setters may call it in any order. laying_ stops a
// nested call, made by something the layout itself changes, from starting a second pass.
void ControlButton::needsLayout() {
    // Called by Control's setters during construction too; the label comes first.
    if (laying_ || !titleLabel_) return;
    laying_ = true;
    const State state = getState();
    titleLabel_->setFontFile(getTitleTTFForState(state));
    titleLabel_->setFontSize(getTitleTTFSizeForState(state));
    titleLabel_->setString(getTitleForState(state));
    titleLabel_->setTextColor(Color4B(getTitleColorForState(state), 255));

    Scale9Sprite* shown = getBackgroundSprite();
    Size size = preferredSize_;
    // Both sides must be positive: a preferred size of 200 by 0 is ignored and the content decides
    // both.
    if (size.width <= 0 || size.height <= 0) {
        const Size title = titleLabel_->getString().empty() ? Size() : titleLabel_->getContentSize();
        Size natural;
        for (const Look& look : looks_) {
            if (shown && look.background.get() == shown) natural = look.backgroundSize;
        }
        // Each axis is decided alone. With the default margins of 12 and 2, a 100 by 24 title on
        // an 80 by 40 background gives max(80, 124) by max(40, 28), so 124 by 40.
        size = Size(std::max(natural.width, title.width + 2 * marginH_),
                    std::max(natural.height, title.height + 2 * marginV_));
        // Without this, a button with neither title nor background would still measure 24 by 4
        // from its margins and take touches there.
        if (!shown && titleLabel_->getString().empty()) size = Size();
    }
    setContentSize(size);
    const Vec2 centre(size.width / 2, size.height / 2);
    for (Look& look : looks_) {
        if (!look.background) continue;
        look.background->setVisible(look.background.get() == shown);
        look.background->setAnchorPoint(Vec2(0.5f, 0.5f));
        look.background->setPreferredSize(size);
        look.background->setPosition(centre);
    }
    titleLabel_->setPosition(centre);
    laying_ = false;
}

// ---- Press state --------------------------------------------------------------

void ControlButton::setEnabled(bool enabled) {
    // Handlers get no event for a press ended this way, and the rest of that touch is ignored
    // because pushed_ is now false.
    if (!enabled && pushed_) releasePress();
    Control::setEnabled(enabled);
}

void ControlButton::setHighlighted(bool highlighted) {
    Control::setHighlighted(highlighted);
    // zoomed_ is tested too, so a button whose zoom was switched off in mid-press still shrinks
    // back.
    if (!zoomOnTouchDown_ && !zoomed_) return;
    if (highlighted && pushed_ && zoomOnTouchDown_) {
        zoom(true);
    } else if (!highlighted) {
        zoom(false);
    }
}

void ControlButton::zoom(bool in) {
    // A repeated zoom in would otherwise take the enlarged scale as the one to return to and grow
    // to 1.21 times the real one.
    if (in == zoomed_) return;
    stopActionByTag(kZoomActionTag);
    if (in) {
        restScaleX_ = getScaleX();
        restScaleY_ = getScaleY();
        zoomed_ = true;
        Action* grow = ScaleTo::create(kZoomSeconds, restScaleX_ * kZoomFactor, restScaleY_ * kZoomFactor);
        grow->setTag(kZoomActionTag);
        runAction(grow);
        return;
    }
    zoomed_ = false;
    // Outside a running scene the scale is restored at once instead of being left to an action.
    if (!isRunning()) {
        setScale(restScaleX_, restScaleY_);
        return;
    }
    Action* shrink = ScaleTo::create(kZoomSeconds, restScaleX_, restScaleY_);
    shrink->setTag(kZoomActionTag);
    runAction(shrink);
}

void ControlButton::releasePress() {
    const bool wasPushed = pushed_;
    if (wasPushed && pressHooks().pressEnded) pressHooks().pressEnded();
    setHighlighted(false);
    pushed_ = false;
}

void ControlButton::onExit() {
    // Leaving the scene ends a press: no ended phase will come to open the gate.
    if (pushed_) releasePress();
    if (zoomed_) {
        zoomed_ = false;
        stopActionByTag(kZoomActionTag);
        setScale(restScaleX_, restScaleY_);
    }
    Control::onExit();
}

void ControlButton::pause() {
    // A paused button gets no more touch phases.
    if (pushed_) releasePress();
    Control::pause();
}

// ---- Touches ------------------------------------------------------------------

bool ControlButton::isInsideScrollView(const Touch* touch) const {
    if (const auto* view = dynamic_cast<const ScrollView*>(scrollView_)) return view->isWorldPointInView(touch->getLocation());
    const Size size = scrollView_->getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(scrollView_->convertToNodeSpace(touch->getLocation()));
}

bool ControlButton::movedBeyondScrollCancel(const Touch* touch) const {
    Vec2 start = touch->getStartLocation();
    Vec2 end = touch->getLocation();
    if (const Node* space = scrollView_->getParent()) {
        start = space->convertToNodeSpace(start);
        end = space->convertToNodeSpace(end);
    }
    const float limit = kScrollCancelDistance;
    // The axes are tested separately and the limit itself still counts as a tap: a move of 8 and 9
    // passes although it is about 12 long, while 11 and 0 cancels.
    return std::fabs(end.x - start.x) > limit || std::fabs(end.y - start.y) > limit;
}

bool ControlButton::onTouchBegan(Touch* touch, Event* event) {
    const ControlButtonPressHooks& hooks = pressHooks();
    // The mayPress hook is asked last, only for a touch that this button could otherwise take,
    // apart from the scroll-view test below.
    if (!isTouchInside(touch) || !isEnabled() || !isVisibleInTree() || (hooks.mayPress && !hooks.mayPress())) {
        return false;
    }
    if (scrollView_ && !isInsideScrollView(touch)) return false;
    if (playSound_ && hooks.playPressSound) hooks.playPressSound();
    if (hooks.pressed) hooks.pressed();
    // Must come before setHighlighted, which zooms in only for a pushed button. TouchDown goes
    // last, so its handlers see the finished press state.
    pushed_ = true;
    setHighlighted(true);
    sendActionsForControlEvents(ControlEvent::TouchDown);
    return true;
}

void ControlButton::onTouchMoved(Touch* touch, Event* event) {
    if (!pushed_) return;
    const bool inside = isTouchInside(touch);
    // Acts only when the finger crosses the edge, while the drag event below goes out on each
    // move.
    if (inside != isHighlighted()) setHighlighted(inside);
    sendActionsForControlEvents(inside ? ControlEvent::DragInside : ControlEvent::DragOutside);
}

void ControlButton::onTouchEnded(Touch* touch, Event* event) {
    if (!pushed_) return;  // the press already ended (disabled, paused)
    // The press is closed before any event is sent, so a handler finds the button un-pushed and
    // pressEnded already called.
    releasePress();
    if (scrollView_ && movedBeyondScrollCancel(touch)) {
        sendActionsForControlEvents(ControlEvent::TouchCancel);
    } else {
        sendActionsForControlEvents(isTouchInside(touch) ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
    }
}

// Overrides the base version, which forwards to onTouchEnded and could report a cancelled touch as
// TouchUpInside.
void ControlButton::onTouchCancelled(Touch* touch, Event* event) {
    if (!pushed_) return;
    releasePress();
    sendActionsForControlEvents(ControlEvent::TouchCancel);
}

}  // namespace frond
