#pragma once
// SquareOccupancy: the pawns at rest on each square, one 16-bit word per square
// tag with four bits per seat (bit 4·(seat − 1) + pawn). The capture rule asks
// for "the lone pawn of the lowest seat with exactly one pawn there" on almost
// every move and every scored choice; most squares hold no pawn or one, and for
// those the word alone answers without looking at the seats one by one.
// Tag 0 (off the board) never holds a pawn: looking it up finds nothing, and
// removing a pawn from it leaves it empty.

#include <array>
#include <bit>
#include <cstdint>

#include "Rules/Board.h"

namespace rules {

// A pawn of a seat; seat 0 for none.
struct PawnRef {
    int seat = 0;
    int pawn = -1;
};

class SquareOccupancy {
public:
    static constexpr int kTagCount = kSnakeSquareCount;  // tags 1..100 (Ludo uses 1..76)

    void clear() { words_.fill(0); }
    // `tag` 1..kTagCount, `seat` 1..4, `pawn` 0..3.
    void add(int tag, int seat, int pawn) { word(tag) = static_cast<std::uint16_t>(word(tag) | bit(seat, pawn)); }
    void remove(int tag, int seat, int pawn) { word(tag) = static_cast<std::uint16_t>(word(tag) & ~bit(seat, pawn)); }

    // How many pawns of `seat` rest on the square (`tag` 0..kTagCount).
    int count(int tag, int seat) const {
        // The build targets no popcount instruction: a nibble's count comes from a table.
        static constexpr std::array<std::uint8_t, 16> kBits = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
        return kBits[(words_[static_cast<std::size_t>(tag)] >> (4 * (seat - 1))) & 0xFu];
    }

    // The lone pawn of the lowest seat that has exactly one pawn on the square (`tag` 0..kTagCount).
    [[gnu::always_inline]] PawnRef lone(int tag) const {
        const unsigned word = words_[static_cast<std::size_t>(tag)];
        if ((word & (word - 1)) == 0) {  // empty, or a single pawn
            // Without a test for the empty square: whether a square is empty changes from
            // look to look. An empty word finds bit 16, which stands for no pawn.
            const int b = std::countr_zero(word | 0x10000u);
            const bool found = b < 16;
            return {found ? b / 4 + 1 : 0, found ? b % 4 : -1};
        }
        for (int s = 0; s < kSeatCount; ++s) {
            const unsigned pawns = (word >> (4 * s)) & 0xFu;
            if (pawns != 0 && (pawns & (pawns - 1)) == 0) return {s + 1, std::countr_zero(pawns)};
        }
        return {};
    }

private:
    static unsigned bit(int seat, int pawn) { return 1u << (4 * (seat - 1) + pawn); }
    std::uint16_t& word(int tag) { return words_[static_cast<std::size_t>(tag)]; }

    std::array<std::uint16_t, kTagCount + 1> words_{};
};

}  // namespace rules
