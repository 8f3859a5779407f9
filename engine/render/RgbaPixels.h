#pragma once
// RgbaPixels: a picture's pixels in memory, four bytes each (R, G, B, A), rows top
// first with no padding between them. What the backends' decoders and text
// rasteriser hand back, and what a texture keeps until it is uploaded.

#include <cstdint>
#include <vector>

namespace frond {

struct RgbaPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;  // width * height * 4; empty when there are no pixels

    bool empty() const { return bytes.empty(); }
};

}  // namespace frond
