// AudioEngine's bookkeeping: ids, profiles, call-backs and the frame update that
// delivers them. Decoding and playing belong to the backends.

#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/audio/SilentBackend.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/FileUtils.h"

namespace frond {

namespace {

// After the action manager, before node updates: a node sees a sound's end in
// the frame it is delivered.
constexpr int kUpdatePriority = -1000;
// Used together with the address of aliveMarker to look the marker timer up.
const char kAliveKey[] = "frond.audio.alive";

// One sound from its accepted play2d until it ends or is stopped, kept in Engine::sounds under its
// audio id.
struct Sound {
    std::string path;      // as given to play2d: what the finish call-back reports
    std::string fullPath;  // the cache key
    std::string profileName;
    bool hasProfile = false;
    float volume = 1;
    bool paused = false;
    AudioEngine::FinishCallback onFinish;
};

// Outlives the sounds it counts, so that the minimum delay still holds after they ended; close()
// drops it.
struct ProfileState {
    unsigned playing = 0;  // sounds alive (playing or paused) under the name
    bool hasStarted = false;
    double lastStart = 0;  // time source seconds of the last accepted start
};

// The steady clock does not jump when the system time is set. Its zero point is arbitrary, so only
// differences between two readings mean something.
double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

class Engine {
public:
    audio::AudioBackend* open();
    void close();
    // Registers the frame update with the Director's scheduler unless it is there.
    void ensureFrameUpdate();
    // Resolves and decodes a file (or finds it cached). False with the reason.
    bool load(const std::string& path, std::string& fullPath, std::string& error);
    void forget(std::map<int, Sound>::iterator it);
    void update(float dt);
    double timeToNextEvent() const;
    // Opens the device and loads the files preload() queued, answering each.
    void loadQueuedPreloads();

    std::unique_ptr<audio::AudioBackend> backend;
    AudioBackendChoice choice = AudioBackendChoice::Automatic;
    std::map<int, Sound> sounds;
    std::unordered_map<std::string, ProfileState> profiles;
    // Files preload() was asked for, loaded by the frame update (in a window only
    // once the first frame is on screen: the device and the decoding wait for it).
    std::vector<std::pair<std::string, AudioEngine::PreloadCallback>> queuedPreloads;
    int nextId = 1;  // ids are never reused, not even after end()
    bool silentFallbackLogged = false;
    // Files that could not be loaded, already logged: a missing effect is played on
    // every throw, and one line says all there is to say.
    std::set<std::string> reportedMissing;
    std::function<double()> now = steadySeconds;
    // A paused, never-running timer whose presence tells that the frame update is
    // still registered: resetting the Director empties the scheduler, and it has no
    // query for updates.
    char aliveMarker = 0;
};

Engine& engine() {
    // Never destroyed: SDL must not be called from static destructors.
    static Engine* instance = new Engine();
    return *instance;
}

// NaN needs its own test because std::clamp would hand it back unchanged. Otherwise 1.5 becomes 1
// and −0.2 becomes 0.
float clampVolume(float volume, const char* what) {
    if (std::isnan(volume)) {
        log::error("AudioEngine: %s: volume is not a number; using 0", what);
        return 0;
    }
    return std::clamp(volume, 0.0f, 1.0f);
}

// Keeps a backend that is already open, so a new choice counts only after close().
audio::AudioBackend* Engine::open() {
    if (backend) return backend.get();
    if (choice == AudioBackendChoice::Automatic) {
        std::string error;
        backend = audio::SdlMixerBackend::open(error);
        if (!backend && !silentFallbackLogged) {
            log::info("AudioEngine: no audio device (%s); sounds are silent", error.c_str());
            silentFallbackLogged = true;
        }
    }
    // Reached both when the device could not be opened and when the choice was not Automatic.
    if (!backend) backend = std::make_unique<audio::SilentBackend>();
    return backend.get();
}

void Engine::close() {
    if (backend) {
        for (auto& [id, sound] : sounds) backend->stop(id);
    }
    sounds.clear();
    profiles.clear();
    queuedPreloads.clear();
    reportedMissing.clear();
    backend.reset();
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    scheduler->unscheduleAllForTarget(this);
    scheduler->unscheduleAllForTarget(&aliveMarker);
}

void Engine::ensureFrameUpdate() {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    if (scheduler->isScheduled(kAliveKey, &aliveMarker)) return;
    scheduler->scheduleUpdate(
        this, kUpdatePriority, false, [this](float dt) { update(dt); }, [this] { return timeToNextEvent(); });
    scheduler->schedule([](float) {}, &aliveMarker, 0, Scheduler::kRepeatForever, 0, true, kAliveKey);
}

// Needs an open backend, so callers run open() first. fullPath is filled in even when decoding
// fails.
bool Engine::load(const std::string& path, std::string& fullPath, std::string& error) {
    FileUtils* files = FileUtils::getInstance();
    fullPath = path.empty() ? std::string() : files->fullPathForFilename(path);
    if (fullPath.empty()) {
        error = "no such file";
        return false;
    }
    if (backend->isCached(fullPath)) return true;
    // Read through FileUtils so encrypted assets are decrypted first.
    return backend->decode(fullPath, files->getDataFromFile(fullPath), error);
}

void Engine::forget(std::map<int, Sound>::iterator it) {
    if (it->second.hasProfile) {
        ProfileState& state = profiles[it->second.profileName];
        // The test keeps the unsigned count from wrapping below 0.
        if (state.playing > 0) --state.playing;
    }
    sounds.erase(it);
}

// Whether the first frame has been shown, or nothing is ever shown (headless, tests).
bool firstFrameShown() {
    const Director* director = Director::getInstance();
    return !director->isDrawEveryFrame() || !director->getRenderer() || director->getDrawnFrames() > 0;
}

void Engine::loadQueuedPreloads() {
    std::vector<std::pair<std::string, AudioEngine::PreloadCallback>> queued;
    queued.swap(queuedPreloads);
    open();
    for (auto& [path, callback] : queued) {
        std::string fullPath;
        std::string error;
        const bool ok = load(path, fullPath, error);
        if (!ok) log::error("AudioEngine: cannot preload \"%s\": %s", path.c_str(), error.c_str());
        if (callback) callback(ok);
    }
}

void Engine::update(float dt) {
    if (!queuedPreloads.empty() && firstFrameShown()) loadQueuedPreloads();
    if (!backend) return;
    std::vector<int> ended;
    backend->collectEnded(dt, ended);
    // Call-backs may start, stop or end anything: work on a taken copy, look ids up afresh.
    for (int id : ended) {
        auto it = sounds.find(id);
        if (it == sounds.end()) continue;
        AudioEngine::FinishCallback onFinish = std::move(it->second.onFinish);
        const std::string path = it->second.path;
        forget(it);
        if (onFinish) onFinish(id, path);
    }
}

double Engine::timeToNextEvent() const {
    if (!queuedPreloads.empty()) return 0;
    return backend ? backend->timeToNextEnd() : Scheduler::kNoEvent;
}

}  // namespace

int AudioEngine::play2d(const std::string& filePath, bool loop, float volume, const AudioProfile* profile) {
    Engine& e = engine();
    audio::AudioBackend* backend = e.open();
    e.ensureFrameUpdate();
    std::string fullPath;
    std::string error;
    if (!e.load(filePath, fullPath, error)) {
        if (e.reportedMissing.insert(filePath).second) {
            log::error("AudioEngine: cannot play \"%s\": %s (said once)", filePath.c_str(), error.c_str());
        }
        return INVALID_AUDIO_ID;
    }
    const double now = e.now();
    ProfileState* state = nullptr;
    if (profile) {
        state = &e.profiles[profile->name];
        if (profile->maxInstances > 0 && state->playing >= profile->maxInstances) return INVALID_AUDIO_ID;
        if (state->hasStarted && now - state->lastStart < profile->minDelay) return INVALID_AUDIO_ID;
    }
    if (e.nextId == INT_MAX) {
        log::error("AudioEngine: cannot play \"%s\": no audio ids left", filePath.c_str());
        return INVALID_AUDIO_ID;
    }
    const float clamped = clampVolume(volume, filePath.c_str());
    const int id = e.nextId;
    if (!backend->start(id, fullPath, loop, clamped, error)) {
        log::error("AudioEngine: cannot play \"%s\": %s", filePath.c_str(), error.c_str());
        return INVALID_AUDIO_ID;
    }
    ++e.nextId;
    Sound& sound = e.sounds[id];
    sound.path = filePath;
    sound.fullPath = fullPath;
    sound.volume = clamped;
    if (state) {
        sound.hasProfile = true;
        sound.profileName = profile->name;
        ++state->playing;
        state->hasStarted = true;
        state->lastStart = now;
    }
    return id;
}

// Does not run the finish call-back; forget() discards it with the entry. Unknown or ended ids are
// ignored.
void AudioEngine::stop(int audioId) {
    Engine& e = engine();
    auto it = e.sounds.find(audioId);
    if (it == e.sounds.end()) return;
    e.backend->stop(audioId);
    e.forget(it);
}

void AudioEngine::stopAll() {
    Engine& e = engine();
    if (!e.backend) return;
    for (auto& [id, sound] : e.sounds) e.backend->stop(id);
    e.sounds.clear();
    // Counts are reset here because the entries were cleared without forget(). lastStart stays, so
    // the minimum delay still applies after a stopAll().
    for (auto& [name, state] : e.profiles) state.playing = 0;
}

void AudioEngine::pauseAll() {
    Engine& e = engine();
    if (!e.backend) return;
    e.backend->pauseAll();
    for (auto& [id, sound] : e.sounds) sound.paused = true;
}

void AudioEngine::resumeAll() {
    Engine& e = engine();
    if (!e.backend) return;
    e.backend->resumeAll();
    for (auto& [id, sound] : e.sounds) sound.paused = false;
}

void AudioEngine::setVolume(int audioId, float volume) {
    Engine& e = engine();
    auto it = e.sounds.find(audioId);
    if (it == e.sounds.end()) return;
    // The clamped value is stored, so getVolume() reports what the backend was given.
    it->second.volume = clampVolume(volume, it->second.path.c_str());
    e.backend->setVolume(audioId, it->second.volume);
}

float AudioEngine::getVolume(int audioId) {
    const Engine& e = engine();
    auto it = e.sounds.find(audioId);
    return it == e.sounds.end() ? 0.0f : it->second.volume;
}

// A sound that ended counts as playing or paused until the update() that takes its entry out.
AudioState AudioEngine::getState(int audioId) {
    const Engine& e = engine();
    auto it = e.sounds.find(audioId);
    if (it == e.sounds.end()) return AudioState::Invalid;
    return it->second.paused ? AudioState::Paused : AudioState::Playing;
}

// The length of one pass, also for a looping sound.
float AudioEngine::getDuration(int audioId) {
    const Engine& e = engine();
    auto it = e.sounds.find(audioId);
    if (it == e.sounds.end()) return TIME_UNKNOWN;
    const double length = e.backend->lengthOf(it->second.fullPath);
    return length < 0 ? TIME_UNKNOWN : static_cast<float>(length);
}

void AudioEngine::setFinishCallback(int audioId, FinishCallback callback) {
    Engine& e = engine();
    auto it = e.sounds.find(audioId);
    if (it != e.sounds.end()) it->second.onFinish = std::move(callback);
}

void AudioEngine::preload(const std::string& filePath, PreloadCallback callback) {
    Engine& e = engine();
    e.ensureFrameUpdate();
    e.queuedPreloads.emplace_back(filePath, std::move(callback));
}

void AudioEngine::uncache(const std::string& filePath) {
    Engine& e = engine();
    if (!e.backend) return;
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(filePath);
    if (fullPath.empty()) return;
    // Compares resolved paths, so sounds started under another spelling of the same file are
    // stopped too.
    for (auto it = e.sounds.begin(); it != e.sounds.end();) {
        // Fetched before forget() erases `it`; erasing from a map leaves other iterators valid.
        auto next = std::next(it);
        if (it->second.fullPath == fullPath) {
            e.backend->stop(it->first);
            e.forget(it);
        }
        it = next;
    }
    e.backend->uncache(fullPath);
}

void AudioEngine::uncacheAll() {
    Engine& e = engine();
    if (!e.backend) return;
    stopAll();
    e.backend->uncacheAll();
}

void AudioEngine::end() { engine().close(); }

// Opens a backend when there is none, since the answer depends on which one could be opened.
bool AudioEngine::isSilent() { return engine().open()->isSilent(); }

void AudioEngine::setBackendChoice(AudioBackendChoice choice) { engine().choice = choice; }

void AudioEngine::setTimeSource(std::function<double()> now) {
    // An empty function brings the steady clock back.
    engine().now = now ? std::move(now) : std::function<double()>(steadySeconds);
}

}  // namespace frond
