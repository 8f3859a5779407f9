// Long sounds stream on the device instead of being decoded whole (the threshold
// is lowered so the short fixtures count as long), and preloads wait in a window
// until the first frame is on screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioTestSupport.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

using frond::AudioEngine;
using frond::AudioState;
using namespace audio_test;

namespace {

// Plays short tones through the SDL mixer back end with a lowered streaming threshold and steps
// the engine until their finish call-backs arrive. The threshold is static state of the back end,
// so the fixture changes it after the base set-up and puts it back before the base tear-down. The
// cases then check that each finish is reported once, that a stopped sound stays quiet, and that
// pausing holds a stream. A second fixture uses the silent back end and a renderer that draws
// nothing, because preloads are held back until the Director has counted a drawn frame.
class StreamingTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        frond::audio::SdlMixerBackend::setStreamLongerThan(0.1);
        // A fatal failure in SetUp keeps the test body from running, so no case goes on to wait
        // for sounds that cannot play. TearDown still runs and restores the threshold.
        ASSERT_FALSE(AudioEngine::isSilent()) << "the dummy audio driver should open";
    }
    void TearDown() override {
        frond::audio::SdlMixerBackend::setStreamLongerThan(10);
        AudioTest::TearDown();
    }
};

TEST_F(StreamingTest, AStreamedSoundEndsOnceWithItsPathAndKnowsItsLength) {
    const std::string path = fixture("tone_150ms.mp3");
    FinishLog finished;
    const int id = AudioEngine::play2d(path);
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    AudioEngine::setFinishCallback(id, finished.callback());
    EXPECT_EQ(AudioEngine::getState(id), AudioState::Playing);
    EXPECT_NEAR(AudioEngine::getDuration(id), kMp3Length, 0.01);
    ASSERT_TRUE(stepUntil([&] { return finished.calls > 0; })) << "no finish call-back";
    // Keeps stepping after the first report so that a second one would have time to arrive;
    // without this the count of 1 would prove little.
    stepFor(0.2);
    EXPECT_EQ(finished.calls, 1);
    EXPECT_EQ(finished.lastPath, path);
}

TEST_F(StreamingTest, AStoppedStreamReportsNothingAndTheNextOneStreams) {
    const std::string path = fixture("tone_150ms.mp3");
    FinishLog stopped;
    const int id = AudioEngine::play2d(path, true);
    AudioEngine::setFinishCallback(id, stopped.callback());
    AudioEngine::stop(id);
    EXPECT_EQ(AudioEngine::getState(id), AudioState::Invalid);
    FinishLog next;
    AudioEngine::setFinishCallback(AudioEngine::play2d(path), next.callback());
    // The wait also shows that a stream can be used again after stop; the later check finds the
    // stopped sound still unreported.
    ASSERT_TRUE(stepUntil([&] { return next.calls > 0; }));
    stepFor(0.1);
    EXPECT_EQ(stopped.calls, 0);
    EXPECT_EQ(next.calls, 1);
}

TEST_F(StreamingTest, TwoLongSoundsAtOnceBothPlayAndEachEndsOnce) {
    FinishLog first, second;
    const int a = AudioEngine::play2d(fixture("tone_150ms.mp3"));
    const int b = AudioEngine::play2d(fixture("tone_200ms.wav"));  // the stream is busy: from memory
    ASSERT_NE(a, AudioEngine::INVALID_AUDIO_ID);
    ASSERT_NE(b, AudioEngine::INVALID_AUDIO_ID);
    AudioEngine::setFinishCallback(a, first.callback());
    AudioEngine::setFinishCallback(b, second.callback());
    ASSERT_TRUE(stepUntil([&] { return first.calls > 0 && second.calls > 0; }));
    stepFor(0.2);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(StreamingTest, PauseHoldsTheStreamUntilResumed) {
    FinishLog finished;
    const int id = AudioEngine::play2d(fixture("tone_150ms.mp3"));
    AudioEngine::setFinishCallback(id, finished.callback());
    AudioEngine::pauseAll();
    // 0.3 s is twice the length of the 150 ms tone, so a sound that ignored the pause would have
    // finished by now.
    stepFor(0.3);
    EXPECT_EQ(finished.calls, 0);
    AudioEngine::resumeAll();
    ASSERT_TRUE(stepUntil([&] { return finished.calls > 0; }));
}

// Draws nothing; the Director only needs a renderer to count a frame as shown.
class NullRenderer : public frond::Renderer {
public:
    void beginFrame() override {}
    void endFrame() override {}
    void drawTexture(frond::Texture2D*, const frond::Rect&, const frond::AffineTransform&, const frond::Rect&,
                     const frond::Color4B&, bool, bool, bool, frond::BlendMode) override {}
    void drawTriangles(frond::Texture2D*, const std::vector<frond::Vertex>&, const std::vector<int>&, bool,
                       frond::BlendMode) override {}
    void drawSolidRect(const frond::AffineTransform&, const frond::Rect&, const frond::Color4B&) override {}
    void pushClipRect(const frond::Rect&) override {}
    void popClipRect() override {}
    bool saveScreenshot(const std::string&) override { return false; }
};

class WindowPreloadTest : public AudioTest {
protected:
    WindowPreloadTest() : AudioTest(frond::AudioBackendChoice::Silent) {}
    void SetUp() override {
        AudioTest::SetUp();
        // The Director is given the address of a fixture member, so TearDown has to take it back
        // before the fixture is destroyed.
        frond::Director::getInstance()->setRenderer(&renderer_);
        frond::Director::getInstance()->setDrawEveryFrame(true);
    }
    void TearDown() override {
        frond::Director::getInstance()->setRenderer(nullptr);
        frond::Director::getInstance()->setDrawEveryFrame(false);
        AudioTest::TearDown();
    }
    NullRenderer renderer_;
};

TEST_F(WindowPreloadTest, PreloadsAreAnsweredInTheFrameAfterTheFirstOneShown) {
    std::vector<bool> answers;
    // The call-back holds a reference to the local vector, so it must be answered before the test
    // returns; the two steps below see to that.
    AudioEngine::preload("soundeffect/yx_dice.mp3", [&](bool ok) { answers.push_back(ok); });
    AudioEngine::preload("soundeffect/yx_Nothing.mp3", [&](bool ok) { answers.push_back(ok); });
    step(1.0f / 60);  // the first frame: drawn before anything is loaded
    EXPECT_EQ(frond::Director::getInstance()->getDrawnFrames(), 1u);
    EXPECT_TRUE(answers.empty());
    step(1.0f / 60);
    // Answers come in the order of the requests, and a file that cannot be loaded still gets one,
    // with false.
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(log_.count("cannot preload \"soundeffect/yx_Nothing.mp3\""), 1);
}

TEST_F(WindowPreloadTest, APlayBeforeThePreloadsAreDoneStillPlays) {
    AudioEngine::preload("soundeffect/yx_dice.mp3");
    const int id = AudioEngine::play2d("soundeffect/yx_dice.mp3");
    EXPECT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    // The first step draws the first frame and the second lets the waiting preload run, so the log
    // is checked after both the play and the preload.
    step(1.0f / 60);
    step(1.0f / 60);
    EXPECT_TRUE(log_.errors().empty());
}

}  // namespace
