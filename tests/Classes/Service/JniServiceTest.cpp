// The bridge's rules, with a recording backend in place of the Java part: joined event
// texts, the gold-event kinds, call-backs that run once, and the missing-method fallbacks.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Service/Bridge/BridgeBackend.h"
#include "Service/Bridge/DesktopBridge.h"
#include "Service/JniService.h"
#include "support/EngineFixture.h"

namespace {

// Records every call as "method|arguments"; `missing` lists the methods it lacks.
class RecordingBridge : public BridgeBackend {
public:
    std::vector<std::string> calls;
    std::vector<std::string> missing;
    // An empty string means the method answered with nothing, whereas an absent method is reported
    // as nullopt; the service has to cope with both.
    std::optional<std::string> deviceId = std::string("device-7");

    bool has(const std::string& method) const {
        for (const auto& m : missing) {
            if (m == method) return false;
        }
        return true;
    }
    // A missing method returns false and leaves no trace in the list, which is how the service can
    // tell it is absent. The bar is written even without arguments, so a plain call reads "bbs|".
    bool record(const std::string& method, const std::string& arguments = "") {
        if (!has(method)) return false;
        calls.push_back(method + "|" + arguments);
        return true;
    }

    bool playAd() override { return record("playAd"); }
    bool isTodayVideoOver() override { return record("isTodayVideoOver"); }
    std::optional<std::string> getMyDeviceId() override {
        if (!record("getMyDeviceId")) return std::nullopt;
        return deviceId;
    }
    // The order matters: `found` runs first, so whatever the service logs there is already counted
    // when the call is recorded. A missing method returns before `found` is called.
    bool exitGame(const std::function<void()>& found) override {
        if (!has("exitGame")) return false;
        found();
        return record("exitGame", linesSoFar ? std::to_string(linesSoFar()) : "");
    }
    std::function<std::size_t()> linesSoFar;  // how many log lines were written before the call
    bool httpUrl(const std::string& url) override { return record("httpUrl", url); }
    bool bbs() override { return record("bbs"); }
    bool moreGame() override { return record("moreGame"); }
    bool getLocalLanguage() override { return record("getLocalLanguage"); }
    bool getLocalCountry() override { return record("getLocalCountry"); }
    bool share(int kind, const std::string& a, const std::string& b, const std::string& c) override {
        return record("share", std::to_string(kind) + "," + a + "," + b + "," + c);
    }
    bool playVideo() override { return record("playVideo"); }
    bool onEventNew(int id, const std::string& text) override {
        return record("onEventNew", std::to_string(id) + "|" + text);
    }
    bool onEventNewValue(int id, int value, const std::string& text) override {
        return record("onEventNewValue", std::to_string(id) + "|" + std::to_string(value) + "|" + text);
    }
    bool onEvent(float amount, const std::string& label, int kind) override {
        char text[64];
        // One decimal is kept, so an amount of 0.99 is recorded as "1.0".
        std::snprintf(text, sizeof text, "%.1f|%s|%d", amount, label.c_str(), kind);
        return record("onEvent(F)", text);
    }
    bool onEventInt(int amount, const std::string& label, int kind) override {
        // The "(I)" and "(F)" marks keep the whole-number call apart from the one with a fraction,
        // so a test can see which of the two was used.
        return record("onEvent(I)", std::to_string(amount) + "|" + label + "|" + std::to_string(kind));
    }
};

class JniServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<RecordingBridge>();
        // The raw pointer is taken before ownership moves to the service. It stays usable only
        // until the backend is next replaced.
        bridge_ = backend.get();
        service()->setBackend(std::move(backend));
        // The handler captures the fixture, so TearDown must clear it before the fixture is
        // destroyed; the service itself lives on.
        service()->setResumeSoundHandler([this] { ++soundResumes_; });
    }
    void TearDown() override {
        service()->setResumeSoundHandler(nullptr);
        // Destroys the recording backend and leaves the shared service with a working one for the
        // tests that follow.
        service()->setBackend(std::make_unique<DesktopBridge>());
    }
    static JniService* service() { return JniService::getInstance(); }

    RecordingBridge* bridge_ = nullptr;
    int soundResumes_ = 0;
};

TEST_F(JniServiceTest, AnalyticsTextsAreJoinedWithCommas) {
    service()->onEventOneByOne(9000, "open_music", "1", "", "");
    service()->onEventOneByOne(4004, "fly_with_ai", "1", "", "");
    service()->onEventNum(3001, 12, "ball_bg", "12", "x", "y");
    EXPECT_EQ(bridge_->calls, (std::vector<std::string>{"onEventNew|9000|open_music,1,,",
                                                         "onEventNew|4004|fly_with_ai,1,,",
                                                         "onEventNewValue|3001|12|ball_bg,12,x,y"}));
    // 300 characters would show up any short fixed buffer in the joining.
    const std::string longText(300, 'q');
    service()->onEventOneByOne(6000, longText, "1", "", "");
    EXPECT_EQ(bridge_->calls.back(), "onEventNew|6000|" + longText + ",1,,") << "long texts arrive whole";
}

TEST_F(JniServiceTest, GoldEventsCarryTheirKind) {
    // The last number recorded is the kind: 3 for cost, 1 for buying, 2 for other, 4 for the RMB
    // cost and 0 for the cross event.
    service()->onEventDiamondByCost(7, 300);
    service()->onEventDiamondByBuy(2.5f, 11);
    service()->onEventDiamondByOther(500, 4);
    service()->onEventRMBCost(0.99f);
    // Goes out through the whole-number method, rounded to the nearest: 2.6 becomes 3.
    service()->onEventCross(2.6f, 5);
    EXPECT_EQ(bridge_->calls, (std::vector<std::string>{"onEvent(F)|7.0|300|3", "onEvent(F)|2.5|11|1",
                                                         "onEvent(F)|500.0|4|2", "onEvent(F)|1.0|0|4",
                                                         "onEvent(I)|3|5|0"}));
}

TEST_F(JniServiceTest, ShareCallBacksRunOnceAndAreReplaced) {
    int first = 0, second = 0, failed = 0;
    service()->share(2, "title", "text", "url", [&] { ++first; }, [&] { ++failed; });
    EXPECT_EQ(bridge_->calls.back(), "share|2,title,text,url");
    // Arms a new pair of call-backs while the first pair is still waiting, which drops the first
    // pair without running it. The null title is passed on as an empty text.
    service()->share(3, nullptr, "b", "c", [&] { ++second; }, [&] { ++failed; });
    EXPECT_EQ(bridge_->calls.back(), "share|3,,b,c");
    // The first success runs the armed call-back and disarms both; the second success and the
    // failure after it find nothing to run.
    service()->shareSuccessCallback();
    service()->shareSuccessCallback();
    service()->shareFailCallback();
    EXPECT_EQ(first, 0) << "replaced before it ran";
    EXPECT_EQ(second, 1) << "runs once";
    EXPECT_EQ(failed, 0) << "one outcome per share: the success disarmed the failure";

    // A new share arms both again. This time the failure comes first, so the later success adds
    // nothing and `second` stays at 1.
    service()->share(1, "a", "b", "c", [&] { ++second; }, [&] { ++failed; });
    service()->shareFailCallback();
    service()->shareSuccessCallback();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(JniServiceTest, VideoOutcomes) {
    int success = 0, failure = 0;
    // The recording backend accepts the call, so both call-backs stay armed until an outcome is
    // reported.
    service()->playVideo([&] { ++success; }, [&] { ++failure; });
    EXPECT_EQ(success, 0) << "waits for the Java part";
    service()->videoFailCallback();
    EXPECT_EQ(failure, 1);
    EXPECT_EQ(soundResumes_, 1);
    service()->videoSuccessCallback();
    EXPECT_EQ(success, 0) << "the failure disarmed the success";
    EXPECT_EQ(soundResumes_, 2) << "the sound resumes whether or not a call-back was armed";

    // The backend now reports the method as absent, so the service takes the success path by
    // itself, the sound included.
    bridge_->missing = {"playVideo"};
    service()->playVideo([&] { ++success; }, [&] { ++failure; });
    EXPECT_EQ(success, 1) << "without a Java video it counts as watched at once";
    EXPECT_EQ(soundResumes_, 3);
}

TEST_F(JniServiceTest, DeviceIdFallsBackToKestra) {
    EXPECT_EQ(service()->getMyDeviceId(), "device-7");
    // Three ways to have no id follow in turn: an empty answer, a missing method and no backend at
    // all.
    bridge_->deviceId = std::string();
    EXPECT_EQ(service()->getMyDeviceId(), "Kestra");
    bridge_->missing = {"getMyDeviceId"};
    EXPECT_EQ(service()->getMyDeviceId(), "Kestra");
    // This destroys the recording backend, so `bridge_` must not be used from here on.
    service()->setBackend(nullptr);
    EXPECT_EQ(service()->getMyDeviceId(), "Kestra");
    service()->onEventOneByOne(9001, "close_music", "1", "", "");  // no backend: nothing happens
}

TEST_F(JniServiceTest, ExitGameSaysWhetherTheMethodExists) {
    {
        testing_support::LogCapture log;
        // Captures a log that ends with this block. The later exitGame stays clear of it because a
        // missing method returns before the count is asked for.
        bridge_->linesSoFar = [&log] { return log.lines().size(); };
        service()->exitGame();
        // The 1 is the number of log lines already written when the call was recorded.
        EXPECT_EQ(bridge_->calls.back(), "exitGame|1") << "\"jni:has method\" comes before the call";
        ASSERT_EQ(log.lines().size(), 2u);
        EXPECT_NE(log.lines()[0].find("jni:has method"), std::string::npos);
        EXPECT_NE(log.lines()[1].find("jni-javamethod finish"), std::string::npos);
    }
    // Without the method, the "finish" line is still logged, after "no method" instead of "has
    // method".
    bridge_->missing = {"exitGame"};
    testing_support::LogCapture log;
    service()->exitGame();
    EXPECT_TRUE(log.contains("jni:no method"));
    EXPECT_TRUE(log.contains("jni-javamethod finish"));
}

TEST_F(JniServiceTest, PlainCallsReachTheirMethods) {
    service()->playAD();
    service()->queryIsTodayVideoOver();
    service()->httpUrl("https://example.org/x");
    service()->bbs();
    service()->moreGame();
    service()->getLanguage();
    service()->getNation();
    service()->toPay(1, 2);
    // The whole list is compared, so it also proves that toPay reached no backend method.
    EXPECT_EQ(bridge_->calls, (std::vector<std::string>{"playAd|", "isTodayVideoOver|", "httpUrl|https://example.org/x",
                                                         "bbs|", "moreGame|", "getLocalLanguage|", "getLocalCountry|"}));
    // The backend returned true for the query, but that means only that the method exists; the
    // flag changes through its setter.
    EXPECT_FALSE(service()->isTodayVideoOver());
    service()->setTodayVideoOver(true);
    EXPECT_TRUE(service()->isTodayVideoOver());
    // The flag lives in the shared service, so it is put back for later tests.
    service()->setTodayVideoOver(false);
}

}  // namespace
