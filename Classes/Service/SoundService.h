#pragma once
// SoundService: the one place that plays music and sound effects.
//
// Sounds are named by short names ("bg_UI", "yx_dice" …) mapped to
// "soundeffect/<name>.mp3". It keeps the music and effect switches in the stored
// settings ("sound_mute", "effect_mute": 1 = off), refuses to start the same
// effect twice within 100 ms, picks the music that fits when sound resumes (the
// running game's, else the menu's) and reports every switch change to analytics
// (events 9000–9003). Everything runs on the main thread.
// See docs/sound-service.md.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

class SoundService;

// One effect start that has not reported its natural end yet.
struct SoundData {
    int audioId = -1;
    std::string path;
    std::int64_t startTime = 0;  // milliseconds since the epoch
};

// Guards an effect name for 0.2 s (checkAndPlayEffect). Never added to a scene:
// its enter step runs at creation and schedules its own end.
class SoundObject : public frond::Node {
public:
    static SoundObject* createSoundObject(const std::string& name);
    void onEnter() override;
    void onExit() override;
    void destoryObject(float dt);
    const std::string& getName() const { return name_; }
    void setDestroyCallback(std::function<void(SoundObject*)> callback) { destroyCallback_ = std::move(callback); }

private:
    SoundObject() = default;
    std::function<void(SoundObject*)> destroyCallback_;
    std::string name_;
};

class SoundService : public frond::Ref {
public:
    // The clock the 100 ms rule reads, in milliseconds since the epoch.
    using MillisClock = std::function<std::int64_t()>;

    static SoundService* getInstance();
    ~SoundService() override;

    virtual bool getIsMuteOpen() const { return isMuteOpen_; }
    virtual void setIsMuteOpen(bool open) { isMuteOpen_ = open; }
    virtual bool getIsEffectMuteOpen() const { return isEffectMuteOpen_; }
    virtual void setIsEffectMuteOpen(bool open) { isEffectMuteOpen_ = open; }

    // Installs the control buttons' press sound hook: every accepted press plays
    // ("yx_Button", no loop) through playEffect, so the effect switch silences it too.
    static void installPressSoundHook();

    // Preloads the ten sounds.
    void loadSound();
    static std::string getSoundName(const std::string& name);
    // Starts `name` as the background music unless it already is, or music is off.
    void playBackgroundMusic(const std::string& name, bool loop);
    // Stops the music and forgets which one it was.
    void pauseBackGroundMuisc();
    // The app goes to the background: music forgotten, every sound stopped.
    void pauseSound();
    // Starts the music that fits now: the running game's, else the menu's.
    void resumeSound();
    // The audio id, or −1 when refused (effects off, empty name, the 100 ms rule,
    // the profile limit, a missing file).
    int playEffect(const std::string& name, bool loop);
    // Stops that sound unless it is the background music.
    void stopEffect(int id);
    void stopAllEffect();
    void setMusicStatus(bool on);
    void setEffectStatus(bool on);
    // Clamps to 0..1 (NaN counts as 0), keeps it for effects and applies it to the music.
    void setVolume(float volume);
    // Plays a full path at the effect volume under the effect profile, no checks.
    int play2d(const std::string& path, bool loop);
    // True when `name` is not guarded by a SoundObject.
    bool isPlayEffect(const std::string& name) const;
    // Plays `name` and guards it for 0.2 s; false (nothing played) while guarded.
    bool checkAndPlayEffect(const std::string& name);
    void addEffectObject(const std::string& name);
    void removeEffectObject(SoundObject* object);

    // Read-only views for tests and tools.
    const std::map<std::string, SoundData>& getPlayingEffects() const { return playingEffects_; }
    const std::string& getCurrentMusicName() const { return currentMusicName_; }
    int getMusicAudioId() const { return musicAudioId_; }
    float getEffectVolume() const { return effectVolume_; }
    // Re-reads the switches from the stored settings (what construction does).
    void reloadSwitches();
    // A fresh start: forgets effect records, guards and the music (without stopping
    // anything), restores the volume and re-reads the switches. For a replaced
    // audio engine or settings store (tests, a changed data folder).
    void resetState();
    // Replaces the 100 ms rule's clock; null restores TimeUtil::currentTimeMillis.
    void setClock(MillisClock clock);

private:
    SoundService();
    std::int64_t nowMillis() const;

    bool isMuteOpen_ = true;
    bool isEffectMuteOpen_ = true;
    std::map<std::string, SoundData> playingEffects_;  // by full asset path
    int musicAudioId_ = frond::AudioEngine::INVALID_AUDIO_ID;
    std::string currentMusicName_;
    float effectVolume_ = 1.0f;  // always within 0..1
    frond::AudioProfile effectProfile_{"AudioProfile", 8, 0.000001};
    std::map<std::string, frond::RefPtr<SoundObject>> effectObjects_;
    MillisClock clock_;  // empty: TimeUtil::currentTimeMillis
};
