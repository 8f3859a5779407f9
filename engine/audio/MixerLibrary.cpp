#include "engine/audio/MixerLibrary.h"

#ifndef FROND_MIXER_LINKED
#include <dlfcn.h>
#endif

namespace frond::audio {

namespace {

#ifdef FROND_MIXER_LINKED

const MixerLibrary* linkedLibrary() {
    static const MixerLibrary library{
        Mix_Init,        Mix_Quit,         Mix_OpenAudio,  Mix_CloseAudio,    Mix_QuerySpec,     Mix_AllocateChannels,
        Mix_ChannelFinished, Mix_HookMusicFinished, Mix_LoadWAV_RW, Mix_FreeChunk, Mix_PlayChannel, Mix_HaltChannel,
        Mix_Playing,     Mix_Volume,       Mix_Pause,      Mix_Resume,        Mix_LoadMUS_RW,    Mix_FreeMusic,
        Mix_PlayMusic,   Mix_HaltMusic,    Mix_VolumeMusic, Mix_PauseMusic,   Mix_ResumeMusic,
    };
    return &library;
}

#else

constexpr const char* kLibraryNames[] = {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"};

template <class Function>
bool find(void* handle, const char* name, Function& slot, std::string& missing) {
    slot = reinterpret_cast<Function>(dlsym(handle, name));
    if (!slot && missing.empty()) missing = name;
    return slot != nullptr;
}

bool loadInto(MixerLibrary& library, std::string& error) {
    void* handle = nullptr;
    for (const char* name : kLibraryNames) {
        if ((handle = dlopen(name, RTLD_NOW | RTLD_LOCAL)) != nullptr) break;
    }
    if (!handle) {
        const char* reason = dlerror();
        error = std::string("cannot load SDL2_mixer: ") + (reason ? reason : "not found");
        return false;
    }
    std::string missing;
    find(handle, "Mix_Init", library.Init, missing);
    find(handle, "Mix_Quit", library.Quit, missing);
    find(handle, "Mix_OpenAudio", library.OpenAudio, missing);
    find(handle, "Mix_CloseAudio", library.CloseAudio, missing);
    find(handle, "Mix_QuerySpec", library.QuerySpec, missing);
    find(handle, "Mix_AllocateChannels", library.AllocateChannels, missing);
    find(handle, "Mix_ChannelFinished", library.ChannelFinished, missing);
    find(handle, "Mix_HookMusicFinished", library.HookMusicFinished, missing);
    find(handle, "Mix_LoadWAV_RW", library.LoadWAV_RW, missing);
    find(handle, "Mix_FreeChunk", library.FreeChunk, missing);
    find(handle, "Mix_PlayChannel", library.PlayChannel, missing);
    find(handle, "Mix_HaltChannel", library.HaltChannel, missing);
    find(handle, "Mix_Playing", library.Playing, missing);
    find(handle, "Mix_Volume", library.Volume, missing);
    find(handle, "Mix_Pause", library.Pause, missing);
    find(handle, "Mix_Resume", library.Resume, missing);
    find(handle, "Mix_LoadMUS_RW", library.LoadMUS_RW, missing);
    find(handle, "Mix_FreeMusic", library.FreeMusic, missing);
    find(handle, "Mix_PlayMusic", library.PlayMusic, missing);
    find(handle, "Mix_HaltMusic", library.HaltMusic, missing);
    find(handle, "Mix_VolumeMusic", library.VolumeMusic, missing);
    find(handle, "Mix_PauseMusic", library.PauseMusic, missing);
    find(handle, "Mix_ResumeMusic", library.ResumeMusic, missing);
    if (!missing.empty()) {
        error = "SDL2_mixer has no " + missing;
        return false;
    }
    return true;
}

#endif

}  // namespace

const MixerLibrary* loadMixerLibrary(std::string& error) {
#ifdef FROND_MIXER_LINKED
    (void)error;
    return linkedLibrary();
#else
    // Loaded once; a failure is remembered (the reason too) rather than retried.
    static std::string loadError;
    static MixerLibrary library{};
    static const bool loaded = loadInto(library, loadError);
    if (!loaded) error = loadError;
    return loaded ? &library : nullptr;
#endif
}

}  // namespace frond::audio
