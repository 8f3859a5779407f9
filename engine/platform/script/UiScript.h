#pragma once
// UI scripts: the small line-based language that drives the UI in tests and in
// the desktop program (--script FILE). This module owns the commands and the
// parser; running them is UiScriptRunner's job. The language is documented in
// docs/ui-script.md.
//
// One command per line; `#` starts a comment outside quotes; texts are in
// double quotes with \" \\ \n escapes. A target is a node name or a path of
// names through nested layouts ("gameLayer/diceCell/diceSprite").

#include <string>
#include <string_view>
#include <vector>

namespace frond {

enum class ScriptOp {
    Tap,            // tap TARGET
    Drag,           // drag TARGET DX DY [SECONDS]
    Type,           // type TARGET "text"
    Wait,           // wait SECONDS
    WaitTimeline,   // wait-timeline TARGET TIMELINE [TIMEOUT]
    WaitVisible,    // wait-visible TARGET [TIMEOUT]
    WaitHidden,     // wait-hidden TARGET [TIMEOUT]
    ExpectText,     // expect-text TARGET "text"
    ExpectVisible,  // expect-visible TARGET
    ExpectHidden,   // expect-hidden TARGET
    Screenshot,     // screenshot PATH
    Log,            // log "message"
    Key,            // key NAME
};

struct ScriptCommand {
    ScriptOp op = ScriptOp::Log;
    int line = 0;          // 1-based line in the script file
    std::string target;    // node name or path of names
    std::string text;      // typed or expected text, timeline name, screenshot path, log message, key name
    float dx = 0, dy = 0;  // drag distance in design units
    float seconds = -1;    // wait length, drag length or time-out; -1: the runner's default
};

struct UiScript {
    std::string source;  // the file name, for messages
    std::vector<ScriptCommand> commands;
};

struct ScriptParseError {
    int line = 0;
    std::string message;
};

struct ScriptParseResult {
    UiScript script;
    std::vector<ScriptParseError> errors;  // every bad line, in order
    bool ok() const { return errors.empty(); }
};

// Parses a whole script. Every bad line is reported; the commands of a script
// with errors must not be run.
ScriptParseResult parseUiScript(std::string_view text, const std::string& sourceName);

// The keys `key NAME` presses: a press in one frame, the release in the next.
inline constexpr const char* kScriptKeyNames[] = {"escape", "back", "enter", "space", "1",   "2",  "3",
                                                  "4",      "left", "right", "up",    "down", "f11", "alt+enter"};
bool isScriptKeyName(std::string_view name);

// The command word of an op ("wait-timeline").
const char* scriptOpName(ScriptOp op);

}  // namespace frond
