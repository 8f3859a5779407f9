#pragma once
// Scene tests of the way into the game (splash, login, guest profile, main menu):
// the real screens headless on a stepped clock, a first start per test (an empty
// settings store in a new data folder, the shipped tables, fresh profile
// singletons), silent audio, and analytics recorded instead of written.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Data/BackgroundDao.h"
#include "Data/CsvFileStream.h"
#include "GameUI/Common/MainMenuReturn.h"
#include "GameUI/Main/MainLayer.h"
#include "GameUI/Main/SettingDialog.h"
#include "Scene/SceneManager.h"
#include "Service/Bridge/DesktopBridge.h"
#include "Service/GameService.h"
#include "Service/JniService.h"
#include "Service/SoundService.h"
#include "engine/audio/AudioEngine.h"
#include "engine/layout/TimelineManager.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/ControlButton.h"
#include "engine-additions/ControlButtonAdditions.h"
#include "support/EngineFixture.h"
#include "support/RecordingBridge.h"
#include "support/FirstStart.h"

namespace menu_testing {

using testing_support::RecordingBridge;
using testing_support::SentEvent;

class MenuTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_FALSE(firstStart_.dataDir().empty()) << "no folder under /tmp";
        frond::AudioEngine::end();
        frond::AudioEngine::setBackendChoice(frond::AudioBackendChoice::Silent);
        SoundService::getInstance()->resetState();
        JniService::getInstance()->setBackend(std::make_unique<RecordingBridge>(sent));
        frond::ControlButtonAdditions::setPushDownEnable(true);
        // Where every match returns to, as the launch installs it.
        MainMenuReturn::setFactory([]() -> frond::Layer* { return MainLayer::createInstance(); });
    }

    void TearDown() override {
        GameService::getInstance()->clear();
        MainMenuReturn::setFactory(nullptr);
        frond::ControlButtonAdditions::setPushDownEnable(true);
        frond::ControlButtonAdditions::setSoundCallback(nullptr);
        EngineTest::TearDown();
        JniService::getInstance()->setBackend(std::make_unique<DesktopBridge>());
        frond::AudioEngine::end();
        frond::AudioEngine::setBackendChoice(frond::AudioBackendChoice::Automatic);
        SoundService::getInstance()->resetState();
    }

    static frond::UserDefault* settings() { return frond::UserDefault::getInstance(); }

    // Makes `layer` the running screen (a new scene), as SceneManager::replaceScene does, and runs a frame.
    template <class T>
    T* show(T* layer) {
        SceneManager::getInstance()->replaceScene(layer);
        step(1.0f / 60);
        return layer;
    }

    // The first node of the running scene that is a T (any depth), or null.
    template <class T>
    static T* find() {
        frond::Scene* scene = frond::Director::getInstance()->getRunningScene();
        return scene ? findIn<T>(scene) : nullptr;
    }
    template <class T>
    static T* findIn(frond::Node* node) {
        if (auto* found = dynamic_cast<T*>(node)) return found;
        for (frond::Node* child : node->getChildren()) {
            if (T* found = findIn<T>(child)) return found;
        }
        return nullptr;
    }
    // The node called `name` in the running scene; the last one in drawing order wins
    // (the one a touch reaches first, as in UI scripts).
    template <class T = frond::Node>
    static T* named(const std::string& name) {
        frond::Scene* scene = frond::Director::getInstance()->getRunningScene();
        T* last = nullptr;
        if (scene) visit(scene, [&](frond::Node* n) {
            if (n->getName() == name) {
                if (auto* typed = dynamic_cast<T*>(n)) last = typed;
            }
        });
        return last;
    }
    static void visit(frond::Node* node, const std::function<void(frond::Node*)>& f) {
        f(node);
        for (frond::Node* child : node->getChildren()) visit(child, f);
    }

    // Taps a named node (its centre) and runs a frame.
    void tapNamed(const std::string& name) {
        frond::Node* node = named(name);
        ASSERT_NE(node, nullptr) << "no node named " << name;
        tap(node);
        step(1.0f / 60);
    }

    // A new main menu on screen, its entry timeline played to the end (null when it did not load).
    MainLayer* showMainMenu() {
        MainLayer* menu = show(MainLayer::createInstance());
        EXPECT_NE(menu, nullptr) << "MainLayer.ccbi did not load";
        if (menu) advanceUntil([menu] { return !menu->isClick(); }, 2);
        return menu;
    }
    // Taps the gear of the menu on screen and waits until its settings panel stands open.
    void openSettingsPanel() {
        SettingDialog* panel = find<SettingDialog>();
        ASSERT_NE(panel, nullptr) << "no settings panel";
        tapNamed("settingsControl");
        ASSERT_TRUE(panel->getIsOpen());
        ASSERT_TRUE(advanceUntil([panel] { return !panel->isClick(); }, 2)) << "the panel never stood still";
    }

    // Steps until `done` holds (at most `seconds` of game time); true when it did.
    bool advanceUntil(const std::function<bool()>& done, float seconds = 10) {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            if (done()) return true;
            step(1.0f / 60);
        }
        return done();
    }

    static bool isVisibleOnScreen(const frond::Node* node) {
        for (const frond::Node* n = node; n; n = n->getParent()) {
            if (!n->isVisible()) return false;
        }
        return node != nullptr;
    }
    static bool showsFrame(const frond::Sprite* sprite, const std::string& frameName) {
        frond::SpriteFrame* frame = frond::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
        return sprite && frame && sprite->isFrameDisplayed(frame);
    }
    static std::string textOf(const std::string& labelName) {
        auto* label = named<frond::Label>(labelName);
        return label ? label->getString() : "<no label " + labelName + ">";
    }
    static std::string runningTimeline(UiBase* owner) {
        frond::TimelineManager* manager = owner ? owner->getAnimationManager() : nullptr;
        return manager ? manager->getRunningSequenceName() : "";
    }

    // Ids of the analytics events sent so far, in order.
    std::vector<int> eventIds() const {
        std::vector<int> ids;
        for (const SentEvent& e : sent) ids.push_back(e.id);
        return ids;
    }
    // The text of the first event with `id`, or "<none>".
    std::string eventText(int id) const {
        for (const SentEvent& e : sent) {
            if (e.id == id) return e.text;
        }
        return "<none>";
    }

    std::vector<SentEvent> sent;

private:
    testing_support::FirstStart firstStart_{"menu"};
};

// The main menu on screen, its entry played, with its settings panel (closed).
class MenuPanelTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        menu = showMainMenu();
        ASSERT_NE(menu, nullptr);
        panel = find<SettingDialog>();
        ASSERT_NE(panel, nullptr);
    }

    MainLayer* menu = nullptr;
    SettingDialog* panel = nullptr;
};

}  // namespace menu_testing
