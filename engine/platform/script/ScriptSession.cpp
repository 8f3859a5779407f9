/*
 * Carries a script from a file to the program's exit code. startUiScriptFile reads the whole file,
 * parses it and hands the commands to a runner, whose callback at the end of the script turns its
 * status into a quit request. A file that cannot be read or parsed asks for the quit at once, and
 * no runner is made.
 */
#include "engine/platform/script/ScriptSession.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"

namespace frond {

namespace {
// The running script; lives until the program ends (its hook stays installed).
std::unique_ptr<UiScriptRunner>& session() {
    // Held by pointer, so the runner keeps its address, which the hook it installs captures. A
    // second script destroys the first runner, and its destructor detaches it.
    static std::unique_ptr<UiScriptRunner> runner;
    return runner;
}
}  // namespace

bool readUiScriptFile(const std::string& path, std::string& text, std::string& error) {
    // A host file named on the command line, not an asset: no search paths.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = std::strerror(errno);
        return false;
    }
    std::ostringstream contents;
    contents << in.rdbuf();
    if (in.bad()) {
        error = "read error";
        return false;
    }
    // Set only on success; an empty file gives an empty text.
    text = contents.str();
    return true;
}

bool startUiScriptFile(const std::string& path, UiScriptSettings settings) {
    std::string text, error;
    if (!readUiScriptFile(path, text, error)) {
        log::error("script: cannot read %s: %s", path.c_str(), error.c_str());
        platform::requestQuit(script_exit::kBadScript);
        return false;
    }
    ScriptParseResult parsed = parseUiScript(text, path);
    if (!parsed.ok()) {
        for (const ScriptParseError& e : parsed.errors) log::error("script: %s:%d: %s", path.c_str(), e.line, e.message.c_str());
        platform::requestQuit(script_exit::kBadScript);
        return false;
    }
    session() = std::make_unique<UiScriptRunner>(std::move(parsed.script), std::move(settings));
    session()->attach([](const UiScriptRunner& runner) {
        platform::requestQuit(runner.getStatus() == UiScriptRunner::Status::Passed ? script_exit::kPassed
                                                                                  : script_exit::kFailed);
    });
    return true;
}

}  // namespace frond
