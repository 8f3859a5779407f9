// The stored settings when the file is damaged: the old file is moved aside untouched
// under a new name, one line says so, and a fresh store works.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "SettingsTestSupport.h"

namespace fs = std::filesystem;
using frond::UserDefault;
using storage_test::SettingsTest;

namespace {

// Puts unusable content where the settings file belongs, opens the store and checks what became of
// the old content. Opening is what triggers the recovery, so a test closes any live instance
// before it touches the file, and the next getInstance call meets the damage. Results are judged
// from three sides: the names and bytes left in the folder, the error lines logged, and whether
// new values can be stored.
std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces any existing content. The string's length decides how much is written, so zero bytes
// inside it are kept.
void writeWholeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Builds a valid database without going through the store; sqlite3_open creates the file when it
// is missing. The assertions leave only this function, not the test calling it.
void execute(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A real settings file whose table pages are then overwritten: the header is fine,
// the contents are not.
void makeDamagedPages(const std::string& path) {
    {
        // The store picks its own location, so `path` has to be the store path currently in
        // effect; otherwise the bytes read below would come from another file.
        UserDefault::destroyInstance();
        UserDefault* settings = UserDefault::getInstance();
        for (int i = 0; i < 400; ++i) settings->setStringForKey("key" + std::to_string(i), std::string(100, 'v'));
        UserDefault::destroyInstance();  // the last close folds the journal into the file
    }
    std::string bytes = readWholeFile(path);
    // 400 values of 100 characters are 40,000 bytes before any overhead, well above the 12,288
    // asked for here, so there is plenty beyond the first 4096 bytes to damage.
    ASSERT_GT(bytes.size(), 3 * 4096u);
    // The first 4096 bytes keep the SQLite header intact; after them every second byte is
    // overwritten. The file's size does not change.
    for (std::size_t i = 4096; i < bytes.size(); i += 2) bytes[i] = '\xa5';
    writeWholeFile(path, bytes);
}

class UserDefaultRecoveryTest : public SettingsTest {
protected:
    // The moved-aside stores, without their journal files.
    std::vector<std::string> asideNames() const {
        // Counts one name per store: journals that moved along are skipped, while a folder moved
        // aside is included. Sorting removes the iterator's arbitrary order.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory())) {
            const std::string name = entry.path().filename().string();
            const bool journal = name.ends_with("-wal") || name.ends_with("-shm");
            if (name.starts_with("settings.sqlite.corrupt-") && !journal) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(UserDefaultRecoveryTest, AnUnusableFileIsMovedAsideAndAFreshStoreTakesOver) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> damage;
        const char* sidecar;  // a journal file that must go along with it, or null
                              // (SQLite may add a -shm file beside a -wal one)
    };
    // The kinds range from bytes that are no database at all to a valid one whose settings table
    // has the wrong columns, so checking the file header alone would not catch them all.
    const Case cases[] = {
        {"garbage", [](const std::string& path) { writeWholeFile(path, std::string(5000, '\x17') + "not a database"); },
         nullptr},
        {"garbage with a journal",
         [](const std::string& path) {
             writeWholeFile(path, "SQLite format 2\0 and then nonsense");
             writeWholeFile(path + "-wal", "leftover journal");
         },
         "-wal"},
        {"damaged pages", makeDamagedPages, nullptr},
        {"a folder in the way",
         [](const std::string& path) {
             fs::create_directories(path);
             writeWholeFile(path + "/inside.txt", "kept");
         },
         nullptr},
        {"a foreign table of the same name",
         [](const std::string& path) { execute(path, "CREATE TABLE settings (a, b); INSERT INTO settings VALUES (1, 2)"); },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round starts closed and in an empty folder, so the single moved-aside name found
        // later must come from this round.
        UserDefault::destroyInstance();
        fs::remove_all(directory());
        fs::create_directories(directory());
        const std::string path = storePath();
        c.damage(path);
        const bool wasFolder = fs::is_directory(path);
        // Taken before the store opens, because afterwards a fresh store occupies this path.
        const std::string damagedBytes = wasFolder ? "" : readWholeFile(path);
        // Cleared after the damage step, since one of the damage functions opens and closes the
        // store itself.
        log_.clear();

        UserDefault* settings = UserDefault::getInstance();
        EXPECT_EQ(settings->getStorePath(), path);
        // Fatal on purpose, like the check on `aside` below: both lists are read with front(),
        // which needs an element.
        ASSERT_EQ(log_.errors().size(), 1u);
        const std::vector<std::string> aside = asideNames();
        ASSERT_EQ(aside.size(), 1u);
        const std::string asidePath = directory() + aside.front();
        EXPECT_NE(log_.errors().front().find(path + " is unusable"), std::string::npos) << log_.errors().front();
        EXPECT_NE(log_.errors().front().find(asidePath), std::string::npos) << log_.errors().front();
        if (wasFolder) {
            EXPECT_EQ(readWholeFile(asidePath + "/inside.txt"), "kept");
        } else {
            // Compared inside EXPECT_TRUE so that a failure does not print thousands of binary
            // bytes.
            EXPECT_TRUE(readWholeFile(asidePath) == damagedBytes) << "moved untouched";
        }
        if (c.sidecar) {
            // The journal must follow its database under the new name. Left behind, it would lie
            // beside the fresh store under the name SQLite looks for.
            EXPECT_EQ(readWholeFile(asidePath + c.sidecar), "leftover journal");
        }

        settings->setIntegerForKey("gold", 25);
        // Closing and opening again makes the value come from the file and not from memory.
        reopen();
        EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("gold"), 25);
        EXPECT_EQ(log_.errors().size(), 1u) << "the fresh store opens without complaint";
    }
}

TEST_F(UserDefaultRecoveryTest, AnEmptyFileIsAnEmptyStoreNotADamagedOne) {
    // SQLite accepts a file of zero length as a new, empty database, so nothing here calls for
    // recovery.
    writeWholeFile(storePath(), "");
    settings()->setIntegerForKey("gold", 3);
    EXPECT_EQ(settings()->getIntegerForKey("gold"), 3);
    EXPECT_TRUE(asideNames().empty());
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(UserDefaultRecoveryTest, MovingAsideNeverReplacesAnEarlierDamagedFile) {
    // Earlier damaged files under every name the clock could give during this test.
    const std::time_t now = std::time(nullptr);
    std::vector<std::string> earlier;
    // Thirteen seconds, from two before now to ten after, each get a file. Its content repeats its
    // stamp, so a replaced file can be recognised.
    for (std::time_t t = now - 2; t <= now + 10; ++t) {
        std::tm local {};
        localtime_r(&t, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
        earlier.push_back(storePath() + ".corrupt-" + stamp);
        writeWholeFile(earlier.back(), "earlier " + std::string(stamp));
    }

    // Two recoveries in quick succession can fall in the same second, so the second must avoid the
    // name used by the first as well as the earlier ones.
    for (int round = 0; round < 2; ++round) {
        UserDefault::destroyInstance();
        writeWholeFile(storePath(), "garbage round " + std::to_string(round));
        UserDefault::getInstance()->setIntegerForKey("round", round);
    }
    UserDefault::destroyInstance();

    for (const std::string& path : earlier) {
        // The stamp is the last 15 characters of the path: eight digits, a dash and six digits.
        EXPECT_EQ(readWholeFile(path), "earlier " + path.substr(path.size() - 15)) << path;
    }
    std::vector<std::string> contents;
    for (const std::string& name : asideNames()) contents.push_back(readWholeFile(directory() + name));
    // Thirteen earlier files and one per round make fifteen; fewer would mean that something was
    // overwritten.
    EXPECT_EQ(contents.size(), earlier.size() + 2);
    // Found by content, because the test leaves open which free name each round is given.
    EXPECT_EQ(std::count(contents.begin(), contents.end(), "garbage round 0"), 1);
    EXPECT_EQ(std::count(contents.begin(), contents.end(), "garbage round 1"), 1);
    // The log is not cleared in this test, so this is one line for each round.
    EXPECT_EQ(log_.errors().size(), 2u);
}

}  // namespace
