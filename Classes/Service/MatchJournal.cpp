/*
 * Appends throws and choices to one ordered list and answers the dice questions by scanning it
 * afresh, so no separate tally has to follow a clear or restore.
 */
#include "Service/MatchJournal.h"

#include <algorithm>

void MatchJournal::addThrow(int seat, int value, std::uint32_t board) {
    steps_.push_back({JournalStep::Kind::Throw, seat, value, board});
}

void MatchJournal::addChoice(int seat, int pawnNumber) {
    steps_.push_back({JournalStep::Kind::Choice, seat, pawnNumber, 0});
}

int MatchJournal::throwCount() const {
    return static_cast<int>(std::count_if(steps_.begin(), steps_.end(),
                                          [](const JournalStep& s) { return s.kind == JournalStep::Kind::Throw; }));
}

std::vector<int> MatchJournal::lastThrows(int seat, std::size_t count) const {
    std::vector<int> values;
    // Newest first, so the scan stops early: throws 3, 5, 6 with count 2 collect 6, 5, which the
    // reverse turns into 5, 6.
    for (auto it = steps_.rbegin(); it != steps_.rend() && values.size() < count; ++it) {
        if (it->kind == JournalStep::Kind::Throw && it->seat == seat) values.push_back(it->value);
    }
    std::reverse(values.begin(), values.end());
    return values;
}

std::array<int, 6> MatchJournal::valueCounts() const {
    std::array<int, 6> counts{};
    for (const JournalStep& step : steps_) {
        // Stored values are not checked on entry; this keeps the index within 0..5.
        if (step.kind == JournalStep::Kind::Throw && step.value >= 1 && step.value <= 6) ++counts[step.value - 1];
    }
    return counts;
}
