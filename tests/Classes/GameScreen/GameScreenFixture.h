#pragma once
// A match on the real game screen, headless: the screen is built from its
// layout, handed to the match and put in the test's scene; tests tap its
// buttons and pawns, step the clock and read the screen's nodes. Effects are
// recorded, "move_with_point" posts are counted, and leaving a match goes to a
// stand-in layer named "leftTheMatch".

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameUI/BaseLayer/DiceCell.h"
#include "GameUI/BaseLayer/GameLayer.h"
#include "GameUI/BaseLayer/GridCell.h"
#include "GameUI/BaseLayer/PlayerCell.h"
#include "GameUI/Common/MainMenuReturn.h"
#include "Service/GameService.h"
#include "Service/MatchSound.h"
#include "Service/PlayerBase.h"
#include "Service/PlayerData.h"
#include "engine/events/Event.h"
#include "engine/events/NotificationCenter.h"
#include "engine/layout/TimelineManager.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"
#include "support/EngineFixture.h"
#include "support/MainMenuStandIn.h"

namespace game_screen_testing {

class GameScreenTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        previousPlayer_ = MatchSound::setEffectPlayer([this](const std::string& name) { effects.push_back(name); });
        frond::NotificationCenter::getInstance()->addObserver(this, [this](frond::Ref*) { ++moveWithPointPosts; },
                                                              "move_with_point");
        mainMenu_ = std::make_unique<testing_support::MainMenuStandIn>("leftTheMatch");
    }
    void TearDown() override {
        GameService::getInstance()->clear();
        GameService::getInstance()->setResultDialogHooks({});
        mainMenu_.reset();
        MatchSound::setEffectPlayer(std::move(previousPlayer_));
        EngineTest::TearDown();
    }

    GameService* match() const { return GameService::getInstance(); }

    // Builds the screen, starts the match on it and shows it; the first frame has run.
    void startMatch(EM_GAME_TYPE type, EM_GAME_MODE mode, int players) {
        screen = GameLayer::createInstance();
        ASSERT_NE(screen, nullptr) << "GameLayer.ccbi did not load";
        std::map<int, PlayerData*> seats;
        for (int seat = 1; seat <= 4; ++seat) {
            const bool computer = mode != EM_GAME_MODE_LOCAL_MULTI && seat != 1;
            seats[seat] = PlayerData::create(seat, seat - 1, computer ? "COMPUTER" : "P" + std::to_string(seat),
                                             computer ? "AvatarHead_0.png" : "AvatarHead_3.png", -1, 1, 1);
        }
        match()->initGameData(type, mode, screen, players, nullptr, seats);
        ASSERT_TRUE(match()->getIsRunning());
        scene()->addChild(screen);
        step(1.0f / 60);
    }

    PlayerBase* pawn(int seat, int number = 1) const {
        PlayerData* data = match()->getPlayerData(seat);
        return data ? data->getPlayerCell(number - 1) : nullptr;
    }

    // Puts a pawn on path position `position` at rest, as if it had walked there.
    void place(PlayerBase* p, int position) { match()->placePawn(p, position); }

    // Steps until `done` holds (at most `seconds` of game time); true when it did.
    bool advanceUntil(const std::function<bool()>& done, float seconds = 30) {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            if (done()) return true;
            step(1.0f / 60);
        }
        return done();
    }

    // Posts a turn notice the way the match does: a custom event pointing at the seat.
    static void post(const char* name, int seat) {
        frond::NotificationCenter::getInstance()->postNotification(name, frond::EventCustom::create(name, &seat));
    }

    static std::string runningTimeline(DiceCell* dice) {
        frond::TimelineManager* manager = dice ? dice->getAnimationManager() : nullptr;
        return manager ? manager->getRunningSequenceName() : "";
    }
    static bool showsFrame(const frond::Sprite* sprite, const std::string& name) {
        frond::SpriteFrame* frame = frond::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        return sprite && frame && sprite->isFrameDisplayed(frame);
    }
    // The panels (1..6) whose turn highlight shows.
    std::vector<int> highlightedPanels() const {
        std::vector<int> shown;
        for (int p = 1; p <= GameLayer::kPanelCount; ++p) {
            if (screen->getPanel(p).highlight && screen->getPanel(p).highlight->isVisible()) shown.push_back(p);
        }
        return shown;
    }
    frond::Node* named(const std::string& name) const { return screen->findDescendantByName(name); }
    bool sceneHasLeftTheMatch() const {
        frond::Scene* running = frond::Director::getInstance()->getRunningScene();
        return running && running->findDescendantByName("leftTheMatch") != nullptr;
    }

    GameLayer* screen = nullptr;
    std::vector<std::string> effects;
    int moveWithPointPosts = 0;

private:
    MatchSound::EffectPlayer previousPlayer_;
    std::unique_ptr<testing_support::MainMenuStandIn> mainMenu_;
};

}  // namespace game_screen_testing
