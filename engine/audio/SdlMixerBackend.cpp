#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/audio/MixerLibrary.h"
#include "engine/audio/SoundLength.h"
#include "engine/base/Log.h"

namespace frond::audio {

namespace {

constexpr int kOutputRate = 44100;  // the rate the game's sounds are made at: no resampling
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms: the granularity of end reports
constexpr int kFirstChannelCount = 16;
constexpr int kMaxChannels = 256;
constexpr int kNoVoice = -1;
// Files that play longer than this are streamed rather than decoded whole: a
// decoded second takes 172 KiB, the compressed one about 16 KiB.
constexpr double kDefaultStreamLongerThan = 10;
double gStreamLongerThan = kDefaultStreamLongerThan;
// The "channel" of end reports that come from the music stream.
constexpr int kStreamChannel = -1;

// The id of the voice on each channel, kNoVoice when the channel is free. Written
// on the main thread (before a start, after an end is taken in or a stop), read
// by the finished hook. The id works as the channel's generation: an end report
// carries the id that was playing, so a report that arrives after its voice was
// stopped, or after the channel went to a new voice, matches no playing voice.
std::array<std::atomic<int>, kMaxChannels> gChannelVoice;

struct EndReport {
    int channel;
    int id;
};
std::mutex gEndedMutex;  // guards gEnded; never held while calling SDL_mixer
std::vector<EndReport> gEnded;
std::atomic<bool> gHasEnded{false};
// The id of the voice on the music stream, kNoVoice when none: the stream's generation.
std::atomic<int> gStreamVoice{kNoVoice};
// SDL2_mixer's functions; set by the first successful open, kept for the process.
const MixerLibrary* gMix = nullptr;

void queueEnd(int channel, int id) {
    std::lock_guard<std::mutex> lock(gEndedMutex);
    gEnded.push_back({channel, id});
    gHasEnded.store(true);
}

// SDL_mixer's channel-finished hook: SDL's audio thread, or the main thread inside
// Mix_HaltChannel. Only queues.
void onChannelFinished(int channel) {
    if (channel < 0 || channel >= kMaxChannels) return;
    const int id = gChannelVoice[channel].load();
    if (id != kNoVoice) queueEnd(channel, id);
}

// SDL_mixer's music-finished hook: the stream ended by itself, or was halted
// (a halt clears gStreamVoice first, so it reports nothing).
void onMusicFinished() {
    const int id = gStreamVoice.load();
    if (id != kNoVoice) queueEnd(kStreamChannel, id);
}

void resetChannelTable() {
    for (auto& voice : gChannelVoice) voice.store(kNoVoice);
    gStreamVoice.store(kNoVoice);
    std::lock_guard<std::mutex> lock(gEndedMutex);
    gEnded.clear();
    gHasEnded.store(false);
}

int toMixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

void SdlMixerBackend::setStreamLongerThan(double seconds) { gStreamLongerThan = seconds; }

void SdlMixerBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const { gMix->FreeChunk(chunk); }

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::open(std::string& error) {
    if (!gMix && !(gMix = loadMixerLibrary(error))) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if ((gMix->Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        log::error("AudioEngine: SDL_mixer has no MP3 decoder (%s); MP3 files will not play", Mix_GetError());
    }
    if (gMix->OpenAudio(kOutputRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
        error = Mix_GetError();
        gMix->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend());
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    gMix->QuerySpec(&rate, &format, &channels);
    backend->bytesPerSecond_ = static_cast<double>(rate) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    resetChannelTable();
    backend->channelCount_ = gMix->AllocateChannels(kFirstChannelCount);
    gMix->ChannelFinished(onChannelFinished);
    gMix->HookMusicFinished(onMusicFinished);
    return backend;
}

SdlMixerBackend::~SdlMixerBackend() {
    // No end reports from here on: every voice is being stopped, not ending.
    gMix->ChannelFinished(nullptr);
    gMix->HookMusicFinished(nullptr);
    gMix->HaltChannel(-1);
    releaseStream();
    chunks_.clear();
    streams_.clear();
    gMix->CloseAudio();
    gMix->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    resetChannelTable();
}

bool SdlMixerBackend::decode(const std::string& fullPath, const Data& bytes, std::string& error) {
    if (bytes.empty()) {
        error = "the file is empty";
        return false;
    }
    if (const std::optional<double> seconds = readSoundLength(bytes); seconds && *seconds > gStreamLongerThan) {
        streams_[fullPath] = StreamSource{std::make_shared<const Data>(bytes), *seconds};
        return true;
    }
    // Mix_LoadWAV_RW decodes everything into the chunk's own buffer, so the bytes
    // need not outlive the call.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = source ? gMix->LoadWAV_RW(source, 1) : nullptr;
    if (!chunk) {
        error = Mix_GetError();
        if (error.empty()) error = "SDL_mixer cannot decode it";
        return false;
    }
    chunks_[fullPath].reset(chunk);
    return true;
}

void SdlMixerBackend::uncache(const std::string& fullPath) {
    chunks_.erase(fullPath);
    streams_.erase(fullPath);
}

void SdlMixerBackend::uncacheAll() {
    chunks_.clear();
    streams_.clear();
}

double SdlMixerBackend::lengthOf(const std::string& fullPath) const {
    if (auto stream = streams_.find(fullPath); stream != streams_.end()) return stream->second.seconds;
    auto it = chunks_.find(fullPath);
    if (it == chunks_.end() || bytesPerSecond_ <= 0) return -1;
    return it->second->alen / bytesPerSecond_;
}

int SdlMixerBackend::findFreeChannel() {
    for (;;) {
        for (int channel = 0; channel < channelCount_; ++channel) {
            // A channel the mixer still plays is never taken, whatever the table says:
            // starting on it would halt that sound and report its end under the new id.
            if (gChannelVoice[channel].load() == kNoVoice && !gMix->Playing(channel)) return channel;
        }
        if (channelCount_ >= kMaxChannels) return -1;
        channelCount_ = gMix->AllocateChannels(std::min(channelCount_ * 2, kMaxChannels));
    }
}

bool SdlMixerBackend::start(int id, const std::string& fullPath, bool loop, float volume, std::string& error) {
    if (auto stream = streams_.find(fullPath); stream != streams_.end()) {
        if (streamVoice_ == kNoVoice) return startStream(id, fullPath, loop, volume, error);
        // The one stream is busy: this one plays from memory, like an effect.
        if (!chunks_.count(fullPath)) {
            const Data& bytes = *stream->second.bytes;
            SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
            Mix_Chunk* chunk = source ? gMix->LoadWAV_RW(source, 1) : nullptr;
            if (!chunk) {
                error = Mix_GetError();
                return false;
            }
            chunks_[fullPath].reset(chunk);
        }
    }
    auto it = chunks_.find(fullPath);
    if (it == chunks_.end()) {
        error = "not decoded";
        return false;
    }
    return startChunk(id, it->second.get(), loop, volume, error);
}

bool SdlMixerBackend::startStream(int id, const std::string& fullPath, bool loop, float volume, std::string& error) {
    const std::shared_ptr<const Data> bytes = streams_[fullPath].bytes;
    SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    Mix_Music* music = source ? gMix->LoadMUS_RW(source, 1) : nullptr;
    if (!music) {
        error = Mix_GetError();
        if (error.empty()) error = "SDL_mixer cannot stream it";
        return false;
    }
    gStreamVoice.store(id);
    gMix->VolumeMusic(toMixerVolume(volume));
    if (gMix->PlayMusic(music, loop ? -1 : 1) != 0) {
        gStreamVoice.store(kNoVoice);
        error = Mix_GetError();
        gMix->FreeMusic(music);
        return false;
    }
    streamVoice_ = id;
    stream_ = music;
    streamBytes_ = bytes;
    return true;
}

void SdlMixerBackend::releaseStream() {
    gStreamVoice.store(kNoVoice);
    if (stream_) {
        gMix->HaltMusic();
        gMix->FreeMusic(stream_);
    }
    stream_ = nullptr;
    streamBytes_.reset();
    streamVoice_ = kNoVoice;
}

bool SdlMixerBackend::startChunk(int id, Mix_Chunk* chunk, bool loop, float volume, std::string& error) {
    const int channel = findFreeChannel();
    if (channel < 0) {
        error = "all mixer channels are busy";
        return false;
    }
    // The id goes in before the start, so an end reported at once already names it.
    gChannelVoice[channel].store(id);
    gMix->Volume(channel, toMixerVolume(volume));
    if (gMix->PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        gChannelVoice[channel].store(kNoVoice);
        error = Mix_GetError();
        return false;
    }
    voiceChannels_[id] = channel;
    return true;
}

void SdlMixerBackend::stop(int id) {
    if (id == streamVoice_) {
        releaseStream();
        return;
    }
    auto it = voiceChannels_.find(id);
    if (it == voiceChannels_.end()) return;
    const int channel = it->second;
    voiceChannels_.erase(it);
    // The halt reports the end at once; collectEnded() drops it, as the id is gone.
    gMix->HaltChannel(channel);
    gChannelVoice[channel].store(kNoVoice);
}

void SdlMixerBackend::setVolume(int id, float volume) {
    if (id == streamVoice_) gMix->VolumeMusic(toMixerVolume(volume));
    auto it = voiceChannels_.find(id);
    if (it != voiceChannels_.end()) gMix->Volume(it->second, toMixerVolume(volume));
}

void SdlMixerBackend::pauseAll() {
    // Mix_Pause marks a channel paused with the current SDL_GetTicks(), so in the
    // millisecond where that reads 0 (just after SDL starts, or when it wraps) it
    // pauses nothing. Wait that millisecond out.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    gMix->Pause(-1);
    gMix->PauseMusic();
}

void SdlMixerBackend::resumeAll() {
    gMix->Resume(-1);
    gMix->ResumeMusic();
}

void SdlMixerBackend::collectEnded(double dt, std::vector<int>& ended) {
    if (!gHasEnded.load()) return;
    std::vector<EndReport> reports;
    {
        std::lock_guard<std::mutex> lock(gEndedMutex);
        reports.swap(gEnded);
        gHasEnded.store(false);
    }
    for (const EndReport& report : reports) {
        if (report.channel == kStreamChannel) {
            if (report.id != streamVoice_) continue;  // stopped before its end came in
            releaseStream();
            ended.push_back(report.id);
            continue;
        }
        auto it = voiceChannels_.find(report.id);
        if (it == voiceChannels_.end() || it->second != report.channel) continue;  // stopped before its end came in
        voiceChannels_.erase(it);
        gChannelVoice[report.channel].store(kNoVoice);
        ended.push_back(report.id);
    }
}

double SdlMixerBackend::timeToNextEnd() const {
    // Ends come in real time from the device; only a queued one is due on the game clock.
    return gHasEnded.load() ? 0.0 : std::numeric_limits<double>::infinity();
}

}  // namespace frond::audio
