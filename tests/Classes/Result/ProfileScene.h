#pragma once
// What the result dialog and shop tests share (the shop tests include it too):
// a fresh player profile in a new data folder with the shipped tables, the
// silent audio backend so effects can be seen playing, a record of the
// analytics the dialogs send, and layout files of a test's own.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Data/BackgroundDao.h"
#include "Data/BackgroundData.h"
#include "Data/BallData.h"
#include "Data/CsvFileStream.h"
#include "Data/UserDao.h"
#include "Service/Bridge/DesktopBridge.h"
#include "Service/JniService.h"
#include "Service/SoundService.h"
#include "engine/audio/AudioEngine.h"
#include "engine/events/NotificationCenter.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "support/RecordingBridge.h"
#include "support/FirstStart.h"
#include "support/TempFolder.h"

namespace profile_scene {

// A first start: empty stored settings and freshly loaded tables (no run-time flags).
class FreshProfile {
public:
    FreshProfile() {
        frond::NotificationCenter::getInstance()->addObserver(
            this, [this](frond::Ref*) { ++goldPosts; }, UserDao::kFlushGoldNotification);
    }
    ~FreshProfile() {
        frond::NotificationCenter::getInstance()->removeAllObservers(this);
    }
    FreshProfile(const FreshProfile&) = delete;
    FreshProfile& operator=(const FreshProfile&) = delete;

    static int stored(const char* key) { return frond::UserDefault::getInstance()->getIntegerForKey(key); }
    static void store(const char* key, int value) { frond::UserDefault::getInstance()->setIntegerForKey(key, value); }
    static int gold() { return UserDao::getInstance()->getUserGold(); }
    // Sets the gold without the notice (as if it had been there at start).
    static void setGold(int value) { store(UserDao::kGoldKey, value); }

    static BackgroundData* theme(int id) {
        for (BackgroundData* t : BackgroundDao::getInstance()->getAllBaskgroundData()) {
            if (t->getId() == id) return t;
        }
        return nullptr;
    }
    static BallData* ball(int themeId, int index) {
        for (BallData* b : BackgroundDao::getInstance()->getBallDataByType(themeId)) {
            if (b->getIndex() == index) return b;
        }
        return nullptr;
    }

    int goldPosts = 0;  // "flush_gold" notices since the profile was made

private:
    testing_support::FirstStart firstStart_{"result-shop"};
};

// The analytics the game sends, as the desktop stand-in of the Java part hears them.
struct Analytics {
    std::vector<testing_support::SentEvent> sent;  // onEventNew
    std::vector<std::string> goldEvents;           // onEvent: "<kind>:<amount>:<label>"
    // The ids of onEventNew, in order.
    std::vector<int> eventIds() const {
        std::vector<int> ids;
        for (const testing_support::SentEvent& event : sent) ids.push_back(event.id);
        return ids;
    }
};

// Records analytics and plays effects on the silent backend while alive.
class RecordedServices {
public:
    RecordedServices() {
        frond::AudioEngine::end();
        frond::AudioEngine::setBackendChoice(frond::AudioBackendChoice::Silent);
        SoundService::getInstance()->resetState();
        JniService::getInstance()->setBackend(std::make_unique<testing_support::RecordingBridge>(analytics.sent, &analytics.goldEvents));
    }
    ~RecordedServices() {
        JniService::getInstance()->setBackend(std::make_unique<DesktopBridge>());
        SoundService::getInstance()->resetState();
        frond::AudioEngine::end();
        frond::AudioEngine::setBackendChoice(frond::AudioBackendChoice::Automatic);
    }
    RecordedServices(const RecordedServices&) = delete;
    RecordedServices& operator=(const RecordedServices&) = delete;

    // The effect (short name) is playing now.
    static bool playing(const std::string& effect) {
        for (const auto& [path, record] : SoundService::getInstance()->getPlayingEffects()) {
            if (path.find("/" + effect + ".") != std::string::npos) return true;
        }
        return false;
    }

    Analytics analytics;
};

// A layout file of a test's own (ui/ccb/<name>), read before the shipped one while alive.
class LayoutOverride {
public:
    LayoutOverride(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(folder_ / "ui" / "ccb");
        std::ofstream(folder_ / "ui" / "ccb" / name) << text;
        frond::FileUtils* reader = frond::FileUtils::getInstance();
        assetRoot_ = reader->getAssetRoot();
        reader->setAssetRoot(folder_.string());
        reader->addSearchPath(assetRoot_, true);
    }
    ~LayoutOverride() {
        frond::FileUtils* reader = frond::FileUtils::getInstance();
        auto paths = reader->getSearchPaths();
        if (!paths.empty()) paths.erase(paths.begin());
        reader->setSearchPaths(paths);
        reader->setAssetRoot(assetRoot_);
    }
    LayoutOverride(const LayoutOverride&) = delete;
    LayoutOverride& operator=(const LayoutOverride&) = delete;

private:
    testing_support::TempFolder temp_{"layouts"};
    const std::filesystem::path folder_ = temp_.path();
    std::string assetRoot_;
};

}  // namespace profile_scene
