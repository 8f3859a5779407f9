#pragma once
// parseJsonText: JSON text into a RapidJSON document, for every reader of outside
// files (layouts, atlases, particles, armatures).
//
// The parse is iterative and stops at a nesting limit, so a crafted file (a million
// "[") can neither exhaust the stack while parsing nor leave a tree so deep that
// the readers' recursive walks would. A refusal names the byte offset, like any
// other parse error.

#include <rapidjson/document.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace frond::json {

// Far deeper than any file of the game (layouts nest a few levels of children).
constexpr int kMaxNestingDepth = 128;

struct ParseOptions {
    bool comments = false;        // "//" and "/* */" comments (hand-edited layout files)
    bool trailingCommas = false;  // "[1, 2,]"
    int maxDepth = kMaxNestingDepth;
};

struct ParseError {
    std::string message;  // "" when the text parsed
    std::size_t offset = 0;
    explicit operator bool() const { return !message.empty(); }
};

// Fills `document` (left null on failure) and returns the error, if any.
[[nodiscard]] ParseError parseJsonText(rapidjson::Document& document, std::string_view text,
                                       const ParseOptions& options = {});

}  // namespace frond::json
