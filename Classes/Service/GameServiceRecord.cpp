// GameService: the journal's fingerprint, the scripted choices of a replay, and
// saving and restoring a match at its turn boundary.

#include <algorithm>
#include <sstream>

#include "Data/RoomInfo.h"
#include "GameUI/BaseLayer/GridCell.h"
#include "Service/GameScreen.h"
#include "Service/GameService.h"
#include "Service/PlayerBase.h"
#include "Service/PlayerData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

using namespace frond;

// Supports replaying a match and resuming a saved one. The digest condenses the seat to play and
// the pawn positions into one number, and the scripted pick stands in for a strategy when a script
// is set. Capture copies the match, its journal and the random engine's state into a snapshot.
// Restore sets up a new match from it, places the pawns, hands the rules core its remaining state
// and then posts a throw. Both directions rely on seat n being stored at index n - 1 and on pawns
// keeping their list order.
std::uint32_t GameService::boardDigest() const {
    // FNV-1a over the seat to play and every pawn's position, seat by seat. A throw comes
    // with every pawn at rest, where the pawns show the core's positions: those are read.
    std::uint32_t h = 2166136261u;
    auto mix = [&h](int value) {
        // Only the low byte counts, so 256 would mix like 0; the order of the calls matters too.
        h ^= static_cast<std::uint32_t>(value) & 0xFFu;
        h *= 16777619u;
    };
    mix(curPlayerNum);
    for (const rules::SeatState& seat : rules_->state().seats) {
        for (int i = 0; i < seat.pawnCount; ++i) mix(seat.positions[static_cast<std::size_t>(i)]);
    }
    return h;
}

PlayerBase* GameService::pickScriptedMove() {
    // The script is asked before the search, so its answer is used up even when no offered pawn
    // has that number. The null result then makes aiMove select nothing.
    const int number = script->nextChoice(curPlayerNum);
    for (PlayerBase* pawn : movableCells) {
        if (pawn->getCellNum() == number) return pawn;
    }
    return nullptr;
}

// ---- Saving and restoring ---------------------------------------------------------

MatchSnapshot GameService::captureSnapshot() const {
    MatchSnapshot s;
    s.type = gameType;
    s.mode = gameMode;
    s.playerCount = playerCount;
    s.snakeMap = gameType == EM_GAME_TYPE_SNAKE && gameLayer ? gameLayer->getSnakeMapNumber() : 0;
    s.curPlayerNum = curPlayerNum;
    s.overPlayerNum = getOverPlayerNum();
    if (rules_) {
        for (int i = 0; i < rules_->state().finishedCount; ++i) {
            // Saved in order of finishing; restoreSnapshot derives the finished count from this
            // list, not from overPlayerNum.
            s.finishingOrder.push_back(rules_->state().finishingOrder[static_cast<std::size_t>(i)]);
        }
    }
    if (roomInfo) {
        s.roomPlayerCount = roomInfo->getPlayerCount();
        s.roomIndex = roomInfo->getIndex();
        s.feePaid = roomInfo->getCost();
    }
    for (int seat = 1; seat <= 4; ++seat) {
        SeatSnapshot& out = s.seats[static_cast<std::size_t>(seat - 1)];
        PlayerData* data = getPlayerData(seat);
        // A seat without data keeps a default entry, so later seats stay at their own index.
        if (!data) continue;
        out.playerNum = data->getPlayerNum();
        out.colorIndex = data->getColorIndex();
        out.name = data->getName();
        out.head = data->getHead();
        out.flagIndex = data->getFlagIndex();
        out.backgroundIndex = data->getBackgroundIndex();
        out.ballIndex = data->getBallIndex();
        out.overNum = data->getOverNum();
        out.isOver = data->getIsOver();
        // The core's miss count wins over the seat's copy whenever a core exists.
        out.goFalseNum = rules_ ? rules_->seat(seat).missCount : data->getGoFalseNum();
        for (int i = 0; i < data->getPlayerCellNum(); ++i) out.pawns.push_back(data->getPlayerCell(i)->getCurIndex());
    }
    s.journal = journal.steps();
    std::ostringstream engineState;
    engineState << random::engine();
    s.randomState = engineState.str();
    return s;
}

bool GameService::restoreSnapshot(const MatchSnapshot& s, GameScreen* layer, RoomInfo* room,
                                  std::map<int, PlayerData*> seats) {
    if (s.type == EM_GAME_TYPE_SNAKE && layer) layer->setNextSnakeMap(s.snakeMap);
    restoring = true;
    initGameData(s.type, s.mode, layer, s.playerCount, room, std::move(seats));
    restoring = false;
    if (!isRunning) return false;

    for (int seat = 1; seat <= 4; ++seat) {
        const SeatSnapshot& in = s.seats[static_cast<std::size_t>(seat - 1)];
        PlayerData* data = getPlayerData(seat);
        if (!data || data->getPlayerNum() == 0) continue;
        // Checked before the loop below indexes the saved pawns. Earlier seats may already be
        // placed by then, so a mismatch clears the whole match.
        if (static_cast<int>(in.pawns.size()) != data->getPlayerCellNum()) {
            log::error("GameService::restoreSnapshot: seat %d has %d pawns, the save %zu; not resumed", seat,
                       data->getPlayerCellNum(), in.pawns.size());
            clear();
            return false;
        }
        for (int i = 0; i < data->getPlayerCellNum(); ++i) placePawn(data->getPlayerCell(i), in.pawns[static_cast<std::size_t>(i)]);
    }
    // The rest of the rules' state: misses, the finishing order, whose throw it is.
    rules::MatchState state = rules_->state();
    for (int seat = 1; seat <= 4; ++seat) {
        rules::SeatState& out = state.seats[static_cast<std::size_t>(seat - 1)];
        out.missCount = s.seats[static_cast<std::size_t>(seat - 1)].goFalseNum;
        if (PlayerData* data = getPlayerData(seat)) data->setGoFalseNum(out.missCount);
    }
    state.finishingOrder = {};
    state.finishedCount = 0;
    // A saved order of 3, 1 fills slots 0 and 1 and leaves finishedCount at 2.
    for (int seat : s.finishingOrder) state.finishingOrder[static_cast<std::size_t>(state.finishedCount++)] = seat;
    state.current = s.curPlayerNum;
    state.awaiting = rules::Awaiting::Throw;
    // The edits so far touched only a copy; the core takes them here or the match is cleared.
    if (!rules_->restore(state)) {
        clear();
        return false;
    }
    curPlayerNum = s.curPlayerNum;
    journal.restore(s.journal);
    std::istringstream engineState(s.randomState);
    // Loaded after initGameData and before the throw, so numbers drawn during set-up cannot shift
    // the saved sequence.
    engineState >> random::engine();
    phase = Phase::Moving;  // so the throw below is posted
    postThrow();
    return true;
}
