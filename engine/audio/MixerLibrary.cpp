/*
 * Fills one process-wide table of SDL2_mixer function pointers and hands out its address, or null
 * with a reason. The build picks one of two ways: copying the addresses of linked functions, which
 * cannot fail, or opening the shared library and looking each function up by name. Either way the
 * table is a function-local static, so the pointer a backend keeps stays valid across closing and
 * reopening the device.
 */
#include "engine/audio/MixerLibrary.h"

#ifndef FROND_SDL_LIBRARIES_LINKED
#include "engine/base/RuntimeLibrary.h"
#endif

namespace frond::audio {

namespace {

#ifdef FROND_SDL_LIBRARIES_LINKED

const MixerLibrary* linkedLibrary() {
    // Filled by position, so the order must match the fields of MixerLibrary. Swapping neighbours
    // of one signature, such as Mix_Pause and Mix_Resume, would still compile.
    static const MixerLibrary library{
        Mix_Init,        Mix_Quit,         Mix_OpenAudio,  Mix_CloseAudio,    Mix_QuerySpec,     Mix_AllocateChannels,
        Mix_ChannelFinished, Mix_HookMusicFinished, Mix_LoadWAV_RW, Mix_FreeChunk, Mix_PlayChannel, Mix_HaltChannel,
        Mix_Playing,     Mix_Volume,       Mix_Pause,      Mix_Resume,        Mix_LoadMUS_RW,    Mix_FreeMusic,
        Mix_PlayMusic,   Mix_HaltMusic,    Mix_VolumeMusic, Mix_PauseMusic,   Mix_ResumeMusic,
    };
    return &library;
}

#else

bool loadInto(MixerLibrary& library, std::string& error) {
    void* handle = runtime_library::open({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"}, error);
    if (!handle) return false;
    std::string missing;
    // Name and field are paired by hand: a symbol found by name carries no signature to check
    // against the field's type.
    runtime_library::bind(handle, "Mix_Init", library.Init, missing);
    runtime_library::bind(handle, "Mix_Quit", library.Quit, missing);
    runtime_library::bind(handle, "Mix_OpenAudio", library.OpenAudio, missing);
    runtime_library::bind(handle, "Mix_CloseAudio", library.CloseAudio, missing);
    runtime_library::bind(handle, "Mix_QuerySpec", library.QuerySpec, missing);
    runtime_library::bind(handle, "Mix_AllocateChannels", library.AllocateChannels, missing);
    runtime_library::bind(handle, "Mix_ChannelFinished", library.ChannelFinished, missing);
    runtime_library::bind(handle, "Mix_HookMusicFinished", library.HookMusicFinished, missing);
    runtime_library::bind(handle, "Mix_LoadWAV_RW", library.LoadWAV_RW, missing);
    runtime_library::bind(handle, "Mix_FreeChunk", library.FreeChunk, missing);
    runtime_library::bind(handle, "Mix_PlayChannel", library.PlayChannel, missing);
    runtime_library::bind(handle, "Mix_HaltChannel", library.HaltChannel, missing);
    runtime_library::bind(handle, "Mix_Playing", library.Playing, missing);
    runtime_library::bind(handle, "Mix_Volume", library.Volume, missing);
    runtime_library::bind(handle, "Mix_Pause", library.Pause, missing);
    runtime_library::bind(handle, "Mix_Resume", library.Resume, missing);
    runtime_library::bind(handle, "Mix_LoadMUS_RW", library.LoadMUS_RW, missing);
    runtime_library::bind(handle, "Mix_FreeMusic", library.FreeMusic, missing);
    runtime_library::bind(handle, "Mix_PlayMusic", library.PlayMusic, missing);
    runtime_library::bind(handle, "Mix_HaltMusic", library.HaltMusic, missing);
    runtime_library::bind(handle, "Mix_VolumeMusic", library.VolumeMusic, missing);
    runtime_library::bind(handle, "Mix_PauseMusic", library.PauseMusic, missing);
    runtime_library::bind(handle, "Mix_ResumeMusic", library.ResumeMusic, missing);
    // One lookup that fails refuses the whole table, so callers need no null checks on single
    // functions. Without Mix_HookMusicFinished, for example, SdlMixerBackend::open() returns null
    // and the engine falls back to silence.
    if (!missing.empty()) {
        error = "SDL2_mixer has no " + missing;
        return false;
    }
    return true;
}

#endif

}  // namespace

const MixerLibrary* loadMixerLibrary(std::string& error) {
#ifdef FROND_SDL_LIBRARIES_LINKED
    (void)error;
    return linkedLibrary();
#else
    // Loaded once; a failure is remembered (the reason too) rather than retried.
    static std::string loadError;
    static MixerLibrary library{};
    // Must stay below the two statics above: loadInto() writes to both while this one is
    // initialised.
    static const bool loaded = loadInto(library, loadError);
    // Copied on every failing call, so a later attempt to open the device gets the reason too;
    // success leaves the caller's string alone.
    if (!loaded) error = loadError;
    return loaded ? &library : nullptr;
#endif
}

}  // namespace frond::audio
