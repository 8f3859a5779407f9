#pragma once
// SilentBackend (internal to engine/audio): plays nothing, keeps time. Each voice
// ends by itself after its file's length (read from the WAV or MP3 headers) on the
// game clock, so finish call-backs come as they would with a device, and a fast
// clock can jump straight to the next end. Files it cannot measure do not decode.

#include <map>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace frond::audio {

class SilentBackend final : public AudioBackend {
public:
    bool isSilent() const override { return true; }

    bool decode(const std::string& fullPath, const Data& bytes, std::string& error) override;
    bool isCached(const std::string& fullPath) const override { return lengths_.count(fullPath) != 0; }
    void uncache(const std::string& fullPath) override { lengths_.erase(fullPath); }
    void uncacheAll() override { lengths_.clear(); }
    double lengthOf(const std::string& fullPath) const override;

    bool start(int id, const std::string& fullPath, bool loop, float volume, std::string& error) override;
    void stop(int id) override { voices_.erase(id); }
    void setVolume(int id, float volume) override {}
    void pauseAll() override;
    void resumeAll() override;

    void collectEnded(double dt, std::vector<int>& ended) override;
    double timeToNextEnd() const override;

private:
    struct Voice {
        double remaining;  // seconds of game time until it ends
        bool loop;
        bool paused = false;
    };

    std::unordered_map<std::string, double> lengths_;  // full path -> seconds
    std::map<int, Voice> voices_;  // ordered by id: ends within one frame report in start order
};

}  // namespace frond::audio
