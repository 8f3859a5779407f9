#pragma once
// MatchInvariants: what must hold of a match whenever no pawn is moving —
// the rules core's own state sound and shown by the pawns, every pawn
// registered on exactly its own square (or on none while in base),
// positions within the path, and the home counts of seats and match agreeing.
// The simulation checks them before every throw in debug builds.

#include <string>
#include <vector>

class GameService;
class PlayerBase;

// The first broken rule, described, or "" when all hold. Pawns that are still
// running an action (a captured pawn on its way back) are judged by their state only.
std::string checkMatchInvariants(const GameService& match, const std::vector<PlayerBase*>& pawns);
