/*
 * The value is the single source here, and the thumb position and the visible part of the progress
 * picture are worked out from it. A touch is converted to the slider's own space, turned into a
 * value and passed to setValue, which clamps, lays out and then reports the change. Moved and
 * ended phases act only during a drag that began on the slider. The minimum has to stay below the
 * maximum, since layout divides by their difference.
 */
#include "engine/ui/ControlSlider.h"

#include <algorithm>

#include "engine/events/Touch.h"
#include "engine/nodes/Sprite.h"

namespace frond {

ControlSlider* ControlSlider::create(const std::string& trackFrame, const std::string& progressFrame,
                                     const std::string& thumbFrame) {
    return create(Sprite::createWithSpriteFrameName(trackFrame), Sprite::createWithSpriteFrameName(progressFrame),
                  Sprite::createWithSpriteFrameName(thumbFrame), nullptr);
}

ControlSlider* ControlSlider::create(const std::string& trackFrame, const std::string& progressFrame,
                                     const std::string& thumbFrame, const std::string& selectedThumbFrame) {
    return create(Sprite::createWithSpriteFrameName(trackFrame), Sprite::createWithSpriteFrameName(progressFrame),
                  Sprite::createWithSpriteFrameName(thumbFrame), Sprite::createWithSpriteFrameName(selectedThumbFrame));
}

ControlSlider* ControlSlider::create(Sprite* track, Sprite* progress, Sprite* thumb, Sprite* selectedThumb) {
    auto* slider = new (std::nothrow) ControlSlider();
    if (slider && slider->initWithSprites(track, progress, thumb, selectedThumb)) {
        slider->autorelease();
        return slider;
    }
    delete slider;
    return nullptr;
}

bool ControlSlider::initWithSprites(Sprite* track, Sprite* progress, Sprite* thumb, Sprite* selectedThumb) {
    // The selected thumb is the one optional sprite. A failure here makes create delete the slider
    // and return null.
    if (!Control::init() || !track || !progress || !thumb) return false;
    track_ = track;
    progress_ = progress;
    thumb_ = thumb;
    selectedThumb_ = selectedThumb;
    // Kept before the first layout narrows the picture. Later widths are cut from this full
    // rectangle; cutting from the current one would shrink it further each time.
    progressFullRect_ = progress->getTextureRect();

    const Size size = track->getContentSize();
    setContentSize(size);
    track->setAnchorPoint(Vec2(0.5f, 0.5f));
    track->setPosition(size.width / 2, size.height / 2);
    addChild(track, 0);
    // Anchored at its left edge, so a narrower picture loses its right end and stays put on the
    // left.
    progress->setAnchorPoint(Vec2(0, 0.5f));
    progress->setPosition(0, size.height / 2);
    addChild(progress, 1);
    for (Sprite* knob : {thumb, selectedThumb}) {
        if (!knob) continue;
        knob->setAnchorPoint(Vec2(0.5f, 0.5f));
        addChild(knob, 2);
    }
    showDragging(false);
    needsLayout();
    return true;
}

// ---- Value --------------------------------------------------------------------

void ControlSlider::setMinimumValue(float value) {
    minimum_ = value;
    // With a range of 0 to 1, a minimum of 5 moves the maximum to 6, and the clamp below then
    // lifts a value of 0 to 5 and reports it.
    if (minimum_ >= maximum_) maximum_ = minimum_ + 1;
    setValue(value_);
    needsLayout();
}

void ControlSlider::setMaximumValue(float value) {
    maximum_ = value;
    if (maximum_ <= minimum_) minimum_ = maximum_ - 1;
    setValue(value_);
    // setValue returns early when the value still fits, yet its place has changed: 0.5 sits at
    // half of 0 to 1 but at a quarter of 0 to 2.
    needsLayout();
}

void ControlSlider::setValue(float value) {
    const float clamped = std::clamp(value, minimum_, maximum_);
    // No change means no event, so a handler that sets the same value again does not loop.
    if (clamped == value_) return;
    value_ = clamped;
    needsLayout();
    // Sent after the layout, so handlers see the thumb in its new place.
    sendActionsForControlEvents(ControlEvent::ValueChanged);
}

float ControlSlider::valueForLocation(const Vec2& location) const {
    const float width = getContentSize().width;
    if (width <= 0) return minimum_;
    const float fraction = std::clamp(location.x / width, 0.0f, 1.0f);
    // On a width of 200 with a range of 10 to 30, x = 50 gives 10 + 0.25 * 20 = 15, and x = -20 is
    // clamped to 10.
    return minimum_ + fraction * (maximum_ - minimum_);
}

void ControlSlider::needsLayout() {
    if (!thumb_) return;  // during construction
    const Size size = getContentSize();
    // The reverse of valueForLocation: 15 in 10 to 30 gives 0.25, so x = 50 on a width of 200, and
    // a progress picture 180 wide shows 45.
    const float fraction = (value_ - minimum_) / (maximum_ - minimum_);
    const Vec2 thumbAt(fraction * size.width, size.height / 2);
    thumb_->setPosition(thumbAt);
    if (selectedThumb_) selectedThumb_->setPosition(thumbAt);
    Rect shown = progressFullRect_;
    shown.size.width = progressFullRect_.size.width * fraction;
    progress_->setTextureRect(shown);
}

void ControlSlider::showDragging(bool dragging) {
    dragging_ = dragging;
    // Without a selected thumb the normal one stays visible during a drag, or there would be no
    // thumb to see.
    thumb_->setVisible(!dragging || !selectedThumb_);
    if (selectedThumb_) selectedThumb_->setVisible(dragging);
}

// ---- Touches ------------------------------------------------------------------

void ControlSlider::setEnabled(bool enabled) {
    if (!enabled && dragging_) showDragging(false);
    Control::setEnabled(enabled);
}

bool ControlSlider::isTouchInside(const Touch* touch) const {
    const Size size = getContentSize();
    const Size knob = thumb_ ? thumb_->getContentSize() : Size();
    const float bottom = std::min(0.0f, size.height / 2 - knob.height / 2);
    const float top = std::max(size.height, size.height / 2 + knob.height / 2);
    // At either end the thumb's centre sits on the track's edge, so half a thumb is added on both
    // sides. A 200 by 10 track with a 40 by 40 thumb accepts x from -20 to 220 and y from -15 to
    // 25.
    const Rect reach(-knob.width / 2, bottom, size.width + knob.width, top - bottom);
    return reach.containsPoint(convertTouchToNodeSpace(touch));
}

bool ControlSlider::onTouchBegan(Touch* touch, Event* event) {
    if (!isEnabled() || !isVisibleInTree() || !isTouchInside(touch)) return false;
    // Set before the value changes, so a ValueChanged handler that disables the slider also ends
    // this drag.
    showDragging(true);
    setValue(valueForLocation(convertTouchToNodeSpace(touch)));
    return true;
}

void ControlSlider::onTouchMoved(Touch* touch, Event* event) {
    if (!dragging_) return;
    setValue(valueForLocation(convertTouchToNodeSpace(touch)));
}

void ControlSlider::onTouchEnded(Touch* touch, Event* event) {
    if (!dragging_) return;
    setValue(valueForLocation(convertTouchToNodeSpace(touch)));
    showDragging(false);
}

void ControlSlider::onTouchCancelled(Touch* touch, Event* event) {
    // The value stays where the last move put it; a cancel does not restore the one from before
    // the drag.
    if (dragging_) showDragging(false);
}

}  // namespace frond
