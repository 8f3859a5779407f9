#include "engine/audio/SoundLength.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include <mpg123.h>
#include <sys/types.h>

namespace frond::audio {

namespace {

std::uint32_t readLE32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t readLE16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// ---- MP3 through libmpg123, reading from memory ------------------------------

struct MemoryStream {
    const Data* bytes;
    std::size_t pos = 0;
};

ssize_t readMemory(void* handle, void* buffer, std::size_t size) {
    auto* stream = static_cast<MemoryStream*>(handle);
    const std::size_t n = std::min(size, stream->bytes->size() - stream->pos);
    if (n) std::memcpy(buffer, stream->bytes->data() + stream->pos, n);
    stream->pos += n;
    return static_cast<ssize_t>(n);
}

off_t seekMemory(void* handle, off_t offset, int whence) {
    auto* stream = static_cast<MemoryStream*>(handle);
    const off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<off_t>(stream->pos)
                                                                     : static_cast<off_t>(stream->bytes->size());
    const off_t target = base + offset;
    if (target < 0 || target > static_cast<off_t>(stream->bytes->size())) return -1;
    stream->pos = static_cast<std::size_t>(target);
    return target;
}

struct HandleCloser {
    void operator()(mpg123_handle* handle) const {
        mpg123_close(handle);
        mpg123_delete(handle);
    }
};

std::uint32_t readBE32(const unsigned char* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

// Whether the stream opens with an encoder's header frame ("Xing" or "Info") that
// states its frame count and byte count, and the file holds all those bytes. Then
// libmpg123 knows the length from that frame alone; a cut-off file, or one without
// the frame, must be walked frame by frame.
bool hasWholeHeaderFrame(const Data& bytes) {
    std::size_t pos = 0;
    if (bytes.size() >= 10 && std::memcmp(bytes.data(), "ID3", 3) == 0) {
        const std::size_t tagSize =
            (bytes[6] & 0x7F) << 21 | (bytes[7] & 0x7F) << 14 | (bytes[8] & 0x7F) << 7 | (bytes[9] & 0x7F);
        pos = 10 + tagSize + ((bytes[5] & 0x10) ? 10 : 0);  // a footer repeats the header
    }
    if (pos + 4 > bytes.size()) return false;
    const unsigned char* frame = &bytes[pos];
    const bool sync = frame[0] == 0xFF && (frame[1] & 0xE0) == 0xE0;
    const int version = (frame[1] >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    const bool layer3 = ((frame[1] >> 1) & 3) == 1;
    const bool hasCrc = (frame[1] & 1) == 0;
    if (!sync || version == 1 || !layer3 || hasCrc) return false;
    const bool mono = (frame[3] >> 6) == 3;
    const std::size_t sideInfo = version == 3 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    const std::size_t tag = pos + 4 + sideInfo;
    if (tag + 16 > bytes.size()) return false;
    if (std::memcmp(&bytes[tag], "Xing", 4) != 0 && std::memcmp(&bytes[tag], "Info", 4) != 0) return false;
    const std::uint32_t flags = readBE32(&bytes[tag + 4]);
    constexpr std::uint32_t kFrameCount = 1, kByteCount = 2;
    if ((flags & (kFrameCount | kByteCount)) != (kFrameCount | kByteCount)) return false;
    const std::uint32_t frames = readBE32(&bytes[tag + 8]);
    const std::uint32_t streamBytes = readBE32(&bytes[tag + 12]);
    return frames > 0 && streamBytes > 0 && streamBytes <= bytes.size() - pos;
}

}  // namespace

std::optional<double> readWavLength(const Data& bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(&bytes[8], "WAVE", 4) != 0) {
        return std::nullopt;
    }
    std::uint32_t byteRate = 0;
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const unsigned char* chunk = &bytes[pos];
        const std::size_t size = readLE32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && pos + 8 + 16 <= bytes.size()) {
            byteRate = readLE32(chunk + 8 + 8);
            if (readLE16(chunk + 8 + 2) == 0) return std::nullopt;  // no channels
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (byteRate == 0) return std::nullopt;
            // A truncated file plays what it holds.
            const std::size_t held = std::min(size, bytes.size() - (pos + 8));
            return static_cast<double>(held) / byteRate;
        }
        pos += 8 + size + (size & 1);  // chunks are padded to an even size
    }
    return std::nullopt;
}

std::optional<double> readMp3Length(const Data& bytes) {
    if (bytes.empty()) return std::nullopt;
    int error = MPG123_OK;
    std::unique_ptr<mpg123_handle, HandleCloser> handle(mpg123_new(nullptr, &error));
    if (!handle) return std::nullopt;
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // Gapless (the default): encoder delay and padding from the LAME header are not counted,
    // as SDL_mixer's decoder, mpg123 too, plays the file.
    MemoryStream stream{&bytes};
    if (mpg123_replace_reader_handle(handle.get(), readMemory, seekMemory, nullptr) != MPG123_OK ||
        mpg123_open_handle(handle.get(), &stream) != MPG123_OK) {
        return std::nullopt;
    }
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_getformat(handle.get(), &rate, &channels, &encoding) != MPG123_OK || rate <= 0) return std::nullopt;
    // Without a whole encoder's header frame only walking every frame tells the length (the
    // walk costs more than all the rest of a start-up's sound reading).
    if (!hasWholeHeaderFrame(bytes) && mpg123_scan(handle.get()) != MPG123_OK) return std::nullopt;
    const off_t samples = mpg123_length(handle.get());
    if (samples < 0) return std::nullopt;
    return static_cast<double>(samples) / static_cast<double>(rate);
}

std::optional<double> readSoundLength(const Data& bytes) {
    if (auto wav = readWavLength(bytes)) return wav;
    return readMp3Length(bytes);
}

}  // namespace frond::audio
