// Crash safety of the stored settings and of atomic file writes: a child process
// writes, tells the parent how far it got, and is killed with SIGKILL; the parent
// then opens the files again and checks that everything the child saw finished is
// there, whole.
//
// The parent never holds the store open across a fork: a SQLite connection must not
// be shared by two processes.

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"

namespace fs = std::filesystem;
using frond::FileUtils;
using frond::UserDefault;

namespace {

// Counts error lines, so a reopened store can be shown to open without complaint.
int errorLines = 0;
// This run's scratch folder; each test works in a folder of its own below it.
std::string scratchFolder;

// A child process running `work` with the write end of a pipe to the parent.
class Child {
public:
    explicit Child(const std::function<void(int toParent)>& work) {
        int fds[2];
        if (::pipe(fds) != 0) std::abort();
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            work(fds[1]);
            for (;;) ::pause();  // wait for the parent's SIGKILL
        }
        ::close(fds[1]);
        fromChild_ = fds[0];
    }
    ~Child() {
        if (pid_ > 0) killNow();
        ::close(fromChild_);
    }

    // The next number the child reported, or -1 when the pipe closed or the child
    // has said nothing for a minute (a stuck child must fail the test, not hang it).
    int nextReport() {
        int value = 0;
        std::size_t got = 0;
        while (got < sizeof value) {
            pollfd wait {fromChild_, POLLIN, 0};
            if (::poll(&wait, 1, 60000) != 1) return -1;
            const ssize_t n = ::read(fromChild_, reinterpret_cast<char*>(&value) + got, sizeof value - got);
            if (n <= 0) return -1;
            got += static_cast<std::size_t>(n);
        }
        return value;
    }

    // Kills the child and reports whether SIGKILL is what ended it.
    bool killNow() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t pid_ = -1;
    int fromChild_ = -1;
};

void report(int toParent, int value) {
    if (::write(toParent, &value, sizeof value) != sizeof value) ::_exit(3);
}

class CrashSafetyTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        directory_ = scratchFolder + info->name() + "/";
        fs::remove_all(directory_);
        FileUtils::getInstance()->setWritablePath(directory_);
        UserDefault::destroyInstance();
        errorLines = 0;
    }
    void TearDown() override {
        UserDefault::destroyInstance();
        EXPECT_EQ(errorLines, 0);
    }

    std::string directory_;
    std::mt19937 random_ {20240611u};
};

TEST_F(CrashSafetyTest, EverySetThatReturnedSurvivesAKillRightAfterIt) {
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Child child([round](int toParent) {
            UserDefault* settings = UserDefault::getInstance();
            settings->setIntegerForKey("gold", 1000 + round);
            settings->setStringForKey("name", "Wren №" + std::to_string(round));
            settings->setBoolForKey("ball1_" + std::to_string(round), true);
            settings->setDoubleForKey("ratio", round / 8.0);
            report(toParent, round);
        });
        ASSERT_EQ(child.nextReport(), round);
        ASSERT_TRUE(child.killNow());

        UserDefault* settings = UserDefault::getInstance();
        EXPECT_EQ(settings->getIntegerForKey("gold"), 1000 + round);
        EXPECT_EQ(settings->getStringForKey("name"), "Wren №" + std::to_string(round));
        EXPECT_EQ(settings->getDoubleForKey("ratio"), round / 8.0);
        for (int earlier = 0; earlier <= round; ++earlier) {
            EXPECT_TRUE(settings->getBoolForKey("ball1_" + std::to_string(earlier))) << earlier;
        }
        UserDefault::destroyInstance();
    }
}

TEST_F(CrashSafetyTest, AKillInTheMiddleOfAStreamOfWritesLosesNothingThatReturned) {
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int killAfter = std::uniform_int_distribution<int>(0, 150)(random_);
        Child child([round](int toParent) {
            UserDefault* settings = UserDefault::getInstance();
            for (int i = 0;; ++i) {
                settings->setIntegerForKey("r" + std::to_string(round) + "_" + std::to_string(i), i * 7);
                settings->setIntegerForKey("gold", i);  // one key rewritten over and over
                report(toParent, i);
            }
        });
        int finished = -1;
        while (finished < killAfter) finished = child.nextReport();
        ASSERT_TRUE(child.killNow());

        UserDefault* settings = UserDefault::getInstance();
        for (int i = 0; i <= finished; ++i) {
            const std::string key = "r" + std::to_string(round) + "_" + std::to_string(i);
            ASSERT_EQ(settings->getIntegerForKey(key, -1), i * 7) << key;
        }
        // The child may have got further than it could report, never less far.
        EXPECT_GE(settings->getIntegerForKey("gold", -1), finished);
        UserDefault::destroyInstance();
    }
}

TEST_F(CrashSafetyTest, AKillInsideATransactionStoresNoneOfIt) {
    {
        UserDefault* settings = UserDefault::getInstance();
        settings->setIntegerForKey("gold", 500);
        UserDefault::destroyInstance();
    }
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Child child([round](int toParent) {
            UserDefault* settings = UserDefault::getInstance();
            settings->runInTransaction([&] {
                settings->setIntegerForKey("gold", 0);
                settings->setBoolForKey("ball9_" + std::to_string(round), true);
                report(toParent, round);
                for (;;) ::pause();  // killed before the commit
            });
            ::_exit(4);  // the transaction did not even start
        });
        ASSERT_EQ(child.nextReport(), round);
        ASSERT_TRUE(child.killNow());

        UserDefault* settings = UserDefault::getInstance();
        EXPECT_EQ(settings->getIntegerForKey("gold"), 500);
        EXPECT_FALSE(settings->hasKey("ball9_" + std::to_string(round)));
        UserDefault::destroyInstance();
    }
}

TEST_F(CrashSafetyTest, AFileWrittenAtomicallyIsTheOldOrTheNewContentNeverAMix) {
    const std::string target = directory_ + "profile/backup.json";
    const std::string contents[] = {std::string(1 << 21, 'a'), std::string((1 << 21) + 4093, 'b')};
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(contents[0], target));

    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int pauseMicroseconds = std::uniform_int_distribution<int>(0, 30000)(random_);
        Child child([&](int toParent) {
            report(toParent, 0);
            for (int i = 1;; ++i) FileUtils::getInstance()->writeStringToFile(contents[i % 2], target);
        });
        ASSERT_EQ(child.nextReport(), 0);
        ::usleep(static_cast<useconds_t>(pauseMicroseconds));  // kill at an arbitrary moment
        ASSERT_TRUE(child.killNow());

        std::ifstream in(target, std::ios::binary);
        const std::string now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(now == contents[0] || now == contents[1]) << "size " << now.size();
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    char pattern[] = "/tmp/brackenfold-crash-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    scratchFolder = std::string(pattern) + "/";
    frond::log::setSink([](frond::log::Level level, const std::string&) {
        if (level == frond::log::Level::Error) ++errorLines;
    });
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    fs::remove_all(pattern, ignored);
    return result;
}
