// The sound service on the silent audio backend: the 100 ms rule for effects,
// the profile limit, the two switches (stored, reported to analytics, read at
// launch), the music chosen on resume and the press sound of the buttons.
//
// Two clocks are in play and move together here: the Director's stepped clock
// (sounds end after their length on it) and the service's millisecond clock of
// the 100 ms rule, which the tests drive instead of the wall clock.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "App/GameApplication.h"
#include "Service/Bridge/DesktopBridge.h"
#include "Service/GameService.h"
#include "Service/JniService.h"
#include "Service/SoundService.h"
#include "engine-additions/ControlButtonAdditions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/ControlButton.h"
#include "support/EngineFixture.h"
#include "support/RecordingBridge.h"

using namespace frond;

namespace {

using testing_support::RecordingBridge;
using testing_support::SentEvent;

// The fixture drives the real sound service on the silent backend and swaps its surroundings for
// ones a test controls: the clocks, the stored switches, the game state and the analytics bridge.
// The service, the engine and the stores are singletons that outlive a test, so SetUp and TearDown
// both bring them to a known state. The tests then move time with wait(), restart the service with
// launch() and read results back through the engine, the service's records and `sent`.
class SoundServiceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioEngine::end();
        AudioEngine::setBackendChoice(AudioBackendChoice::Silent);
        // Every start is a microsecond apart in real time, so the profile's
        // minimum delay never refuses one by chance.
        AudioEngine::setTimeSource([this] { return profileClock += 1.0; });
        // Without this, a game left running by an earlier test would decide which music
        // resumeSound() picks.
        GameService::getInstance()->clear();
        // The switches go in before resetState(), because that call reads them; the other way
        // round the service would start with whatever the last test had stored.
        storeSwitches(0, 0);
        sound()->resetState();
        sound()->setClock([this] { return nowMs; });
        // The bridge writes into this fixture's `sent`, so it must be replaced before the fixture
        // is destroyed.
        JniService::getInstance()->setBackend(std::make_unique<RecordingBridge>(sent));
    }
    void TearDown() override {
        AudioEngine::end();
        AudioEngine::setBackendChoice(AudioBackendChoice::Automatic);
        // The time source and the service clock are lambdas holding this fixture's `this`. Both
        // are cleared here, since the singletons would otherwise call into a destroyed object in
        // the next test.
        AudioEngine::setTimeSource(nullptr);
        // One test installs the press sound hook; clearing it here keeps later button taps from
        // playing sounds.
        ControlButtonAdditions::setSoundCallback(nullptr);
        sound()->setClock(nullptr);
        storeSwitches(0, 0);
        sound()->resetState();
        GameService::getInstance()->clear();
        JniService::getInstance()->setBackend(std::make_unique<DesktopBridge>());
        EngineTest::TearDown();
    }

    static SoundService* sound() { return SoundService::getInstance(); }
    // The stored values are mutes, so 1 means the switch is off and 0 means it is on. A running
    // service does not follow a change made here until launch() is called.
    static void storeSwitches(int soundMute, int effectMute) {
        UserDefault::getInstance()->setIntegerForKey("sound_mute", soundMute);
        UserDefault::getInstance()->setIntegerForKey("effect_mute", effectMute);
    }
    // The app starts with the stored switches as they are now.
    static void launch() { sound()->resetState(); }
    // Both clocks move on by `ms`.
    void wait(int ms) {
        // The service clock jumps first and the frames run after it, so a sound that ends during
        // advance() does so with the service clock already at the end of the wait.
        nowMs += ms;
        advance(ms / 1000.0f);
    }
    static bool isPlaying(int id) { return AudioEngine::getState(id) == AudioState::Playing; }
    // Records are kept under the name getSoundName() gives, so a lookup has to convert the plain
    // effect name first.
    static bool hasRecord(const std::string& name) {
        return sound()->getPlayingEffects().count(SoundService::getSoundName(name)) == 1;
    }
    // A game of `type` is running (0: none).
    static void gameRunning(int type) {
        // With type 0 the gaming flag is cleared but the stored game type stays as it was.
        GameService::getInstance()->setIsGaming(type != 0 ? 1 : 0);
        if (type != 0) GameService::getInstance()->setGameType(static_cast<EM_GAME_TYPE>(type));
    }

    // Milliseconds of this size do not fit in 32 bits, so the clock has to stay a 64-bit value.
    std::int64_t nowMs = 1'700'000'000'000;
    double profileClock = 0;
    std::vector<SentEvent> sent;
};

TEST_F(SoundServiceTest, AMissingEffectIsReportedOnceNotAtEveryPlay) {
    for (int i = 0; i < 5; ++i) {
        // The plays are 200 ms apart, so the 100 ms rule cannot be what keeps the repeats out of
        // the log.
        sound()->playEffect("yx_NoSuchEffect", false);
        wait(200);
    }
    EXPECT_EQ(log_.count("yx_NoSuchEffect"), 1) << testing::PrintToString(log_.lines());
}

// ---- The 100 ms rule --------------------------------------------------------------------

TEST_F(SoundServiceTest, TwoRollsFiftyMillisecondsApartSoundOnce) {
    const int first = sound()->playEffect("yx_dice", false);
    EXPECT_GT(first, 0);
    wait(50);
    EXPECT_EQ(sound()->playEffect("yx_dice", false), AudioEngine::INVALID_AUDIO_ID);
    // The refused start must not cut off the sound that is already playing.
    EXPECT_TRUE(isPlaying(first));
}

TEST_F(SoundServiceTest, StartsFarEnoughApartSoundTogetherUntilTheFirstEnds) {
    const int first = sound()->playEffect("yx_dice", false);
    const float length = AudioEngine::getDuration(first);
    // The effect must outlast the starts at 150 and 200 ms, or the first would end early and take
    // its record with it.
    ASSERT_GT(length, 0.3f);
    wait(150);
    const int second = sound()->playEffect("yx_dice", false);
    EXPECT_GT(second, 0) << "150 ms after the first";
    EXPECT_TRUE(isPlaying(first) && isPlaying(second));
    wait(50);
    // The second start left no record: the first one's, 200 ms old, is what counts.
    EXPECT_GT(sound()->playEffect("yx_dice", false), 0) << "200 ms after the first";

    // The first ends by itself: its record goes, and the next start is judged afresh.
    wait(static_cast<int>(length * 1000) - 200 + 20);
    ASSERT_FALSE(isPlaying(first));
    EXPECT_FALSE(hasRecord("yx_dice"));
    EXPECT_GT(sound()->playEffect("yx_dice", false), 0);
    wait(50);
    // The refusal shows that the fresh start made a new record, although the second and third
    // sounds were started before it.
    EXPECT_EQ(sound()->playEffect("yx_dice", false), AudioEngine::INVALID_AUDIO_ID) << "50 ms after the fresh start";
}

TEST_F(SoundServiceTest, EffectsOfDifferentNamesDoNotHoldEachOtherBack) {
    // No time passes between the three starts, so a window shared by all names would refuse the
    // second and third.
    EXPECT_GT(sound()->playEffect("yx_Start", false), 0);
    EXPECT_GT(sound()->playEffect("yx_Kick", false), 0);
    EXPECT_GT(sound()->playEffect("yx_End", false), 0);
}

TEST_F(SoundServiceTest, AStoppedEffectKeepsItsRecordForTheWindow) {
    const int id = sound()->playEffect("yx_Kick", false);
    sound()->stopAllEffect();
    EXPECT_FALSE(isPlaying(id));
    // Records go when the engine reports that a sound ended. A stop sends no such report, so after
    // it the age of the record alone decides.
    EXPECT_TRUE(hasRecord("yx_Kick")) << "a stop reports no end";
    wait(50);
    EXPECT_EQ(sound()->playEffect("yx_Kick", false), AudioEngine::INVALID_AUDIO_ID);
    // 50 + 60 = 110 ms after the start, the record is past the window and no longer counts, though
    // nothing removed it.
    wait(60);
    EXPECT_GT(sound()->playEffect("yx_Kick", false), 0);
}

TEST_F(SoundServiceTest, AClockSetBackDoesNotSilenceAnEffect) {
    ASSERT_GT(sound()->playEffect("yx_Kick", false), 0);
    sound()->stopAllEffect();  // its record stays
    nowMs -= 60 * 60 * 1000;   // the phone's clock goes back an hour
    // The record now lies 3,600,000 ms in the future. A bare test for "less than 100 ms passed"
    // would hold for the next hour, so a negative age has to count as expired.
    EXPECT_GT(sound()->playEffect("yx_Kick", false), 0);
}

struct RefusedCase {
    const char* name;
    std::string effect;
};

class RefusedStart : public SoundServiceTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedStart, GivesMinusOneAndLeavesNoRecord) {
    EXPECT_EQ(sound()->playEffect(GetParam().effect, false), AudioEngine::INVALID_AUDIO_ID);
    // A record left by a failed start would hold back a valid start of the same name for 100 ms.
    EXPECT_TRUE(sound()->getPlayingEffects().empty());
}

INSTANTIATE_TEST_SUITE_P(Starts, RefusedStart,
                         testing::Values(RefusedCase{"EmptyName", ""}, RefusedCase{"MissingFile", "yx_Nothing"}),
                         [](const testing::TestParamInfo<RefusedCase>& param) { return std::string(param.param.name); });

TEST_F(SoundServiceTest, TheNinthEffectAtOnceIsRefusedByTheProfile) {
    std::vector<int> ids;
    for (int i = 0; i < 8; ++i) {
        ids.push_back(sound()->playEffect("yx_Victory", false));
        // 120 ms clears the 100 ms rule, which leaves the profile limit as the cause of the later
        // refusal. The effect must last beyond 8 x 120 = 960 ms for all eight to be sounding at
        // the check.
        wait(120);
    }
    for (int id : ids) EXPECT_TRUE(isPlaying(id)) << id;
    EXPECT_EQ(sound()->playEffect("yx_Victory", false), AudioEngine::INVALID_AUDIO_ID);
    sound()->stopEffect(ids.front());
    // No time has passed since the refusal, so this also shows that a start refused by the profile
    // leaves no record behind.
    EXPECT_GT(sound()->playEffect("yx_Victory", false), 0) << "a place came free";
}

// ---- The effect switch ------------------------------------------------------------------

TEST_F(SoundServiceTest, EffectsSwitchedOffLastTimeAreSilentFromLaunchButtonsIncluded) {
    storeSwitches(0, 1);
    launch();
    // The hook goes in while effects are off: the switch is judged at each press, not when the
    // hook is installed.
    SoundService::installPressSoundHook();
    EXPECT_FALSE(sound()->getIsEffectMuteOpen());
    for (const char* name : {"yx_Button", "yx_Start", "yx_Kick", "yx_End", "yx_Victory", "yx_Failure", "yx_dice"}) {
        EXPECT_EQ(sound()->playEffect(name, false), AudioEngine::INVALID_AUDIO_ID) << name;
    }
    ControlButton* button = ControlButton::create("PLAY", "", 32);
    button->setPosition(360, 640);
    scene()->addChild(button);
    tap(button);
    EXPECT_FALSE(hasRecord("yx_Button")) << "the press was silent";

    // The switch takes effect in the running service, with no relaunch and no second installation
    // of the hook.
    sound()->setEffectStatus(true);
    wait(200);
    tap(button);
    EXPECT_TRUE(hasRecord("yx_Button")) << "with effects on, the press sounds";
}

TEST_F(SoundServiceTest, SwitchingEffectsOffLetsTheSoundingOnesFinish) {
    const int id = sound()->playEffect("yx_Victory", false);
    sound()->setEffectStatus(false);
    EXPECT_TRUE(isPlaying(id));
    // A different name is used because a second yx_Victory would be refused by the 100 ms rule
    // anyway.
    EXPECT_EQ(sound()->playEffect("yx_dice", false), AudioEngine::INVALID_AUDIO_ID);
}

// ---- Switches: stored and reported --------------------------------------------------------

struct SwitchCase {
    const char* name;
    bool music;  // the music switch, else the effect switch
    bool on;
    SentEvent event;
    const char* key;
    int stored;
};

class Switch : public SoundServiceTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(Switch, IsStoredAndReportedToAnalytics) {
    const SwitchCase& c = GetParam();
    // Start from the other position.
    storeSwitches(c.music && c.on ? 1 : 0, !c.music && c.on ? 1 : 0);
    // MusicOn, for example, stores (1, 0) and launches with music off, while MusicOff stores (0,
    // 0) and launches with it on. The setter therefore makes a real change in each case.
    launch();
    if (c.music) sound()->setMusicStatus(c.on); else sound()->setEffectStatus(c.on);
    // Comparing the whole list also proves that launching reports nothing and that the change is
    // reported once.
    EXPECT_EQ(sent, std::vector<SentEvent>{c.event});
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey(c.key, -1), c.stored);
    // Despite their names, both getters return true when the sound is on, not when it is muted.
    EXPECT_EQ(c.music ? sound()->getIsMuteOpen() : sound()->getIsEffectMuteOpen(), c.on);
    launch();  // the next start reads the stored switch
    EXPECT_EQ(c.music ? sound()->getIsMuteOpen() : sound()->getIsEffectMuteOpen(), c.on);
}

INSTANTIATE_TEST_SUITE_P(
    Events, Switch,
    testing::Values(SwitchCase{"MusicOn", true, true, {9000, "open_music,1,,"}, "sound_mute", 0},
                    SwitchCase{"MusicOff", true, false, {9001, "close_music,1,,"}, "sound_mute", 1},
                    SwitchCase{"EffectsOn", false, true, {9002, "open_effect,1,,"}, "effect_mute", 0},
                    SwitchCase{"EffectsOff", false, false, {9003, "close_effect,1,,"}, "effect_mute", 1}),
    [](const testing::TestParamInfo<SwitchCase>& param) { return std::string(param.param.name); });

// ---- Music ----------------------------------------------------------------------------------

struct ResumeCase {
    const char* name;
    int gameType;  // 0: no game running
    const char* music;
};

class Resume : public SoundServiceTest, public testing::WithParamInterface<ResumeCase> {};

TEST_P(Resume, PlaysTheMusicThatFitsNow) {
    gameRunning(GetParam().gameType);
    // No music was started before this, so the choice must come from the game state and not from a
    // remembered track.
    sound()->resumeSound();
    EXPECT_EQ(sound()->getCurrentMusicName(), GetParam().music);
    EXPECT_TRUE(isPlaying(sound()->getMusicAudioId()));
}

INSTANTIATE_TEST_SUITE_P(Music, Resume,
                         testing::Values(ResumeCase{"NoGame", 0, "bg_UI"}, ResumeCase{"Ludo", EM_GAME_TYPE_LUDO, "bg_Flay"},
                                         ResumeCase{"Snakes", EM_GAME_TYPE_SNAKE, "bg_Snake"}),
                         [](const testing::TestParamInfo<ResumeCase>& param) { return std::string(param.param.name); });

TEST_F(SoundServiceTest, ReopeningTheMenuKeepsItsMusicGoing) {
    sound()->playBackgroundMusic("bg_UI", true);
    const int id = sound()->getMusicAudioId();
    sound()->playBackgroundMusic("bg_UI", true);
    // An unchanged id means the track was not stopped and started again from its beginning.
    EXPECT_EQ(sound()->getMusicAudioId(), id);
    EXPECT_TRUE(isPlaying(id));
}

TEST_F(SoundServiceTest, LeavingAGameForTheMenuSwitchesTheMusic) {
    gameRunning(EM_GAME_TYPE_LUDO);
    sound()->playBackgroundMusic("bg_Flay", true);
    const int gameMusic = sound()->getMusicAudioId();
    GameService::getInstance()->clear();
    sound()->playBackgroundMusic("bg_UI", true);  // the new main menu has loaded
    // Starting another track has to stop the old one, or both would loop together.
    EXPECT_FALSE(isPlaying(gameMusic));
    EXPECT_EQ(sound()->getCurrentMusicName(), "bg_UI");
    EXPECT_TRUE(isPlaying(sound()->getMusicAudioId()));
}

TEST_F(SoundServiceTest, MusicSwitchedOnInTheSettingsStartsTheMenuMusicAtOnce) {
    storeSwitches(1, 0);
    launch();
    sound()->playBackgroundMusic("bg_UI", true);  // the main menu opens: silence
    // With the switch off the request is accepted but starts no sound, so there is no id to hold.
    EXPECT_EQ(sound()->getMusicAudioId(), AudioEngine::INVALID_AUDIO_ID);
    sound()->setMusicStatus(true);
    EXPECT_EQ(sound()->getCurrentMusicName(), "bg_UI");
    EXPECT_TRUE(isPlaying(sound()->getMusicAudioId()));
}

TEST_F(SoundServiceTest, MusicOffAndOnDuringALudoGameBringsBackTheGameMusic) {
    gameRunning(EM_GAME_TYPE_LUDO);
    sound()->playBackgroundMusic("bg_Flay", true);
    const int before = sound()->getMusicAudioId();
    sound()->setMusicStatus(false);
    EXPECT_FALSE(isPlaying(before));
    // Switching off empties the current name, so the track to bring back cannot be read from it
    // afterwards.
    EXPECT_EQ(sound()->getCurrentMusicName(), "");
    sound()->setMusicStatus(true);
    EXPECT_EQ(sound()->getCurrentMusicName(), "bg_Flay");
    EXPECT_TRUE(isPlaying(sound()->getMusicAudioId()));
    EXPECT_EQ(sent, (std::vector<SentEvent>{{9001, "close_music,1,,"}, {9000, "open_music,1,,"}}));
}

TEST_F(SoundServiceTest, StoppingAnEffectNeverStopsTheMusic) {
    sound()->playBackgroundMusic("bg_UI", true);
    const int music = sound()->getMusicAudioId();
    // Music and effects draw their ids from the same engine, so stopEffect() has to recognise the
    // music's id and ignore it.
    sound()->stopEffect(music);
    EXPECT_TRUE(isPlaying(music));
}

TEST_F(SoundServiceTest, TheBackgroundSilencesEverythingAndTheForegroundBringsTheMusicBack) {
    GameApplication app;
    gameRunning(EM_GAME_TYPE_SNAKE);
    sound()->playBackgroundMusic("bg_Snake", true);
    const int music = sound()->getMusicAudioId();
    const int effect = sound()->playEffect("yx_Victory", false);
    // The application callbacks are called directly, which tests their link to the service as well
    // as the service itself.
    app.applicationDidEnterBackground();
    EXPECT_FALSE(isPlaying(music));
    EXPECT_FALSE(isPlaying(effect));
    EXPECT_EQ(sound()->getCurrentMusicName(), "");
    app.applicationWillEnterForeground();
    EXPECT_EQ(sound()->getCurrentMusicName(), "bg_Snake");
    EXPECT_TRUE(isPlaying(sound()->getMusicAudioId()));
}

// ---- Volume ---------------------------------------------------------------------------------

struct VolumeCase {
    float given;
    float kept;
};

// Levels are held to the range 0 to 1. NaN is a case of its own because every ordered comparison
// with it is false, so a plain clamp can let it through; here it must become 0.
class Volume : public SoundServiceTest, public testing::WithParamInterface<VolumeCase> {};

TEST_P(Volume, IsClampedAndAppliedToTheMusic) {
    sound()->playBackgroundMusic("bg_UI", true);
    sound()->setVolume(GetParam().given);
    EXPECT_FLOAT_EQ(sound()->getEffectVolume(), GetParam().kept);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(sound()->getMusicAudioId()), GetParam().kept);
    // The level has to reach sounds started later as well as the music already playing.
    const int effect = sound()->playEffect("yx_Kick", false);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(effect), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Levels, Volume,
                         testing::Values(VolumeCase{1.5f, 1.0f}, VolumeCase{-0.2f, 0.0f}, VolumeCase{0.4f, 0.4f},
                                         VolumeCase{std::nanf(""), 0.0f}));

// ---- The effect guard -------------------------------------------------------------------------

TEST_F(SoundServiceTest, AGuardedEffectIsRefusedForAFifthOfASecond) {
    EXPECT_TRUE(sound()->checkAndPlayEffect("yx_End"));
    EXPECT_FALSE(sound()->isPlayEffect("yx_End"));
    wait(150);
    // 150 ms would satisfy the 100 ms rule, so this refusal comes from the longer guard.
    EXPECT_FALSE(sound()->checkAndPlayEffect("yx_End"));
    wait(60);
    // 210 ms have passed since the play, but just 60 since the refusal, so a refused check must
    // not restart the guard. Asking here must not start it either, or the next line would fail.
    EXPECT_TRUE(sound()->isPlayEffect("yx_End"));
    EXPECT_TRUE(sound()->checkAndPlayEffect("yx_End"));
}

}  // namespace
