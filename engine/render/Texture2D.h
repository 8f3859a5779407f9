#pragma once
// Texture2D: an RGBA picture.
//
// A PNG or JPEG keeps its compressed bytes and its header's size; its pixels are
// decoded when first wanted (a draw, the gray copy, a pixel query) and freed again
// once a backend has uploaded them, so memory holds the small file and the GPU
// copy, not a third, decoded one; a picture that knows its file (the TextureCache's)
// holds only the GPU copy, and reads the file again when it must decode again. Pixels
// made in memory keep their surface. A backend uploads
// on first draw and keeps the upload. A grayscale copy is made on first request,
// for the gray state of sprites and buttons: of the part drawn (one atlas frame),
// or of the whole picture when that is what is drawn.
//
// A texture carries its scale: picture pixels per design unit (1 for the design-size
// set, 2 for the set drawn at twice that size). Sizes in design units (content
// size) divide by it; source rectangles stay in pixels.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Size.h"

namespace frond {

class Texture2D : public Ref {
public:
    // PNG or JPEG bytes; null (with one log line naming `name`) when they are not a
    // picture. One whose data is damaged past its header logs the line when it is
    // first drawn, and then shows nothing.
    static Texture2D* createWithImageData(const unsigned char* bytes, std::size_t size, const std::string& name);
    // Takes a copy of `width` × `height` RGBA pixels (row-major, top row first).
    static Texture2D* createWithRGBA(int width, int height, const std::uint32_t* pixels, const std::string& name);

    ~Texture2D() override;

    // A picture from createWithImageData that is the file FileUtils reads as `path`:
    // once decoded it gives its compressed bytes back, and reads the file again
    // when it must decode again (its upload was released, a gray copy, a pixel query).
    // A file gone by then logs one line and the picture shows nothing.
    void setSourceFile(const std::string& path);
    // The compressed picture bytes it holds now.
    std::size_t getEncodedBytes() const;

    int getPixelsWide() const;
    int getPixelsHigh() const;
    Size getPixelSize() const { return Size(static_cast<float>(getPixelsWide()), static_cast<float>(getPixelsHigh())); }
    // The size in design units: pixels / scale.
    Size getContentSize() const { return Size(getPixelsWide() / scale_, getPixelsHigh() / scale_); }
    float getScale() const { return scale_; }
    // Ignored unless positive.
    void setScale(float scale) {
        if (scale > 0) scale_ = scale;
    }
    const std::string& getName() const { return name_; }
    // RGBA of one pixel (tests, hit tests on pictures).
    Color4B getPixel(int x, int y) const;

    // Backend access (engine/render only).
    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    Texture2D();
    std::unique_ptr<Impl> impl_;
    std::string name_;
    float scale_ = 1;
};

}  // namespace frond
