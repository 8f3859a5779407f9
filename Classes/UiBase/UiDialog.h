#pragma once
// UiDialog: a modal layer over a screen. From the moment it is in a scene it
// swallows every touch its own buttons and later dialogs do not take. On its
// first entry it scales its panel (tag 1) to fit the screen and its dimmer
// (tag 2) to cover it.

#include "UiBase/UiBase.h"

class UiDialog : public UiBase {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(frond::Touch* touch, frond::Event* event) override;
    void onTouchMoved(frond::Touch* touch, frond::Event* event) override;
    void onTouchEnded(frond::Touch* touch, frond::Event* event) override;

    virtual bool getAdjust() const { return adjust_; }
    virtual void setAdjust(bool adjust) { adjust_ = adjust; }

    // True when `worldPoint` lies outside `panel` as it shows on screen (a touch meaning "close").
    bool clickCloseNode(frond::Node* panel, const frond::Vec2& worldPoint) const;

protected:
    UiDialog() = default;

private:
    bool adjust_ = true;
};
