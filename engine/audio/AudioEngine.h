#pragma once
// AudioEngine: plays sounds and reports their ends. The one audio API of the engine.
//
// Every sound started gets an id (unique, increasing, never reused) or
// INVALID_AUDIO_ID when it cannot start: a missing or undecodable file (one log
// line naming it), or a profile that refuses the start (no log line). Files are
// loaded on first use and cached by their full path: short ones decoded whole,
// long ones (music) kept compressed and streamed.
//
// Threading: call everything from the main thread. Finish call-backs and preload
// call-backs run on the main thread too, from a per-frame update on the Director's
// scheduler, never inside the call that caused them. A sound that ends by itself
// gets its finish call-back exactly once; a stopped one (stop, stopAll, uncache,
// end) never gets one.
//
// Backends: SDL_mixer on the audio device, opened on first use (a preload opens it
// at the next frame, in a window after the first frame is shown); when no device
// can be opened, a silent backend that keeps the same bookkeeping and ends each
// sound after its length on the Director's clock (and says so once in the log).
// See docs/audio.md.

#include <functional>
#include <string>

namespace frond {

// Limits shared by all sounds started under one profile name.
struct AudioProfile {
    std::string name;
    // Sounds playing (or paused) at once under this name; 0: no limit.
    unsigned maxInstances = 0;
    // Seconds that must pass between two accepted starts under this name; 0: none.
    double minDelay = 0;
};

enum class AudioState {
    Invalid,  // no such sound: never started, ended, or stopped
    Playing,
    Paused,
};

enum class AudioBackendChoice {
    Automatic,  // the audio device, or the silent backend when there is none
    Silent,     // always the silent backend (tests, headless runs)
};

class AudioEngine {
public:
    static constexpr int INVALID_AUDIO_ID = -1;
    static constexpr float TIME_UNKNOWN = -1.0f;

    // The path is the one given to play2d, not the resolved full path.
    using FinishCallback = std::function<void(int audioId, const std::string& filePath)>;
    using PreloadCallback = std::function<void(bool ok)>;

    // Starts `filePath` (a name resolved by FileUtils) at `volume` (clamped to
    // 0..1). A looping sound plays until stopped. `profile` may be null (no limits).
    static int play2d(const std::string& filePath, bool loop = false, float volume = 1.0f,
                      const AudioProfile* profile = nullptr);

    // Stopping an unknown id (INVALID_AUDIO_ID, an ended sound) does nothing.
    static void stop(int audioId);
    static void stopAll();
    // Pause and resume every sound playing now; sounds started while paused play.
    static void pauseAll();
    static void resumeAll();

    // Volume of one sound, clamped to 0..1 (NaN counts as 0); unknown ids are ignored.
    static void setVolume(int audioId, float volume);
    // The sound's volume, or 0 for an unknown id.
    static float getVolume(int audioId);
    static AudioState getState(int audioId);
    // Seconds the sound's file plays once, or TIME_UNKNOWN for an unknown id.
    static float getDuration(int audioId);

    // Replaces the sound's finish call-back; ignored for an unknown id.
    static void setFinishCallback(int audioId, FinishCallback callback);

    // Loads and caches a file at the next frame, or in a window at the frame after
    // the first one shown, so that opening the device and decoding never delay the
    // first picture; `callback` (may be null) runs then, with whether the file can
    // be played. A play2d before then loads the file at once.
    static void preload(const std::string& filePath, PreloadCallback callback = nullptr);
    // Drops a cached file, stopping the sounds that play it.
    static void uncache(const std::string& filePath);
    static void uncacheAll();

    // Stops everything, empties the cache, closes the device and drops pending
    // call-backs. The next call opens the audio engine again.
    static void end();

    // Whether sounds are silent (no device, or the silent backend was chosen).
    // Opens the audio engine if it is not open yet.
    static bool isSilent();
    // Which backend the next opening uses; call end() first to switch an open engine.
    static void setBackendChoice(AudioBackendChoice choice);

    // The monotonic clock (seconds) that profiles measure minDelay with; null
    // restores the steady clock. Real time, not game time: two starts in one frame
    // are as far apart as they really are.
    static void setTimeSource(std::function<double()> now);
};

}  // namespace frond
