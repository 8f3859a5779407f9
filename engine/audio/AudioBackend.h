#pragma once
// AudioBackend (internal to engine/audio): what the AudioEngine asks of a way to
// make sound. The engine owns ids, profiles, call-backs and the file reads; a
// backend owns decoded sounds (cached by full path) and the voices playing them.
//
// Every call comes from the main thread. A backend reports a voice in
// collectEnded() only when it ended by itself, and only once; a stopped voice is
// never reported.

#include <string>
#include <vector>

#include "engine/storage/FileUtils.h"

namespace frond::audio {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual bool isSilent() const = 0;

    // Decodes a file's bytes and caches the result under fullPath. On failure
    // returns false and puts the reason (no file name) in `error`.
    virtual bool decode(const std::string& fullPath, const Data& bytes, std::string& error) = 0;
    virtual bool isCached(const std::string& fullPath) const = 0;
    // Frees a cached sound. The engine has stopped its voices first.
    virtual void uncache(const std::string& fullPath) = 0;
    virtual void uncacheAll() = 0;
    // Seconds one pass of a cached sound lasts; negative when not cached.
    virtual double lengthOf(const std::string& fullPath) const = 0;

    // Starts voice `id` on a cached sound. False (with the reason) when it cannot.
    virtual bool start(int id, const std::string& fullPath, bool loop, float volume, std::string& error) = 0;
    virtual void stop(int id) = 0;
    virtual void setVolume(int id, float volume) = 0;
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;

    // Advances by dt seconds of game time and appends the voices that ended by
    // themselves since the last call.
    virtual void collectEnded(double dt, std::vector<int>& ended) = 0;
    // Seconds of game time until collectEnded will have something to report:
    // 0 when it has now, infinity when no end is foreseeable on the game clock.
    virtual double timeToNextEnd() const = 0;
};

}  // namespace frond::audio
