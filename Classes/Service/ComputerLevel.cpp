/*
 * Saves the computer level as its enum number in UserDefault and maps a level to its name, its
 * successor and the rules strategy that plays it.
 */
#include "Service/ComputerLevel.h"

#include <cstring>

#include "Rules/EasyStrategy.h"
#include "Rules/LookaheadStrategy.h"
#include "engine/storage/UserDefault.h"

namespace computer_level {

ComputerLevel load() {
    const int stored = frond::UserDefault::getInstance()->getIntegerForKey(kStoreKey, 1);
    // Checked before the cast, so a stored 3 or -1 becomes Normal instead of a level no enumerator
    // names.
    if (stored < 0 || stored > 2) return ComputerLevel::Normal;
    return static_cast<ComputerLevel>(stored);
}

void store(ComputerLevel level) {
    // The enum's numbers are the saved format; renumbering them would change what existing saves
    // mean.
    frond::UserDefault::getInstance()->setIntegerForKey(kStoreKey, static_cast<int>(level));
}

const char* name(ComputerLevel level) {
    switch (level) {
        case ComputerLevel::Easy: return "easy";
        case ComputerLevel::Hard: return "hard";
        default: return "normal";
    }
}

// Matches the spellings of name() exactly, so "Hard" fails; on failure `level` keeps its old
// value.
bool parse(const std::string& text, ComputerLevel& level) {
    for (ComputerLevel candidate : {ComputerLevel::Easy, ComputerLevel::Normal, ComputerLevel::Hard}) {
        if (text == name(candidate)) {
            level = candidate;
            return true;
        }
    }
    return false;
}

ComputerLevel next(ComputerLevel level) {
    switch (level) {
        case ComputerLevel::Easy: return ComputerLevel::Normal;
        case ComputerLevel::Normal: return ComputerLevel::Hard;
        default: return ComputerLevel::Easy;
    }
}

const rules::MoveStrategy& strategy(ComputerLevel level) {
    switch (level) {
        case ComputerLevel::Easy: return rules::easyStrategy();
        case ComputerLevel::Hard: return rules::hardStrategy();
        default: return rules::normalStrategy();
    }
}

}  // namespace computer_level
