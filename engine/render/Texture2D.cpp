/*
 * Reads just enough of a PNG or JPEG to learn its size, keeps the compressed bytes, and puts off
 * decoding until pixels() is called. Gray copies and pixel queries get their data through
 * pixels(), which fills encoded again from sourceFile when the bytes were given back. The picture
 * flag marks textures that can be decoded again: they report the header's size and may lose their
 * pixels at any time. Textures without it live in rgba alone.
 */
#include "engine/render/Texture2D.h"

#include <cstring>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/PictureHeader.h"
#include "engine/render/sdl/PictureDecoder.h"
#include "engine/render/sdl/TextureImpl.h"
#include "engine/storage/FileUtils.h"

namespace frond {

namespace {

// The size a PNG's header gives, or false when the bytes do not start like a PNG.
bool readPngSize(const unsigned char* bytes, std::size_t size, int& width, int& height) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 33 bytes are the signature (8) plus the whole IHDR chunk: length 4, type 4, data 13,
    // checksum 4. The reads at 16 and 20 below rely on this check.
    if (size < 33 || std::memcmp(bytes, kSignature, 8) != 0 || std::memcmp(bytes + 12, "IHDR", 4) != 0) return false;
    auto be32 = [bytes](std::size_t at) {
        // Each byte is widened to unsigned first, because shifting a byte of 0x80 or more by 24
        // would not fit a signed int.
        return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
               (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
    };
    const std::uint32_t w = be32(16), h = be32(20);
    // The limit also keeps 4 * width * height within an int: 16384 x 16384 gives 1 GiB.
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// The size in a JPEG's frame header (the first SOFn marker), or false when the
// bytes do not start like a JPEG or end before it.
bool readJpegSize(const unsigned char* bytes, std::size_t size, int& width, int& height) {
    if (size < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return false;
    auto be16 = [bytes](std::size_t at) { return (int{bytes[at]} << 8) | int{bytes[at + 1]}; };
    std::size_t at = 2;
    while (at + 4 <= size) {
        if (bytes[at] != 0xFF) return false;
        const unsigned char marker = bytes[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        const bool frameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frameHeader) {
            // Marker 2, length 2, precision 1, height 2 and width 2 make the 9 bytes read here;
            // height comes before width.
            if (at + 9 > size) return false;
            height = be16(at + 5);
            width = be16(at + 7);
            return width > 0 && height > 0 && width <= 16384 && height <= 16384;
        }
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // leads to the next marker at 20. The step is at least 2, so the loop ends even on a zero
        // length.
        at += 2 + static_cast<std::size_t>(be16(at + 2));
    }
    return false;
}

}  // namespace

const RgbaPixels* Texture2D::Impl::pixels() {
    // Decoded pixels are returned as they are. A texture made from pixels has nothing to decode,
    // and one that failed before is not tried again.
    if (!rgba.empty() || !picture || decodeFailed) return rgba.empty() ? nullptr : &rgba;
    std::string error;
    if (encoded.empty()) {
        // Read again: FileUtils logs a file that has gone.
        const Data data = FileUtils::getInstance()->getDataFromFile(sourceFile);
        if (data.empty()) {
            decodeFailed = true;
            return nullptr;
        }
        encoded.assign(data.begin(), data.end());
    }
    // The size was already reported from the header, so pixels of another size are thrown away
    // rather than handed to callers that trust it.
    if (decodePicture(encoded.data(), encoded.size(), name, rgba, error) &&
        (rgba.width != width || rgba.height != height)) {
        rgba = {};
        error = "picture " + name + " is not the size its header says";
    }
    // Done after a failed decode too. Without a source file the bytes must stay, as they are the
    // only way to decode again after dropReloadablePixels().
    if (!sourceFile.empty()) encoded = {};  // the file has them
    if (rgba.empty()) {
        decodeFailed = true;  // said once; the texture shows nothing
        log::error("Texture2D: %s", error.c_str());
        return nullptr;
    }
    return &rgba;
}

void Texture2D::Impl::dropReloadablePixels() {
    // Pixels made in memory have no encoded form to come back from, so they and their gray copy
    // are kept.
    if (!picture) return;
    rgba = {};
    grayRgba = {};
}

const RgbaPixels* Texture2D::Impl::grayPixels() {
    if (!grayRgba.empty()) return &grayRgba;
    if (!pixels()) return nullptr;
    // Copying the whole picture brings its size and alpha along; the loop then changes only red,
    // green and blue.
    grayRgba = rgba;
    std::uint8_t* row = grayRgba.bytes.data();
    for (int y = 0; y < grayRgba.height; ++y, row += grayRgba.width * 4) {
        for (int x = 0; x < grayRgba.width; ++x) {
            std::uint8_t* p = row + x * 4;
            // Rec. 601 luma, the usual weights for a gray UI state.
            const int luma = (p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000;
            // The weights add up to 1000, so the result stays within 0 to 255: (200, 100, 50)
            // gives 124200 / 1000 = 124.
            p[0] = p[1] = p[2] = static_cast<std::uint8_t>(luma);
        }
    }
    return &grayRgba;
}

Texture2D::Texture2D() : impl_(std::make_unique<Impl>()) {}
Texture2D::~Texture2D() = default;

Texture2D* Texture2D::createWithImageData(const unsigned char* bytes, std::size_t size, const std::string& name) {
    if (!bytes || size == 0) {
        log::error("Texture2D: no picture data in %s", name.c_str());
        return nullptr;
    }
    if (!checkPictureHeader(bytes, size, name)) return nullptr;
    int width = 0, height = 0;
    // When neither reader finds a size, the picture is decoded at once below and its pixels stay
    // in memory like those made in code.
    if (readPngSize(bytes, size, width, height) || readJpegSize(bytes, size, width, height)) {
        // Decoded when first drawn: a picture loaded for its size alone (headless
        // runs, layouts being checked) never is.
        auto* texture = new Texture2D();
        texture->impl_->picture = true;
        texture->impl_->encoded.assign(bytes, bytes + size);
        texture->impl_->width = width;
        texture->impl_->height = height;
        texture->impl_->name = name;
        texture->name_ = name;
        texture->autorelease();
        return texture;
    }
    std::string error;
    RgbaPixels rgba;
    if (!decodePicture(bytes, size, name, rgba, error)) {
        log::error("Texture2D: %s", error.c_str());
        return nullptr;
    }
    auto* texture = new Texture2D();
    texture->impl_->rgba = std::move(rgba);
    texture->name_ = name;
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createWithRGBA(int width, int height, const std::uint32_t* pixels, const std::string& name) {
    // Refused past 2 GiB of pixels, where the int sizes and pitches of the backends overflow.
    if (width <= 0 || height <= 0 || std::uint64_t{4} * width * height > 0x7fffffff) return nullptr;
    // The buffer starts as zeros, so null pixels give a fully transparent picture.
    RgbaPixels rgba{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0)};
    if (pixels) std::memcpy(rgba.bytes.data(), pixels, rgba.bytes.size());
    auto* texture = new Texture2D();
    texture->impl_->rgba = std::move(rgba);
    texture->name_ = name;
    texture->autorelease();
    return texture;
}

void Texture2D::setSourceFile(const std::string& path) {
    // Ignored for textures that cannot be decoded again, since they would never read the file.
    if (impl_->picture) impl_->sourceFile = path;
}

std::size_t Texture2D::getEncodedBytes() const { return impl_->encoded.size(); }

int Texture2D::getPixelsWide() const {
    // rgba may be empty before the first decode or after a drop, so the size comes from the header
    // and asking for it decodes nothing.
    if (impl_->picture) return impl_->width;
    return impl_->rgba.width;
}
int Texture2D::getPixelsHigh() const {
    if (impl_->picture) return impl_->height;
    return impl_->rgba.height;
}

Color4B Texture2D::getPixel(int x, int y) const {
    // May decode the picture, even for a position outside it; both a failed decode and an outside
    // position give transparent black.
    const RgbaPixels* s = impl_->pixels();
    if (!s || x < 0 || y < 0 || x >= s->width || y >= s->height) return Color4B(0, 0, 0, 0);
    const std::uint8_t* p = s->bytes.data() + (static_cast<std::size_t>(y) * s->width + x) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

}  // namespace frond
