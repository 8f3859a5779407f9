#include "Service/PlayerData.h"

#include <new>

#include "Service/PlayerBase.h"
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
    for (const PlayerBase* pawn : pawns) {
        if (pawn->getCurIndex() != 0 && !pawn->getIsOver()) return false;
    }
    return true;
}

bool PlayerData::reachEndPoint(PlayerBase* pawn) {
    pawn->setIsOver(1);
    pawn->setIsActive(0);
    ++overNum;
    if (overNum == static_cast<int>(pawns.size())) {
        isOver = 1;
        return true;
    }
    return false;
}

int PlayerData::getRandomPoint(int favoured) {
    // R uniform in 1..60000: 71582 · 60000 − 1 is the largest multiple-aligned value,
    // so redrawing above it keeps every R equally likely.
    constexpr std::uint32_t kLimit = 4294919999u;
    constexpr std::uint32_t kBucket = 71582u;
    std::uint32_t raw = frond::random::next32();
    while (raw > kLimit) raw = frond::random::next32();
    const int r = static_cast<int>(raw / kBucket) + 1;

    const int g = goFalseNum;
    const int step = 10000 - 1000 * g;
    int result = 1;
    // Five bands of width `step` from 0 give the five other values and count a miss.
    for (int j = 0; j < 5; ++j) {
        if (step * j <= r && r < step * (j + 1)) {
            result = favoured + 1 + j;
            if (result > 6) result %= 6;
            if (result != favoured) ++goFalseNum;
            break;
        }
    }
    // The favoured value; the threshold sees a miss counted by this same draw,
    // which is what makes the chance 15000/60000 right after a hit.
    if (49999 - 5000 * goFalseNum < r && r <= 59999) {
        result = favoured;
        goFalseNum = 0;
    }
    return result;
}
