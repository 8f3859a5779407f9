#pragma once
// UTF-8 text measured and cut by characters (code points), never by bytes, so a
// limit of 8 characters holds 8 letters whether they take one byte or four.
//
// Malformed input (stray continuation bytes, truncated or overlong sequences,
// surrogates, values beyond U+10FFFF) is never passed on: sanitizeUtf8 drops
// each bad byte, and the other helpers count or cut text as sanitizeUtf8 would
// leave it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace frond::utf8 {

// `text` without its malformed bytes.
std::string sanitizeUtf8(std::string_view text);
// The number of characters in `text` (malformed bytes are not counted).
std::size_t countCodePoints(std::string_view text);
// The first `maxCodePoints` characters of `text` (sanitised).
std::string truncateToCodePoints(std::string_view text, std::size_t maxCodePoints);
// Removes the last character of a well-formed `text`; false when it was empty.
bool eraseLastCodePoint(std::string& text);
// Splits a well-formed text into its characters, each as its own UTF-8 string.
std::vector<std::string> splitCodePoints(std::string_view text);

}  // namespace frond::utf8
