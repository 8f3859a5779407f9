#pragma once
// EasyStrategy: the easy computer level. It picks among the offered pawns by a
// light preference drawn by lot — the rearmost pawn on the track is favoured,
// leaving the base a little, and a capture is rarely taken — so it plays
// loosely and seldom hits back. The lot comes from a hash of the position, so a
// position always gives the same pick and the match's random stream is untouched.

#include "Rules/ComputerPlayer.h"

namespace rules {

class EasyStrategy : public MoveStrategy {
public:
    int choosePawn(const Match& match, const MoveOffer& offer) const override;
};

const MoveStrategy& easyStrategy();

}  // namespace rules
