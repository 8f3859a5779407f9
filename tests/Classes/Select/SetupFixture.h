#pragma once
// Scene tests of the match setup dialogs and the online search: a fresh profile
// (empty settings store in a new data folder, the shipped tables), the desktop
// bridge writing analytics into that folder, a record of every setup
// notification the dialogs post (copies of the payloads, taken during the post),
// and the player's actions: tap a named button, type into a name box, let the
// intro play.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Data/BackgroundDao.h"
#include "Data/CsvFileStream.h"
#include "Data/UserDao.h"
#include "GameUI/SelectLayer/SetupNotifications.h"
#include "Scene/SceneManager.h"
#include "Service/Bridge/DesktopBridge.h"
#include "Service/GameService.h"
#include "Service/JniService.h"
#include "engine-additions/ControlButtonAdditions.h"
#include "engine/events/Event.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "support/EngineFixture.h"
#include "support/FirstStart.h"

namespace setup_testing {

// What one "game_start" carried.
struct GameStart {
    std::vector<int> colors;
    std::vector<std::string> names;
};

// The sprite shows the frame called `name`.
inline bool showsFrame(const frond::Sprite* sprite, const std::string& name) {
    frond::SpriteFrame* frame = frond::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    return sprite && frame && sprite->isFrameDisplayed(frame);
}

class SetupTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_FALSE(dataDir().empty()) << "no folder under /tmp";
        JniService::getInstance()->setBackend(std::make_unique<DesktopBridge>());
        frond::ControlButtonAdditions::setPushDownEnable(true);
        frond::ControlButtonAdditions::setSoundCallback(nullptr);
        watchNotifications();
    }

    void TearDown() override {
        GameService::getInstance()->clear();
        frond::NotificationCenter::getInstance()->removeAllObservers(this);
        EngineTest::TearDown();
    }

    // ---- The profile ------------------------------------------------------------------
    static void setGold(int gold) {
        frond::UserDefault::getInstance()->setIntegerForKey("gold", gold);
        frond::UserDefault::getInstance()->flush();
    }
    static int gold() { return UserDao::getInstance()->getUserGold(); }
    // The analytics events written so far, one JSON text per line.
    std::string analytics() const {
        std::ifstream file(dataDir() + "/" + DesktopBridge::kAnalyticsFile);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    const std::string& dataDir() const { return firstStart_.dataDir(); }

    // ---- The scene ----------------------------------------------------------------------
    // Adds a dialog to the running scene the way the main menu does.
    template <class T>
    T* show(const char* kindName, T* dialog) {
        EXPECT_NE(dialog, nullptr) << kindName << " did not load";
        if (dialog) SceneManager::getInstance()->addNodeToScene(kindName, dialog);
        return dialog;
    }
    template <class T>
    static T* inScene() {
        return SceneManager::getInstance()->isNodeAlreadyAdded<T>();
    }
    // Lets every entry timeline play to its end.
    void letIntroPlay() { advance(1.0f); }

    template <class T = frond::Node>
    static T* named(const frond::Node* root, const std::string& name) {
        return root ? dynamic_cast<T*>(root->findDescendantByName(name)) : nullptr;
    }
    // Taps the node `name` below `root` where the player would.
    void tapNamed(const frond::Node* root, const std::string& name) {
        const frond::Node* target = named(root, name);
        ASSERT_NE(target, nullptr) << "no node " << name;
        tap(target);
    }
    static std::string textOf(const frond::Node* root, const std::string& name) {
        const auto* label = named<frond::Label>(root, name);
        return label ? label->getString() : "<no label " + name + ">";
    }
    // Types into a name box the way the platform does: tap, text, return.
    void typeInto(frond::EditBox* box, const std::string& text) {
        ASSERT_NE(box, nullptr);
        tap(box);
        box->insertText(text);
        box->pressReturn();
    }

    // ---- What the dialogs announced ----------------------------------------------
    std::vector<int> announcedCounts;  // "select_player_count", in order
    int colourCancels = 0;             // "cancle_select_color"
    std::vector<GameStart> gameStarts; // "game_start"

private:
    void watchNotifications() {
        frond::NotificationCenter* centre = frond::NotificationCenter::getInstance();
        centre->addObserver(
            this,
            [this](frond::Ref* object) {
                auto* event = dynamic_cast<frond::EventCustom*>(object);
                ASSERT_NE(event, nullptr);
                announcedCounts.push_back(*static_cast<int*>(event->getUserData()));
            },
            setup::kSelectPlayerCount);
        centre->addObserver(this, [this](frond::Ref*) { ++colourCancels; }, setup::kCancelSelectColor);
        centre->addObserver(
            this,
            [this](frond::Ref* object) {
                auto* event = dynamic_cast<frond::EventCustom*>(object);
                ASSERT_NE(event, nullptr);
                auto* payload = static_cast<setup::GameStartPayload*>(event->getUserData());
                GameStart copy;
                copy.colors = *static_cast<std::vector<int>*>(payload->at(setup::kColorDataKey));
                copy.names = *static_cast<std::vector<std::string>*>(payload->at(setup::kNameDataKey));
                gameStarts.push_back(copy);
            },
            setup::kGameStart);
    }

    testing_support::FirstStart firstStart_{"setup"};
};

}  // namespace setup_testing
