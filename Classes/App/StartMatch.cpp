/*
 * Sets up a match without the menu dialogs, from a request given as option texts or as a struct.
 * The texts are parsed into a request, with corrections noted as problem lines; seats are built
 * from it, and startMatch creates the screen, initialises the game service and makes the screen
 * the running scene. The service singleton carries the match state that the end-of-match log and
 * the auto player read. A repeating run registers a factory whose layer calls startMatch again
 * with the same request.
 */
#include "App/StartMatch.h"

#include <cstdlib>

#include "Data/CountryInfo.h"
#include "Data/CsvFileStream.h"
#include "Data/ProfileDao.h"
#include "Data/RobotInfo.h"
#include "Data/RoomInfo.h"
#include "Data/UserDao.h"
#include "GameUI/BaseLayer/GameLayer.h"
#include "GameUI/Common/MainMenuReturn.h"
#include "GameUI/Main/WinAndLoseDialog.h"
#include "Scene/SceneManager.h"
#include "Service/GameService.h"
#include "Service/MatchNotifications.h"
#include "Service/MatchSeats.h"
#include "Service/PlayerBase.h"
#include "Service/PlayerData.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"

using namespace frond;

namespace {

// ---- Seats ------------------------------------------------------------------------

// The names the setup dialogs would send in "game_start" for this request.
std::vector<std::string> menuNames(const StartMatchRequest& r) {
    // Position in the list matters. In a local match of two the names take positions 0 and 2 with
    // an empty string after each, and for three players position 3 is cleared, so the filled names
    // match the player count.
    if (r.mode == EM_GAME_MODE_LOCAL_MULTI) {
        if (r.players == 2) return {"PLAYER1", "", "PLAYER2", ""};
        std::vector<std::string> names = {"PLAYER1", "PLAYER2", "PLAYER3", "PLAYER4"};
        if (r.players == 3) names[3].clear();
        return names;
    }
    if (r.type == EM_GAME_TYPE_SNAKE || r.players == 2) return {"YOU", "", "COMPUTER", ""};
    return {"YOU", "COMPUTER1", "COMPUTER2", "COMPUTER3"};
}

// What the online search finds: the stored guest, robots drawn from the table.
OnlineSeatRequest onlineRequest(const StartMatchRequest& r) {
    OnlineSeatRequest online;
    online.playerCount = r.players;
    ProfileDao* profile = ProfileDao::getInstance();
    online.playerName = profile->getName();
    if (online.playerName.empty()) online.playerName = "YOU";
    if (const int nation = profile->getNationId(); nation > 0) {
        if (CountryInfo* country = UserDao::getInstance()->getCountryInfoById(nation)) online.playerFlag = country->getCountryId();
    }
    // The guest takes one place, so a room of 4 draws 3 robots.
    online.robots = UserDao::getInstance()->getRandomRobot(r.players - 1);
    return online;
}

// ---- End of a match ---------------------------------------------------------------

// Marks the end of a match with one log line (the result dialog shows it).
// Registered after the match's own "game_over" observer, so the outcome is
// already recorded.
void onGameOver(Ref*) {
    GameService* game = GameService::getInstance();
    // The last check protects back() below, which is undefined on an empty list.
    if (!game->getIsRunning() || !game->isDecided() || game->getOutcomes().empty()) return;
    const MatchOutcome& outcome = game->getOutcomes().back();
    PlayerData* finished = game->getPlayerData(game->getCurPlayerNum());
    const std::string winner = finished ? finished->getName() : "";
    log::info("match over: won=%d place=%d seat=%d winner=%s", outcome.won ? 1 : 0, outcome.place,
              game->getCurPlayerNum(), winner.c_str());
}

int gameOverWatcher;  // the observer's identity in the notification centre

// A plain layer that starts the next match once it is on screen, after the
// match it replaces has been cleared.
class MatchRestartLayer : public Layer {
public:
    static MatchRestartLayer* create(const StartMatchRequest& request) {
        auto* layer = new MatchRestartLayer();
        layer->request_ = request;
        // The layer is not yet in the autorelease pool here, so a failed init has to delete it by
        // hand.
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
    void onEnter() override {
        Layer::onEnter();
        // startMatch replaces the running scene, so it waits for a scheduler step instead of
        // running while this layer is still being entered.
        scheduleOnce([this](float) { startMatch(request_); }, 0, "startMatch");
    }

private:
    MatchRestartLayer() = default;
    StartMatchRequest request_;
};

// Plays the human seats by tapping for them where a player would: the throw
// button when it may be pressed, then the pawn the computer player would pick.
// A child of the game screen, so it goes with it.
class AutoPlayer : public Node {
public:
    static constexpr float kTapInterval = 0.6f;

    static AutoPlayer* create(GameLayer* screen) {
        auto* player = new AutoPlayer();
        player->screen_ = screen;
        if (!player->init()) {
            delete player;
            return nullptr;
        }
        player->autorelease();
        return player;
    }
    void onEnter() override {
        Node::onEnter();
        schedule([this](float) { act(); }, kTapInterval, "autoPlay");
    }

private:
    AutoPlayer() = default;
    // Each tick taps at most once, and a button or pawn that is not ready is simply tried again
    // 0.6 s later. Computer seats are left to play by themselves.
    void act() {
        GameService* game = GameService::getInstance();
        const int seat = game->getCurPlayerNum();
        if (!game->getIsRunning() || game->isComputerSeat(seat)) return;
        if (game->isAwaitingThrow()) {
            ControlButton* button = screen_->getThrowButtonForSeat(seat);
            // The centre is in the button's own space, so the button converts it; a pawn's
            // position is in its parent's space, so below the parent does it.
            if (button && button->isEnabled()) tapAt(button->convertToWorldSpace(centreOf(button)));
        } else if (game->isAwaitingChoice()) {
            if (PlayerBase* pawn = game->pickAIMove()) tapAt(pawn->getParent()->convertToWorldSpace(pawn->getPosition()));
        }
    }
    static Vec2 centreOf(Node* node) { return Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2); }
    // Began and ended at the same point make one complete tap. It passes through the event
    // dispatcher, so it lands on whatever node takes touches there, as a finger would.
    static void tapAt(const Vec2& world) {
        EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
        dispatcher->handleTouchBegan(kTouchId, world);
        dispatcher->handleTouchEnded(kTouchId, world);
    }
    static constexpr int kTouchId = 7;  // apart from the mouse's touch
    GameLayer* screen_ = nullptr;       // the parent
};

int parsePlayers(const std::string& text, std::vector<std::string>& problems) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "3x" fails on the leftover x. A number
    // too big for long comes back clamped and fails the range test, which also makes the cast to
    // int lossless.
    if (text.empty() || *end != '\0' || value < 2 || value > 4) {
        problems.push_back("--players: \"" + text + "\" is not 2, 3 or 4; playing with 2");
        return 2;
    }
    return static_cast<int>(value);
}

}  // namespace

StartMatchRequest parseStartMatchRequest(const std::string& game, const std::string& players,
                                         const std::string& mode, std::vector<std::string>& problems) {
    StartMatchRequest r;
    // An unknown word adds a problem and leaves the field at its default, so parsing still yields
    // a request.
    if (game == "snake") r.type = EM_GAME_TYPE_SNAKE;
    else if (game != "ludo") problems.push_back("--start: \"" + game + "\" is not ludo or snake; playing ludo");
    if (mode == "local") r.mode = EM_GAME_MODE_LOCAL_MULTI;
    else if (mode == "online") r.mode = EM_GAME_MODE_ONLINE_MULTI;
    else if (!mode.empty() && mode != "ai") problems.push_back("--mode: \"" + mode + "\" is not ai, local or online; playing ai");
    r.players = players.empty() ? 2 : parsePlayers(players, problems);
    // Only the counts the setup screens offer.
    if (r.type == EM_GAME_TYPE_SNAKE && r.mode == EM_GAME_MODE_VS_AI && r.players != 2) {
        problems.push_back("--players: Snakes and Ladders against the computer is for 2; playing with 2");
        r.players = 2;
    }
    if (r.mode == EM_GAME_MODE_ONLINE_MULTI && r.players == 3) {
        problems.push_back("--players: online rooms are for 2 or 4; playing with 4");
        r.players = 4;
    }
    // This runs after the step from 3 to 4, so online snake with 3 players goes 3, 4, 2 and leaves
    // two problem lines.
    if (r.mode == EM_GAME_MODE_ONLINE_MULTI && r.type == EM_GAME_TYPE_SNAKE && r.players != 2) {
        problems.push_back("--players: online Snakes and Ladders is for 2; playing with 2");
        r.players = 2;
    }
    return r;
}

std::map<int, PlayerData*> buildStartSeats(const StartMatchRequest& request) {
    CsvFileStream::getInstance();  // the tables load on first use
    const SeatProfile profile = readSeatProfile();
    if (request.mode == EM_GAME_MODE_ONLINE_MULTI) return buildOnlineSeats(onlineRequest(request), profile);
    return buildMenuSeats(request.mode, {0, 1, 2, 3}, menuNames(request), profile);
}

GameLayer* startMatch(const StartMatchRequest& request) {
    // The screen comes first: if it cannot be created, the function returns before the game
    // service is set up or the running scene replaced.
    GameLayer* screen = GameLayer::createInstance();
    if (!screen) {
        log::error("startMatch: the game screen could not be loaded; no match");
        return nullptr;
    }
    std::map<int, PlayerData*> seats = buildStartSeats(request);
    RoomInfo* room = request.mode == EM_GAME_MODE_ONLINE_MULTI
                         ? UserDao::getInstance()->getRoomInfo(request.players, request.roomIndex)
                         : nullptr;
    WinAndLoseDialog::installAsResultDialog();
    GameService::getInstance()->initGameData(request.type, request.mode, screen, request.players, room, seats);
    NotificationCenter* center = NotificationCenter::getInstance();
    // Removing first keeps one registration across repeated matches; otherwise the end of a second
    // match could be logged twice. The pair stays below initGameData to keep the observer order
    // that onGameOver relies on.
    center->removeObserver(&gameOverWatcher, notice::kGameOver);
    center->addObserver(&gameOverWatcher, onGameOver, notice::kGameOver);
    if (request.autoplay) attachAutoPlayer(screen);
    SceneManager::getInstance()->replaceScene(screen);
    return screen;
}

void attachAutoPlayer(GameLayer* screen) {
    if (!screen) return;
    if (AutoPlayer* player = AutoPlayer::create(screen)) screen->addChild(player);
}

GameLayer* startMatchAndReturnHere(const StartMatchRequest& request) {
    // The request is captured by value because the factory runs after this call has returned.
    // MatchRestartLayer calls startMatch directly, so the same factory stays installed and the
    // match can repeat again and again.
    MainMenuReturn::setFactory([request]() -> Layer* { return MatchRestartLayer::create(request); });
    return startMatch(request);
}

void startMatchFromOptions(const std::string& game, const std::string& players, const std::string& mode,
                           bool autoplay) {
    std::vector<std::string> problems;
    StartMatchRequest request = parseStartMatchRequest(game, players, mode, problems);
    // Parsing returns a fresh request, so the autoplay flag is set afterwards. Problems are logged
    // but do not stop the match.
    request.autoplay = autoplay;
    for (const std::string& line : problems) log::error("%s", line.c_str());
    // Leaving this match goes where every match goes: the main menu the launch installed.
    startMatch(request);
}
