/*
 * Treats UTF-8 text as a run of well-formed characters and works on those. `sequenceLength` judges
 * a single position, `forEachCodePoint` walks the text with it and hands each good character to a
 * callback. Sanitising, counting, truncating and splitting differ only in that callback, so they
 * agree on what a character is. `eraseLastCodePoint` stands apart: it looks at the tail of the
 * string alone and relies on the text being well-formed already.
 */
#include "engine/ui/Utf8Text.h"

namespace frond::utf8 {

namespace {

// The length of the well-formed sequence starting at `text[i]`, or 0 when the
// byte there does not start one.
std::size_t sequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length;
    char32_t value;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
    } else {
        return 0;  // continuation byte, overlong two-byte lead, or beyond U+10FFFF
    }
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        value = (value << 6) | (byte(i + k) & 0x3F);
    }
    // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, which fits in one byte, ED
    // A0 80 gives the surrogate 0xD800, and F4 90 80 80 gives 0x110000.
    const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (overlong || surrogate || value > 0x10FFFF) return 0;
    return length;
}

// Calls visit(sequence) for every well-formed character, in order, until it returns false.
template <class Visit>
void forEachCodePoint(std::string_view text, const Visit& visit) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t length = sequenceLength(text, i);
        if (length == 0) {
            // Skipping a single byte keeps good text right behind a broken sequence: of E2 82 41,
            // E2 and then 82 are dropped, but the final "A" survives.
            ++i;
            continue;
        }
        if (!visit(text.substr(i, length))) return;
        i += length;
    }
}

}  // namespace

std::string sanitizeUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    forEachCodePoint(text, [&](std::string_view character) {
        out.append(character);
        return true;
    });
    return out;
}

std::size_t countCodePoints(std::string_view text) {
    std::size_t count = 0;
    forEachCodePoint(text, [&](std::string_view) {
        ++count;
        return true;
    });
    return count;
}

std::string truncateToCodePoints(std::string_view text, std::size_t maxCodePoints) {
    std::string out;
    std::size_t count = 0;
    forEachCodePoint(text, [&](std::string_view character) {
        // Tested before appending, so a limit of 0 gives an empty string.
        if (count == maxCodePoints) return false;
        out.append(character);
        ++count;
        return true;
    });
    return out;
}

bool eraseLastCodePoint(std::string& text) {
    if (text.empty()) return false;
    std::size_t start = text.size() - 1;
    // Walk back over continuation bytes to the lead byte (at most three).
    while (start > 0 && text.size() - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    // For "a" followed by E2 82 AC, `start` goes from 3 to 1 and "a" is left.
    text.erase(start);
    return true;
}

std::vector<std::string> splitCodePoints(std::string_view text) {
    std::vector<std::string> characters;
    forEachCodePoint(text, [&](std::string_view character) {
        characters.emplace_back(character);
        return true;
    });
    return characters;
}

}  // namespace frond::utf8
