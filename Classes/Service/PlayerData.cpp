/*
 * Keeps the state of one seat and works out answers about it from the pawns registered through
 * addPlayerCell. Every pawn has to be listed before the first one is reported home, because
 * reachEndPoint compares its count with the length of that list.
 */
#include "Service/PlayerData.h"

#include <new>

#include "Service/PlayerBase.h"
#include "Rules/Die.h"
#include "engine/base/Random.h"

PlayerData::PlayerData(int playerNum_, int colorIndex_, std::string name_, std::string head_, int flagIndex_,
                       int backgroundIndex_, int ballIndex_)
    : playerNum(playerNum_),
      colorIndex(colorIndex_),
      name(std::move(name_)),
      head(std::move(head_)),
      flagIndex(flagIndex_),
      ballIndex(ballIndex_),
      backgroundIndex(backgroundIndex_) {}

PlayerData* PlayerData::create(int playerNum_, int colorIndex_, std::string name_, std::string head_, int flagIndex_,
                               int backgroundIndex_, int ballIndex_) {
    auto* seat = new (std::nothrow)
        PlayerData(playerNum_, colorIndex_, std::move(name_), std::move(head_), flagIndex_, backgroundIndex_, ballIndex_);
    if (seat) seat->autorelease();
    return seat;
}

PlayerData::~PlayerData() = default;

void PlayerData::addPlayerCell(PlayerBase* pawn) { pawns.push_back(pawn); }

PlayerBase* PlayerData::getPlayerCell(int i) const {
    if (i < 0 || i >= static_cast<int>(pawns.size())) return nullptr;
    return pawns[static_cast<std::size_t>(i)];
}

bool PlayerData::isAllCellInBase() const {
    if (playerNum == 0) return false;
    // A taken seat with no pawns listed yet falls through to true.
    for (const PlayerBase* pawn : pawns) {
        // Index 0 is the base; a finished pawn passes whatever index it holds.
        if (pawn->getCurIndex() != 0 && !pawn->getIsOver()) return false;
    }
    return true;
}

bool PlayerData::reachEndPoint(PlayerBase* pawn) {
    pawn->setIsOver(1);
    pawn->setIsActive(0);
    // Counts calls, so report each pawn once. With four pawns the first three calls return false
    // and the fourth sets isOver.
    ++overNum;
    if (overNum == static_cast<int>(pawns.size())) {
        isOver = 1;
        return true;
    }
    return false;
}

int PlayerData::getRandomPoint(int favoured) {
    rules::Mt19937Source random(frond::random::engine());
    return rules::biasedRoll(favoured, goFalseNum, random);
}
