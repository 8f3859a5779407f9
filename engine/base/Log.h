#pragma once
// The one logging path: printf-style lines at debug, info and error level.
// Lines go to stderr (the platform log on a device) and to an optional sink,
// which tests use to read what was logged.

#include <functional>
#include <string>

namespace frond::log {

enum class Level { Debug, Info, Error };

void debug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void info(const char* format, ...) __attribute__((format(printf, 1, 2)));
void error(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The assertion line of layout binding and programmer errors, at error level:
// "[assert] <file> function:<function> line:<line>".
void assertion(const char* file, const char* function, int line);

using Sink = std::function<void(Level, const std::string&)>;
// Installs a sink that also receives every line; returns the previous one.
Sink setSink(Sink sink);
// Lines below this level are dropped (default: Debug in debug builds, Info otherwise;
// the environment variable FROND_LOG_LEVEL=debug|info|error chooses it at start-up).
void setMinimumLevel(Level level);
// When false, lines go only to the sink (quiet tests).
void setEchoToStderr(bool echo);

}  // namespace frond::log

// Logs the assertion line for this source location.
#define FROND_LOG_ASSERTION() ::frond::log::assertion(__FILE__, __func__, __LINE__)

// A programmer error: logs the assertion line with a message; aborts in debug builds.
#define FROND_ASSERT(condition, message)                                          \
    do {                                                                          \
        if (!(condition)) ::frond::log::assertFailed(#condition, message, __FILE__, __func__, __LINE__); \
    } while (false)

namespace frond::log {
void assertFailed(const char* condition, const char* message, const char* file, const char* function, int line);
}
