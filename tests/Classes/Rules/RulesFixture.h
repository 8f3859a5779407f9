#pragma once
// Boards and a scripted random source for the rules tables: the Ludo marks are
// the ones the board layout carries (start squares and stars protected, each
// seat's fly square at position 17), checked against the layout in the board
// adapter's test.

#include <deque>
#include <initializer_list>
#include <utility>

#include "Rules/Board.h"
#include "Rules/Match.h"
#include "Rules/RandomSource.h"

namespace rules_testing {

inline rules::LudoBoard standardLudoBoard() {
    rules::LudoSquareMarks marks;
    for (int tag : {4, 12, 17, 25, 30, 38, 43, 51}) marks.isProtected[static_cast<std::size_t>(tag)] = true;
    const int flyTags[] = {20, 33, 46, 7};
    for (int seat = 1; seat <= 4; ++seat) marks.flySeat[static_cast<std::size_t>(flyTags[seat - 1])] = seat;
    return rules::LudoBoard(marks);
}

// A small map: ladders 3 → 22 and 40 → 77, snakes 27 → 5 and 99 → 40 (ending at a ladder's foot).
inline rules::SnakeBoard testSnakeBoard() {
    rules::SnakeBoard::JumpTable jumps{};
    jumps[3] = 22;
    jumps[40] = 77;
    jumps[27] = 5;
    jumps[99] = 40;
    return rules::SnakeBoard(1, jumps);
}

// Hands out the queued values; an empty queue gives 0 / the low end.
class ScriptedRandom : public rules::RandomSource {
public:
    void queueRaw(std::uint32_t raw) { raws.push_back(raw); }
    void queueInt(int value) { ints.push_back(value); }
    void queueFloat(float value) { floats.push_back(value); }
    // The raw draw that gives R (1..60000) in the biased roll.
    static std::uint32_t rawFor(int r) { return static_cast<std::uint32_t>(r - 1) * 71582u; }

    std::uint32_t next32() override { return take(raws, 0u); }
    int uniformInt(int low, int high) override {
        lastIntRange = {low, high};
        return take(ints, low);
    }
    float uniformFloat(float low, float high) override {
        lastFloatRange = {low, high};
        return take(floats, low);
    }

    std::deque<std::uint32_t> raws;
    std::deque<int> ints;
    std::deque<float> floats;
    std::pair<int, int> lastIntRange{0, 0};
    std::pair<float, float> lastFloatRange{0, 0};

private:
    template <class T>
    static T take(std::deque<T>& queue, T fallback) {
        if (queue.empty()) return fallback;
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

}  // namespace rules_testing
