// What the program loads at start: with plain assets (the shipped properties say
// "useEncImage" 0) no file is decrypted, so OpenSSL's libcrypto is never opened; with
// no name or an ASCII one, ICU's character database is not needed either.
// The dynamic loader names every library it loads under LD_DEBUG=libs.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramRun;
using testing_support::runProgram;
using testing_support::shellQuote;

TEST(StartupLibrariesTest, APlainStartLoadsNeitherLibcryptoNorIcu) {
    char pattern[] = "/tmp/brackenfold-libs-XXXXXX";
    const char* dir = mkdtemp(pattern);
    ASSERT_NE(dir, nullptr);
    ::setenv("LD_DEBUG", "libs", 1);
    const ProgramRun run = runProgram("--headless --fast --frames 2 --data-dir " + shellQuote(std::string(dir) + "/data"), 60);
    ::unsetenv("LD_DEBUG");
    std::error_code ignored;
    fs::remove_all(dir, ignored);

    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The loader did report: the game's own linked libraries are named.
    ASSERT_NE(run.output.find("find library=libSDL2-2.0.so.0"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("libcrypto"), std::string::npos) << "libcrypto was loaded:\n" << run.output;
    EXPECT_EQ(run.output.find("libicuuc"), std::string::npos) << "ICU was loaded:\n" << run.output;
}

}  // namespace
