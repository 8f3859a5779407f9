// Lengths read from WAV and MP3 headers, as the silent backend uses them: exact
// for the fixtures, equal to what SDL_mixer decodes for the game's own sounds.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "AudioTestSupport.h"
#include "engine/audio/SoundLength.h"

using frond::AudioEngine;
using frond::Data;
using frond::audio::readSoundLength;
using namespace audio_test;

namespace {

Data readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(SoundLengthTest, FixturesMeasureAsTheyWereMade) {
    struct Case {
        const char* file;
        double length;
    };
    const Case cases[] = {
        {"tone_200ms.wav", kWavLength},
        {"tone_150ms.mp3", kMp3Length},                   // delay and padding from the LAME header
        {"tone_150ms_noheader.mp3", kMp3NoHeaderLength},  // no header: every frame plays
        {"tone_300ms_22khz.mp3", kMp3MpegTwoLength},      // MPEG-2, 576 samples a frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto length = readSoundLength(readAll(fixture(c.file)));
        ASSERT_TRUE(length.has_value());
        EXPECT_NEAR(*length, c.length, 1e-9);
    }
}

TEST(SoundLengthTest, DamagedInputIsMeasuredOrRefused) {
    const Data wav = readAll(fixture("tone_200ms.wav"));
    const Data mp3 = readAll(fixture("tone_150ms.mp3"));
    struct Case {
        const char* what;
        Data bytes;
        bool measured;
        double length;
    };
    Case cases[] = {
        {"text", readAll(fixture("broken.mp3")), false, 0},
        {"nothing", Data(), false, 0},
        {"a WAV header only", Data(wav.begin(), wav.begin() + 36), false, 0},
        {"stray sync bytes", Data{0xFF, 0xFB, 0x90, 0x00, 'x', 'y', 'z', 0xFF, 0x00}, false, 0},
        // A cut-off WAV plays the samples it still holds (44-byte header, 2 bytes a sample).
        {"half a WAV", Data(wav.begin(), wav.begin() + 44 + 4410 * 2), true, 0.1},
        // A cut-off MP3 plays the frames it still holds (three of 1152 samples), not what its header says.
        {"half an MP3", Data(mp3.begin(), mp3.begin() + mp3.size() / 2), true, 3 * 1152 / 44100.0},
        // ID3v2 tag of 10 + 20 bytes in front of the stream: skipped.
        {"tagged MP3", [&] {
             Data tagged{'I', 'D', '3', 3, 0, 0, 0, 0, 0, 20};
             tagged.resize(30, 0);
             tagged.insert(tagged.end(), mp3.begin(), mp3.end());
             return tagged;
         }(), true, kMp3Length},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto length = readSoundLength(c.bytes);
        ASSERT_EQ(length.has_value(), c.measured);
        if (c.measured) {
            EXPECT_NEAR(*length, c.length, 1e-9);
        }
    }
}

class SoundLengthAgainstDecoderTest : public AudioTest {};

TEST_F(SoundLengthAgainstDecoderTest, GameSoundsMeasureWhatSdlMixerDecodes) {
    ASSERT_FALSE(AudioEngine::isSilent());
    std::vector<std::string> files = {fixture("tone_200ms.wav"), fixture("tone_150ms.mp3"),
                                      fixture("tone_150ms_noheader.mp3")};
    for (const auto& entry : std::filesystem::directory_iterator(std::string(BRACKENFOLD_TEST_ASSETS) + "/soundeffect")) {
        if (entry.path().extension() == ".mp3") files.push_back(entry.path().string());
    }
    ASSERT_GE(files.size(), 13u);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const int id = AudioEngine::play2d(file);
        ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
        const auto measured = readSoundLength(readAll(file));
        ASSERT_TRUE(measured.has_value());
        // One sample at 44.1 kHz is 23 microseconds.
        EXPECT_NEAR(*measured, AudioEngine::getDuration(id), 2.5e-5);
        AudioEngine::stop(id);
    }
}

}  // namespace
