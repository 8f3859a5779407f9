#pragma once
// ControlButton: a button with a title and a nine-slice background per state
// (normal, highlighted, disabled, selected), the game's press gate and press
// sound, and an optional scroll-view reference for buttons inside lists.
//
// Look. Every state may set a title, title colour, title font (TTF file) and
// font size, and a background; what a state does not set comes from the normal
// state. The title is one Label child, drawn above the backgrounds and centred.
// The button's size is the preferred size when one is set, otherwise the larger
// of the background's own size and the title plus margins; every background is
// stretched to it. With zoom on touch-down (on by default) the button grows to
// 1.1 times its scale while it is pressed and highlighted, and back after.
//
// Touch rules (the game relies on them for every button):
// 1. Began: refused unless the touch is inside the button, the button is
//    enabled and visible with every ancestor visible, and the press gate is
//    open; with a scroll-view reference, also refused outside the scroll view's
//    visible rectangle. Accepted: the press sound hook runs (play-sound flag on,
//    hook installed), the gate closes, the button is pushed and highlighted, and
//    TouchDown is sent.
// 2. Moved: the highlight follows the finger; DragInside or DragOutside is sent.
// 3. Ended: the gate opens, the button is un-pushed and un-highlighted; then,
//    with a scroll-view reference and a finger movement of more than 10 points
//    in x or y (measured in the scroll view's parent space from the touch-down
//    point), TouchCancel is sent; otherwise TouchUpInside when the touch is
//    inside the button, else TouchUpOutside.
// 4. Cancelled: the gate opens, un-pushed, un-highlighted, TouchCancel.
// A pushed button that leaves the scene, is paused, disabled or destroyed opens
// the gate too, so the gate is never left closed.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/math/Color.h"
#include "engine/ui/Control.h"

namespace frond {

class Label;
class Scale9Sprite;
class SpriteFrame;

// What an app may add to the press of every control button, installed once from
// outside the engine (none by default: any button may be pressed, nothing is heard).
struct ControlButtonPressHooks {
    std::function<bool()> mayPress;        // false: the button refuses a new touch
    std::function<void()> pressed;         // a touch was accepted
    std::function<void()> pressEnded;      // an accepted press ended (released, cancelled, left, destroyed)
    std::function<void()> playPressSound;  // an accepted press of a button whose play-sound flag is on
};

class ControlButton : public Control {
public:
    // The size ControlButton grows to while pressed, relative to its scale.
    static constexpr float kZoomFactor = 1.1f;
    static constexpr float kZoomSeconds = 0.05f;
    static constexpr int kZoomActionTag = 0x5A00;

    static ControlButton* create();
    // A title in `fontFile` ("": the default font) at `fontSize`, no background.
    static ControlButton* create(const std::string& title, const std::string& fontFile, float fontSize);
    // A normal-state background, no title.
    static ControlButton* create(Scale9Sprite* background);
    static ControlButton* create(const std::string& title, const std::string& fontFile, float fontSize,
                                 Scale9Sprite* background);
    bool init() override;
    ~ControlButton() override;

    // A finger that moved more than this many points from its touch-down point
    // inside a scroll view cancels the press.
    static constexpr float kScrollCancelDistance = 10.0f;

    // ---- Process-wide hooks ------------------------------------------------------
    static void setPressHooks(ControlButtonPressHooks hooks);

    // ---- Per-button additions --------------------------------------------------
    // On by default: a press runs the press sound hook.
    void setPlaySoundEnable(bool enable) { playSound_ = enable; }
    bool isPlaySoundEnable() const { return playSound_; }
    // The scroll view (or any node, by its content rectangle) the button sits in;
    // not owned, so it must outlive the button or be cleared. Null: none.
    void setM_pScrollView(Node* scrollView) { scrollView_ = scrollView; }
    Node* getM_pScrollView() const { return scrollView_; }

    // ---- Title -------------------------------------------------------------------
    void setTitleForState(const std::string& title, State state);
    const std::string& getTitleForState(State state) const;
    void setTitleColorForState(const Color3B& color, State state);
    Color3B getTitleColorForState(State state) const;
    // A TTF file; "" is the default font.
    void setTitleTTFForState(const std::string& fontFile, State state);
    const std::string& getTitleTTFForState(State state) const;
    void setTitleTTFSizeForState(float size, State state);
    float getTitleTTFSizeForState(State state) const;
    // The one title label (always there, empty without a title).
    Label* getTitleLabel() const { return titleLabel_.get(); }
    // The title shown now.
    const std::string& getCurrentTitle() const { return getTitleForState(getState()); }

    // ---- Background ------------------------------------------------------------
    // Null removes the state's own background (it then shows the normal one).
    void setBackgroundSpriteForState(Scale9Sprite* sprite, State state);
    // A nine-slice sprite of `frame` (null removes the state's background).
    void setBackgroundSpriteFrameForState(SpriteFrame* frame, State state);
    // The frame named `frameName` (SpriteFrameCache); false and no change when there is none.
    bool setBackgroundSpriteFrameForState(const std::string& frameName, State state);
    // The state's own background, or null when it has none.
    Scale9Sprite* getBackgroundSpriteForState(State state) const;
    // The background shown now (the state's, else the normal one), or null.
    Scale9Sprite* getBackgroundSprite() const;

    // ---- Size and behaviour ----------------------------------------------------
    // A size of zero (the default) sizes the button by its content.
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return preferredSize_; }
    // Room between the title and the background's edges when sizing by content.
    void setMargins(float horizontal, float vertical);
    void setZoomOnTouchDown(bool zoom) { zoomOnTouchDown_ = zoom; }
    bool getZoomOnTouchDown() const { return zoomOnTouchDown_; }
    bool isPushed() const { return pushed_; }

    void setEnabled(bool enabled) override;
    void setHighlighted(bool highlighted) override;
    void onExit() override;
    void pause() override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    ControlButton() = default;
    void needsLayout() override;

private:
    struct Look {
        std::optional<std::string> title;
        std::optional<Color3B> titleColor;
        std::optional<std::string> font;
        std::optional<float> fontSize;
        RefPtr<Scale9Sprite> background;  // also a child while set
        Size backgroundSize;               // its preferred size when it was given
    };

    static std::size_t slot(State state) { return static_cast<std::size_t>(state); }
    const Look& lookFor(State state) const { return looks_[slot(state)]; }
    // Ends a press without sending events: gate open, un-pushed, un-highlighted.
    void releasePress();
    bool isInsideScrollView(const Touch* touch) const;
    bool movedBeyondScrollCancel(const Touch* touch) const;
    void zoom(bool in);

    std::array<Look, kStateCount> looks_;
    RefPtr<Label> titleLabel_;  // also a child
    Size preferredSize_;
    float marginH_ = 12, marginV_ = 2;
    bool zoomOnTouchDown_ = true;
    bool playSound_ = true;
    bool pushed_ = false;
    Node* scrollView_ = nullptr;  // not owned
    // The scale to return to after a zoom; valid while zoomed_.
    float restScaleX_ = 1, restScaleY_ = 1;
    bool zoomed_ = false;
    bool laying_ = false;  // inside needsLayout
};

}  // namespace frond
