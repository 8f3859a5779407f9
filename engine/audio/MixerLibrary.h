#pragma once
// MixerLibrary (internal to engine/audio): the SDL2_mixer functions the device
// backend calls, reached through one table.
//
// On the desktop the library is opened with dlopen (RuntimeLibrary) when the audio
// device is first opened, not linked: SDL2_mixer drags some thirty libraries of
// decoders and synths (FluidSynth, GLib, libFLAC, ...) into the process, and loading
// and starting them cost more than the rest of the start-up. Headless runs and tests
// on the silent backend never load it. Builds that define FROND_SDL_LIBRARIES_LINKED
// (the browser, static libraries) fill the table from the linked functions instead.

#include <SDL_mixer.h>

#include <string>

namespace frond::audio {

struct MixerLibrary {
    int (*Init)(int flags);
    void (*Quit)();
    int (*OpenAudio)(int frequency, Uint16 format, int channels, int chunksize);
    void (*CloseAudio)();
    int (*QuerySpec)(int* frequency, Uint16* format, int* channels);
    int (*AllocateChannels)(int numchans);
    void (*ChannelFinished)(void (*channelFinished)(int channel));
    void (*HookMusicFinished)(void (*musicFinished)());
    Mix_Chunk* (*LoadWAV_RW)(SDL_RWops* src, int freesrc);
    void (*FreeChunk)(Mix_Chunk* chunk);
    int (*PlayChannel)(int channel, Mix_Chunk* chunk, int loops);
    int (*HaltChannel)(int channel);
    int (*Playing)(int channel);
    int (*Volume)(int channel, int volume);
    void (*Pause)(int channel);
    void (*Resume)(int channel);
    Mix_Music* (*LoadMUS_RW)(SDL_RWops* src, int freesrc);
    void (*FreeMusic)(Mix_Music* music);
    int (*PlayMusic)(Mix_Music* music, int loops);
    int (*HaltMusic)();
    int (*VolumeMusic)(int volume);
    void (*PauseMusic)();
    void (*ResumeMusic)();
};

// The table, loading the library on first use; null (with the reason in `error`)
// when it cannot be loaded or lacks a function. Stays loaded for the process.
const MixerLibrary* loadMixerLibrary(std::string& error);

}  // namespace frond::audio
