#include "Service/ComputerLevel.h"

#include <cstring>

#include "engine/storage/UserDefault.h"

namespace computer_level {

ComputerLevel load() {
    const int stored = frond::UserDefault::getInstance()->getIntegerForKey(kStoreKey, 1);
    if (stored < 0 || stored > 2) return ComputerLevel::Normal;
    return static_cast<ComputerLevel>(stored);
}

void store(ComputerLevel level) {
    frond::UserDefault::getInstance()->setIntegerForKey(kStoreKey, static_cast<int>(level));
}

const char* name(ComputerLevel level) {
    switch (level) {
        case ComputerLevel::Easy: return "easy";
        case ComputerLevel::Hard: return "hard";
        default: return "normal";
    }
}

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

std::size_t pickEasy(const std::vector<Candidate>& candidates, std::uint32_t salt) {
    // Weights in tenths: an ordinary move 10, the rearmost pawn 30, leaving the base 14,
    // a capture 1 (the easy player looks away from the other seats' pawns).
    int rearmost = -1;
    for (const Candidate& c : candidates) {
        if (c.from > 0 && (rearmost < 0 || c.from < rearmost)) rearmost = c.from;
    }
    std::vector<int> weights;
    int total = 0;
    for (const Candidate& c : candidates) {
        int w = 10;
        if (c.captures) w = 1;
        else if (c.from == 0) w = 14;
        else if (c.from == rearmost) w = 30;
        weights.push_back(w);
        total += w;
    }
    // A small mixing hash of the salt: the same board and throw give the same pick.
    std::uint32_t h = salt * 0x9E3779B1u;
    h ^= h >> 15;
    h *= 0x85EBCA77u;
    h ^= h >> 13;
    int ticket = static_cast<int>(h % static_cast<std::uint32_t>(total));
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (ticket < weights[i]) return i;
        ticket -= weights[i];
    }
    return weights.size() - 1;
}

}  // namespace computer_level
