// The desktop stand-in for the Java part: analytics as JSON lines in the data folder,
// and answers from the system.

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Service/Bridge/DesktopBridge.h"
#include "Service/JniService.h"
#include "engine/storage/FileUtils.h"
#include "support/TempFolder.h"

namespace {

// These tests call JniService with a DesktopBridge behind it and check either its answers or the
// analytics file it leaves. SetUp points the writable path at a temporary folder, lines() reads
// the file back from there, and TearDown restores the old path because FileUtils is shared by the
// whole process.
class DesktopBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dataDir_.empty()) << "no folder under /tmp";
        previous_ = frond::FileUtils::getInstance()->getWritablePath();
        frond::FileUtils::getInstance()->setWritablePath(dataDir_);
        JniService::getInstance()->setBackend(std::make_unique<DesktopBridge>());
    }
    void TearDown() override {
        frond::FileUtils::getInstance()->setWritablePath(previous_);
    }
    // A file that doesn't exist gives an empty list, since the stream fails to open and the loop
    // ends at once.
    std::vector<std::string> lines() const {
        std::ifstream file(dataDir_ + "/" + DesktopBridge::kAnalyticsFile);
        std::vector<std::string> all;
        for (std::string line; std::getline(file, line);) all.push_back(line);
        return all;
    }
    // Members are built in the order they are declared, so temp_ must stay above dataDir_, which
    // reads its path.
    testing_support::TempFolder temp_{"bridge"};
    const std::string dataDir_ = temp_.path().string();
    std::string previous_;
};

TEST_F(DesktopBridgeTest, EachEventIsOneJsonLine) {
    JniService* bridge = JniService::getInstance();
    bridge->onEventOneByOne(9000, "open_music", "1", "", "");
    bridge->onEventOneByOne(3000, "theme_bg", "quote \" and\nnewline", "", "");
    bridge->onEventNum(3001, 5, "ball_bg", "5", "", "");
    bridge->onEventDiamondByCost(7, 300);
    bridge->onEventCross(1.4f, 2);

    const std::vector<std::string> written = lines();
    // Five calls must give exactly five lines. A raw newline from the second event would have made
    // a sixth.
    ASSERT_EQ(written.size(), 5u);
    // A rapidjson Document can't be copied, so the vector is made at full size and each line is
    // parsed in place.
    std::vector<rapidjson::Document> events(written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        events[i].Parse(written[i].c_str());
        ASSERT_TRUE(events[i].IsObject()) << written[i];
        EXPECT_TRUE(events[i]["time"].IsInt64());
    }
    EXPECT_STREQ(events[0]["method"].GetString(), "onEventNew");
    EXPECT_EQ(events[0]["id"].GetInt(), 9000);
    // The name and its three arguments are joined by commas, and the empty ones still leave
    // theirs.
    EXPECT_STREQ(events[0]["text"].GetString(), "open_music,1,,");
    EXPECT_STREQ(events[1]["text"].GetString(), "theme_bg,quote \" and\nnewline,,") << "escaped, still one line";
    EXPECT_STREQ(events[2]["method"].GetString(), "onEventNewValue");
    EXPECT_EQ(events[2]["value"].GetInt(), 5);
    EXPECT_STREQ(events[3]["method"].GetString(), "onEvent");
    EXPECT_DOUBLE_EQ(events[3]["amount"].GetDouble(), 7.0);
    EXPECT_STREQ(events[3]["label"].GetString(), "300");
    EXPECT_EQ(events[3]["kind"].GetInt(), 3);
    // The 1.4 passed in is written as the whole number 1.
    EXPECT_EQ(events[4]["amount"].GetInt(), 1);
    EXPECT_EQ(events[4]["kind"].GetInt(), 0);
}

TEST_F(DesktopBridgeTest, LocaleAnswers) {
    struct Case { const char* locale; const char* language; const char* country; };
    // Whatever follows "." or "@" is dropped. C, POSIX and an empty locale give English with no
    // country, and "fr" has a language alone.
    const Case cases[] = {
        {"en_GB.UTF-8", "en", "GB"}, {"pt_BR", "pt", "BR"}, {"de_DE@euro", "de", "DE"},
        {"C", "en", ""},             {"POSIX", "en", ""},   {"fr", "fr", ""},
        {"C.UTF-8", "en", ""},       {"", "en", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DesktopBridge::languageFromLocale(c.locale), c.language) << c.locale;
        EXPECT_EQ(DesktopBridge::countryFromLocale(c.locale), c.country) << c.locale;
    }
}

TEST_F(DesktopBridgeTest, DeviceIdIsStableAndHidesTheMachineId) {
    const std::string id = JniService::getInstance()->getMyDeviceId();
    EXPECT_EQ(id, JniService::getInstance()->getMyDeviceId());
    EXPECT_FALSE(id.empty());
    std::string machine;
    std::ifstream("/etc/machine-id") >> machine;
    // Without a machine id the text stays empty, and find("") returns 0 rather than npos, so the
    // check would fail for no reason.
    if (!machine.empty()) {
        EXPECT_EQ(id.find(machine), std::string::npos);
    }
}

TEST_F(DesktopBridgeTest, SharingFailsAtOnceAndVideoCountsAsWatched) {
    int shared = 0, failed = 0, watched = 0;
    // The counters are read right after the call, so the callback has to run before share returns.
    JniService::getInstance()->share(1, "a", "b", "c", [&] { ++shared; }, [&] { ++failed; });
    EXPECT_EQ(shared, 0);
    EXPECT_EQ(failed, 1);
    JniService::getInstance()->playVideo([&] { ++watched; }, nullptr);
    EXPECT_EQ(watched, 1);
    EXPECT_TRUE(lines().empty()) << "only analytics are written";
}

}  // namespace
