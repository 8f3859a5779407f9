// checkPictureHeader: the PNG IHDR chunk, or the first JPEG frame header.

#include "engine/render/PictureHeader.h"

#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/base/Log.h"

namespace frond {

namespace {

std::uint32_t bigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
unsigned bigEndian16(const unsigned char* p) { return (unsigned{p[0]} << 8) | p[1]; }

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// The IHDR chunk must come first: 4-byte length, "IHDR", width, height.
std::optional<PictureHeader> readPng(const unsigned char* bytes, std::size_t size, std::string& why) {
    if (size < 24 || std::memcmp(bytes + 12, "IHDR", 4) != 0) {
        why = "PNG without its header chunk";
        return std::nullopt;
    }
    const std::uint32_t width = bigEndian32(bytes + 16), height = bigEndian32(bytes + 20);
    if (width > 0x7fffffff || height > 0x7fffffff) {
        why = "PNG declares an impossible size";
        return std::nullopt;
    }
    return PictureHeader{static_cast<int>(width), static_cast<int>(height)};
}

// Walks the marker segments to the first start-of-frame (SOF0..SOF15 but DHT, JPG, DAC).
std::optional<PictureHeader> readJpeg(const unsigned char* bytes, std::size_t size, std::string& why) {
    std::size_t at = 2;
    while (at + 4 <= size) {
        if (bytes[at] != 0xff) break;
        const unsigned char marker = bytes[at + 1];
        if (marker == 0xff) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {  // no length field
            at += 2;
            continue;
        }
        if (marker == 0xd9 || marker == 0xda) break;  // end of image, or scan data before any frame
        const unsigned length = bigEndian16(bytes + at + 2);
        if (length < 2) break;
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            if (length < 7 || at + 9 > size) break;
            return PictureHeader{static_cast<int>(bigEndian16(bytes + at + 7)), static_cast<int>(bigEndian16(bytes + at + 5))};
        }
        at += 2 + length;
    }
    why = "JPEG without a frame header";
    return std::nullopt;
}

// Whether the picture's end marker is there: PNG's IEND chunk, JPEG's end-of-image.
// Zero bytes after it (the filler of encrypted files) are allowed.
bool hasEndMarker(const unsigned char* bytes, std::size_t size, bool png) {
    while (size > 0 && bytes[size - 1] == 0) --size;
    if (png) {
        const std::size_t from = size > 64 ? size - 64 : 0;
        for (std::size_t at = from; at + 4 <= size; ++at) {
            if (std::memcmp(bytes + at, "IEND", 4) == 0) return true;
        }
        return false;
    }
    return size >= 4 && bytes[size - 2] == 0xff && bytes[size - 1] == 0xd9;
}

}  // namespace

bool checkPictureHeader(const unsigned char* bytes, std::size_t size, const std::string& name, PictureHeader* header) {
    std::string why;
    std::optional<PictureHeader> found;
    if (bytes && size >= 8 && std::memcmp(bytes, kPngSignature, 8) == 0) {
        found = readPng(bytes, size, why);
    } else if (bytes && size >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff) {
        found = readJpeg(bytes, size, why);
    } else {
        why = "neither PNG nor JPEG";
    }
    if (found && (found->width <= 0 || found->height <= 0)) {
        why = "declares an empty picture";
        found.reset();
    } else if (found && (found->width > kMaxPictureSide || found->height > kMaxPictureSide)) {
        why = "declares " + std::to_string(found->width) + " x " + std::to_string(found->height) +
              " pixels, more than " + std::to_string(kMaxPictureSide) + " on a side";
        found.reset();
    }
    if (!found) {
        log::error("Texture2D: refused picture %s (%s)", name.c_str(), why.c_str());
        return false;
    }
    // Decoders fill a cut-short picture with grey without a word: say so once here.
    if (!hasEndMarker(bytes, size, bytes[0] == 0x89)) {
        log::error("Texture2D: picture %s is cut short (no end marker); it may show only in part", name.c_str());
    }
    if (header) *header = *found;
    return true;
}

}  // namespace frond
