// The silent backend: sounds end after their files' lengths on the Director's
// clock, so a fast clock jumps from one end to the next; and it stands in when
// there is no audio device.

#include <cstdlib>
#include <string>
#include <vector>

#include "AudioTestSupport.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

using frond::AudioBackendChoice;
using frond::AudioEngine;
using frond::AudioState;
using frond::Director;
using namespace audio_test;

namespace {

class SilentBackendTest : public AudioTest {
protected:
    SilentBackendTest() : AudioTest(AudioBackendChoice::Silent) {}
};

TEST_F(SilentBackendTest, FastClockLandsOnEachEnd) {
    Director* director = Director::getInstance();
    director->setClockMode(Director::ClockMode::Fast);
    struct Ended {
        std::string path;
        double at;
    };
    std::vector<Ended> ended;
    const double start = director->getTotalTime();  // the clock runs on across tests
    auto play = [&](const std::string& path) {
        const int id = AudioEngine::play2d(path);
        ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID) << path;
        AudioEngine::setFinishCallback(id, [&](int, const std::string& p) { ended.push_back({p, director->getTotalTime() - start}); });
    };
    play(fixture("tone_200ms.wav"));
    play(fixture("tone_150ms.mp3"));
    // A third sound starts later, from a timer.
    const char timerTarget = 0;
    director->getScheduler()->scheduleOnce([&](float) { play(fixture("tone_300ms_22khz.mp3")); }, &timerTarget, 0.05f,
                                           "later");

    const std::uint64_t firstFrame = director->getTotalFrames();
    while (ended.size() < 3 && director->getTotalFrames() - firstFrame < 100) director->mainLoop(0);

    // One frame for the timer and one for each end: nothing between.
    EXPECT_EQ(director->getTotalFrames() - firstFrame, 4u);
    ASSERT_EQ(ended.size(), 3u);
    EXPECT_EQ(ended[0].path, fixture("tone_150ms.mp3"));
    EXPECT_NEAR(ended[0].at, kMp3Length, 1e-5);
    EXPECT_EQ(ended[1].path, fixture("tone_200ms.wav"));
    EXPECT_NEAR(ended[1].at, kWavLength, 1e-5);
    EXPECT_EQ(ended[2].path, fixture("tone_300ms_22khz.mp3"));
    EXPECT_NEAR(ended[2].at, 0.05 + kMp3MpegTwoLength, 1e-5);
}

TEST_F(SilentBackendTest, LoopingSoundNeverEndsAndDoesNotHoldTheClock) {
    Director* director = Director::getInstance();
    director->setClockMode(Director::ClockMode::Fast);
    FinishLog finished;
    const int id = AudioEngine::play2d(fixture("tone_150ms.mp3"), true);
    AudioEngine::setFinishCallback(id, finished.callback());
    // Nothing else pending: every fast frame is one frame interval long.
    const double start = director->getTotalTime();
    for (int i = 0; i < 120; ++i) director->mainLoop(0);
    EXPECT_NEAR(director->getTotalTime() - start, 2.0, 1e-3);
    EXPECT_EQ(finished.calls, 0);
    EXPECT_EQ(AudioEngine::getState(id), AudioState::Playing);
}

TEST_F(SilentBackendTest, PausedSoundKeepsItsRemainingTime) {
    FinishLog finished;
    const int id = AudioEngine::play2d(fixture("tone_200ms.wav"));
    AudioEngine::setFinishCallback(id, finished.callback());
    step(0.125f);
    AudioEngine::pauseAll();
    step(5.0f);
    EXPECT_EQ(finished.calls, 0);
    AudioEngine::resumeAll();
    step(0.0625f);
    EXPECT_EQ(finished.calls, 0);  // 0.0125 s left
    step(0.0125f);
    EXPECT_EQ(finished.calls, 1);
}

TEST_F(SilentBackendTest, FinishCallbackMayStartTheNextSound) {
    // A chain of three: each end starts the next, as a playlist would.
    int ends = 0;
    std::function<void(int, const std::string&)> next = [&](int, const std::string&) {
        if (++ends < 3) AudioEngine::setFinishCallback(AudioEngine::play2d(fixture("tone_150ms.mp3")), next);
    };
    AudioEngine::setFinishCallback(AudioEngine::play2d(fixture("tone_150ms.mp3")), next);
    advance(1.0f);
    EXPECT_EQ(ends, 3);
}

TEST_F(SilentBackendTest, NoAudioDeviceFallsBackToSilentAndSaysSoOnce) {
    // The Automatic choice, with a driver that does not exist.
    AudioEngine::setBackendChoice(AudioBackendChoice::Automatic);
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);

    EXPECT_TRUE(AudioEngine::isSilent());
    FinishLog finished;
    const int id = AudioEngine::play2d(fixture("tone_150ms.mp3"));
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    AudioEngine::setFinishCallback(id, finished.callback());
    advance(0.2f);
    EXPECT_EQ(finished.calls, 1);

    AudioEngine::end();  // opening again finds no device again, and says nothing new
    EXPECT_TRUE(AudioEngine::isSilent());
    if (previous) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    EXPECT_EQ(log_.count("no audio device"), 1);
    EXPECT_TRUE(log_.errors().empty());
}

}  // namespace
