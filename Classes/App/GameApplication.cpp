#include "App/GameApplication.h"

#include "App/MatchPersistence.h"
#include "App/StartLayer.h"
#include "GameUI/Common/MainMenuReturn.h"
#include "GameUI/Main/MainLayer.h"
#include "GameUI/Main/WinAndLoseDialog.h"
#include "Scene/SceneManager.h"
#include "Service/MatchSound.h"
#include "Service/PropertiesService.h"
#include "Service/SoundService.h"
#include "Service/UiService.h"
#include "engine/platform/Platform.h"
#include "engine/render/TextureCache.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"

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
    // Pictures of the density the screen shows: the 2x set on today's phones.
    TextureCache::getInstance()->setPictureScale(TextureCache::pictureScaleForView(*view));
    SoundService::getInstance()->loadSound();
    // The only place the switch is set, after the properties file itself was read in plain text.
    if (PropertiesService::getInstance()->getIntDataForKey("useEncImage") != 0) {
        FileUtils::getInstance()->setEncryptionEnabled(true);
    }
    // The match and its views play their effects through the sound service.
    MatchSound::setEffectPlayer([](const std::string& name) { SoundService::getInstance()->playEffect(name, false); });
    // Leaving a match (exit dialog, online time-out, result dialog) returns to a new main menu.
    MainMenuReturn::setFactory([]() -> Layer* { return MainLayer::createInstance(); });
    // Every match the menus start ends in the result dialog.
    WinAndLoseDialog::installAsResultDialog();
    // Matches are saved at every turn, recorded when finished and offered again after a kill.
    match_persistence::install();
    // The splash installs the press sound and loads the data tables as it is built.
    SceneManager::getInstance()->replaceScene(StartLayer::create());
    return true;
}

void GameApplication::applicationScreenSizeChanged() {
    // Screens built from now on fit the new shape; the ones on screen keep theirs.
    UiService::getInstance()->cleanSmallScale();
    UiService::getInstance()->cleanBigScale();
}

void GameApplication::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
    SoundService::getInstance()->pauseSound();
}

void GameApplication::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
    SoundService::getInstance()->resumeSound();
}
