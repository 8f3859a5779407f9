/*
 * Plays music and effects through AudioEngine and keeps the state that decides whether a new start
 * goes ahead. Music is a single slot, a name with its audio id. Effects pass up to two filters:
 * playEffect compares start times kept by path, and checkAndPlayEffect looks for a short-lived
 * SoundObject kept by name. playBackgroundMusic and playEffect also obey the two switches, whose
 * flags are true when sound is on, despite Mute in their names.
 */
#include "Service/SoundService.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "Service/GameService.h"
#include "Service/JniService.h"
#include "Util/TimeUtil.h"
#include "engine-additions/ControlButtonAdditions.h"
#include "engine/base/Log.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/ControlButton.h"

using namespace frond;

namespace {
// Preloaded in this order at launch.
constexpr std::initializer_list<const char*> kSoundNames = {"bg_UI",    "bg_Flay", "bg_Snake",   "yx_Button", "yx_Start",
                                                            "yx_Kick", "yx_End",  "yx_Victory", "yx_Failure", "yx_dice"};
// A start of an effect whose recorded start is at most this many milliseconds old is refused.
constexpr std::int64_t kEffectRepeatWindowMs = 99;
constexpr float kEffectGuardSeconds = 0.2f;

void sendSwitchEvent(int id, const char* text) { JniService::getInstance()->onEventOneByOne(id, text, "1", "", ""); }
}  // namespace

// ---- SoundObject ----------------------------------------------------------------

SoundObject* SoundObject::createSoundObject(const std::string& name) {
    auto* object = new SoundObject();
    object->name_ = name;
    // Whoever wants the guard to last must take a reference; addEffectObject does so by storing it
    // in effectObjects_.
    object->autorelease();
    // This starts the timer before a destroy callback exists, so the caller has to set one before
    // the delay runs out. addEffectObject does it straight after creation.
    object->onEnter();
    return object;
}

void SoundObject::onEnter() {
    Node::onEnter();
    scheduleOnce([this](float dt) { destoryObject(dt); }, kEffectGuardSeconds, "destoryObject");
}

void SoundObject::onExit() { Node::onExit(); }

void SoundObject::destoryObject(float) {
    if (destroyCallback_) destroyCallback_(this);
}

// ---- SoundService ---------------------------------------------------------------

SoundService* SoundService::getInstance() {
    static SoundService* instance = new SoundService();  // lives for the process
    return instance;
}

// The handler holds a bare `this`, which stays valid because getInstance never deletes the object.
SoundService::SoundService() {
    reloadSwitches();
    // A rewarded video ends with the sound coming back.
    JniService::getInstance()->setResumeSoundHandler([this] { resumeSound(); });
}

SoundService::~SoundService() = default;

void SoundService::reloadSwitches() {
    UserDefault* settings = UserDefault::getInstance();
    // The stored value and the flag are opposites: 0 or a key not yet stored reads as on, 1 as
    // off.
    isMuteOpen_ = settings->getIntegerForKey("sound_mute", 0) == 0;
    isEffectMuteOpen_ = settings->getIntegerForKey("effect_mute", 0) == 0;
}

// A clock installed with setClock stays in place.
void SoundService::resetState() {
    playingEffects_.clear();
    effectObjects_.clear();
    musicAudioId_ = AudioEngine::INVALID_AUDIO_ID;
    currentMusicName_.clear();
    effectVolume_ = 1.0f;
    reloadSwitches();
}

void SoundService::setClock(MillisClock clock) { clock_ = std::move(clock); }

std::int64_t SoundService::nowMillis() const { return clock_ ? clock_() : TimeUtil::currentTimeMillis(); }

void SoundService::installPressSoundHook() {
    ControlButtonAdditions::setSoundCallback(
        [](const std::string& name, bool loop) { SoundService::getInstance()->playEffect(name, loop); });
}

std::string SoundService::getSoundName(const std::string& name) { return "soundeffect/" + name + ".mp3"; }

void SoundService::loadSound() {
    for (const char* name : kSoundNames) AudioEngine::preload(getSoundName(name), [](bool) {});
}

void SoundService::playBackgroundMusic(const std::string& name, bool loop) {
    if (name == currentMusicName_) return;
    if (!isMuteOpen_) return;  // not recorded: switching music on later starts it
    currentMusicName_ = name;
    // The old music is stopped before the new one starts, so the two never overlap and the old id
    // is not lost while still playing.
    AudioEngine::stop(musicAudioId_);
    musicAudioId_ = AudioEngine::play2d(getSoundName(name), loop, 1.0f, nullptr);
}

void SoundService::pauseBackGroundMuisc() {
    AudioEngine::stop(musicAudioId_);
    musicAudioId_ = AudioEngine::INVALID_AUDIO_ID;
    // Without this, playBackgroundMusic would take the stopped music for the current one and
    // refuse to start it again.
    currentMusicName_.clear();
}

void SoundService::pauseSound() {
    // stopAll would silence the music but leave its name recorded, and resumeSound could then not
    // restart the same piece.
    pauseBackGroundMuisc();
    AudioEngine::stopAll();
}

// May be called with music switched off: playBackgroundMusic checks the switch itself.
void SoundService::resumeSound() {
    GameService* game = GameService::getInstance();
    if (game->getIsGaming()) {
        const EM_GAME_TYPE type = game->getGameType();
        if (type == EM_GAME_TYPE_LUDO) playBackgroundMusic("bg_Flay", true);
        if (type == EM_GAME_TYPE_SNAKE) playBackgroundMusic("bg_Snake", true);
        // A running game never falls through to the menu music, whatever its type.
        return;
    }
    playBackgroundMusic("bg_UI", true);
}

int SoundService::playEffect(const std::string& name, bool loop) {
    if (name.empty() || !isEffectMuteOpen_) return AudioEngine::INVALID_AUDIO_ID;
    const std::string path = getSoundName(name);
    const std::int64_t now = nowMillis();
    if (auto it = playingEffects_.find(path); it != playingEffects_.end()) {
        // A start "in the future" means the wall clock was set back: the record is
        // stale then, and honouring it would silence the effect until the clock
        // caught up again.
        const std::int64_t age = now - it->second.startTime;
        // With a recorded start at 1000, a call at 1099 has age 99 and is refused, while one at
        // 1100 goes on to play.
        if (age >= 0 && age <= kEffectRepeatWindowMs) return AudioEngine::INVALID_AUDIO_ID;
    }
    const int id = AudioEngine::play2d(path, loop, effectVolume_, &effectProfile_);
    // A failed start leaves no new record, so it does not hold back the next attempt.
    if (id == AudioEngine::INVALID_AUDIO_ID) return id;
    playingEffects_.emplace(path, SoundData{id, path, now});  // an existing record keeps its older start
    // Once the effect has ended by itself its record is gone, and the next start of that path
    // skips the age test.
    AudioEngine::setFinishCallback(id, [this](int, const std::string& finishedPath) { playingEffects_.erase(finishedPath); });
    return id;
}

void SoundService::stopEffect(int id) {
    if (id != musicAudioId_) AudioEngine::stop(id);
}

void SoundService::stopAllEffect() {
    for (const auto& [path, record] : playingEffects_) stopEffect(record.audioId);
}

void SoundService::setMusicStatus(bool on) {
    sendSwitchEvent(on ? 9000 : 9001, on ? "open_music" : "close_music");
    UserDefault* settings = UserDefault::getInstance();
    settings->setIntegerForKey("sound_mute", on ? 0 : 1);
    if (on) {
        // The flag has to be set before resumeSound, because playBackgroundMusic returns at once
        // while it is false.
        setIsMuteOpen(true);
        resumeSound();
    } else {
        setIsMuteOpen(false);
        pauseBackGroundMuisc();
    }
    settings->flush();
}

void SoundService::setEffectStatus(bool on) {
    sendSwitchEvent(on ? 9002 : 9003, on ? "open_effect" : "close_effect");
    UserDefault* settings = UserDefault::getInstance();
    settings->setIntegerForKey("effect_mute", on ? 0 : 1);
    // Affects later starts only; effects already playing run to their end.
    setIsEffectMuteOpen(on);
    settings->flush();
}

void SoundService::setVolume(float volume) {
    // NaN must be caught before the clamp: its comparisons are all false, so std::clamp would hand
    // it back unchanged. Ordinary values are limited, 1.5 to 1 and -0.2 to 0.
    if (std::isnan(volume)) {
        log::error("SoundService::setVolume: volume is not a number, using 0");
        volume = 0.0f;
    }
    effectVolume_ = std::clamp(volume, 0.0f, 1.0f);
    // Only the music changes at once; effects use the new volume from their next start.
    AudioEngine::setVolume(musicAudioId_, effectVolume_);
}

int SoundService::play2d(const std::string& path, bool loop) {
    return AudioEngine::play2d(path, loop, effectVolume_, &effectProfile_);
}

bool SoundService::isPlayEffect(const std::string& name) const { return effectObjects_.count(name) == 0; }

// True means that the name was not guarded, not that a sound was heard: the id from playEffect is
// ignored, and the guard is set even with effects switched off.
bool SoundService::checkAndPlayEffect(const std::string& name) {
    if (!isPlayEffect(name)) return false;
    playEffect(name, false);
    addEffectObject(name);
    return true;
}

void SoundService::addEffectObject(const std::string& name) {
    SoundObject* object = SoundObject::createSoundObject(name);
    object->setDestroyCallback([this](SoundObject* o) { removeEffectObject(o); });
    // Replaces a guard already held under this name, so the protected time counts from the latest
    // call.
    effectObjects_[name] = object;
}

// Reached from the guard's own timer through its destroy callback. Taking the guard out of the map
// is what lets checkAndPlayEffect accept the name again.
void SoundService::removeEffectObject(SoundObject* object) {
    if (!object) return;
    RefPtr<SoundObject> keep(object);  // the map may hold the last reference
    object->onExit();
    // Only the guard that is in the map: one replaced by a later guard of the same
    // name must not end that later guard early.
    auto it = effectObjects_.find(object->getName());
    if (it != effectObjects_.end() && it->second.get() == object) effectObjects_.erase(it);
}
