#include "Rules/RandomSource.h"

#include <sstream>

namespace rules {

#if defined(_GLIBCXX_RELEASE)
namespace {
// The engine's state words and position are private members. An explicit
// instantiation may name private members, and the friend it defines hands the
// member pointers out: how the source reaches the state it shares with the engine.
struct WordsMember {
    using type = std::mt19937::result_type (std::mt19937::*)[std::mt19937::state_size];
    friend type memberOf(WordsMember);
};
struct IndexMember {
    using type = std::size_t std::mt19937::*;
    friend type memberOf(IndexMember);
};
template <class Member, typename Member::type pointer>
struct MemberPointer {
    friend typename Member::type memberOf(Member) { return pointer; }
};
template struct MemberPointer<WordsMember, &std::mt19937::_M_x>;
template struct MemberPointer<IndexMember, &std::mt19937::_M_p>;
}  // namespace

Mt19937Source::Mt19937Source(std::mt19937& engine)
    : words_(engine.*memberOf(WordsMember{})), index_(&(engine.*memberOf(IndexMember{}))), engine_(&engine) {}

void Mt19937Source::refill() {
    constexpr std::size_t n = std::mt19937::state_size;
    constexpr std::size_t m = std::mt19937::shift_size;
    constexpr std::mt19937::result_type upper = 0x80000000u;
    constexpr std::mt19937::result_type lower = 0x7fffffffu;
    constexpr std::mt19937::result_type matrix = std::mt19937::xor_mask;
    std::mt19937::result_type* x = words_;
    // The matrix word is taken in by a mask from the low bit rather than a branch on it.
    const auto twist = [](std::mt19937::result_type y) { return (y >> 1) ^ ((0u - (y & 1u)) & matrix); };
    for (std::size_t k = 0; k < n - m; ++k) x[k] = x[k + m] ^ twist((x[k] & upper) | (x[k + 1] & lower));
    for (std::size_t k = n - m; k < n - 1; ++k) x[k] = x[k + m - n] ^ twist((x[k] & upper) | (x[k + 1] & lower));
    x[n - 1] = x[m - 1] ^ twist((x[n - 1] & upper) | (x[0] & lower));
    *index_ = 0;
}
#else
Mt19937Source::Mt19937Source(std::mt19937& engine) : engine_(&engine) {}
#endif

float Mt19937Source::uniformFloat(float low, float high) {
    const float value = std::uniform_real_distribution<float>(low, high)(*engine_);
    // The distribution may round up to `high` in single precision; keep the range half-open.
    return value < high ? value : low;
}

std::string Mt19937Source::saveState() const {
    std::ostringstream out;
    out << *engine_;
    return out.str();
}

bool Mt19937Source::restoreState(const std::string& text) {
    std::istringstream in(text);
    std::mt19937 restored;
    in >> restored;
    if (in.fail()) return false;
    *engine_ = restored;
    return true;
}

}  // namespace rules
