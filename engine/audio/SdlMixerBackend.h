#pragma once
// SdlMixerBackend (internal to engine/audio): sounds on the audio device through
// SDL2_mixer. Every file, music loops included, is decoded whole into a Mix_Chunk
// and played on a mixer channel of its own; channels grow as needed up to 256.
//
// SDL calls the channel-finished hook on its audio thread (or inside a halt, on
// the caller's). The hook only queues (channel, id) under a lock; collectEnded()
// takes the queue on the main thread and keeps the ends of voices still playing,
// so a voice that was stopped, or whose channel was reused, reports nothing.

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace frond::audio {

class SdlMixerBackend final : public AudioBackend {
public:
    // Opens the device; null (with SDL's reason in `error`) when there is none.
    static std::unique_ptr<SdlMixerBackend> open(std::string& error);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    bool isSilent() const override { return false; }

    bool decode(const std::string& fullPath, const Data& bytes, std::string& error) override;
    bool isCached(const std::string& fullPath) const override { return chunks_.count(fullPath) != 0; }
    void uncache(const std::string& fullPath) override;
    void uncacheAll() override { chunks_.clear(); }
    double lengthOf(const std::string& fullPath) const override;

    bool start(int id, const std::string& fullPath, bool loop, float volume, std::string& error) override;
    void stop(int id) override;
    void setVolume(int id, float volume) override;
    void pauseAll() override;
    void resumeAll() override;

    void collectEnded(double dt, std::vector<int>& ended) override;
    double timeToNextEnd() const override;

private:
    SdlMixerBackend() = default;
    // A channel free for a new voice, growing the mixer when all are busy; -1 when
    // the limit is reached.
    int findFreeChannel();

    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;  // by full path
    std::unordered_map<int, int> voiceChannels_;  // id -> channel, voices playing or paused
    int channelCount_ = 0;
    double bytesPerSecond_ = 0;  // of the device's output format
};

}  // namespace frond::audio
