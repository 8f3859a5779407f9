#include "App/GameApplication.h"

#include "App/FirstScene.h"
#include "engine/platform/Platform.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"

using namespace frond;

namespace {
// The design resolution: the portrait phone screen every layout is made for.
constexpr float kDesignWidth = 720;
constexpr float kDesignHeight = 1280;
constexpr float kFrameInterval = 1.0f / 60;  // the single-precision 0.016666668
}  // namespace

void GameApplication::initGLContextAttrs() {
    GLContextAttrs attrs;
    attrs.redBits = attrs.greenBits = attrs.blueBits = attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    Application::setGLContextAttrs(attrs);
}

bool GameApplication::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    View* view = director->getOpenGLView();
    if (!view) view = platform::createView("Brackenfold");
    director->setDisplayStats(false);
    director->setAnimationInterval(kFrameInterval);
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, ResolutionPolicy::ExactFit);
    showFirstScene();
    return true;
}

void GameApplication::applicationDidEnterBackground() { Director::getInstance()->stopAnimation(); }

void GameApplication::applicationWillEnterForeground() { Director::getInstance()->startAnimation(); }
