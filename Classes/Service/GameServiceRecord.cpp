// GameService: the journal's fingerprint, the computer levels other than normal,
// and saving and restoring a match at its turn boundary.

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

std::uint32_t GameService::boardDigest() const {
    // FNV-1a over the seat to play and every pawn's position, seat by seat.
    std::uint32_t h = 2166136261u;
    auto mix = [&h](int value) {
        h ^= static_cast<std::uint32_t>(value) & 0xFFu;
        h *= 16777619u;
    };
    mix(curPlayerNum);
    for (int seat = 1; seat <= 4; ++seat) {
        PlayerData* data = getPlayerData(seat);
        if (!data) continue;
        for (int i = 0; i < data->getPlayerCellNum(); ++i) mix(data->getPlayerCell(i)->getCurIndex());
    }
    return h;
}

void GameService::setSeatLevel(int seat, ComputerLevel level) {
    if (seat >= 1 && seat <= 4) seatLevels[static_cast<std::size_t>(seat)] = level;
}

ComputerLevel GameService::getSeatLevel(int seat) const {
    return seat >= 1 && seat <= 4 ? seatLevels[static_cast<std::size_t>(seat)] : ComputerLevel::Normal;
}

PlayerBase* GameService::pickLevelMove(ComputerLevel level) {
    if (movableCells.empty()) return nullptr;
    if (script) {
        const int number = script->nextChoice(curPlayerNum);
        for (PlayerBase* pawn : movableCells) {
            if (pawn->getCellNum() == number) return pawn;
        }
        return nullptr;
    }
    if (level == ComputerLevel::Easy) {
        std::vector<computer_level::Candidate> candidates;
        for (PlayerBase* pawn : movableCells) {
            const int c = pawn->getCurIndex();
            candidates.push_back({c, c == 0 ? 1 : c + point, isBeatEnable(pawn, point)});
        }
        const std::uint32_t salt = boardDigest() ^ static_cast<std::uint32_t>(journal.steps().size() << 3) ^
                                   static_cast<std::uint32_t>(point);
        return movableCells[computer_level::pickEasy(candidates, salt)];
    }
    // FIXME: hard plays each candidate out on the rules core; until the core is in, it plays normal.
    return nullptr;
}

// ---- Saving and restoring ---------------------------------------------------------

MatchSnapshot GameService::captureSnapshot() const {
    MatchSnapshot s;
    s.type = gameType;
    s.mode = gameMode;
    s.playerCount = playerCount;
    s.curPlayerNum = curPlayerNum;
    s.overPlayerNum = overPlayerNum;
    if (roomInfo) {
        s.roomPlayerCount = roomInfo->getPlayerCount();
        s.roomIndex = roomInfo->getIndex();
        s.feePaid = roomInfo->getCost();
    }
    for (int seat = 1; seat <= 4; ++seat) {
        SeatSnapshot& out = s.seats[static_cast<std::size_t>(seat - 1)];
        PlayerData* data = getPlayerData(seat);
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
        out.goFalseNum = data->getGoFalseNum();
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
    restoring = true;
    initGameData(s.type, s.mode, layer, s.playerCount, room, std::move(seats));
    restoring = false;
    if (!isRunning) return false;

    const int length = getPathLength();
    for (int seat = 1; seat <= 4; ++seat) {
        const SeatSnapshot& in = s.seats[static_cast<std::size_t>(seat - 1)];
        PlayerData* data = getPlayerData(seat);
        if (!data || data->getPlayerNum() == 0) continue;
        if (static_cast<int>(in.pawns.size()) != data->getPlayerCellNum()) {
            log::error("GameService::restoreSnapshot: seat %d has %d pawns, the save %zu; not resumed", seat,
                       data->getPlayerCellNum(), in.pawns.size());
            clear();
            return false;
        }
        data->setOverNum(in.overNum);
        data->setIsOver(in.isOver);
        data->setGoFalseNum(in.goFalseNum);
        for (int i = 0; i < data->getPlayerCellNum(); ++i) {
            const int position = in.pawns[static_cast<std::size_t>(i)];
            if (position == 0) continue;
            PlayerBase* pawn = data->getPlayerCell(i);
            GridCell* square = pathSquare(seat, position - 1);
            if (!square) {
                clear();
                return false;
            }
            pawn->setCurIndex(position);
            pawn->setTargetIndex(position);
            pawn->setIsOver(position == length ? 1 : 0);
            pawn->setIsActive(position == length ? 0 : 1);
            pawn->setGridCell(square);
            pawn->setPosition(square->getGridPosition());
            square->addPlayerCell(pawn);
        }
    }
    curPlayerNum = s.curPlayerNum;
    overPlayerNum = s.overPlayerNum;
    journal.restore(s.journal);
    std::istringstream engineState(s.randomState);
    engineState >> random::engine();
    phase = Phase::Moving;  // so the throw below is posted
    postThrow();
    return true;
}
