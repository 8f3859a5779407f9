/*
 * Keeps one unfinished match in UserDefault under a single key and ties saving, dropping and
 * recording to the hooks of GameService. Once install has run, the save is overwritten whenever a
 * throw is awaited and removed when the result is booked or the match is cleared. Bringing a match
 * back takes two steps, reading the snapshot and rebuilding the match from it; abandoning it books
 * a loss instead. Matches with a script neither write, delete nor record anything here, so they
 * leave the player's own save alone.
 */
#include "App/MatchPersistence.h"

#include <map>

#include "Data/CsvFileStream.h"
#include "Data/RoomInfo.h"
#include "Data/UserDao.h"
#include "GameUI/BaseLayer/GameLayer.h"
#include "Scene/SceneManager.h"
#include "Service/ComputerLevel.h"
#include "Service/GameService.h"
#include "Service/MatchSnapshotJson.h"
#include "Service/PlayerData.h"
#include "Service/ReplayRecord.h"
#include "Service/ReplayStore.h"
#include "engine/base/Log.h"
#include "engine/storage/UserDefault.h"

using namespace frond;

namespace match_persistence {

namespace {

std::optional<std::uint32_t> recordSeed;
std::function<void(GameLayer*)> resumeObserver;

// Once an outcome exists nothing more is saved, so a match that already has a result is not
// written as one to resume. A failed write is only logged and play goes on.
void saveAtTurnBoundary() {
    GameService* game = GameService::getInstance();
    if (game->getScript() || !game->getOutcomes().empty()) return;
    const std::string json = match_json::snapshotToJson(game->captureSnapshot());
    UserDefault* store = UserDefault::getInstance();
    if (!store->runInTransaction([&] { store->setStringForKey(kSavedMatchKey, json); })) {
        log::error("resume: the match could not be saved at this turn");
    }
}

// The level is read anew at each start, so a changed setting applies from the next match on. A
// scripted match keeps the strategy it has.
void applyStoredLevel() {
    GameService* game = GameService::getInstance();
    if (game->getScript()) return;
    game->setComputerStrategy(&computer_level::strategy(computer_level::load()));
}

void recordFinished() {
    GameService* game = GameService::getInstance();
    if (game->getScript()) return;
    const std::string path = replay_store::saveRecord(recordFinishedMatch(*game, recordSeed));
    if (!path.empty()) log::info("replay: recorded %s", path.c_str());
}

}  // namespace

void install() {
    MatchHooks hooks;
    hooks.started = applyStoredLevel;
    hooks.throwAwaited = saveAtTurnBoundary;
    // Deleting the save and booking the result share one transaction. Apart, a kill between them
    // could leave a booked match that can still be resumed, or a lost save with no result. Booking
    // itself also runs for scripted matches.
    hooks.bookResult = [](const std::function<void()>& book) {
        UserDefault* store = UserDefault::getInstance();
        store->runInTransaction([&] {
            if (!GameService::getInstance()->getScript()) store->deleteValueForKey(kSavedMatchKey);
            book();
        });
    };
    hooks.finished = recordFinished;
    hooks.cleared = [] {
        if (!GameService::getInstance()->getScript()) dropSavedMatch();
    };
    GameService::getInstance()->setHooks(std::move(hooks));
}

// Read only when a match finishes, and kept for all later ones until it is set again.
void setRecordSeed(std::optional<std::uint32_t> seed) { recordSeed = seed; }

bool hasSavedMatch() { return UserDefault::getInstance()->hasKey(kSavedMatchKey); }

void dropSavedMatch() {
    UserDefault* store = UserDefault::getInstance();
    if (store->hasKey(kSavedMatchKey)) store->deleteValueForKey(kSavedMatchKey);
}

std::optional<MatchSnapshot> loadSavedMatch() {
    UserDefault* store = UserDefault::getInstance();
    if (!store->hasKey(kSavedMatchKey)) return std::nullopt;
    MatchSnapshot snapshot;
    std::string error;
    // The snapshot is filled in place and handed out only if parsing succeeds. An unreadable save
    // is removed, so hasSavedMatch does not go on reporting it.
    if (!match_json::snapshotFromJson(store->getStringForKey(kSavedMatchKey), snapshot, error)) {
        log::error("resume: the saved match cannot be read (%s); it is dropped", error.c_str());
        dropSavedMatch();
        return std::nullopt;
    }
    return snapshot;
}

GameLayer* resumeMatch(const MatchSnapshot& snapshot) {
    // The returned instance is not used; the call is made for what obtaining it does, ahead of
    // building the screen.
    CsvFileStream::getInstance();
    GameLayer* screen = GameLayer::createInstance();
    if (!screen) {
        log::error("resume: the game screen could not be loaded; the saved match is dropped");
        dropSavedMatch();
        return nullptr;
    }
    std::map<int, PlayerData*> seats;
    for (int seat = 1; seat <= 4; ++seat) {
        // Seats count from 1 and the array from 0: seat 1 reads seats[0], seat 4 reads seats[3].
        const SeatSnapshot& s = snapshot.seats[static_cast<std::size_t>(seat - 1)];
        seats[seat] = PlayerData::create(seat, s.colorIndex, s.name, s.head, s.flagIndex, s.backgroundIndex,
                                         s.ballIndex);
    }
    // Stays null for every mode but the online one.
    RoomInfo* room = nullptr;
    if (snapshot.mode == EM_GAME_MODE_ONLINE_MULTI) {
        room = UserDao::getInstance()->getRoomInfo(snapshot.roomPlayerCount, snapshot.roomIndex);
    }
    GameService* game = GameService::getInstance();
    // A snapshot that parsed well can still be refused here. The scene is replaced only after this
    // succeeds, so a failure leaves the current screen showing.
    if (!game->restoreSnapshot(snapshot, screen, room, seats)) {
        log::error("resume: the saved match does not fit the board; it is dropped");
        dropSavedMatch();
        return nullptr;
    }
    // The online waiting dialog only opens a new match; the turn ring starts with the posted throw.
    screen->dropWaitDialog();
    SceneManager::getInstance()->replaceScene(screen);
    // What the rebuilt match is, read back from it (not from the save).
    log::info("resume: state %s", stateLine(game->captureSnapshot()).c_str());
    // Called last, when the match is restored and its screen handed to the scene manager, so the
    // observer finds both in place.
    if (resumeObserver) resumeObserver(screen);
    return screen;
}

// The observer is kept for every later resume; an empty function turns it off.
void setResumeObserver(std::function<void(GameLayer*)> observer) { resumeObserver = std::move(observer); }

// Seats are parted by a bar and pawns by commas: two seats with pawns 0,5 and 3,3 and goFalseNum 0
// and 1 contribute "pawns=0,5|3,3 misses=0,1". The steps figure is the length of the journal.
std::string stateLine(const MatchSnapshot& s) {
    std::string pawns, misses;
    for (const SeatSnapshot& seat : s.seats) {
        if (!pawns.empty()) {
            pawns += '|';
            misses += ',';
        }
        for (std::size_t i = 0; i < seat.pawns.size(); ++i) pawns += (i ? "," : "") + std::to_string(seat.pawns[i]);
        misses += std::to_string(seat.goFalseNum);
    }
    return "seat=" + std::to_string(s.curPlayerNum) + " pawns=" + pawns + " misses=" + misses +
           " steps=" + std::to_string(s.journal.size());
}

void abandonSavedMatch() {
    UserDefault* store = UserDefault::getInstance();
    // One transaction, so the loss and the removal happen together and the same match cannot be
    // booked twice. Nothing here checks that a save exists; call it only when there is one, or a
    // loss is booked regardless.
    store->runInTransaction([store] {
        UserDao::getInstance()->bookLoss();
        store->deleteValueForKey(kSavedMatchKey);
    });
    log::info("resume: the saved match is abandoned and booked as a loss");
}

}  // namespace match_persistence
