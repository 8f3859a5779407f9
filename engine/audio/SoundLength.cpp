#include "engine/audio/SoundLength.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace frond::audio {

namespace {

std::uint32_t readLE32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t readLE16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t readBE32(const unsigned char* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

// ---- MPEG audio frame headers --------------------------------------------------

struct FrameHeader {
    bool mpeg1 = false;
    bool mono = false;
    unsigned sampleRate = 0;
    unsigned samplesPerFrame = 0;
    std::size_t length = 0;  // bytes, header included
};

// kbit/s by [table][index]; tables: MPEG-1 layer I, II, III; MPEG-2/2.5 layer I; II and III.
constexpr unsigned kBitrates[5][15] = {
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
};
constexpr unsigned kSampleRates[3] = {44100, 48000, 32000};  // MPEG-1; halved for 2, quartered for 2.5

// Decodes the 4-byte header at p; false for anything that is not a usable frame
// header (free-format bit rates included: their length cannot be read).
bool parseFrameHeader(const unsigned char* p, FrameHeader& out) {
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return false;
    const unsigned version = (p[1] >> 3) & 3;  // 0: 2.5, 1: reserved, 2: 2, 3: 1
    const unsigned layerBits = (p[1] >> 1) & 3;  // 1: III, 2: II, 3: I
    const unsigned bitrateIndex = p[2] >> 4;
    const unsigned rateIndex = (p[2] >> 2) & 3;
    if (version == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return false;
    const unsigned layer = 4 - layerBits;
    const bool mpeg1 = version == 3;
    const unsigned table = mpeg1 ? layer - 1 : (layer == 1 ? 3 : 4);
    const unsigned bitrate = kBitrates[table][bitrateIndex] * 1000;
    const unsigned rate = kSampleRates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    const unsigned padding = (p[2] >> 1) & 1;

    out.mpeg1 = mpeg1;
    out.mono = (p[3] >> 6) == 3;
    out.sampleRate = rate;
    if (layer == 1) {
        out.samplesPerFrame = 384;
        out.length = (12 * bitrate / rate + padding) * 4;
    } else if (layer == 2 || mpeg1) {
        out.samplesPerFrame = 1152;
        out.length = 144 * bitrate / rate + padding;
    } else {
        out.samplesPerFrame = 576;
        out.length = 72 * bitrate / rate + padding;
    }
    return out.length > 4;
}

// A whole frame at pos (a decoder drops a frame cut off by the end of the file).
bool frameAt(const Data& bytes, std::size_t pos, FrameHeader& out) {
    return pos + 4 <= bytes.size() && parseFrameHeader(&bytes[pos], out) && pos + out.length <= bytes.size();
}

// Whether the stream ends at pos: nothing, a few stray bytes or an ID3v1 tag follow.
bool streamEndsAt(const Data& bytes, std::size_t pos) {
    return pos + 4 > bytes.size() || std::memcmp(&bytes[pos], "TAG", 3) == 0;
}

// The size of an ID3v2 tag at the start, header and footer included (0 when none).
std::size_t id3v2Size(const Data& bytes) {
    if (bytes.size() < 10 || std::memcmp(bytes.data(), "ID3", 3) != 0) return 0;
    const std::size_t body = (bytes[6] & 0x7F) << 21 | (bytes[7] & 0x7F) << 14 | (bytes[8] & 0x7F) << 7 | (bytes[9] & 0x7F);
    const bool footer = bytes[5] & 0x10;
    return 10 + body + (footer ? 10 : 0);
}

// What the Xing/Info frame (the first frame of an encoder-tagged file) tells.
struct InfoFrame {
    bool present = false;
    unsigned delay = 0;    // encoder delay, samples
    unsigned padding = 0;  // samples added at the end
};

InfoFrame readInfoFrame(const Data& bytes, std::size_t pos, const FrameHeader& header) {
    InfoFrame info;
    // The tag sits right after the side information, whose size depends on version and channels.
    const std::size_t sideInfo = header.mpeg1 ? (header.mono ? 17 : 32) : (header.mono ? 9 : 17);
    const std::size_t tag = pos + 4 + sideInfo;
    const std::size_t end = std::min(bytes.size(), pos + header.length);
    if (tag + 8 > end) return info;
    if (std::memcmp(&bytes[tag], "Xing", 4) != 0 && std::memcmp(&bytes[tag], "Info", 4) != 0) return info;
    info.present = true;
    const std::uint32_t flags = readBE32(&bytes[tag + 4]);
    std::size_t lame = tag + 8;
    if (flags & 1) lame += 4;    // frame count
    if (flags & 2) lame += 4;    // byte count
    if (flags & 4) lame += 100;  // seek table
    if (flags & 8) lame += 4;    // quality
    // LAME extension: 9 bytes of encoder name, ..., at +21 delay and padding, 12 bits each.
    if (lame + 24 <= end && (std::memcmp(&bytes[lame], "LAME", 4) == 0 || std::memcmp(&bytes[lame], "Lavc", 4) == 0 ||
                             std::memcmp(&bytes[lame], "Lavf", 4) == 0)) {
        const unsigned char* d = &bytes[lame + 21];
        info.delay = (d[0] << 4) | (d[1] >> 4);
        info.padding = ((d[1] & 0x0F) << 8) | d[2];
    }
    return info;
}

// How far to look for the first frame past any leading tag or junk.
constexpr std::size_t kMaxLeadingJunk = 64 * 1024;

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
    std::size_t pos = id3v2Size(bytes);
    // The first frame: a whole frame followed by another one (or by the end of the
    // stream), so that stray sync bytes in junk are not taken for audio.
    FrameHeader first;
    const std::size_t searchEnd = std::min(bytes.size(), pos + kMaxLeadingJunk);
    for (;; ++pos) {
        if (pos >= searchEnd) return std::nullopt;
        FrameHeader next;
        if (frameAt(bytes, pos, first) &&
            (frameAt(bytes, pos + first.length, next) || streamEndsAt(bytes, pos + first.length))) {
            break;
        }
    }
    const InfoFrame info = readInfoFrame(bytes, pos, first);
    if (info.present) pos += first.length;  // the tag frame holds no audio

    // Walk the frames; after a damaged stretch, look for the next header as a decoder would.
    std::uint64_t samples = 0;
    FrameHeader frame;
    while (pos + 4 <= bytes.size()) {
        if (frameAt(bytes, pos, frame) && frame.sampleRate == first.sampleRate) {
            samples += frame.samplesPerFrame;
            pos += frame.length;
        } else {
            ++pos;
        }
    }
    const std::uint64_t trimmed = info.delay + info.padding;
    samples = samples > trimmed ? samples - trimmed : 0;
    return static_cast<double>(samples) / first.sampleRate;
}

std::optional<double> readSoundLength(const Data& bytes) {
    if (auto wav = readWavLength(bytes)) return wav;
    return readMp3Length(bytes);
}

}  // namespace frond::audio
