// The SDL_mixer backend on SDL's dummy audio driver: the device mixes in real time
// on its own thread, and every end must reach the main thread exactly once.

#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "AudioTestSupport.h"

using frond::AudioEngine;
using frond::AudioState;
using namespace audio_test;

namespace {

class DeviceBackendTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        ASSERT_FALSE(AudioEngine::isSilent()) << "the dummy audio driver should open";
    }
};

void sleepFor(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

TEST_F(DeviceBackendTest, ShortMp3EndsOnceOnTheMainThread) {
    const std::string path = "soundeffect/yx_Button.mp3";
    FinishLog finished;
    const int id = AudioEngine::play2d(path);
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    AudioEngine::setFinishCallback(id, finished.callback());
    EXPECT_EQ(AudioEngine::getState(id), AudioState::Playing);

    ASSERT_TRUE(stepUntil([&] { return finished.calls > 0; })) << "no finish call-back";
    stepFor(0.2);  // a second delivery would come within a few frames

    EXPECT_EQ(finished.calls, 1);
    EXPECT_EQ(finished.thread, std::this_thread::get_id());
    EXPECT_EQ(finished.lastId, id);
    EXPECT_EQ(finished.lastPath, path);  // the name as given, not the resolved path
    EXPECT_EQ(AudioEngine::getState(id), AudioState::Invalid);
}

TEST_F(DeviceBackendTest, StoppedSoundGetsNoFinishCallback) {
    struct Case {
        const char* how;
        std::function<void(int id, const std::string& path)> stop;
        double playFirst;  // real seconds the sound plays, unstepped, before it is stopped
    };
    const Case cases[] = {
        {"stop", [](int id, const std::string&) { AudioEngine::stop(id); }, 0},
        {"stopAll", [](int, const std::string&) { AudioEngine::stopAll(); }, 0},
        {"uncache", [](int, const std::string& path) { AudioEngine::uncache(path); }, 0},
        // The device has finished it; the end waits in the queue when the stop comes.
        {"stop after its end was queued", [](int id, const std::string&) { AudioEngine::stop(id); }, 0.25},
    };
    const std::string path = fixture("tone_150ms.mp3");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        FinishLog finished;
        const int id = AudioEngine::play2d(path);
        ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
        AudioEngine::setFinishCallback(id, finished.callback());
        sleepFor(c.playFirst);
        c.stop(id, path);
        EXPECT_EQ(AudioEngine::getState(id), AudioState::Invalid);
        // A witness of the same length, started after the stop: a report of the
        // stopped sound could come no later than the witness's own.
        FinishLog witness;
        AudioEngine::setFinishCallback(AudioEngine::play2d(path), witness.callback());
        ASSERT_TRUE(stepUntil([&] { return witness.calls > 0; }));
        step(1.0f / 60);
        EXPECT_EQ(finished.calls, 0);
    }
}

TEST_F(DeviceBackendTest, ReusedChannelReportsOnlyTheNewSound) {
    const std::string path = fixture("tone_150ms.mp3");
    FinishLog first;
    FinishLog second;
    const int a = AudioEngine::play2d(path);
    AudioEngine::setFinishCallback(a, first.callback());
    sleepFor(0.25);  // a's end is queued, not yet delivered
    AudioEngine::stop(a);
    const int b = AudioEngine::play2d(path);  // takes the channel a left
    ASSERT_NE(b, AudioEngine::INVALID_AUDIO_ID);
    AudioEngine::setFinishCallback(b, second.callback());
    step(1.0f / 60);  // delivers a's queued end: it must not pass for b's
    EXPECT_EQ(second.calls, 0);
    EXPECT_EQ(AudioEngine::getState(b), AudioState::Playing);

    ASSERT_TRUE(stepUntil([&] { return second.calls > 0; }));
    step(1.0f / 60);
    EXPECT_EQ(first.calls, 0);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(second.lastId, b);
}

TEST_F(DeviceBackendTest, ManySoundsAtOnceEachEndOnce) {
    // More sounds than the mixer's first 16 channels.
    constexpr int kSounds = 40;
    std::vector<FinishLog> finished(kSounds);
    std::vector<int> ids;
    for (int i = 0; i < kSounds; ++i) {
        const int id = AudioEngine::play2d("soundeffect/yx_Button.mp3");
        ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID) << "sound " << i;
        if (!ids.empty()) {
            EXPECT_GT(id, ids.back());
        }
        ids.push_back(id);
        AudioEngine::setFinishCallback(id, finished[i].callback());
    }
    auto allEnded = [&] {
        for (const FinishLog& f : finished) {
            if (f.calls == 0) return false;
        }
        return true;
    };
    ASSERT_TRUE(stepUntil(allEnded));
    stepFor(0.1);
    for (int i = 0; i < kSounds; ++i) {
        EXPECT_EQ(finished[i].calls, 1) << "sound " << i;
        EXPECT_EQ(finished[i].lastId, ids[i]) << "sound " << i;
    }
}

TEST_F(DeviceBackendTest, StoppedSoundsGiveTheirChannelsBack) {
    // More start-stop pairs than the mixer has channels at most.
    for (int i = 0; i < 600; ++i) {
        const int id = AudioEngine::play2d(fixture("tone_150ms.mp3"), true);
        ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID) << "start " << i;
        AudioEngine::stop(id);
    }
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(DeviceBackendTest, PausedSoundWaitsUntilResumed) {
    FinishLog paused;
    const int id = AudioEngine::play2d(fixture("tone_150ms.mp3"));
    AudioEngine::setFinishCallback(id, paused.callback());
    AudioEngine::pauseAll();
    EXPECT_EQ(AudioEngine::getState(id), AudioState::Paused);

    // A sound started during the pause plays and ends.
    FinishLog startedDuringPause;
    const int other = AudioEngine::play2d(fixture("tone_150ms.mp3"));
    AudioEngine::setFinishCallback(other, startedDuringPause.callback());
    EXPECT_EQ(AudioEngine::getState(other), AudioState::Playing);
    ASSERT_TRUE(stepUntil([&] { return startedDuringPause.calls > 0; }));
    stepFor(0.2);
    EXPECT_EQ(paused.calls, 0);

    AudioEngine::resumeAll();
    EXPECT_EQ(AudioEngine::getState(id), AudioState::Playing);
    ASSERT_TRUE(stepUntil([&] { return paused.calls > 0; }));
    EXPECT_EQ(paused.calls, 1);
}

}  // namespace
