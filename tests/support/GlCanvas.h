#pragma once
// GlCanvas: SDL's OpenGL renderer in a hidden window of the off-screen video
// driver (EGL, no display needed), with the 720 x 1280 design stretched onto it
// as on a phone, for tests of what only a window's renderer does (render
// targets, premultiplied compositing). ok() is false where the machine has no
// such renderer: tests skip then. Frames are read back before they are presented.

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/View.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace testing_support {

constexpr float kDesignWidth = 720, kDesignHeight = 1280;

// The window and its renderer; the video subsystem is started on the off-screen
// driver for the canvas and stopped with it.
class GlCanvas {
public:
    GlCanvas(int width, int height) : view_("gl", frond::Size(static_cast<float>(width), static_cast<float>(height))) {
        view_.setDesignResolutionSize(kDesignWidth, kDesignHeight, frond::ResolutionPolicy::ExactFit);
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        videoStarted_ = true;
        window_ = SDL_CreateWindow("gl-canvas", 0, 0, width, height, SDL_WINDOW_HIDDEN);
        if (!window_) return;
        renderer_.reset(frond::SdlRenderer::createForWindow(window_, &view_));
        if (!renderer_) return;
        renderer_->setClearColor(frond::Color4B(20, 30, 40, 255));
        previousView_ = frond::Director::getInstance()->getView();
        frond::Director::getInstance()->setView(&view_);
        frond::Director::getInstance()->setRenderer(renderer_.get());
    }
    ~GlCanvas() {
        if (renderer_) {
            frond::Director::getInstance()->setRenderer(nullptr);
            frond::Director::getInstance()->setView(previousView_);
        }
        renderer_.reset();
        if (window_) SDL_DestroyWindow(window_);
        if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, nullptr, SDL_HINT_OVERRIDE);
    }
    GlCanvas(const GlCanvas&) = delete;
    GlCanvas& operator=(const GlCanvas&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    // Render targets and the blend mode a picture is composited with.
    bool keepsPictures() const { return renderer_ && renderer_->canKeepPictures(); }
    frond::SdlRenderer* renderer() const { return renderer_.get(); }
    frond::View& view() { return view_; }

    // One frame of the running scene, read back before it is presented.
    std::vector<frond::Color4B> draw() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_->getSdlRenderer(), &w, &h);
        renderer_->beginFrame();
        if (frond::Scene* scene = frond::Director::getInstance()->getRunningScene()) {
            scene->visit(*renderer_, frond::AffineTransform::identity());
        }
        std::vector<frond::Color4B> pixels(static_cast<std::size_t>(w) * h);
        SDL_RenderReadPixels(renderer_->getSdlRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4);
        renderer_->endFrame();
        width_ = w;
        return pixels;
    }
    frond::Color4B at(const std::vector<frond::Color4B>& pixels, const frond::Vec2& world) const {
        const frond::Vec2 p = view_.worldToPixel(world);
        return pixels[static_cast<std::size_t>(p.y) * width_ + static_cast<std::size_t>(p.x)];
    }

private:
    frond::View view_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<frond::SdlRenderer> renderer_;
    frond::View* previousView_ = nullptr;
    bool videoStarted_ = false;
    int width_ = 0;
};

// The largest difference of one colour channel between two frames.
inline int largestDifference(const std::vector<frond::Color4B>& a, const std::vector<frond::Color4B>& b) {
    if (a.size() != b.size()) return 256;
    int largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        largest = std::max({largest, std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g), std::abs(a[i].b - b[i].b)});
    }
    return largest;
}

}  // namespace testing_support
