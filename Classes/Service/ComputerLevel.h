#pragma once
// ComputerLevel: how strongly a computer seat chooses among its movable pawns.
// Normal is the fixed score table of the computer player; easy follows a light
// preference and rarely captures; hard looks ahead by playing each candidate out.
// The level is stored under "computerLevel" (0 easy, 1 normal, 2 hard; normal
// when absent or unreadable).

#include <string>

namespace rules {
class MoveStrategy;
}

enum class ComputerLevel { Easy = 0, Normal = 1, Hard = 2 };

namespace computer_level {

constexpr const char* kStoreKey = "computerLevel";

ComputerLevel load();
void store(ComputerLevel level);
const char* name(ComputerLevel level);  // "easy", "normal", "hard"
// "easy" / "normal" / "hard"; false when the text is none of them.
bool parse(const std::string& text, ComputerLevel& level);
ComputerLevel next(ComputerLevel level);  // easy -> normal -> hard -> easy

// The rules core's strategy of a level (normal: the score table).
const rules::MoveStrategy& strategy(ComputerLevel level);

}  // namespace computer_level
