// The desktop program with the build's generated assets: the asset check covers
// both picture sets, a relative asset folder works like an absolute one, and a
// broken generated set is reported with the atlas, the frame and what is wrong.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramRun;
const auto& quote = testing_support::shellQuote;

// The closing text leaves out the picture count, so new pictures do not break the test, but it
// pins the problem count to 0.
TEST(GeneratedAssets, TheAssetCheckPassesBothPictureSetsOfTheBuild) {
    const ProgramRun run = testing_support::runProgram("--check-assets --assets " + quote(BRACKENFOLD_TEST_ASSETS) +
                                                       " --generated-assets " + quote(BRACKENFOLD_TEST_GENERATED_ASSETS));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("asset-check: picture sets: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(" loose pictures at 1x and 2x, 0 problems"), std::string::npos) << run.output;
}

TEST(GeneratedAssets, ARelativeAssetFolderFindsEveryPicture) {
    const fs::path relative = fs::relative(BRACKENFOLD_TEST_ASSETS, fs::current_path());
    // fs::relative gives an empty path when no relative one exists; stopping here also keeps the
    // [0] below on a real character.
    ASSERT_FALSE(relative.empty());
    ASSERT_NE(relative.string()[0], '/');
    const ProgramRun run = testing_support::runProgram("--check-assets --assets " + quote(relative.string()));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(", no problems\n"), std::string::npos) << run.output;
}

TEST(GeneratedAssets, ABrokenDoubleSetIsReportedWithAtlasFrameAndSize) {
    const testing_support::TempFolder temp("sets");
    ASSERT_FALSE(temp.path().empty()) << "no folder under /tmp";
    const fs::path& dir = temp.path();
    // Creates the parent folders first, since ofstream does not, and a file that fails to open
    // would go unnoticed here.
    auto write = [&](const std::string& name, const std::string& text) {
        fs::create_directories((dir / name).parent_path());
        std::ofstream(dir / name) << text;
    };
    // The 1x half of the pair. One.png is 10 x 8 here and 20 x 16 in the 2x atlas, so it is
    // correct. Two.png is 4 x 4 and would need 8 x 8, but the 2x atlas says 8 x 9. Lost.png is
    // left out of the 2x atlas altogether.
    write("ui/atlas/a.json", R"({"picture": "a.png", "frames": {"One.png": {"x": 0, "y": 0, "w": 10, "h": 8},
        "Two.png": {"x": 10, "y": 0, "w": 4, "h": 4}, "Lost.png": {"x": 0, "y": 8, "w": 2, "h": 2}}})");
    write("2x/ui/atlas/a.json", R"({"picture": "a.png", "scale": 2, "frames": {"One.png": {"x": 0, "y": 0, "w": 20, "h": 16},
        "Two.png": {"x": 20, "y": 0, "w": 8, "h": 9}}})");
    // Without a "scale" key the atlas counts as scale 1, which the message expected below spells
    // out.
    write("2x/ui/atlas/b.json", R"({"picture": "b.png", "frames": {}})");
    // Both markers are empty, so only their names matter. This fixture holds neither 1x picture;
    // GameBG_1.jpg has to come from the folder given with --assets, while NoSuchBackdrop.jpg has
    // none.
    write("2x/ui/Main/GameBG_1.jpg.1x", "");
    write("2x/ui/Main/NoSuchBackdrop.jpg.1x", "");
    const ProgramRun run = testing_support::runProgram("--check-assets --assets " + quote(BRACKENFOLD_TEST_ASSETS) +
                                                       " --generated-assets " + quote(dir.string()));
    // One run has to report all four faults, so the check must carry on after the first.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("ui/atlas/a.json: Lost.png: no 2x twin in the 2x atlases"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("2x/ui/atlas/a.json: Two.png: 2x frame is 8 x 9, not twice 4 x 4"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("2x/ui/atlas/b.json: \"scale\" is 1, the set needs 2"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("2x/ui/Main/NoSuchBackdrop.jpg.1x: no 1x picture ui/Main/NoSuchBackdrop.jpg"),
              std::string::npos) << run.output;
    // The correct entries must not be named at all, which catches a check that complains about
    // every frame or marker.
    EXPECT_EQ(run.output.find("One.png"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("GameBG_1"), std::string::npos) << run.output;
}

}  // namespace
