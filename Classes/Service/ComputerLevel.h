#pragma once
// ComputerLevel: how strongly a computer seat chooses among its movable pawns.
// Normal is the fixed score table of the computer player; easy follows a light
// preference and rarely captures; hard looks ahead by playing each candidate out.
// The level is stored under "computerLevel" (0 easy, 1 normal, 2 hard; normal
// when absent or unreadable).

#include <cstdint>
#include <string>
#include <vector>

enum class ComputerLevel { Easy = 0, Normal = 1, Hard = 2 };

namespace computer_level {

constexpr const char* kStoreKey = "computerLevel";

ComputerLevel load();
void store(ComputerLevel level);
const char* name(ComputerLevel level);  // "easy", "normal", "hard"
// "easy" / "normal" / "hard"; false when the text is none of them.
bool parse(const std::string& text, ComputerLevel& level);
ComputerLevel next(ComputerLevel level);  // easy -> normal -> hard -> easy

// One candidate of a choice, as the easy player weighs it.
struct Candidate {
    int from = 0;          // path position before the move (0: in base)
    int to = 0;            // path position after the walk
    bool captures = false;
};

// Index into `candidates` (non-empty) by the easy preference: the rearmost pawn is
// favoured, leaving the base a little, a capture rarely. `salt` makes the draw
// repeatable without touching the match's random stream.
std::size_t pickEasy(const std::vector<Candidate>& candidates, std::uint32_t salt);

}  // namespace computer_level
