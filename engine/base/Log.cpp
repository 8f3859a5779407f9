/*
 * Formats printf-style lines and hands them to stderr and to an optional sink. The public calls
 * wrap their arguments and meet in emit(), which reads the shared level, echo switch and sink. The
 * level filters stderr only: an installed sink receives lines below it too.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace frond::log {

namespace {
Sink& sink() {
    static Sink s;
    return s;
}
#ifdef NDEBUG
constexpr Level kBuildLevel = Level::Info;
#else
constexpr Level kBuildLevel = Level::Debug;
#endif

// FROND_LOG_LEVEL=debug|info|error overrides the build's default, so that a run (an
// end-to-end test, a player's bug report) reads the same lines from any build.
Level initialLevel() {
    // Read once, while minimumLevel is initialised. Names match exactly, so "Info" counts as
    // unknown.
    const char* chosen = std::getenv("FROND_LOG_LEVEL");
    if (!chosen) return kBuildLevel;
    const std::string name = chosen;
    if (name == "debug") return Level::Debug;
    if (name == "info") return Level::Info;
    if (name == "error") return Level::Error;
    // Written directly, since emit() would consult minimumLevel, whose value is still being
    // computed here.
    std::fprintf(stderr, "[E] FROND_LOG_LEVEL=%s is not debug, info or error; using the build's level\n", chosen);
    return kBuildLevel;
}

Level minimumLevel = initialLevel();
bool echoToStderr = true;

const char* levelName(Level level) {
    switch (level) {
        case Level::Debug: return "D";
        case Level::Info: return "I";
        case Level::Error: return "E";
    }
    return "?";
}

void emit(Level level, const char* format, va_list args) {
    // Skips the formatting when neither output would take the line.
    if (level < minimumLevel && !sink()) return;
    // Longer lines are cut to 2047 characters plus the terminator.
    char buffer[2048];
    std::vsnprintf(buffer, sizeof buffer, format, args);
    if (level >= minimumLevel && echoToStderr) std::fprintf(stderr, "[%s] %s\n", levelName(level), buffer);
    if (sink()) sink()(level, buffer);
}
}  // namespace

void debug(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(Level::Debug, format, args);
    va_end(args);
}

void info(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(Level::Info, format, args);
    va_end(args);
}

void error(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(Level::Error, format, args);
    va_end(args);
}

void assertion(const char* file, const char* function, int line) {
    error("[assert] %s function:%s line:%d", file, function, line);
}

void assertFailed(const char* condition, const char* message, const char* file, const char* function, int line) {
    error("[assert] %s function:%s line:%d: %s (%s)", file, function, line, message, condition);
#ifndef NDEBUG
    // Only after the line is logged. With NDEBUG the call returns, and the code after the failed
    // check runs on.
    std::abort();
#endif
}

Sink setSink(Sink newSink) {
    // The moved-from sink has an unspecified state until the next line assigns it.
    Sink old = std::move(sink());
    sink() = std::move(newSink);
    return old;
}

void setMinimumLevel(Level level) { minimumLevel = level; }
void setEchoToStderr(bool echo) { echoToStderr = echo; }

}  // namespace frond::log
