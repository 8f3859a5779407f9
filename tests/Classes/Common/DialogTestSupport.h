#pragma once
// Shared by the common-dialog tests: a stand-in game screen with one button and a
// counter of the touches that reach the screen, a phone view of any size, and an
// off-screen drawing of the running scene read back as pixels.

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Service/UiService.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/platform/script/SceneScreenshot.h"
#include "engine/render/View.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"
#include "support/EngineFixture.h"

namespace dialog_test {

// A phone screen of `width` x `height` pixels showing the 720 x 1280 design area
// with the exact-fit policy, installed for one test; the screen scales are
// computed afresh for it and again after it.
class PhoneView {
public:
    PhoneView(float width, float height) : view_("phone", frond::Size(width, height)) {
        view_.setDesignResolutionSize(720, 1280, frond::ResolutionPolicy::ExactFit);
        previous_ = frond::Director::getInstance()->getView();
        frond::Director::getInstance()->setView(&view_);
        resetScales();
    }
    ~PhoneView() {
        frond::Director::getInstance()->setView(previous_);
        resetScales();
    }
    PhoneView(const PhoneView&) = delete;
    PhoneView& operator=(const PhoneView&) = delete;

    frond::View* view() { return &view_; }

private:
    static void resetScales() {
        UiService::getInstance()->cleanSmallScale();
        UiService::getInstance()->cleanBigScale();
    }
    frond::View view_;
    frond::View* previous_ = nullptr;
};

// The running scene drawn on an off-screen surface of the view's pixel size.
class ScreenPixels {
public:
    explicit ScreenPixels(frond::View* view) {
        std::unique_ptr<frond::SdlRenderer> renderer(frond::SdlRenderer::createOffscreen(view));
        if (!renderer) return;
        frond::Director* director = frond::Director::getInstance();
        frond::Renderer* previous = director->getRenderer();
        director->setRenderer(renderer.get());
        director->drawScene();
        director->setRenderer(previous);
        width_ = static_cast<int>(view->getFrameSize().width);
        height_ = static_cast<int>(view->getFrameSize().height);
        pixels_.assign(static_cast<std::size_t>(width_) * height_, frond::Color4B(0, 0, 0, 0));
        SDL_RenderReadPixels(renderer->getSdlRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels_.data(), width_ * 4);
    }
    bool ok() const { return !pixels_.empty(); }
    int width() const { return width_; }
    int height() const { return height_; }
    // By column and row from the top-left corner.
    frond::Color4B at(int column, int row) const {
        if (column < 0 || row < 0 || column >= width_ || row >= height_) return frond::Color4B(0, 0, 0, 0);
        return pixels_[static_cast<std::size_t>(row) * width_ + column];
    }

private:
    int width_ = 0, height_ = 0;
    std::vector<frond::Color4B> pixels_;
};

// With BRACKENFOLD_SCREENSHOT_DIR set, writes the running scene as <dir>/<name>.png
// (to look at the dialogs); otherwise nothing.
inline void saveScreenshotIfAsked(const std::string& name) {
    const char* dir = std::getenv("BRACKENFOLD_SCREENSHOT_DIR");
    if (!dir || !*dir) return;
    std::string error;
    if (!frond::saveSceneScreenshot(std::string(dir) + "/" + name + ".png", error)) ADD_FAILURE() << error;
}

// The game screen beneath the dialogs: a coloured full-screen layer whose touch
// listener counts every touch that reaches it, and a throw button in the middle.
class DialogTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        screen = frond::LayerColor::create(frond::Color4B(70, 150, 210, 255), 720, 1280);
        scene()->addChild(screen);
        auto* listener = frond::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](frond::Touch*, frond::Event*) {
            ++screenTouches;
            return true;
        };
        frond::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, screen);
        throwButton = frond::ControlButton::create("THROW", "", 40);
        throwButton->setPreferredSize(frond::Size(200, 100));
        throwButton->setPosition(360, 640);
        throwButton->addTargetWithActionForControlEvents(
            nullptr, [this](frond::Ref*, frond::ControlEvent) { ++throws; }, frond::ControlEvent::TouchUpInside);
        screen->addChild(throwButton);
    }

    // Taps the throw button and points all over the screen.
    void tapAllOverTheScreen() {
        tap(throwButton);
        for (const frond::Vec2& point : {frond::Vec2(5, 5), frond::Vec2(715, 5), frond::Vec2(5, 1275),
                                         frond::Vec2(715, 1275), frond::Vec2(360, 200), frond::Vec2(360, 1100)}) {
            tapAt(point);
        }
    }

    frond::LayerColor* screen = nullptr;
    frond::ControlButton* throwButton = nullptr;
    int screenTouches = 0;  // touches that reached the screen itself
    int throws = 0;         // presses of the throw button
};

}  // namespace dialog_test
