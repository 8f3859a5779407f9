#pragma once
// NameText: what a player's name may hold, decided by Unicode character properties.
//
// A name is shown in labels next to other players' names, so nothing in it may hide or
// disguise text: control characters (NUL included), format characters (zero-width
// spaces and joiners, direction marks, embeddings, overrides and isolates), line and
// paragraph separators, other default-ignorable, unassigned, private-use and
// noncharacter code points, and bytes that are not UTF-8 are removed. Letters, marks,
// digits, punctuation, symbols and ordinary spaces stay as typed.

#include <cstddef>
#include <string>
#include <string_view>

namespace name_text {

// Whether one code point may stand in a name.
bool isAllowedInName(char32_t codePoint);

// `text` without what isAllowedInName refuses, cut to at most `maxCharacters` code points.
std::string cleanName(std::string_view text, std::size_t maxCharacters);

}  // namespace name_text
