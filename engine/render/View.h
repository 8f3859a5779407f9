#pragma once
// View: the drawing surface's size in pixels and how the design resolution maps
// onto it.
//
// With the exact-fit policy the design area is stretched independently in x
// and y to fill the surface: scaleX = frameWidth / designWidth and
// scaleY = frameHeight / designHeight differ on screens of another aspect ratio.
// Pixels have y down; design (world) coordinates have y up.

#include <string>

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace frond {

enum class ResolutionPolicy {
    ExactFit,  // stretch x and y independently
    ShowAll,   // one scale that fits the design inside the frame, centred
};

class View {
public:
    View(std::string name, const Size& frameSize);
    virtual ~View();

    const std::string& getViewName() const { return name_; }
    // The surface size in pixels; a resize recomputes the scales.
    virtual void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // The part of the design area that is on screen (the whole of it under exact fit).
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    // A pixel position (y down) to world coordinates (y up), and back.
    Vec2 pixelToWorld(const Vec2& pixel) const;
    Vec2 worldToPixel(const Vec2& world) const;

    // Platform surfaces: whether a real window exists (false headless).
    virtual bool isWindowed() const { return false; }

private:
    void updateScale();

    std::string name_;
    Size frameSize_;
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
    float scaleX_ = 1, scaleY_ = 1;
    Vec2 offsetPixels_;  // ShowAll letterbox
};

}  // namespace frond
