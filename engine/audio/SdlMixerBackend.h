#pragma once
// SdlMixerBackend (internal to engine/audio): sounds on the audio device through
// SDL2_mixer. Short files (effects) are decoded whole into a Mix_Chunk and played
// on a mixer channel of their own; channels grow as needed up to 256. Long files
// (music loops) are kept as their compressed bytes and streamed through SDL_mixer's
// one music stream; a second long sound while one streams is decoded whole and
// plays on a channel like an effect.
//
// SDL calls the channel-finished hook on its audio thread (or inside a halt, on
// the caller's). The hook only queues (channel, id) under a lock; collectEnded()
// takes the queue on the main thread and keeps the ends of voices still playing,
// so a voice that was stopped, or whose channel was reused, reports nothing. The
// music-finished hook queues the streamed voice's end the same way.

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace frond::audio {

class SdlMixerBackend final : public AudioBackend {
public:
    // Opens the device; null (with SDL's reason in `error`) when there is none.
    static std::unique_ptr<SdlMixerBackend> open(std::string& error);
    // Files playing longer than this many seconds stream (10 unless tests change it).
    static void setStreamLongerThan(double seconds);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    bool isSilent() const override { return false; }

    bool decode(const std::string& fullPath, const Data& bytes, std::string& error) override;
    bool isCached(const std::string& fullPath) const override {
        return chunks_.count(fullPath) != 0 || streams_.count(fullPath) != 0;
    }
    void uncache(const std::string& fullPath) override;
    void uncacheAll() override;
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
    bool startStream(int id, const std::string& fullPath, bool loop, float volume, std::string& error);
    bool startChunk(int id, Mix_Chunk* chunk, bool loop, float volume, std::string& error);
    // Ends the streamed voice without a report (stop) or after its report was taken in.
    void releaseStream();

    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    // A long file: its bytes (the stream reads them while it plays) and its length.
    struct StreamSource {
        std::shared_ptr<const Data> bytes;
        double seconds = 0;
    };
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;  // by full path
    std::unordered_map<std::string, StreamSource> streams_;                             // by full path
    // The voice on the music stream (-1: none), the stream and the bytes it reads.
    int streamVoice_ = -1;
    _Mix_Music* stream_ = nullptr;
    std::shared_ptr<const Data> streamBytes_;
    std::unordered_map<int, int> voiceChannels_;  // id -> channel, voices playing or paused
    int channelCount_ = 0;
    double bytesPerSecond_ = 0;  // of the device's output format
};

}  // namespace frond::audio
