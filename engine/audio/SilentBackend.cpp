/*
 * Simulates playback by counting down seconds instead of producing sound. Decoding stores a file's
 * length, starting a voice copies that length into it, and each collectEnded() call subtracts the
 * elapsed time and hands back the ids that ran out. A file must therefore be decoded before it can
 * start.
 */
#include "engine/audio/SilentBackend.h"

#include <algorithm>
#include <limits>

#include "engine/audio/SoundLength.h"
#include "engine/scene/Scheduler.h"

namespace frond::audio {

bool SilentBackend::decode(const std::string& fullPath, const Data& bytes, std::string& error) {
    const std::optional<double> length = readSoundLength(bytes);
    if (!length) {
        error = bytes.empty() ? "the file is empty" : "not a WAV or MP3 file";
        return false;
    }
    lengths_[fullPath] = *length;
    return true;
}

double SilentBackend::lengthOf(const std::string& fullPath) const {
    auto it = lengths_.find(fullPath);
    return it == lengths_.end() ? -1.0 : it->second;
}

bool SilentBackend::start(int id, const std::string& fullPath, bool loop, float volume, std::string& error) {
    auto it = lengths_.find(fullPath);
    if (it == lengths_.end()) {
        error = "not decoded";
        return false;
    }
    // The voice holds its own copy of the length, so dropping the file from lengths_ leaves its
    // countdown intact.
    voices_[id] = Voice{it->second, loop};
    return true;
}

void SilentBackend::pauseAll() {
    for (auto& [id, voice] : voices_) voice.paused = true;
}

void SilentBackend::resumeAll() {
    for (auto& [id, voice] : voices_) voice.paused = false;
}

void SilentBackend::collectEnded(double dt, std::vector<int>& ended) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        // Subtracting before the test ends a 0.5 s voice within a 0.5 s step, not one call later.
        if (!voice.paused && !voice.loop) voice.remaining -= dt;
        // Within the scheduler's tolerance counts as ended: a fast clock's frame
        // (single precision) lands on the end time only to about 1e-8 s.
        if (!voice.loop && voice.remaining <= Scheduler::kTimeEpsilon) {
            ended.push_back(it->first);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

// Looping and paused voices set no deadline: with 2 s left on one voice and 0.5 s on a paused one,
// the result is 2; with no voice counting down it is infinity.
double SilentBackend::timeToNextEnd() const {
    double next = std::numeric_limits<double>::infinity();
    for (const auto& [id, voice] : voices_) {
        if (!voice.paused && !voice.loop) next = std::min(next, std::max(0.0, voice.remaining));
    }
    return next;
}

}  // namespace frond::audio
