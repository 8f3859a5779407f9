#pragma once
// SoundLength: how long a WAV or MP3 file plays, without decoding any audio. The silent backend uses it to end sounds on time with no
// audio device.
//
// MP3 lengths come from libmpg123 (the decoder SDL_mixer plays them with), gapless:
// the encoder delay and padding the LAME header records are not counted; without
// that header every frame counts.

#include <optional>

#include "engine/storage/FileUtils.h"

namespace frond::audio {

// Seconds of audio in the file's bytes; nullopt when they are neither a WAV
// (PCM or any format with a data chunk) nor an MPEG audio stream.
std::optional<double> readSoundLength(const Data& bytes);

std::optional<double> readWavLength(const Data& bytes);
std::optional<double> readMp3Length(const Data& bytes);

}  // namespace frond::audio
