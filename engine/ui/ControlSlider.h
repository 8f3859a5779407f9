#pragma once
// ControlSlider: a horizontal track with a progress bar and a thumb that a
// finger drags between a minimum and a maximum value.
//
// The slider's size is the track's; the value runs from the minimum at the
// left end (x = 0 in the slider's own space) to the maximum at the right end.
// The progress picture shows the part of its width up to the thumb. Touches are
// read in the slider's own space, so a rotated or scaled slider works the same
// way (rotated by 90 degrees, the minimum is at the top). A touch on the track
// or the thumb moves the thumb there and drags it. ValueChanged is sent every
// time the value changes, whether by a finger or by setValue.
//
// Bounds: setting a minimum at or above the maximum moves the maximum to
// minimum + 1 (and the other way round), so the range is never empty.

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"

namespace frond {

class Sprite;

class ControlSlider : public Control {
public:
    // Sprite-frame names (atlas frames or picture files); a missing one shows nothing.
    static ControlSlider* create(const std::string& trackFrame, const std::string& progressFrame,
                                 const std::string& thumbFrame);
    static ControlSlider* create(const std::string& trackFrame, const std::string& progressFrame,
                                 const std::string& thumbFrame, const std::string& selectedThumbFrame);
    // `selectedThumb` null: the thumb looks the same while dragged.
    static ControlSlider* create(Sprite* track, Sprite* progress, Sprite* thumb, Sprite* selectedThumb = nullptr);
    virtual bool initWithSprites(Sprite* track, Sprite* progress, Sprite* thumb, Sprite* selectedThumb);

    void setMinimumValue(float value);
    float getMinimumValue() const { return minimum_; }
    void setMaximumValue(float value);
    float getMaximumValue() const { return maximum_; }
    // Clamped to [minimum, maximum].
    void setValue(float value);
    float getValue() const { return value_; }

    // The value a point of the slider's own space stands for (its x, clamped).
    float valueForLocation(const Vec2& location) const;

    Sprite* getTrackSprite() const { return track_.get(); }
    Sprite* getProgressSprite() const { return progress_.get(); }
    Sprite* getThumbSprite() const { return thumb_.get(); }
    Sprite* getSelectedThumbSprite() const { return selectedThumb_.get(); }

    void setEnabled(bool enabled) override;
    // Inside the track, or the thumb's reach above and below it.
    bool isTouchInside(const Touch* touch) const override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    ControlSlider() = default;
    void needsLayout() override;

private:
    void showDragging(bool dragging);

    RefPtr<Sprite> track_, progress_, thumb_, selectedThumb_;  // also children
    Rect progressFullRect_;  // the progress picture's whole texture rectangle
    float minimum_ = 0, maximum_ = 1, value_ = 0;
    bool dragging_ = false;
};

}  // namespace frond
