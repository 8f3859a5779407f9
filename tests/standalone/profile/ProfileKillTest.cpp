// Gold is never lost or duplicated: a child process buys skins, books wins and enters
// rooms on a real settings store, announcing each operation to the parent through a pipe
// before it starts and reporting its outcome when it is done. The parent kills it with
// SIGKILL at a random moment, opens the store, and checks that gold, wins and owned skins
// are what the completed operations imply — plus, for the one operation that was cut
// short, either all of its writes or none: a win is never stored without its prize.
// 80 rounds by default; BRACKENFOLD_KILL_ROUNDS sets another number (a soak of
// thousands of kills).

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Data/BackgroundDao.h"
#include "Data/BallData.h"
#include "Data/CsvFileStream.h"
#include "Data/RoomInfo.h"
#include "Data/UserDao.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"

namespace {

constexpr int kWinReward = 500;  // a win against the computer
constexpr int kDefaultRounds = 80;

int roundsToRun() {
    const char* knob = std::getenv("BRACKENFOLD_KILL_ROUNDS");
    const int rounds = knob ? std::atoi(knob) : 0;
    return rounds > 0 ? rounds : kDefaultRounds;
}

// ---- The child ------------------------------------------------------------------------

void say(int fd, const std::string& line) {
    const std::string text = line + "\n";
    // One write per line: shorter than PIPE_BUF, so it arrives whole or not at all.
    if (::write(fd, text.data(), text.size()) < 0) std::_Exit(3);
}

[[noreturn]] void runChild(const std::string& dataDir, int fd, unsigned seed) {
    frond::log::setEchoToStderr(false);
    frond::random::seed(seed);
    frond::FileUtils::getInstance()->setAssetRoot(BRACKENFOLD_ASSETS);
    frond::FileUtils::getInstance()->setWritablePath(dataDir);
    UserDao* user = UserDao::getInstance();
    BackgroundDao* skins = BackgroundDao::getInstance();
    const std::vector<BallData*> balls = CsvFileStream::getInstance()->getRecords<BallData>();
    const std::vector<RoomInfo*> rooms = CsvFileStream::getInstance()->getRecords<RoomInfo>();
    say(fd, "ready");
    for (;;) {
        int kind = frond::random::uniformInt(0, 2);
        if (kind == 0) {
            std::vector<BallData*> affordable;
            for (BallData* ball : balls) {
                if (!ball->getIsOwn() && ball->getPrice() <= user->getUserGold()) affordable.push_back(ball);
            }
            if (affordable.empty()) {
                kind = 1;
            } else {
                BallData* ball = affordable[frond::random::uniformInt(0, static_cast<int>(affordable.size()) - 1)];
                say(fd, "? B " + std::to_string(ball->getBallType()) + " " + std::to_string(ball->getIndex()) + " " +
                            std::to_string(ball->getPrice()));
                say(fd, std::string("! ") + (skins->buyBall(ball) ? "1" : "0"));
                continue;
            }
        }
        if (kind == 1) {
            // What the end of a match books for a win.
            say(fd, "? W " + std::to_string(kWinReward));
            user->bookWin(kWinReward);
            say(fd, "! 1");
            continue;
        }
        const RoomInfo* room = rooms[frond::random::uniformInt(0, static_cast<int>(rooms.size()) - 1)];
        say(fd, "? E " + std::to_string(room->getPlayerCount()) + " " + std::to_string(room->getIndex()) + " " +
                    std::to_string(room->getCost()));
        say(fd, std::string("! ") + (user->enterNetRoom(room->getPlayerCount(), room->getIndex()) ? "1" : "0"));
    }
}

// ---- The parent -----------------------------------------------------------------------

struct Profile {
    int gold = 0;
    int wins = 0;
    std::map<std::string, bool> owned;  // owned-skin key → owned
    bool operator==(const Profile&) const = default;
};

std::string describe(const Profile& p) {
    int count = 0;
    for (const auto& [key, own] : p.owned) count += own;
    return "gold " + std::to_string(p.gold) + ", wins " + std::to_string(p.wins) + ", " + std::to_string(count) +
           " skins owned";
}

struct Operation {
    char kind = 0;  // 'B' buy, 'W' win, 'E' room entry
    std::string skinKey;
    int amount = 0;  // price, reward or fee
};

Operation parseOperation(const std::string& line) {
    std::istringstream in(line.substr(2));
    Operation op;
    in >> op.kind;
    if (op.kind == 'B') {
        int type = 0, index = 0;
        in >> type >> index >> op.amount;
        op.skinKey = BackgroundDao::ownedBallKey(type, index);
    } else if (op.kind == 'W') {
        in >> op.amount;
    } else {
        int players = 0, level = 0;
        in >> players >> level >> op.amount;
    }
    return op;
}

// The profile after an operation that completed with `succeeded`.
Profile apply(Profile p, const Operation& op, bool succeeded) {
    if (!succeeded) return p;
    if (op.kind == 'B') {
        p.gold -= op.amount;
        p.owned[op.skinKey] = true;
    } else if (op.kind == 'W') {
        p.wins += 1;
        p.gold += op.amount;
    } else {
        p.gold -= op.amount;
    }
    return p;
}

// The states a store may be in when `op` was cut short: none of its writes, or all.
std::vector<Profile> possibleStates(const Profile& before, const Operation& op) {
    std::vector<Profile> states{before};
    if (op.kind != 'B' || !before.owned.at(op.skinKey)) states.push_back(apply(before, op, true));
    return states;
}

Profile readProfile(const std::vector<std::string>& skinKeys) {
    frond::UserDefault* settings = frond::UserDefault::getInstance();
    Profile p;
    p.gold = settings->getIntegerForKey(UserDao::kGoldKey, 0);
    p.wins = settings->getIntegerForKey(UserDao::kWinNumKey, 0);
    for (const auto& key : skinKeys) p.owned[key] = settings->getBoolForKey(key, false);
    return p;
}

struct Child {
    pid_t pid = -1;
    int readFd = -1;
    std::string buffered;

    // The next whole line, or "" when the child has gone (EOF) or said nothing for 20 s.
    std::string nextLine(bool wait) {
        for (;;) {
            const std::size_t end = buffered.find('\n');
            if (end != std::string::npos) {
                std::string line = buffered.substr(0, end);
                buffered.erase(0, end + 1);
                return line;
            }
            pollfd p{readFd, POLLIN, 0};
            if (::poll(&p, 1, wait ? 20000 : 0) <= 0) return "";
            char chunk[4096];
            const ssize_t got = ::read(readFd, chunk, sizeof chunk);
            if (got <= 0) return "";
            buffered.append(chunk, static_cast<std::size_t>(got));
        }
    }
};

Child startChild(const std::string& dataDir, unsigned seed) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        const std::string seedText = std::to_string(seed);
        ::execl("/proc/self/exe", "profile_kill_child", "--child", dataDir.c_str(), fd.c_str(), seedText.c_str(),
                static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(fds[1]);
    return Child{pid, fds[0], ""};
}

TEST(ProfileKillTest, GoldSurvivesSigkillAtAnyMoment) {
    char pattern[] = "/tmp/brackenfold-kill-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dataDir = pattern;
    frond::log::setEchoToStderr(false);
    frond::FileUtils::getInstance()->setAssetRoot(BRACKENFOLD_ASSETS);
    frond::FileUtils::getInstance()->setWritablePath(dataDir);

    // The first start, in this process: the free skins are stored before any child runs.
    std::vector<std::string> skinKeys;
    for (BallData* ball : CsvFileStream::getInstance()->getRecords<BallData>()) {
        skinKeys.push_back(BackgroundDao::ownedBallKey(ball->getBallType(), ball->getIndex()));
    }
    ASSERT_FALSE(skinKeys.empty());
    BackgroundDao::getInstance();
    Profile expected = readProfile(skinKeys);
    BackgroundDao::destroyInstance();
    frond::UserDefault::destroyInstance();

    std::mt19937 rng(20240229);
    std::map<char, int> completed, cut;
    const int rounds = roundsToRun();
    int kills = 0;
    for (int round = 0; round < rounds; ++round) {
        Child child = startChild(dataDir, rng());
        ASSERT_GT(child.pid, 0);
        // Let a random number of operations complete, then kill after a random pause.
        const int wantDone = std::uniform_int_distribution<int>(0, 6)(rng);
        Operation inFlight;
        bool announced = false;
        int done = 0;
        auto consume = [&](const std::string& line) {
            if (line.rfind("? ", 0) == 0) {
                inFlight = parseOperation(line);
                announced = true;
            } else if (line.rfind("! ", 0) == 0 && announced) {
                expected = apply(expected, inFlight, line[2] == '1');
                ++completed[inFlight.kind];
                announced = false;
                ++done;
            }
        };
        while (done < wantDone) {
            const std::string line = child.nextLine(true);
            ASSERT_FALSE(line.empty()) << "round " << round << ": the child stopped talking";
            consume(line);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(rng)));
        ::kill(child.pid, SIGKILL);
        ++kills;
        int status = 0;
        ::waitpid(child.pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round << ": the child ended early";
        for (std::string line = child.nextLine(false); !line.empty(); line = child.nextLine(false)) consume(line);
        ::close(child.readFd);

        const Profile actual = readProfile(skinKeys);
        // Opening checks the file: a damaged one would have been moved aside.
        ASSERT_FALSE(frond::UserDefault::getInstance()->getStorePath().empty()) << "round " << round;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
            ASSERT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos)
                << "round " << round << ": the store was damaged: " << entry.path();
        }
        if (!announced) {
            ASSERT_EQ(actual, expected) << "round " << round << ": store has " << describe(actual) << ", expected "
                                        << describe(expected);
        } else {
            ++cut[inFlight.kind];
            bool allowed = false;
            for (const Profile& state : possibleStates(expected, inFlight)) allowed |= state == actual;
            ASSERT_TRUE(allowed) << "round " << round << ": cut short during '" << inFlight.kind << " "
                                 << inFlight.amount << "', store has " << describe(actual) << ", before it "
                                 << describe(expected);
        }
        expected = actual;

        // Give some bought skins back so that later rounds keep buying.
        for (auto& [key, own] : expected.owned) {
            if (own && key.substr(key.size() - 2) != "_1" && std::uniform_int_distribution<int>(0, 2)(rng) == 0) {
                frond::UserDefault::getInstance()->deleteValueForKey(key);
                own = false;
            }
        }
        frond::UserDefault::destroyInstance();
    }

    std::printf("%d SIGKILLs; completed: %d purchases, %d wins, %d room entries; cut short: %d, %d, %d; final %s\n",
                kills, completed['B'], completed['W'], completed['E'], cut['B'], cut['W'], cut['E'],
                describe(expected).c_str());
    EXPECT_GT(completed['B'], 0);
    EXPECT_GT(completed['W'], 0);
    EXPECT_GT(completed['E'], 0);
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--child") == 0) {
        runChild(argv[2], std::atoi(argv[3]), static_cast<unsigned>(std::strtoul(argv[4], nullptr, 10)));
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
