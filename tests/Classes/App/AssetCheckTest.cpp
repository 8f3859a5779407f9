// The layout asset validator on fixture folders: each broken file gives its
// problem with file and position, clean files give none, a nested file's
// problem is reported once, and the exit code and summary follow.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "App/AssetCheck.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/FileUtils.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

using namespace frond;

namespace {

// Runs each test with the file reader rooted in a fixture folder.
class AssetCheckTest : public testing_support::EngineTest {
protected:
    // Call this before the check runs. The asset root lives in a process-wide singleton, so it has
    // to be switched first. The frame cache is emptied so that a frame loaded from another folder
    // cannot stand in for a picture this one lacks.
    void useAssets(const std::string& folder) {
        FileUtils::getInstance()->setAssetRoot(folder);
        SpriteFrameCache::getInstance()->removeSpriteFrames();  // forget the pictures of the real assets
    }
    // Undoes useAssets for the tests that follow: the root goes back, and the frames cached from
    // the fixture folder go with it. The base teardown runs last.
    void TearDown() override {
        FileUtils::getInstance()->setAssetRoot(savedRoot_);
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        EngineTest::TearDown();
    }
    // Picks the problems charged to exactly this file, in report order and formatted as the
    // command prints them. A clean file and a file that was never visited both give an empty list.
    static std::vector<std::string> linesOf(const AssetCheckReport& report, const std::string& file) {
        std::vector<std::string> lines;
        for (const AssetProblem& problem : report.problems) {
            if (problem.file == file) lines.push_back(formatAssetProblem(problem));
        }
        return lines;
    }
    // Runs the command and returns what it printed.
    static std::string runCommand(int& exitCode) {
        // The command writes to a C stream, so a temporary file catches its output. The rewind is
        // needed because the position stands at the end after writing. A line longer than the
        // buffer arrives in pieces that the appending joins again.
        std::FILE* out = std::tmpfile();
        exitCode = runAssetCheck(out, {});
        std::rewind(out);
        std::string text;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, out)) text += buffer;
        std::fclose(out);
        return text;
    }

    // Read while the fixture is constructed, before any test body can call useAssets, so it holds
    // the root to go back to.
    const std::string savedRoot_ = FileUtils::getInstance()->getAssetRoot();
};

const std::string kBroken = BRACKENFOLD_TEST_FIXTURES "/asset-check";

// One expectation. The text is searched for inside the formatted lines of that file, so it may be
// a whole line or just the telling part, and a file with several problems takes several rows.
struct BrokenFile {
    const char* file;      // under ui/ccb/
    const char* expected;  // the problem line, or a part of it
};

// Child positions count from zero: children[1] is the second child. Rows that begin with the path
// also pin how the file name is printed; the others pin just the place or the message.
const BrokenFile kBrokenFiles[] = {
    {"Malformed.ccbi", "ui/ccb/Malformed.ccbi: line 4, column 21: malformed text"},
    {"UnknownClass.ccbi", "ui/ccb/UnknownClass.ccbi: root/children[0] \"logo\": unknown class \"Sprit\""},
    {"UnknownCustomClass.ccbi", "ui/ccb/UnknownCustomClass.ccbi: root: unknown class \"NoSuchScreen\" (no loader registered)"},
    {"MissingPictures.ccbi", "root/children[0] \"byFrame\": missing picture NoSuchFrame.png"},
    {"MissingPictures.ccbi", "root/children[1] \"byFile\": missing picture ui/check/NoSuchFile.png"},
    {"MissingFont.ccbi", "root/children[0] \"caption\": missing font Fonts/NoSuch.ttf"},
    {"MissingParticles.ccbi", "root/children[0] \"sparks\": missing particle file particles/NoSuch.json"},
    {"BrokenParticles.ccbi", "while loading: particles: particles/Broken.json: not JSON"},
    {"BrokenPicture.ccbi", "while loading: Texture2D: refused picture ui/check/Broken.png"},
    {"MissingNested.ccbi", "root/children[0] \"part\": missing nested file ui/ccb/Nope.ccbi"},
    {"SelfInclude.ccbi", "the layout includes itself"},
    {"LoopA.ccbi", "the layout includes itself (through ui/ccb/LoopB.ccbi)"},
    {"BadValue.ccbi", "root/children[0] \"dim\": \"opacity\" must be 0..255"},
};

// Checks the whole folder once, then looks up each row in that single report. The expectations are
// non-fatal, so one failing row does not hide the rows after it.
TEST_F(AssetCheckTest, ReportsEachBrokenFileWithItsPlace) {
    useAssets(kBroken);
    const AssetCheckReport report = checkLayoutAssets();
    for (const BrokenFile& c : kBrokenFiles) {
        const std::vector<std::string> lines = linesOf(report, std::string("ui/ccb/") + c.file);
        bool found = false;
        for (const std::string& line : lines) found = found || line.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << c.file << ": wanted \"" << c.expected << "\" among:\n"
                           << testing::PrintToString(lines);
    }
    EXPECT_EQ(linesOf(report, "ui/ccb/MissingPictures.ccbi").size(), 2u);  // every problem of a file, not the first
}

TEST_F(AssetCheckTest, ChecksEveryLayoutBelowTheFolderAndOnlyLayouts) {
    useAssets(kBroken);
    const AssetCheckReport report = checkLayoutAssets();
    // The table's 13 rows name 12 files, as MissingPictures appears twice; Good, Sub/Part,
    // IncludesBroken and LoopB bring the count to 16. A layout added to the fixture folder changes
    // this number and the one in the summary test below.
    EXPECT_EQ(report.files.size(), 16u);
    EXPECT_NE(std::find(report.files.begin(), report.files.end(), "ui/ccb/Sub/Part.ccbi"), report.files.end());
    EXPECT_TRUE(std::is_sorted(report.files.begin(), report.files.end()));
    // A broken picture or particle file is charged to the layout that uses it, so the file of a
    // problem is a layout even when the fault lies in another asset.
    for (const AssetProblem& problem : report.problems) {
        EXPECT_NE(problem.file.find(".ccbi"), std::string::npos) << formatAssetProblem(problem);
    }
    // Clean files, the nested one among them, have nothing to report.
    EXPECT_EQ(linesOf(report, "ui/ccb/Good.ccbi"), std::vector<std::string>{});
    // An empty list alone would not prove that the file was checked; the search in report.files
    // above does that for this one.
    EXPECT_EQ(linesOf(report, "ui/ccb/Sub/Part.ccbi"), std::vector<std::string>{});
}

TEST_F(AssetCheckTest, AProblemOfAnIncludedFileIsReportedOnce) {
    useAssets(kBroken);
    const AssetCheckReport report = checkLayoutAssets();
    int unknownClass = 0;
    // Compares the message without file or place, so the same fault repeated under an including
    // layout would raise the count to 2. The comparison adds 1 for a match and 0 otherwise.
    for (const AssetProblem& problem : report.problems) unknownClass += problem.message == "unknown class \"Sprit\"";
    EXPECT_EQ(unknownClass, 1);
    EXPECT_EQ(linesOf(report, "ui/ccb/IncludesBroken.ccbi"), std::vector<std::string>{});
}

TEST_F(AssetCheckTest, TheCommandPrintsEveryProblemThenASummaryAndFails) {
    useAssets(kBroken);
    // Starts at a value that neither a pass (0) nor a failure (1) gives, so an exit code left
    // unset would show.
    int exitCode = -1;
    const std::string text = runCommand(exitCode);
    EXPECT_EQ(exitCode, 1);
    EXPECT_NE(text.find("ui/ccb/UnknownClass.ccbi: root/children[0] \"logo\": unknown class \"Sprit\"\n"), std::string::npos)
        << text;
    // One line per problem, then the summary.
    std::vector<std::string> lines;
    // Cuts at each newline: "a\nb\n" gives "a" and "b". Text after the last newline would be left
    // out, so the summary has to end with one too.
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    // Fatal, because the checks below rely on it: back() needs a line, and size() - 1 would wrap
    // around on an empty list.
    ASSERT_GE(lines.size(), 2u);
    // The summary must state as many problems as there are lines above it: 15 lines in all mean
    // "14 problems in ".
    const std::string problems = std::to_string(lines.size() - 1) + " problems in ";
    // rfind with position 0 can match just at the start, so this tests for a prefix; what follows
    // it is left open.
    EXPECT_EQ(lines.back().rfind("asset-check: 16 layout files in ", 0), 0u) << lines.back();
    EXPECT_NE(lines.back().find(problems), std::string::npos) << lines.back();
    // Keeps the part before the first ": ", which is the file path. Sorting is checked on that
    // alone, so problems of one file may come in any order, and end() - 1 leaves the summary out.
    auto fileOf = [](const std::string& line) { return line.substr(0, line.find(": ")); };
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end() - 1,
                               [&](const std::string& a, const std::string& b) { return fileOf(a) < fileOf(b); }))
        << text;
}

TEST_F(AssetCheckTest, ACleanFolderPasses) {
    useAssets(BRACKENFOLD_TEST_FIXTURES "/asset-check-clean");
    int exitCode = -1;
    const std::string text = runCommand(exitCode);
    EXPECT_EQ(exitCode, 0) << text;
    EXPECT_EQ(text.rfind("asset-check: 2 layout files in ", 0), 0u) << text;
    EXPECT_NE(text.find(", no problems\n"), std::string::npos) << text;
}

// The root is moved to a folder that has no ui/ccb below it. That must give one problem, not an
// empty report that would count as a pass.
TEST_F(AssetCheckTest, AMissingLayoutFolderIsAProblem) {
    useAssets(BRACKENFOLD_TEST_FIXTURES "/asset-check/particles");
    const AssetCheckReport report = checkLayoutAssets();
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_NE(report.problems[0].message.find("no layout folder at "), std::string::npos);
}

// ---- Crafted layouts, written at run time ------------------------------------------

class CraftedLayoutCheck : public AssetCheckTest {
protected:
    // The fatal check guards the next line: with an empty folder_ the path would become /ui/ccb at
    // the root of the file system.
    void SetUp() override {
        AssetCheckTest::SetUp();
        ASSERT_FALSE(folder_.empty()) << "no folder under /tmp";
        std::filesystem::create_directories(folder_ + "/ui/ccb");
    }
    // Pastes `root` unescaped into the document. A row can therefore close its root node and add
    // further top-level keys, as TimelineFrame does with "timelines". The stream is a temporary,
    // so the file is closed when the statement ends.
    void writeLayout(const std::string& name, const std::string& root) {
        std::ofstream(folder_ + "/ui/ccb/" + name) << R"({"version": 1, "root": )" << root << "}";
    }
    testing_support::TempFolder temp_{"check"};
    // Initialised from temp_, which must stay declared before it.
    const std::string folder_ = temp_.path().string();
};

struct EscapingName {
    const char* file;
    const char* root;     // the layout's root node
    const char* problem;  // part of the problem line
};

// Covers climbing paths, absolute ones and one that enters a folder first: "ui/../../x.png" goes
// into ui, back to the root, then out. In the Backslash row the raw string keeps both backslashes
// and JSON reads each pair as one.
const EscapingName kEscapingNames[] = {
    {"FrameUp.ccbi", R"({"class": "Sprite", "frame": "../../../etc/passwd"})", "\"frame\" names \"../../../etc/passwd\""},
    {"FileAbsolute.ccbi", R"({"class": "Sprite", "file": "/etc/passwd"})", "\"file\" names \"/etc/passwd\""},
    {"FileInside.ccbi", R"({"class": "Scale9Sprite", "file": "ui/../../x.png"})", "outside the asset folder"},
    {"Backslash.ccbi", R"({"class": "Sprite", "frame": "..\\..\\x.png"})", "outside the asset folder"},
    {"Font.ccbi", R"({"class": "Label", "text": "a", "font": "/usr/share/fonts/x.ttf"})", "\"font\" names"},
    {"Particles.ccbi", R"({"class": "ParticleSystem", "file": "/tmp/sparks.json"})", "\"file\" names \"/tmp/sparks.json\""},
    {"Atlas.ccbi", R"({"class": "LabelAtlas", "text": "1", "file": "../digits.png", "cellSize": [8, 8]})",
     "\"file\" names \"../digits.png\""},
    {"Nested.ccbi", R"({"class": "Node", "children": [{"class": "File", "file": "../../outside.ccbi"}]})",
     "\"file\" names \"../../outside.ccbi\""},
    {"ButtonState.ccbi", R"({"class": "ControlButton", "states": {"normal": {"frame": "/root/x.png"}}})",
     "\"frame\" names \"/root/x.png\""},
    {"TimelineFrame.ccbi",
     R"({"class": "Sprite", "keyframes": {"TlA": {"frame": [{"time": 0, "value": "../x.png"}]}}}, "timelines": [{"name": "TlA", "duration": 1}])",
     "a valid \"value\""},
};

TEST_F(CraftedLayoutCheck, NamesThatLeaveTheAssetFolderAreReported) {
    for (const EscapingName& c : kEscapingNames) writeLayout(c.file, c.root);
    useAssets(folder_);
    const AssetCheckReport report = checkLayoutAssets();
    for (const EscapingName& c : kEscapingNames) {
        const std::vector<std::string> lines = linesOf(report, std::string("ui/ccb/") + c.file);
        bool found = false;
        for (const std::string& line : lines) found = found || line.find(c.problem) != std::string::npos;
        EXPECT_TRUE(found) << c.file << ": wanted \"" << c.problem << "\" among:\n" << testing::PrintToString(lines);
    }
}

// The second argument lists layouts that must exist. CommonDialog was written and MainLayer was
// not, so exactly one problem is expected.
TEST_F(CraftedLayoutCheck, ALayoutTheGameLoadsByNameMustExist) {
    writeLayout("CommonDialog.ccbi", R"({"class": "Layer"})");
    useAssets(folder_);
    const AssetCheckReport report = checkLayoutAssets("ui/ccb", {"ui/ccb/CommonDialog.ccbi", "ui/ccb/MainLayer.ccbi"});
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(formatAssetProblem(report.problems[0]),
              "ui/ccb/MainLayer.ccbi: the game loads this layout by name, but there is no such file");
}

// Does not call useAssets, so it checks the root the fixture started with. Other problems are
// ignored here; the searched words are part of the message spelled out in the test above, and the
// two must change together.
TEST_F(AssetCheckTest, EveryLayoutTheGameLoadsByNameIsShipped) {
    const AssetCheckReport report = checkLayoutAssets("ui/ccb", gameLayoutFiles());
    for (const AssetProblem& problem : report.problems) {
        EXPECT_EQ(problem.message.find("loads this layout by name"), std::string::npos) << formatAssetProblem(problem);
    }
}

}  // namespace
