// Fuzz target: the UI script reader. Any text parses to commands or to errors, never
// both for the same line; every command has a line inside the text and a known word.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/platform/script/UiScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::quiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const frond::ScriptParseResult result = frond::parseUiScript(text, "fuzz.script");
    int lines = 1;
    for (char c : text) lines += c == '\n';
    for (const frond::ScriptCommand& command : result.script.commands) {
        if (command.line < 1 || command.line > lines) __builtin_trap();
        if (!frond::scriptOpName(command.op)) __builtin_trap();
        for (const frond::ScriptParseError& error : result.errors) {
            if (error.line == command.line) __builtin_trap();
        }
    }
    for (const frond::ScriptParseError& error : result.errors) {
        if (error.line < 0 || error.line > lines || error.message.empty()) __builtin_trap();
    }
    return 0;
}
