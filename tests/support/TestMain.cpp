// The main() of every test program: points the file reader at the source tree's
// assets and the stored settings at a fresh temporary folder, then runs GoogleTest.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/storage/FileUtils.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);

    frond::FileUtils::getInstance()->setAssetRoot(BRACKENFOLD_TEST_ASSETS);
    char pattern[] = "/tmp/brackenfold-test-XXXXXX";
    const char* dataDir = mkdtemp(pattern);
    if (dataDir) frond::FileUtils::getInstance()->setWritablePath(dataDir);

    const int result = RUN_ALL_TESTS();
    if (dataDir) {
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }
    return result;
}
