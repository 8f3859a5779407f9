#pragma once
// OffscreenCanvas: draws the running scene with the software renderer on an
// off-screen surface and reads the pixels back, for tests that check where
// things were drawn. Design resolution = surface size, so one design unit is one
// pixel; world y grows upwards, pixel rows downwards.

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/View.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"

namespace testing_support {

class OffscreenCanvas {
public:
    explicit OffscreenCanvas(int width, int height, frond::Color4B clear = frond::Color4B(0, 0, 0, 255))
        : view_("offscreen", frond::Size(static_cast<float>(width), static_cast<float>(height))),
          width_(width),
          height_(height) {
        view_.setDesignResolutionSize(static_cast<float>(width), static_cast<float>(height),
                                      frond::ResolutionPolicy::ExactFit);
        renderer_.reset(frond::SdlRenderer::createOffscreen(&view_));
        if (renderer_) renderer_->setClearColor(clear);
        previousView_ = frond::Director::getInstance()->getView();
        frond::Director::getInstance()->setView(&view_);
        frond::Director::getInstance()->setRenderer(renderer_.get());
    }
    ~OffscreenCanvas() {
        frond::Director::getInstance()->setRenderer(nullptr);
        frond::Director::getInstance()->setView(previousView_);
    }
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    frond::SdlRenderer* renderer() const { return renderer_.get(); }

    // Draws the running scene and reads the surface back.
    void draw() {
        frond::Director::getInstance()->drawScene();
        pixels_.assign(static_cast<std::size_t>(width_) * height_, frond::Color4B(0, 0, 0, 0));
        SDL_RenderReadPixels(renderer_->getSdlRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels_.data(), width_ * 4);
    }

    // The pixel covering the world point (x, y) (bottom-left origin).
    frond::Color4B at(float x, float y) const { return pixel(static_cast<int>(x), height_ - 1 - static_cast<int>(y)); }
    // A pixel by row and column (top-left origin).
    frond::Color4B pixel(int column, int row) const {
        if (column < 0 || row < 0 || column >= width_ || row >= height_) return frond::Color4B(0, 0, 0, 0);
        return pixels_[static_cast<std::size_t>(row) * width_ + column];
    }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    frond::View view_;
    std::unique_ptr<frond::SdlRenderer> renderer_;
    frond::View* previousView_ = nullptr;
    int width_, height_;
    std::vector<frond::Color4B> pixels_;
};

// Colour names for pixel checks, with a tolerance for the software renderer's rounding.
inline bool nearWithin(const frond::Color4B& a, const frond::Color4B& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}
inline bool near(const frond::Color4B& a, const frond::Color4B& b) { return nearWithin(a, b, 8); }

}  // namespace testing_support

namespace frond {
// Readable colours in test failure messages.
inline void PrintTo(const Color4B& c, std::ostream* os) {
    *os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace frond
