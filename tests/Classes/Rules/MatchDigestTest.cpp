// Whole seeded matches, folded into one number: every thrown value, what the
// filter removed and why, every offer, the computer's choice and every event of
// every move. Replays, resumed matches and the recorded simulations depend on
// all of these staying exactly as they are, so any change to the draw order,
// the filter, the offer order, the score table's tie breaks or the events
// changes the number. A deliberate change to the rules records a new one.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "Rules/ComputerPlayer.h"
#include "Rules/Match.h"
#include "RulesFixture.h"

using namespace rules;

namespace {

// FNV-1a over 32-bit values.
class Digest {
public:
    void add(std::int64_t value) {
        const auto v = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            hash_ ^= (v >> shift) & 0xFFu;
            hash_ *= 1099511628211ull;
        }
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

void addEvent(Digest& digest, const MatchEvent& e) {
    for (std::int64_t field : {std::int64_t(e.kind), std::int64_t(e.site), std::int64_t(e.grantsThrow),
                               std::int64_t(e.seatFinished), std::int64_t(e.afterCapture), std::int64_t(e.decided),
                               std::int64_t(e.seat), std::int64_t(e.pawn), std::int64_t(e.from),
                               std::int64_t(e.position), std::int64_t(e.square), std::int64_t(e.victimSeat),
                               std::int64_t(e.victimPawn), std::int64_t(e.place), std::int64_t(e.steps)}) {
        digest.add(field);
    }
}

void addOffer(Digest& digest, const MoveOffer& offer) {
    digest.add(offer.count);
    for (int i = 0; i < offer.count; ++i) {
        digest.add(offer.pawns[static_cast<std::size_t>(i)].pawn);
        digest.add(offer.pawns[static_cast<std::size_t>(i)].rescale);
    }
    digest.add(offer.forcedPawn);
    digest.add(offer.passed);
    if (offer.passed) addEvent(digest, offer.pass);
}

struct DigestCase {
    EM_GAME_TYPE game;
    EM_GAME_MODE mode;
    int players;
    int matches;
    unsigned seed;
    std::uint64_t expected;
};

// Plays `matches` matches on one engine, every seat choosing by the score table; every
// third throw asks why values were filtered, as the game's log does.
std::uint64_t playDigest(const DigestCase& c) {
    const LudoBoard ludo = rules_testing::standardLudoBoard();
    const SnakeBoard snake = rules_testing::testSnakeBoard();
    std::mt19937 engine(c.seed);
    Mt19937Source random(engine);
    Digest digest;
    long throws = 0;
    for (int m = 0; m < c.matches; ++m) {
        Match match({c.game, c.mode, c.players}, ludo, snake);
        while (!match.isDecided() && throws < 10'000'000) {
            FilteredValues filtered;
            const bool askWhy = ++throws % 3 == 0;
            const int value = match.throwDie(0, random, askWhy ? &filtered : nullptr);
            digest.add(value);
            if (value < 1) break;
            if (askWhy) {
                for (int i = 0; i < filtered.count; ++i) digest.add(filtered.values[static_cast<std::size_t>(i)]);
                for (int i = 0; i < filtered.removedCount; ++i) {
                    digest.add(filtered.removed[static_cast<std::size_t>(i)]);
                    digest.add(static_cast<int>(filtered.reasons[static_cast<std::size_t>(i)]));
                }
            }
            const MoveOffer& offer = match.offerMoves();
            addOffer(digest, offer);
            if (offer.passed) continue;
            const int pawn = offer.forcedPawn >= 0 ? offer.forcedPawn : normalStrategy().choosePawn(match, offer);
            digest.add(pawn);
            for (const MatchEvent& event : match.move(pawn)) addEvent(digest, event);
        }
        const MatchState& state = match.state();
        for (int i = 0; i < state.finishedCount; ++i) digest.add(state.finishingOrder[static_cast<std::size_t>(i)]);
        for (const SeatState& seat : state.seats) {
            for (int p : seat.positions) digest.add(p);
            digest.add(seat.missCount);
        }
    }
    return digest.value();
}

TEST(MatchDigest, SeededMatchesPlayExactlyAsRecorded) {
    const DigestCase cases[] = {
        {EM_GAME_TYPE_LUDO, EM_GAME_MODE_VS_AI, 4, 120, 11, 15182625111363298576ull},
        {EM_GAME_TYPE_LUDO, EM_GAME_MODE_ONLINE_MULTI, 4, 40, 12, 208783680933425672ull},
        {EM_GAME_TYPE_LUDO, EM_GAME_MODE_LOCAL_MULTI, 3, 40, 13, 12484442563159779339ull},
        {EM_GAME_TYPE_LUDO, EM_GAME_MODE_ONLINE_MULTI, 2, 40, 14, 11320049057130476989ull},
        {EM_GAME_TYPE_SNAKE, EM_GAME_MODE_ONLINE_MULTI, 4, 60, 15, 16853498900802804670ull},
        {EM_GAME_TYPE_SNAKE, EM_GAME_MODE_VS_AI, 2, 60, 16, 3182873504219864884ull},
    };
    for (const DigestCase& c : cases) {
        EXPECT_EQ(playDigest(c), c.expected)
            << "game " << c.game << " mode " << c.mode << " players " << c.players << " seed " << c.seed;
    }
}

}  // namespace
