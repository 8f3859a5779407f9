// The logo splash: its entries of the property "logos" shown in turn on a white
// backdrop for their times, the hand-over to the login screen or the main menu
// by the stored "createGuest", the background freezing it, and the entries that
// are not as they should be (no picture, no time, a picture that is missing,
// the same picture twice).
//
// Each test gives the splash its own "property_game.properties": a folder of
// its own becomes the asset root, with the shipped assets searched after it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "App/GameApplication.h"
#include "App/StartLayer.h"
#include "GameUI/LoginLayer/LoginLayer.h"
#include "GameUI/Main/MainLayer.h"
#include "Service/PropertiesService.h"
#include "Classes/Main/MenuFixture.h"
#include "engine-additions/ControlButtonAdditions.h"
#include "engine/scene/Layer.h"
#include "support/TempFolder.h"

using namespace frond;
using menu_testing::MenuTest;

namespace {

constexpr const char* kA = "Logo_Brackenfold.png";
constexpr const char* kB = "Menu_Emblem.png";

class SplashTest : public MenuTest {
protected:
    void TearDown() override {
        FileUtils* files = FileUtils::getInstance();
        if (!previousRoot_.empty()) {
            files->setAssetRoot(previousRoot_);
            files->setSearchPaths(previousPaths_);
            PropertiesService::getInstance()->readFile();
        }
        MenuTest::TearDown();
    }

    // The splash with "logos" set to `logos`, on screen; its first step has run.
    StartLayer* startWith(const std::string& logos) {
        FileUtils* files = FileUtils::getInstance();
        if (previousRoot_.empty()) {
            previousRoot_ = files->getAssetRoot();
            previousPaths_ = files->getSearchPaths();
            files->setAssetRoot(root_);
            files->addSearchPath(previousRoot_);
        }
        std::ofstream(root_ + "/property_game.properties") << "useEncImage=0\ndebug=0\nlogos=" << logos << "\n";
        PropertiesService::getInstance()->readFile();
        StartLayer* splash = StartLayer::create();
        show(splash);
        return splash;
    }
    static StartLayer* splashOnScreen() { return find<StartLayer>(); }
    static bool loginOnScreen() { return find<LoginLayer>() != nullptr; }
    static bool menuOnScreen() { return find<MainLayer>() != nullptr; }
    static bool shows(const StartLayer* splash, const char* picture) {
        return splash->getLogoSprite() && showsFrame(splash->getLogoSprite(), picture);
    }

private:
    testing_support::TempFolder assetFolder_{"splash"};
    const std::string root_ = assetFolder_.path().string();
    std::string previousRoot_;
    std::vector<std::string> previousPaths_;
};

TEST_F(SplashTest, TwoPicturesFollowEachOtherInOneSpriteThenTheNextScreen) {
    StartLayer* splash = startWith(std::string(kA) + ",1.5;" + kB + ",2");
    ASSERT_NE(splash->getBackdrop(), nullptr);
    EXPECT_EQ(splash->getBackdrop()->getColor(), Color3B(255, 255, 255));
    EXPECT_EQ(splash->getBackdrop()->getContentSize(), Size(720, 1280));
    ASSERT_TRUE(shows(splash, kA));
    Sprite* sprite = splash->getLogoSprite();
    EXPECT_EQ(sprite->getPosition(), Vec2(360, 640)) << "centred on the backdrop";
    advance(1.4f);
    EXPECT_TRUE(shows(splash, kA));
    advance(0.2f);
    EXPECT_TRUE(shows(splash, kB));
    EXPECT_EQ(splash->getLogoSprite(), sprite) << "the same sprite shows the next picture";
    advance(1.7f);
    EXPECT_EQ(splashOnScreen(), splash) << "b.png lasts 2 s";
    advance(0.4f);
    EXPECT_TRUE(loginOnScreen());
    EXPECT_EQ(splashOnScreen(), nullptr);
}

TEST_F(SplashTest, AnEntryWithoutAPictureKeepsWhatIsShownForItsTime) {
    StartLayer* splash = startWith(std::string(kA) + ",1;pause,0.5");
    advance(1.1f);
    EXPECT_TRUE(shows(splash, kA)) << "the previous picture stays";
    advance(0.3f);
    EXPECT_EQ(splashOnScreen(), splash);
    advance(0.3f);
    EXPECT_TRUE(loginOnScreen());
}

TEST_F(SplashTest, AFirstEntryWithoutAPictureShowsTheWhiteBackdropAlone) {
    StartLayer* splash = startWith(std::string("pause,0.5;") + kA + ",1");
    ASSERT_NE(splash->getBackdrop(), nullptr);
    EXPECT_EQ(splash->getLogoSprite(), nullptr);
    advance(0.6f);
    EXPECT_TRUE(shows(splash, kA));
}

TEST_F(SplashTest, NoLogosGoesOnAtOnce) {
    startWith("");
    // The step and the hand-over are each a call-back without delay; the new scene
    // comes with the frame after: no time passes for an empty splash.
    step(1.0f / 60);
    step(1.0f / 60);
    EXPECT_TRUE(loginOnScreen());
}

// The stored "createGuest" decides where the splash goes.
struct Guest {
    const char* what;
    bool stored;
    int value;
    bool toMenu;
};

class SplashHandOver : public SplashTest, public testing::WithParamInterface<Guest> {};

TEST_P(SplashHandOver, GoesToTheLoginScreenOrTheMainMenu) {
    const Guest& g = GetParam();
    if (g.stored) settings()->setIntegerForKey("createGuest", g.value);
    startWith(std::string(kA) + ",0.5");
    advance(0.6f);
    EXPECT_EQ(menuOnScreen(), g.toMenu) << g.what;
    EXPECT_EQ(loginOnScreen(), !g.toMenu) << g.what;
}

INSTANTIATE_TEST_SUITE_P(CreateGuest, SplashHandOver,
                         testing::Values(Guest{"absent", false, 0, false}, Guest{"0", true, 0, false},
                                         Guest{"1", true, 1, true}));

TEST_F(SplashTest, GoingToTheBackgroundFreezesTheSplashAndReturningResumesIt) {
    GameApplication app;
    StartLayer* splash = startWith(std::string(kA) + ",1.5;" + kB + ",1");
    advance(1.0f);
    app.applicationDidEnterBackground();
    advance(30.0f);
    EXPECT_TRUE(shows(splash, kA)) << "nothing moves in the background";
    app.applicationWillEnterForeground();
    advance(0.4f);
    EXPECT_TRUE(shows(splash, kA)) << "0.5 s were left";
    advance(0.2f);
    EXPECT_TRUE(shows(splash, kB));
}

TEST_F(SplashTest, TheSamePictureTwiceStillAdvances) {
    StartLayer* splash = startWith(std::string(kA) + ",1;" + kA + ",1");
    advance(1.1f);
    EXPECT_EQ(splash->getCount(), 2u);
    EXPECT_EQ(splashOnScreen(), splash);
    advance(1.0f);
    EXPECT_TRUE(loginOnScreen());
}

// Entries that are not "picture,seconds": one error line each, and the splash goes on.
struct BadEntry {
    const char* logos;
    const char* logged;
    float lasts;  // seconds before the next screen
};

class SplashBadEntry : public SplashTest, public testing::WithParamInterface<BadEntry> {};

TEST_P(SplashBadEntry, IsLoggedAndTheSplashGoesOn) {
    const BadEntry& bad = GetParam();
    startWith(bad.logos);
    EXPECT_TRUE(log_.contains(bad.logged)) << bad.logos;
    advance(bad.lasts + 0.1f);
    EXPECT_TRUE(loginOnScreen()) << bad.logos;
}

INSTANTIATE_TEST_SUITE_P(
    Entries, SplashBadEntry,
    testing::Values(BadEntry{"Logo_Brackenfold.png", "has no time; it lasts 0 s", 0},
                    BadEntry{"Logo_Brackenfold.png,soon", "has no valid time; it lasts 0 s", 0},
                    BadEntry{"Logo_Brackenfold.png,-2", "has no valid time; it lasts 0 s", 0},
                    BadEntry{"Nowhere_Logo.png,0.5", "logo picture Nowhere_Logo.png cannot be shown", 0.5f}));

TEST_F(SplashTest, BuildingTheSplashInstallsThePressSound) {
    ControlButtonAdditions::setSoundCallback(nullptr);
    const std::string press = SoundService::getSoundName("yx_Button");
    ControlButtonAdditions::playPressSound();
    ASSERT_EQ(SoundService::getInstance()->getPlayingEffects().count(press), 0u);
    startWith("");
    ControlButtonAdditions::playPressSound();
    EXPECT_EQ(SoundService::getInstance()->getPlayingEffects().count(press), 1u);
}

}  // namespace
