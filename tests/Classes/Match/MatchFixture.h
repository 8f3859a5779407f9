#pragma once
// A match on the headless stand-in screen with the real boards, for scripted
// scenarios: start a match, put pawns where the scenario needs them, throw a
// chosen value through the die, step the clock, and read what the match did
// (throw notices per seat, effects played, log lines, outcomes).

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GameUI/BaseLayer/GridCell.h"
#include "GameUI/BaseLayer/PlayerCell.h"
#include "Service/GameService.h"
#include "Service/MatchSound.h"
#include "Service/PlayerBase.h"
#include "Service/PlayerData.h"
#include "Simulation/HeadlessGameScreen.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "support/EngineFixture.h"

namespace match_testing {

// The sprite shows the cached frame called `name`.
inline bool showsFrame(const frond::Sprite* sprite, const std::string& name) {
    frond::SpriteFrame* frame = frond::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    return sprite && frame && sprite->isFrameDisplayed(frame);
}

class MatchTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        previousPlayer_ = MatchSound::setEffectPlayer([this](const std::string& name) { effects.push_back(name); });
        screen = HeadlessGameScreen::create();
        ASSERT_NE(screen, nullptr) << "the stand-in screen's layouts did not load";
        scene()->addChild(screen);
        screen->setDriving(false);
    }
    void TearDown() override {
        GameService::getInstance()->clear();
        GameService::getInstance()->setResultDialogHooks({});
        MatchSound::setEffectPlayer(std::move(previousPlayer_));
        EngineTest::TearDown();
    }

    GameService* match() const { return GameService::getInstance(); }

    void startMatch(EM_GAME_TYPE type, EM_GAME_MODE mode, int players) {
        std::map<int, PlayerData*> seats;
        for (int seat = 1; seat <= 4; ++seat) {
            seats[seat] = PlayerData::create(seat, seat - 1, "Player " + std::to_string(seat), "AvatarHead_1.png", -1, 1, 1);
        }
        match()->initGameData(type, mode, screen, players, nullptr, seats);
        ASSERT_TRUE(match()->getIsRunning());
    }

    PlayerBase* pawn(int seat, int number = 1) const {
        PlayerData* data = match()->getPlayerData(seat);
        return data ? data->getPlayerCell(number - 1) : nullptr;
    }
    GridCell* square(int seat, int position) const {
        return match()->getPlayerPath(seat)[static_cast<std::size_t>(position - 1)];
    }

    // Puts a pawn at path `position` (0: its base) at rest, as if it had walked there.
    void place(PlayerBase* p, int position) { match()->placePawn(p, position); }

    // The throw button: a forced value through the die. The value is used when the roll ends.
    void throwDie(int value) {
        ASSERT_TRUE(match()->isAwaitingThrow()) << "seat " << match()->getCurPlayerNum() << " has no throw";
        ASSERT_EQ(screen->rollDie(value), value);
    }
    // Lets the roll finish (the match then moves, offers a choice or passes).
    void finishRoll() { advance(0.7f); }
    // Steps until `done` holds (at most `seconds`); true when it did.
    bool advanceUntil(const std::function<bool()>& done, float seconds = 20) {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            if (done()) return true;
            step(1.0f / 60);
        }
        return done();
    }
    // Steps until no pawn moves and no kick waits.
    bool waitForRest(float seconds = 20) {
        return advanceUntil(
            [this] {
                if (screen->isKickPending()) return false;
                for (PlayerBase* p : screen->getPawns()) {
                    if (p->getNumberOfRunningActions() > 0) return false;
                }
                return true;
            },
            seconds);
    }
    int notices(int seat) const { return screen->getThrowNotices()[static_cast<std::size_t>(seat)]; }
    int countEffect(const std::string& name) const {
        return static_cast<int>(std::count(effects.begin(), effects.end(), name));
    }

    HeadlessGameScreen* screen = nullptr;
    std::vector<std::string> effects;

private:
    MatchSound::EffectPlayer previousPlayer_;
};

}  // namespace match_testing
