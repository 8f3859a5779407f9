#pragma once
// ScreenDensity: the size a picture is uploaded at, and the filter that gets it there.
//
// A picture of the design-size set drawn smaller than its pixels (in a window
// narrower than 720) is resampled once, before upload, to the screen's density:
// the GPU copy then holds about one texel per screen pixel, half the memory or
// less, and an area filter replaces bilinear minification on every frame. Only the
// upload changes: a texture keeps its pixel size and scale, so sizes, frame
// rectangles and texture coordinates are unaffected; the backend maps source
// rectangles onto the upload.
//
// The 2x set is uploaded as it is. It is chosen from 1.2 pixels per design unit,
// so it is drawn at 0.6 of its size or more; on Mesa's CPU rasteriser at
// 1080 x 2340 resampled 2x copies made frames no faster overall (one rasteriser
// thread: 11 % over the 1x set against 6 % as they are; Mesa's default threads:
// 10 % against 13 %) and the screen's first frame some 50 ms longer. In the
// 530 x 942 window the resampled 1x copies cost no frame time.

#include "engine/render/RgbaPixels.h"

namespace frond {

struct UploadSize {
    int width = 0;
    int height = 0;
    bool operator==(const UploadSize&) const = default;
};

// The size to upload a picture of `width` × `height` pixels and `textureScale`
// pixels per design unit at, on a view of `viewScaleX` × `viewScaleY` pixels per
// design unit. Only a picture of scale 1 or less is reduced, on an axis where it
// would be drawn at no more than 0.95 of its size, and never below half: atlas
// frames lie 2 pixels apart, so a resampled texel never reaches into a neighbouring frame.
UploadSize uploadSizeForScreen(int width, int height, float textureScale, float viewScaleX, float viewScaleY);

// `source` resampled to `width` × `height` (each no larger than the source's): every
// output pixel is the average of the source area it covers, weighted by coverage and
// by alpha, so transparent pixels lend no colour to the edges of what they surround.
RgbaPixels resampleByArea(const RgbaPixels& source, int width, int height);

}  // namespace frond
