#pragma once
// Shared by the audio tests: a fresh audio engine per test on a chosen backend,
// fixture paths, and a wait that steps the Director while the device plays in
// real time on SDL's audio thread.

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/audio/AudioEngine.h"
#include "support/EngineFixture.h"

namespace audio_test {

inline std::string fixture(const std::string& name) { return std::string(BRACKENFOLD_TEST_FIXTURES) + "/audio/" + name; }

// Lengths of the fixtures as they were made (see tests/fixtures/audio/make.sh).
constexpr double kWavLength = 0.2;         // tone_200ms.wav: 8820 samples at 44.1 kHz
constexpr double kMp3Length = 0.15;        // tone_150ms.mp3, gapless
constexpr double kMp3NoHeaderLength = 7 * 1152 / 44100.0;  // tone_150ms_noheader.mp3: all 7 frames
constexpr double kMp3MpegTwoLength = 14 * 576 / 22050.0;   // tone_300ms_22khz.mp3: 14 frames, no header

class AudioTest : public testing_support::EngineTest {
protected:
    explicit AudioTest(frond::AudioBackendChoice choice = frond::AudioBackendChoice::Automatic) : choice_(choice) {}

    void SetUp() override {
        EngineTest::SetUp();
        frond::AudioEngine::end();
        frond::AudioEngine::setBackendChoice(choice_);
        frond::AudioEngine::setTimeSource(nullptr);
    }
    void TearDown() override {
        frond::AudioEngine::end();
        frond::AudioEngine::setBackendChoice(frond::AudioBackendChoice::Automatic);
        frond::AudioEngine::setTimeSource(nullptr);
        EngineTest::TearDown();
    }

    // Steps 1/60 s frames, sleeping a little between them, until `done` holds or
    // `timeout` seconds of real time have passed. True when `done` held.
    bool stepUntil(const std::function<bool()>& done, double timeout = 3.0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            step(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    // Steps frames for `seconds` of real time.
    void stepFor(double seconds) {
        stepUntil([] { return false; }, seconds);
    }

private:
    frond::AudioBackendChoice choice_;
};

// One sound's finish call-backs, as they arrived.
struct FinishLog {
    int calls = 0;
    int lastId = frond::AudioEngine::INVALID_AUDIO_ID;
    std::string lastPath;
    std::thread::id thread;

    frond::AudioEngine::FinishCallback callback() {
        return [this](int id, const std::string& path) {
            ++calls;
            lastId = id;
            lastPath = path;
            thread = std::this_thread::get_id();
        };
    }
};

}  // namespace audio_test
