#pragma once
// Whole matches on the headless stand-in screen and the fast clock, for the
// resume and replay tests: start one, play until a condition holds, read what
// the match recorded.

#include <functional>
#include <map>
#include <string>

#include "Service/GameService.h"
#include "Service/PlayerData.h"
#include "Simulation/HeadlessGameScreen.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "support/EngineFixture.h"

namespace replay_testing {

struct MatchCase {
    const char* name;
    EM_GAME_TYPE game;
    EM_GAME_MODE mode;
    int players;
};

class HeadlessMatchTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        frond::Director::getInstance()->setClockMode(frond::Director::ClockMode::Fast);
        screen = HeadlessGameScreen::create();
        scene()->addChild(screen.get());
    }
    void TearDown() override {
        game()->setScript(nullptr);
        game()->setHooks({});
        game()->clear();
        screen->prepareForNextMatch();
        screen->removeFromParent();
        screen.reset();
        EngineTest::TearDown();
    }
    GameService* game() const { return GameService::getInstance(); }

    static std::map<int, PlayerData*> seats() {
        std::map<int, PlayerData*> out;
        for (int seat = 1; seat <= 4; ++seat) {
            out[seat] = PlayerData::create(seat, seat - 1, "Seat " + std::to_string(seat), "AvatarHead_0.png", -1, 1, 1);
        }
        return out;
    }
    void start(const MatchCase& c, std::uint32_t seed) {
        frond::random::seed(seed);
        screen->prepareForNextMatch();
        game()->initGameData(c.game, c.mode, screen.get(), c.players, nullptr, seats());
    }
    // Runs frames until `done` holds or nothing is left to happen; true when it held.
    bool playUntil(const std::function<bool()>& done, long maxFrames = 400000) {
        for (long frame = 0; frame < maxFrames; ++frame) {
            if (done()) return true;
            frond::Director::getInstance()->mainLoop(0);
        }
        return done();
    }
    bool playToTheEnd() {
        return playUntil([this] { return !game()->getIsRunning() || game()->isResultShown(); });
    }

    frond::RefPtr<HeadlessGameScreen> screen;
};

}  // namespace replay_testing
