#pragma once
// ScreenDensity: the size a picture is uploaded at, and the filter that gets it there.
//
// A picture drawn smaller than its pixels (a 2x picture on a screen of 1.5 pixels
// per design unit, a 1x picture in a small window) is resampled once, before upload,
// to the screen's density: then drawing reads about one texel per screen pixel,
// which is sharper than filtering the large picture on every frame and cheaper
// for a GPU that fetches texels from memory. Only the upload changes: a texture
// keeps its pixel size and scale, so sizes, frame rectangles and texture
// coordinates are unaffected; the backend maps source rectangles onto the upload.

#include "engine/render/RgbaPixels.h"

namespace frond {

struct UploadSize {
    int width = 0;
    int height = 0;
    bool operator==(const UploadSize&) const = default;
};

// The size to upload a picture of `width` × `height` pixels and `textureScale`
// pixels per design unit at, on a view of `viewScaleX` × `viewScaleY` pixels per
// design unit. An axis is reduced only where the picture would be drawn at no more
// than 0.95 of its size, and never below half: atlas frames lie 2 pixels apart, so
// a resampled texel never reaches into a neighbouring frame.
UploadSize uploadSizeForScreen(int width, int height, float textureScale, float viewScaleX, float viewScaleY);

// `source` resampled to `width` × `height` (each no larger than the source's): every
// output pixel is the average of the source area it covers, weighted by coverage and
// by alpha, so transparent pixels lend no colour to the edges of what they surround.
RgbaPixels resampleByArea(const RgbaPixels& source, int width, int height);

}  // namespace frond
