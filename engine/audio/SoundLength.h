#pragma once
// SoundLength: how long a WAV or MP3 file plays, read from its headers without
// decoding any audio. The silent backend uses it to end sounds on time with no
// audio device.
//
// MP3 lengths are gapless, as SDL_mixer's decoder (mpg123) plays them: the frames
// of the stream times their samples, minus the encoder delay and padding the LAME
// header records. Without that header every frame counts.

#include <optional>

#include "engine/storage/FileUtils.h"

namespace frond::audio {

// Seconds of audio in the file's bytes; nullopt when they are neither a WAV
// (PCM or any format with a data chunk) nor an MPEG audio stream.
std::optional<double> readSoundLength(const Data& bytes);

std::optional<double> readWavLength(const Data& bytes);
std::optional<double> readMp3Length(const Data& bytes);

}  // namespace frond::audio
