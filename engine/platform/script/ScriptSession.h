#pragma once
// Runs a UI script file inside the program (--script FILE): reads and parses
// it, plays it with a UiScriptRunner attached to the Director, and ends the
// program when the script ends: exit code 0 when it passed, 1 when an
// expectation failed or a wait timed out, 2 when the file cannot be read or
// has a bad line, is a folder or is larger than 1 MiB (every bad line is logged
// with its number; nothing runs).

#include <cstddef>
#include <functional>
#include <string>

#include "engine/platform/script/UiScriptRunner.h"

namespace frond {

namespace script_exit {
constexpr int kPassed = 0;
constexpr int kFailed = 1;
constexpr int kBadScript = 2;
}  // namespace script_exit

// How the program's scripts press keys, unless their settings say otherwise:
// the desktop program sends them through its own input (see UiScriptSettings).
using UiScriptKeySender = std::function<bool(const std::string& key, bool pressed, std::string& error)>;
void setUiScriptKeySender(UiScriptKeySender sender);

// False when the script could not be started (the program is already asked to quit).
bool startUiScriptFile(const std::string& path, UiScriptSettings settings = {});

// The largest script file read; a longer one is refused (exit 2).
constexpr std::size_t kMaxUiScriptBytes = 1024 * 1024;

// Reads a script file; false with `error` when it cannot be read, is a folder,
// is empty-named or is larger than kMaxUiScriptBytes.
bool readUiScriptFile(const std::string& path, std::string& text, std::string& error);

}  // namespace frond
