// The stored settings when the file is healthy but cannot be written: read-only for
// this process, or locked for a while by another one. The stored profile is still
// shown, the file is never moved aside, and no change of the run is dropped.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "SettingsTestSupport.h"

namespace fs = std::filesystem;
using frond::UserDefault;
using storage_test::querySingle;
using storage_test::SettingsTest;

namespace {

constexpr uid_t kNobody = 65534;

class UserDefaultAccessTest : public SettingsTest {
protected:
    void TearDown() override {
        UserDefault::setBusyWait(std::chrono::milliseconds(-1));
        ::chmod(directory().c_str(), 0755);
        ::chmod(storePath().c_str(), 0644);
        SettingsTest::TearDown();
    }
    std::string stored(const char* key) const {
        return querySingle(storePath(), "SELECT value FROM settings WHERE key = ?1", key);
    }
    bool anythingMovedAside() const {
        for (const auto& entry : fs::directory_iterator(directory())) {
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
        }
        return false;
    }
};

// Runs `check` in a child process that may not write the folder or the file (as root,
// the child becomes "nobody", since root may write anything); its exit code is the
// number of checks that failed.
int runWithoutWriteAccess(const std::string& folder, const std::string& file, int (*check)()) {
    ::chmod(file.c_str(), 0444);
    ::chmod(folder.c_str(), 0555);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(100);
        ::_exit(check());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::chmod(folder.c_str(), 0755);
    ::chmod(file.c_str(), 0644);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}

TEST_F(UserDefaultAccessTest, AReadOnlyStoreShowsTheProfileKeepsChangesInMemoryAndIsNeverMovedAside) {
    settings()->setIntegerForKey("gold", 750);
    settings()->setStringForKey("name", "Ann Lee");
    reopen();  // the last close folds the journal into the file
    // The child is another user when run as root: it must be able to reach the folder.
    // Only the test's own temporary folders are opened up; anything else is left alone.
    if (::geteuid() == 0) {
        for (fs::path up = fs::path(directory()).parent_path(); up != up.root_path(); up = up.parent_path()) {
            struct stat info {};
            if (::stat(up.c_str(), &info) != 0) break;
            if (info.st_mode & S_IXOTH) continue;
            if (up.string().rfind("/tmp/brackenfold-", 0) != 0) GTEST_SKIP() << up << " is closed to other users";
            ::chmod(up.c_str(), (info.st_mode & 07777) | S_IXOTH);
        }
    }

    const int failed = runWithoutWriteAccess(directory(), storePath(), [] {
        std::vector<std::string> errors;
        frond::log::setEchoToStderr(false);
        frond::log::setSink([&](frond::log::Level level, const std::string& line) {
            if (level == frond::log::Level::Error) errors.push_back(line);
        });
        UserDefault::destroyInstance();
        UserDefault* s = UserDefault::getInstance();
        int bad = 0;
        bad += !s->isReadOnly();
        bad += s->getStorePath().empty();
        bad += s->getIntegerForKey("gold") != 750;
        bad += s->getStringForKey("name") != "Ann Lee";
        s->setIntegerForKey("gold", 900);
        s->runInTransaction([s] {
            s->setIntegerForKey("winNum", 1);
            s->deleteValueForKey("name");
        });
        s->flush();
        bad += s->getIntegerForKey("gold") != 900;
        bad += s->getIntegerForKey("winNum") != 1;
        bad += s->hasKey("name");
        bad += s->getPendingChangeCount() != 3;
        bad += errors.size() != 1 || errors[0].find("cannot be written") == std::string::npos;
        return bad;
    });
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(anythingMovedAside());
    EXPECT_EQ(stored("gold"), "750") << "the file is left as it was";
    EXPECT_EQ(stored("name"), "Ann Lee");
}

TEST_F(UserDefaultAccessTest, WhileAnotherProcessHoldsTheLockWritesAreKeptAndWrittenWhenItIsFree) {
    UserDefault::setBusyWait(std::chrono::milliseconds(30));
    settings()->setIntegerForKey("gold", 100);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(storePath().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    settings()->setIntegerForKey("gold", 200);
    EXPECT_EQ(settings()->getIntegerForKey("gold"), 200) << "the change is seen at once";
    EXPECT_TRUE(settings()->runInTransaction([this] {
        settings()->setIntegerForKey("winNum", 1);
        settings()->setIntegerForKey("gold", settings()->getIntegerForKey("gold") + 500);
    }));
    settings()->flush();
    EXPECT_EQ(settings()->getIntegerForKey("gold"), 700);
    EXPECT_EQ(settings()->getPendingChangeCount(), 3u);
    EXPECT_EQ(stored("gold"), "100") << "nothing reached the file while it was locked";
    EXPECT_EQ(log_.count("is locked by another process"), 1);

    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    settings()->flush();
    EXPECT_EQ(settings()->getPendingChangeCount(), 0u);
    EXPECT_EQ(stored("gold"), "700");
    EXPECT_EQ(stored("winNum"), "1");
    reopen();
    EXPECT_EQ(settings()->getIntegerForKey("gold"), 700);
    EXPECT_FALSE(anythingMovedAside());
    EXPECT_EQ(log_.errors().size(), 1u) << testing::PrintToString(log_.errors());
}

TEST_F(UserDefaultAccessTest, AStoreLockedAtOpeningIsReadAndNotMovedAside) {
    UserDefault::setBusyWait(std::chrono::milliseconds(30));
    settings()->setIntegerForKey("gold", 40);
    reopen();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(storePath().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA journal_mode=WAL; BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(settings()->getIntegerForKey("gold"), 40);
    settings()->setIntegerForKey("gold", 45);
    EXPECT_EQ(settings()->getIntegerForKey("gold"), 45);
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    reopen();  // closing writes what was kept
    EXPECT_EQ(settings()->getIntegerForKey("gold"), 45);
    EXPECT_FALSE(anythingMovedAside());
}

}  // namespace
