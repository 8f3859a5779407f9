/*
 * Plays a recorded match on the live game screen and turns the outcome into the program's exit
 * code. startReplayOnScreen parses the record, hands a ReplayPlayer to the game service as its
 * script and shows the screen with a ReplayWatcher as its child. The watcher polls the service,
 * makes the moves of the seats that the computer does not play, and on a failure or a shown result
 * prints one line and schedules the quit.
 */
#include "App/ReplayOnScreen.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "GameUI/BaseLayer/GameLayer.h"
#include "Scene/SceneManager.h"
#include "Service/GameService.h"
#include "Service/PlayerBase.h"
#include "Simulation/ReplayPlayer.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"

using namespace frond;

namespace {

constexpr float kWatchSeconds = 0.25f;
constexpr float kLingerSeconds = 3.0f;  // the final board stays a moment

std::unique_ptr<ReplayPlayer> player;  // lives until the program ends

// Watches the replay from the game screen (its child) and ends the program.
class ReplayWatcher : public Node {
public:
    FROND_CREATE_FUNC(ReplayWatcher)
    void onEnter() override {
        Node::onEnter();
        schedule([this](float) { watch(); }, kWatchSeconds, "watch");
    }

private:
    void watch() {
        GameService* game = GameService::getInstance();
        playHumanSeat(game);
        const bool over = game->getIsRunning() && game->isDecided() && game->isResultShown();
        // Polling goes on until the player reports a failure or the decided match has its result
        // on show; a failure ends the run even in mid-match.
        if (!player->failed() && !over) return;
        // Stopping the poll first keeps the line from being printed, and the quit from being
        // scheduled, a second time during the linger.
        unschedule("watch");
        const bool same = player->finish(currentResult(*game));
        if (same) {
            std::printf("%s\n", resultLine(player->record(), currentResult(*game)).c_str());
        } else {
            std::printf("replay differs: %s\n", player->failure().c_str());
        }
        std::fflush(stdout);
        scheduleOnce([same](float) { platform::requestQuit(same ? 0 : 1); }, kLingerSeconds, "quit");
    }
    // The device's seats throw and choose as recorded, without a tap that could land on a stacked pawn.
    void playHumanSeat(GameService* game) {
        auto* screen = dynamic_cast<GameLayer*>(getParent());
        const int seat = game->getCurPlayerNum();
        if (!screen || !game->getIsRunning() || game->isComputerSeat(seat)) return;
        if (game->isAwaitingThrow()) {
            ControlButton* button = screen->getThrowButtonForSeat(seat);
            if (button && button->isEnabled()) screen->onStart(button, ControlEvent::TouchUpInside);
        } else if (game->isAwaitingChoice()) {
            if (PlayerBase* pawn = game->pickAIMove()) game->selectCell(pawn);
        }
    }
};

}  // namespace

void startReplayOnScreen(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    ReplayRecord record;
    std::string error = file ? "" : "cannot be opened";
    if (!file || !replayFromJson(text.str(), record, error)) {
        std::fprintf(stderr, "brackenfold: --replay %s: %s\n", path.c_str(), error.c_str());
        platform::requestQuit(2);
        return;
    }
    GameLayer* screen = GameLayer::createInstance();
    if (!screen) {
        std::fprintf(stderr, "brackenfold: --replay: the game screen could not be loaded\n");
        platform::requestQuit(2);
        return;
    }
    // The record is moved into the player, so everything below reads it back through
    // player->record().
    player = std::make_unique<ReplayPlayer>(std::move(record));
    GameService* game = GameService::getInstance();
    // A replay books nothing: the outcome is only recorded on the match.
    game->setResultDialogHooks({});
    // The service gets a plain pointer, which is why the player is held at file scope. Script and
    // snake map are handed over before initGameData sets up the match.
    game->setScript(player.get());
    screen->setNextSnakeMap(player->record().snakeMap);
    game->initGameData(player->record().type, player->record().mode, screen, player->record().playerCount, nullptr,
                       buildReplaySeats(player->record()));
    screen->addChild(ReplayWatcher::create());
    SceneManager::getInstance()->replaceScene(screen);
    log::info("replay: %zu steps of %s", player->record().steps.size(), path.c_str());
}
