// The file reader: search-path order, absolute names, reads of missing and odd files,
// atomic writes, folder listings and the per-user data folder.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ProgramSettings.h"
#include "engine/storage/FileUtils.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using frond::Data;
using frond::FileUtils;
using frond::ProgramSettings;
using frond::programSettings;
using frond::setProgramSettings;
using testing_support::LogCapture;

namespace {

// Drives the shared file reader against real files in a scratch folder. A test writes its files
// with put, points the asset root and search paths at them, then compares the reader's answers
// with full paths, or with bytes fetched through plain streams so that the reader does not check
// itself. Captured log lines are part of the result: a refused call is expected to leave one error
// line and a good one none. The reader is a singleton, so the fixtures save its settings before a
// test and restore them afterwards, and the writable-path tests do the same for the environment.
std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Folder iteration has no fixed order, so the names are sorted before they are compared. The
// listing is one level deep and would include subfolders.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A scratch tree per test; the reader's asset root and search paths are put back after.
class FileUtilsTest : public ::testing::Test {
protected:
    // The settings are saved before the assertion because TearDown runs even when SetUp fails; in
    // the other order it would restore empty values.
    void SetUp() override {
        savedRoot_ = files_->getAssetRoot();
        savedPaths_ = files_->getSearchPaths();
        ASSERT_FALSE(temp_.path().empty()) << "no folder under /tmp";
    }
    void TearDown() override {
        files_->setAssetRoot(savedRoot_);
        files_->setSearchPaths(savedPaths_);
    }

    // Writes a file below the scratch tree, with its folders.
    std::string put(const std::string& relative, const std::string& content) {
        const std::string path = root_ + relative;
        fs::create_directories(fs::path(path).parent_path());
        // The unnamed stream closes at the end of this statement, so the content is on disk before
        // the path is returned.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    FileUtils* files_ = FileUtils::getInstance();
    testing_support::TempFolder temp_{"files"};
    // Built from temp_, so it must stay declared after it: members are initialised in declaration
    // order. The closing slash lets tests append relative names directly.
    const std::string root_ = temp_.path().string() + "/";
    LogCapture log_;

private:
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};

TEST_F(FileUtilsTest, RelativeNamesAreTriedAgainstEachSearchPathInOrder) {
    put("assets/everywhere.txt", "");
    put("a/everywhere.txt", "");
    put("b/everywhere.txt", "");
    put("a/both.txt", "");
    put("b/both.txt", "");
    put("b/only_b.txt", "");
    put("assets/rel/under_rel.txt", "");
    put("a/sub/inner.txt", "");
    // Folder c is not a search path yet, so this copy goes unnoticed until c is put in front
    // further down.
    put("c/both.txt", "");
    files_->setAssetRoot(root_ + "assets");  // without a trailing slash on purpose
    // The three entries cover three spellings: absolute without a slash, absolute with one, and
    // relative to the asset root.
    files_->setSearchPaths({root_ + "a", root_ + "b/", "rel"});

    struct Case {
        const char* name;
        std::string expected;
    };
    const Case cases[] = {
        {"everywhere.txt", root_ + "assets/everywhere.txt"},  // the asset root comes first
        {"both.txt", root_ + "a/both.txt"},
        {"only_b.txt", root_ + "b/only_b.txt"},
        {"under_rel.txt", root_ + "assets/rel/under_rel.txt"},  // relative entry below the asset root
        {"sub/inner.txt", root_ + "a/sub/inner.txt"},
        {"sub", ""},  // a folder is not a file
        {"missing.txt", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files_->fullPathForFilename(c.name), c.expected) << c.name;
        // An empty expected path means "not found", so one column checks both calls and they
        // cannot disagree.
        EXPECT_EQ(files_->isFileExist(c.name), !c.expected.empty()) << c.name;
    }
    // The folder sub exists below a, not below the asset root, so folder lookups must walk the
    // search paths too.
    EXPECT_TRUE(files_->isDirectoryExist("sub"));
    EXPECT_FALSE(files_->isDirectoryExist("both.txt"));

    // `front` goes before the other search paths, never before the asset root.
    files_->addSearchPath(root_ + "c", true);
    EXPECT_EQ(files_->fullPathForFilename("both.txt"), root_ + "c/both.txt");
    EXPECT_EQ(files_->fullPathForFilename("everywhere.txt"), root_ + "assets/everywhere.txt");
    // Adding a listed folder again does not duplicate it.
    files_->addSearchPath(root_ + "a/");
    // The four are a, b, rel and c. Folder a was listed without a slash and is added here with
    // one, so both spellings must count as the same entry.
    EXPECT_EQ(files_->getSearchPaths().size(), 4u);
}

TEST_F(FileUtilsTest, AbsoluteNamesAreUsedAsTheyAre) {
    const std::string file = put("elsewhere/x.bin", "x");
    files_->setAssetRoot(root_ + "assets");
    // The absolute name is appended to the asset root as it stands, which leaves a double slash
    // that the file system reads as one. The differing content would reveal a read of the wrong
    // copy.
    put("assets/" + file, "shadow");  // the same name below the asset root must not be used

    EXPECT_EQ(files_->fullPathForFilename(file), file);
    EXPECT_EQ(files_->getStringFromFile(file), "x");
    EXPECT_EQ(files_->fullPathForFilename(root_ + "elsewhere/missing.bin"), "");
    // The folder exists, yet a file lookup gives an empty path for it; the folder check below
    // accepts the same name.
    EXPECT_EQ(files_->fullPathForFilename(root_ + "elsewhere"), "");
    EXPECT_TRUE(files_->isDirectoryExist(root_ + "elsewhere"));
}

TEST_F(FileUtilsTest, AnUnreadableNameReadsEmptyAndLogsOneLineNamingIt) {
    files_->setAssetRoot(root_);
    put("folder/file.txt", "x");
    // A sparse file over the read limit: refused before anything is read.
    {
        const int fd = ::open((root_ + "huge.bin").c_str(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        // Sets the length to 257 MiB, or 269,484,992 bytes, without writing data, so the test
        // needs hardly any disk space.
        ASSERT_EQ(::ftruncate(fd, (off_t(257) << 20)), 0);
        ::close(fd);
    }
    struct Case {
        std::string name;
        // huge.bin is found as a file and turned down later, hence "cannot read", while a missing
        // name or a folder gives "cannot open". The absolute case expects just the first slash of
        // its path.
        const char* expectedLine;
    };
    const Case cases[] = {
        {"no/such/file.png", "FileUtils: cannot open no/such/file.png"},
        {"folder", "FileUtils: cannot open folder"},
        {root_ + "folder", "FileUtils: cannot open /"},
        {"huge.bin", "FileUtils: cannot read huge.bin"},
    };
    for (const Case& c : cases) {
        // Cleared before each of the two reads, so the count of one belongs to a single call.
        log_.clear();
        EXPECT_TRUE(files_->getDataFromFile(c.name).empty()) << c.name;
        EXPECT_EQ(log_.errors().size(), 1u) << c.name;
        EXPECT_EQ(log_.count(c.expectedLine), 1) << c.name;

        log_.clear();
        EXPECT_EQ(files_->getStringFromFile(c.name), "") << c.name;
        EXPECT_EQ(log_.errors().size(), 1u) << c.name;
    }
}

TEST_F(FileUtilsTest, PlainFilesReadTheSameBytesAsDataAndAsText) {
    files_->setAssetRoot(root_);
    // The explicit length is needed because the text holds a zero byte; without it the string
    // would end after 7 bytes. The literal has 20 characters, so 21 also takes in its closing
    // zero, and the file ends in a zero byte as well.
    const std::string bytes("key=1\r\n\0after zero\n\xff", 21);
    put("data/table.csv", bytes);
    put("data/empty.csv", "");

    const Data data = files_->getDataFromFile("data/table.csv");
    // Built from iterators rather than a C string, so the comparison does not stop at the zero
    // byte.
    EXPECT_EQ(std::string(data.begin(), data.end()), bytes);
    // Not a decrypted text file: returned exactly as read, past the zero byte.
    EXPECT_EQ(files_->getStringFromFile("data/table.csv"), bytes);

    // An empty file exists: empty result, no error line.
    EXPECT_TRUE(files_->getDataFromFile("data/empty.csv").empty());
    EXPECT_EQ(files_->getStringFromFile("data/empty.csv"), "");
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(FileUtilsTest, ReadsTheShippedAssets) {
    files_->setAssetRoot(BRACKENFOLD_TEST_ASSETS);
    const std::string properties = files_->getStringFromFile("property_game.properties");
    // Looking for one known key shows that the text arrives readable without tying the test to the
    // rest of the file.
    EXPECT_NE(properties.find("useEncImage"), std::string::npos);
    EXPECT_FALSE(files_->getDataFromFile("data/RoomInfo.csv").empty());
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(FileUtilsTest, WritesCreateMissingFoldersAndLeaveNoTemporaryFiles) {
    const std::string folder = root_ + "new/deeper/";
    const std::string target = folder + "profile.json";

    // Neither new nor deeper exists yet, so this one write has to create both levels.
    ASSERT_TRUE(files_->writeStringToFile("{\"gold\":1}", target));
    EXPECT_EQ(readWholeFile(target), "{\"gold\":1}");

    ::chmod(target.c_str(), 0640);
    // Four bytes replace ten, so a write that failed to shorten the file would leave part of the
    // old text behind. The zero at index 1 checks that the length comes from the data and not from
    // a terminator.
    const Data replacement = {'n', 0, 'e', 'w'};
    ASSERT_TRUE(files_->writeDataToFile(replacement, target));
    EXPECT_EQ(readWholeFile(target), std::string("n\0ew", 4));
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    // The mask drops the file-type bits, which st_mode carries beside the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0640u) << "the replaced file's mode is kept";

    // A temporary file left beside the target would appear as a second name.
    EXPECT_EQ(namesIn(folder), std::vector<std::string> {"profile.json"});
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(FileUtilsTest, AWriteThatCannotHappenLeavesEverythingAsItWas) {
    // Despite its name, folder holds the path of inside.txt, which is read back at the end to show
    // that it was not touched.
    const std::string folder = put("keep/inside.txt", "inside");
    // A regular file in the place of a parent folder makes creating that folder impossible, even
    // for root.
    const std::string blocker = put("blocker", "a file where a folder is wanted");
    const std::string targets[] = {
        root_ + "keep",             // a folder
        blocker + "/child.txt",     // below a file
        "",                         // no name
        root_ + "keep/",            // a folder name
    };
    for (const std::string& target : targets) {
        log_.clear();
        EXPECT_FALSE(files_->writeStringToFile("new", target)) << target;
        EXPECT_EQ(log_.errors().size(), 1u) << target;
        EXPECT_EQ(log_.count("FileUtils: cannot write"), 1) << target;
    }
    EXPECT_EQ(readWholeFile(folder), "inside");
    EXPECT_EQ(readWholeFile(blocker), "a file where a folder is wanted");
    // Also catches a temporary file that a refused write might leave in the folder.
    EXPECT_EQ(namesIn(root_ + "keep"), std::vector<std::string> {"inside.txt"});
}

TEST_F(FileUtilsTest, ListsEveryFileBelowAFolderSorted) {
    files_->setAssetRoot(root_ + "assets");
    // Created out of order, with empty folders and a folder whose name sorts between files.
    put("assets/ui/z.png", "");
    put("assets/ui/ccb/b.ccbi", "");
    put("assets/ui/a.png", "");
    put("assets/ui/ccb/SnakeMaps/SnakeGameMap1.ccbi", "");
    fs::create_directories(root_ + "assets/ui/empty");

    // The order is that of the bytes in the full path: "SnakeMaps" precedes "b.ccbi" because 'S'
    // (0x53) is less than 'b' (0x62), and "ccb/" falls between "a.png" and "z.png". The empty
    // folder adds no entry.
    const std::vector<std::string> expected = {
        root_ + "assets/ui/a.png",
        root_ + "assets/ui/ccb/SnakeMaps/SnakeGameMap1.ccbi",
        root_ + "assets/ui/ccb/b.ccbi",
        root_ + "assets/ui/z.png",
    };
    // The relative and the absolute name must give the same list, and both return full paths.
    EXPECT_EQ(files_->listFilesRecursively("ui"), expected);
    EXPECT_EQ(files_->listFilesRecursively(root_ + "assets/ui"), expected);
    EXPECT_TRUE(log_.errors().empty());

    // A missing folder gives an empty list like an empty one would; the log line is what tells
    // them apart.
    EXPECT_TRUE(files_->listFilesRecursively("nowhere").empty());
    EXPECT_EQ(log_.count("FileUtils: cannot list nowhere"), 1);
}

TEST_F(FileUtilsTest, CreatesFoldersAndRemovesOnlyFiles) {
    const std::string file = put("f.txt", "x");
    EXPECT_TRUE(files_->createDirectory(root_ + "one/two"));
    EXPECT_TRUE(files_->createDirectory(root_ + "one/two"));  // already there
    // The parent here is a regular file. The single error counted below also shows that the two
    // successful calls before it logged nothing.
    EXPECT_FALSE(files_->createDirectory(file + "/sub"));
    EXPECT_EQ(log_.errors().size(), 1u);

    log_.clear();
    EXPECT_TRUE(files_->removeFile(file));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(files_->removeFile(file));  // gone already: no line
    EXPECT_TRUE(log_.errors().empty());
    EXPECT_FALSE(files_->removeFile(root_ + "one"));  // a folder is refused
    EXPECT_TRUE(fs::is_directory(root_ + "one"));
    EXPECT_EQ(log_.errors().size(), 1u);
}

// Runs with a changed environment and writable path, restoring both.
class WritablePathTest : public FileUtilsTest {
protected:
    // The writable path is read while the environment is still untouched, because a path that has
    // not been set is worked out from these variables.
    void SetUp() override {
        FileUtilsTest::SetUp();
        savedWritable_ = files_->getWritablePath();
        saveEnv("XDG_DATA_HOME", savedXdg_);
        saveEnv("HOME", savedHome_);
    }
    // The environment belongs to the whole process, so a value left changed would reach the tests
    // that follow.
    void TearDown() override {
        restoreEnv("XDG_DATA_HOME", savedXdg_);
        restoreEnv("HOME", savedHome_);
        files_->setWritablePath(savedWritable_);
        FileUtilsTest::TearDown();
    }
    static void saveEnv(const char* name, std::optional<std::string>& slot) {
        // The text is copied because a later setenv may invalidate the pointer from getenv. An
        // unset variable leaves the slot empty, which differs from one set to an empty string.
        if (const char* value = std::getenv(name)) slot = value;
    }
    // Also used by the test below to apply its cases: a missing value unsets the variable instead
    // of making it empty.
    static void restoreEnv(const char* name, const std::optional<std::string>& slot) {
        if (slot) {
            setenv(name, slot->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

private:
    std::string savedWritable_;
    std::optional<std::string> savedXdg_, savedHome_;
};

TEST_F(WritablePathTest, DefaultsFollowTheUserDataFoldersUnderTheProgramsName) {
    struct Case {
        std::optional<std::string> xdg, home;
        std::string expected;
    };
    const Case cases[] = {
        {root_ + "xdg", root_ + "home", root_ + "xdg/somegame/"},
        {std::nullopt, root_ + "home", root_ + "home/.local/share/somegame/"},
        {"relative/xdg", root_ + "home", root_ + "home/.local/share/somegame/"},  // ignored, as XDG asks
    };
    // The engine names no program; the settings the game gives it do.
    const ProgramSettings saved = programSettings();
    setProgramSettings({"somegame", ""});
    // An empty path asks for the default. It is set once, yet the first two cases expect different
    // folders, so the default must be worked out again after the environment changes rather than
    // kept from the first case.
    files_->setWritablePath("");
    for (const Case& c : cases) {
        restoreEnv("XDG_DATA_HOME", c.xdg);
        restoreEnv("HOME", c.home);
        EXPECT_EQ(files_->getWritablePath(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected)) << "created on first use: " << c.expected;
    }
    // The loop uses EXPECT, which lets the test go on after a failure, so the settings are put
    // back even when a case fails.
    setProgramSettings(saved);
}

TEST_F(WritablePathTest, AGivenFolderIsMadeAbsoluteAndEndsInASlash) {
    const fs::path savedCwd = fs::current_path();
    fs::current_path(root_);
    // The relative name has to be resolved during this call, while root_ is the current folder;
    // resolving it at the first read would give a path below savedCwd.
    files_->setWritablePath("given/data");
    fs::current_path(savedCwd);  // a later change of folder must not move it

    EXPECT_EQ(files_->getWritablePath(), root_ + "given/data/");
    EXPECT_TRUE(fs::is_directory(root_ + "given/data"));
    // A slash that is already there must not be doubled.
    files_->setWritablePath(root_ + "slash/");
    EXPECT_EQ(files_->getWritablePath(), root_ + "slash/");
}

}  // namespace
