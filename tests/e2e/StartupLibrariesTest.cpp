// What the program loads at start: with plain assets (the shipped properties say
// "useEncImage" 0) no file is decrypted, so OpenSSL's libcrypto is never opened; with
// no name or an ASCII one, ICU's character database is not needed either.
// The dynamic loader names every library it loads under LD_DEBUG=libs.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace {

using testing_support::ProgramRun;
using testing_support::runProgram;
using testing_support::shellQuote;

TEST(StartupLibrariesTest, APlainStartLoadsNeitherLibcryptoNorIcu) {
    const testing_support::TempFolder temp("libs");
    ASSERT_FALSE(temp.path().empty()) << "no folder under /tmp";
    ::setenv("LD_DEBUG", "libs", 1);
    const ProgramRun run = runProgram("--headless --fast --frames 2 --data-dir " + shellQuote((temp.path() / "data").string()), 60);
    ::unsetenv("LD_DEBUG");

    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The loader did report: the game's own linked libraries are named.
    ASSERT_NE(run.output.find("find library=libSDL2-2.0.so.0"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("libcrypto"), std::string::npos) << "libcrypto was loaded:\n" << run.output;
    EXPECT_EQ(run.output.find("libicuuc"), std::string::npos) << "ICU was loaded:\n" << run.output;
}

}  // namespace
