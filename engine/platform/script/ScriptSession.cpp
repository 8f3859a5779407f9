/*
 * Turns a file path into a running script: the text is read whole, parsed, and only then handed to
 * a runner kept in a function-local static. A file that can't be read or parsed is logged, asks
 * the program to quit with the bad-script code and creates no runner. Once the runner is attached,
 * its finish callback chooses the exit code from the final status. A key sender set after the
 * start has no effect on that script, because it is picked up while starting.
 */
#include "engine/platform/script/ScriptSession.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"

namespace frond {

namespace {
// The running script; lives until the program ends (its hook stays installed).
std::unique_ptr<UiScriptRunner>& session() {
    static std::unique_ptr<UiScriptRunner> runner;
    return runner;
}
UiScriptKeySender& keySender() {
    static UiScriptKeySender sender;
    return sender;
}
}  // namespace

void setUiScriptKeySender(UiScriptKeySender sender) { keySender() = std::move(sender); }

bool readUiScriptFile(const std::string& path, std::string& text, std::string& error) {
    // A host file named on the command line, not an asset: no search paths.
    if (path.empty()) {
        error = "no file named";
        return false;
    }
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = "it is a folder";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = std::strerror(errno);
        return false;
    }
    // Read one byte past the limit, so that an endless file (/dev/zero) is refused, not swallowed.
    std::string contents(kMaxUiScriptBytes + 1, '\0');
    // A file shorter than the buffer sets eofbit and failbit here, which is the normal case, so
    // only badbit counts as a read error.
    in.read(contents.data(), static_cast<std::streamsize>(contents.size()));
    if (in.bad()) {
        error = "read error";
        return false;
    }
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got > kMaxUiScriptBytes) {
        error = "larger than " + std::to_string(kMaxUiScriptBytes / (1024 * 1024)) + " MiB";
        return false;
    }
    contents.resize(got);
    // Assigned only on success, so a caller's string stays as it was after a failure.
    text = std::move(contents);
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
    // A sender given in the settings wins over the program-wide one.
    if (!settings.sendKey) settings.sendKey = keySender();
    // Replacing an earlier runner destroys it, and its destructor detaches it from the Director.
    session() = std::make_unique<UiScriptRunner>(std::move(parsed.script), std::move(settings));
    session()->attach([](const UiScriptRunner& runner) {
        platform::requestQuit(runner.getStatus() == UiScriptRunner::Status::Passed ? script_exit::kPassed
                                                                                  : script_exit::kFailed);
    });
    return true;
}

}  // namespace frond
