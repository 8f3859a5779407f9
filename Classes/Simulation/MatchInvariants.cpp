/*
 * Compares several accounts of the same match and returns a text for the first disagreement: the
 * rules core's positions, the pawns' own state, the pawn lists held by the squares, and the home
 * counts. The squares' lists are first turned round into a map from pawn to squares, which the
 * pawn loop then reads. The order matters: a pawn's position is tested against the path before it
 * is used as an index into it, and the seat and match totals come last.
 */
#include "Simulation/MatchInvariants.h"

#include <cstdio>
#include <map>
#include <set>

#include "GameUI/BaseLayer/GridCell.h"
#include "Service/GameService.h"
#include "Service/PlayerBase.h"
#include "Service/PlayerData.h"

namespace {

std::string describe(const PlayerBase* pawn, const char* what) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "pawn %d of seat %d (position %d): %s", pawn->getCellNum(),
                  pawn->getPlayerNum(), pawn->getCurIndex(), what);
    return buffer;
}

}  // namespace

std::string checkMatchInvariants(const GameService& match, const std::vector<PlayerBase*>& pawns) {
    const int length = match.getPathLength();

    // Where every pawn is registered, over all squares of all paths.
    std::set<GridCell*> squares;
    for (int seat = 1; seat <= 4; ++seat) {
        for (GridCell* square : match.getPlayerPath(seat)) {
            // If the paths of two seats share a square, the set keeps it once; otherwise a pawn
            // standing there would seem to be registered twice.
            if (square) squares.insert(square);
        }
    }
    std::map<const PlayerBase*, std::vector<GridCell*>> registeredOn;
    for (GridCell* square : squares) {
        for (const auto& [seat, list] : square->getPlayerCells()) {
            // A pawn listed twice, on two squares or on one, gets two entries here and fails the
            // size test below.
            for (PlayerBase* pawn : list) registeredOn[pawn].push_back(square);
        }
    }

    const rules::Match* rules = match.getRules();
    if (rules) {
        const std::string broken = rules->brokenInvariant();
        if (!broken.empty()) return "the rules: " + broken;
    }
    for (const PlayerBase* pawn : pawns) {
        const int c = pawn->getCurIndex();
        if (c < 0 || c > length) return describe(pawn, "position outside the path");
        // The board shows what the rules hold (checked while the rules wait for a throw or roll).
        if (rules && pawn->getNumberOfRunningActions() == 0 && pawn->getCellNum() >= 1 &&
            rules->position(pawn->getPlayerNum(), pawn->getCellNum() - 1) != c) {
            // Pawn numbers start at 1 while the rules core counts from 0, so pawn 3 is compared
            // with the core's index 2.
            return describe(pawn, "the rules hold it elsewhere");
        }
        // A pawn in motion is between squares until it comes to rest.
        if (pawn->getNumberOfRunningActions() > 0) continue;
        // A pawn found on no square gets an empty list here, which is just what a pawn in base
        // must have.
        const std::vector<GridCell*>& on = registeredOn[pawn];
        if (c == 0) {
            if (pawn->getIsActive() || pawn->getIsOver()) return describe(pawn, "in base but marked active or home");
            if (!on.empty()) return describe(pawn, "in base but registered on a square");
            continue;
        }
        // Base was handled above, so c is 1 to length and c - 1 is a valid index: position 1 is
        // element 0.
        GridCell* own = match.getPlayerPath(pawn->getPlayerNum())[static_cast<std::size_t>(c - 1)];
        if (pawn->getGridCell() != own) return describe(pawn, "its square is not the one at its position");
        if (on.size() != 1 || on.front() != own) return describe(pawn, "not registered on exactly its own square");
        if ((c == length) != static_cast<bool>(pawn->getIsOver())) return describe(pawn, "home flag disagrees with its position");
        if (c < length && !pawn->getIsActive()) return describe(pawn, "on the path but not active");
    }

    int finished = 0;
    for (int seat = 1; seat <= 4; ++seat) {
        const PlayerData* data = match.getPlayerData(seat);
        if (!data || data->getPlayerNum() == 0) continue;
        int home = 0;
        for (int i = 0; i < data->getPlayerCellNum(); ++i) home += data->getPlayerCell(i)->getIsOver();
        char buffer[120];
        if (home != data->getOverNum()) {
            std::snprintf(buffer, sizeof buffer, "seat %d counts %d pawns home but %d are", seat, data->getOverNum(), home);
            return buffer;
        }
        // The flag must agree both ways: with four pawns, three home and the flag set fails, and
        // so does four home without it.
        if (static_cast<bool>(data->getIsOver()) != (home == data->getPlayerCellNum())) {
            std::snprintf(buffer, sizeof buffer, "seat %d's finished flag disagrees with %d pawns home", seat, home);
            return buffer;
        }
        finished += data->getIsOver();
    }
    if (finished != match.getOverPlayerNum()) {
        char buffer[96];
        std::snprintf(buffer, sizeof buffer, "%d seats finished but the match counts %d", finished,
                      match.getOverPlayerNum());
        return buffer;
    }
    return "";
}
