// What the audio engine promises on every backend: profiles, volumes, ids, bad
// files and preloading. Each test runs on the device (SDL's dummy driver) and on
// the silent backend.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "AudioTestSupport.h"

using frond::AudioBackendChoice;
using frond::AudioEngine;
using frond::AudioProfile;
using frond::AudioState;
using namespace audio_test;

namespace {

// Runs each scenario against the Automatic and the Silent backend, with the choice handed to the
// AudioTest base at construction. The tests start sounds with play2d, keep the ids and judge the
// engine by ids, states, volumes and log lines alone, so the same expectations fit both backends.
// AudioEngine is static, so the order of calls within a test matters: places taken, last start
// times and ids carry over from one call to the next. Ends and preload answers arrive with a
// stepped frame, so the tests step before they look for them.
class BookkeepingTest : public AudioTest, public ::testing::WithParamInterface<AudioBackendChoice> {
protected:
    BookkeepingTest() : AudioTest(GetParam()) {}
    void SetUp() override {
        AudioTest::SetUp();
        // A fatal failure in SetUp skips the test body. Without this check, a device that failed
        // to open would fall back to silence and the Device run would merely repeat the Silent
        // one.
        ASSERT_EQ(AudioEngine::isSilent(), GetParam() == AudioBackendChoice::Silent);
    }
};

TEST_P(BookkeepingTest, ProfileOfEightRefusesANinthStart) {
    // The fields are the name, the most sounds at once and the least seconds between starts. A
    // delay of 0 lets the eight starts follow each other at once.
    const AudioProfile effects{"AudioProfile", 8, 0};
    const std::string path = fixture("tone_150ms.mp3");
    std::vector<int> ids;
    for (int i = 0; i < 8; ++i) ids.push_back(AudioEngine::play2d(path, false, 1.0f, &effects));
    for (int id : ids) EXPECT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::play2d(path, false, 1.0f, &effects), AudioEngine::INVALID_AUDIO_ID);

    // The limit is the profile's alone.
    const AudioProfile other{"other", 8, 0};
    const int unlimited = AudioEngine::play2d(path);
    const int underOther = AudioEngine::play2d(path, false, 1.0f, &other);
    EXPECT_NE(unlimited, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_NE(underOther, AudioEngine::INVALID_AUDIO_ID);

    // A stop frees one place; the refused starts took none.
    AudioEngine::stop(ids[3]);
    // The new id replaces the stopped one, so the wait below watches the sound that was started
    // last.
    ids[3] = AudioEngine::play2d(path, false, 1.0f, &effects);
    EXPECT_NE(ids[3], AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::play2d(path, false, 1.0f, &effects), AudioEngine::INVALID_AUDIO_ID);

    // Sounds that end by themselves free their places too.
    ASSERT_TRUE(stepUntil([&] { return AudioEngine::getState(ids[3]) == AudioState::Invalid; }));
    // The sounds are equally long and ids[3] started last, so its end comes after the other seven.
    // Eight accepted starts then show that each place came back.
    for (int i = 0; i < 8; ++i) {
        EXPECT_NE(AudioEngine::play2d(path, false, 1.0f, &effects), AudioEngine::INVALID_AUDIO_ID) << "start " << i;
    }
}

TEST_P(BookkeepingTest, MinDelayRefusesStartsTooCloseToTheLastAcceptedOne) {
    double now = 100;
    // The lambda reads now by reference, so an assignment moves the profile clock without waiting
    // or stepping.
    AudioEngine::setTimeSource([&] { return now; });
    // A limit of 0 means no limit: three looping sounds are alive under this name at the end, so a
    // refusal can only come from the delay.
    const AudioProfile spaced{"spaced", 0, 0.25};
    const std::string path = fixture("tone_200ms.wav");
    struct Case {
        double at;
        bool accepted;
    };
    // The times are multiples of 1/8 and exact in binary, so 100.25 - 100 is exactly 0.25. If the
    // refused start at 100.375 counted, 100.5 would be only 0.125 later and refused too.
    const Case cases[] = {
        {100.0, true},
        {100.125, false},  // too close
        {100.25, true},    // exactly minDelay later
        {100.375, false},  // measured from the last accepted start, not the refused one
        {100.5, true},
        {100.5, false},    // the same moment
    };
    for (const Case& c : cases) {
        now = c.at;
        const int id = AudioEngine::play2d(path, true, 1.0f, &spaced);
        EXPECT_EQ(id != AudioEngine::INVALID_AUDIO_ID, c.accepted) << "start at " << c.at;
    }
    // Another name keeps its own time.
    const AudioProfile elsewhere{"elsewhere", 0, 0.25};
    // The clock still stands at 100.5, where the other name was just refused.
    EXPECT_NE(AudioEngine::play2d(path, true, 1.0f, &elsewhere), AudioEngine::INVALID_AUDIO_ID);
}

TEST_P(BookkeepingTest, VolumeIsClampedPerSound) {
    struct Case {
        float given;
        float kept;
    };
    // NaN compares false with everything, so a plain clamp cannot be relied on to catch it; it
    // must end as 0. Infinity is ordered and clamps to 1 like 1.5.
    const Case cases[] = {
        {0.25f, 0.25f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {1.5f, 1.0f}, {-0.2f, 0.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f}, {std::numeric_limits<float>::infinity(), 1.0f},
    };
    const int steady = AudioEngine::play2d(fixture("tone_200ms.wav"), true, 0.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        const int atStart = AudioEngine::play2d(fixture("tone_200ms.wav"), true, c.given);
        // An invalid id also reads as volume 0, so without this check a refused start would pass
        // the rows that expect 0.
        ASSERT_NE(atStart, AudioEngine::INVALID_AUDIO_ID);
        EXPECT_EQ(AudioEngine::getVolume(atStart), c.kept);
        const int later = AudioEngine::play2d(fixture("tone_200ms.wav"), true, 0.5f);
        AudioEngine::setVolume(later, c.given);
        EXPECT_EQ(AudioEngine::getVolume(later), c.kept);
    }
    EXPECT_EQ(AudioEngine::getVolume(steady), 0.5f);  // setting one sound leaves the others
    // The NaN row is given once to play2d and once to setVolume, which makes two lines.
    EXPECT_EQ(log_.count("volume is not a number"), 2);
    EXPECT_EQ(AudioEngine::getVolume(AudioEngine::INVALID_AUDIO_ID), 0.0f);
}

TEST_P(BookkeepingTest, MissingOrBrokenFileGivesOneLineNamingIt) {
    const std::string cases[] = {fixture("no_such_sound.mp3"), fixture("broken.mp3"), "soundeffect/yx_Nothing.mp3"};
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        // Emptied for each path, so the single error counted below belongs to this one.
        log_.clear();
        EXPECT_EQ(AudioEngine::play2d(path), AudioEngine::INVALID_AUDIO_ID);
        ASSERT_EQ(log_.errors().size(), 1u);
        EXPECT_NE(log_.errors()[0].find(path), std::string::npos) << log_.errors()[0];

        // Preloading says the same, and answers at the next frame, not inside the call.
        int answers = 0;
        // Starts as the wrong answer, so a false below must have been written by the call-back.
        bool ok = true;
        // The call-back writes to locals of this loop round, so the step below must deliver it
        // before they go out of scope.
        AudioEngine::preload(path, [&](bool result) {
            ++answers;
            ok = result;
        });
        EXPECT_EQ(answers, 0);
        step(1.0f / 60);
        EXPECT_EQ(answers, 1);
        EXPECT_FALSE(ok);
    }
    // Stopping or changing what never started does nothing.
    AudioEngine::stop(AudioEngine::INVALID_AUDIO_ID);
    AudioEngine::setVolume(AudioEngine::INVALID_AUDIO_ID, 0.5f);
    EXPECT_EQ(AudioEngine::getState(AudioEngine::INVALID_AUDIO_ID), AudioState::Invalid);
}

TEST_P(BookkeepingTest, PreloadAnswersAtTheNextFrame) {
    std::vector<bool> answers;
    AudioEngine::preload("soundeffect/bg_UI.mp3", [&](bool ok) { answers.push_back(ok); });
    AudioEngine::preload(fixture("tone_200ms.wav"), [&](bool ok) { answers.push_back(ok); });
    AudioEngine::preload(fixture("tone_150ms.mp3"));  // no call-back wanted
    EXPECT_TRUE(answers.empty());
    step(1.0f / 60);
    // Both answers arrive in the one step, and the preload without a call-back adds none.
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_TRUE(log_.errors().empty());
}

TEST_P(BookkeepingTest, IdsIncreaseAndAreNeverReused) {
    const int first = AudioEngine::play2d(fixture("tone_200ms.wav"));
    AudioEngine::stop(first);
    const int second = AudioEngine::play2d(fixture("tone_200ms.wav"));
    // The next play2d opens the engine again. Ids must go on counting across that, or an id kept
    // from before could name a new sound.
    AudioEngine::end();
    const int third = AudioEngine::play2d(fixture("tone_200ms.wav"));
    EXPECT_GE(first, 0);
    EXPECT_GT(second, first);
    EXPECT_GT(third, second);
}

INSTANTIATE_TEST_SUITE_P(Backends, BookkeepingTest,
                         ::testing::Values(AudioBackendChoice::Automatic, AudioBackendChoice::Silent),
                         [](const ::testing::TestParamInfo<AudioBackendChoice>& backend) {
                             // Googletest needs unique suffixes of letters, digits or underscores.
                             // Automatic may be called Device because SetUp insists that a device
                             // opened.
                             return backend.param == AudioBackendChoice::Silent ? "Silent" : "Device";
                         });

}  // namespace
