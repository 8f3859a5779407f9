#include "engine/render/ScreenDensity.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace frond {

namespace {

// Below this share of its size an axis is resampled: a smaller saving is not worth
// the softening of a resample by nearly one.
constexpr float kResampleBelow = 0.95f;
// Atlas frames are 2 pixels apart: a texel of more than 2 source pixels could mix two frames.
constexpr float kSmallestFactor = 0.5f;
// Pictures of a larger scale (the 2x set) are drawn faster as they are (see the header).
constexpr float kLargestResampledScale = 1.0f;

int reducedSide(int side, float textureScale, float viewScale) {
    if (textureScale > kLargestResampledScale) return side;
    const float factor = viewScale / (textureScale > 0 ? textureScale : 1.0f);
    if (!(factor <= kResampleBelow)) return side;
    return std::max(1, static_cast<int>(std::lround(side * std::max(factor, kSmallestFactor))));
}

// Fixed-point weights: the source pixels one output pixel covers and how much of it
// each one is, in 1/4096; the weights of one output add up to exactly 4096.
constexpr int kWeightBits = 12;
constexpr std::uint32_t kWeightOne = 1u << kWeightBits;

struct Taps {
    int stride = 0;                  // most source pixels one output pixel touches
    std::vector<int> first;          // per output: first source pixel
    std::vector<int> count;          // per output: how many
    std::vector<std::uint32_t> weight;  // per output: `stride` slots

    // Exact in integers: source pixel i spans [i·to, (i+1)·to) and output pixel o
    // spans [o·from, (o+1)·from), both in units of 1/to source pixel.
    Taps(int from, int to) : first(to), count(to) {
        stride = (from + to - 1) / to + 1;
        weight.assign(static_cast<std::size_t>(to) * stride, 0);
        const std::int64_t f = from, t = to;
        for (int o = 0; o < to; ++o) {
            const std::int64_t start = o * f, end = (o + 1) * f;
            // Cumulative weight up to position x, rounded, so the parts add up exactly.
            auto upTo = [&](std::int64_t x) { return static_cast<std::uint32_t>(((x - start) * kWeightOne + f / 2) / f); };
            const int i0 = static_cast<int>(start / t), i1 = static_cast<int>((end + t - 1) / t);
            first[o] = i0;
            count[o] = i1 - i0;
            for (int i = i0, k = 0; i < i1; ++i, ++k) {
                weight[static_cast<std::size_t>(o) * stride + k] =
                    upTo(std::min<std::int64_t>((i + 1) * t, end)) - upTo(std::max<std::int64_t>(i * t, start));
            }
        }
    }
};

// One source row filtered across: per output pixel the alpha-weighted colour
// (colour × alpha) and alpha × 255, both 0..65025.
void filterRow(const std::uint8_t* row, const Taps& taps, std::uint16_t* out) {
    const int width = static_cast<int>(taps.first.size());
    for (int o = 0; o < width; ++o) {
        std::uint32_t r = 0, g = 0, b = 0, a = 0;
        const std::uint8_t* p = row + static_cast<std::size_t>(taps.first[o]) * 4;
        const std::uint32_t* w = &taps.weight[static_cast<std::size_t>(o) * taps.stride];
        for (int k = 0; k < taps.count[o]; ++k, p += 4) {
            const std::uint32_t alpha = p[3], wa = w[k] * alpha;
            r += wa * p[0];
            g += wa * p[1];
            b += wa * p[2];
            a += w[k] * alpha * 255;
        }
        constexpr std::uint32_t half = kWeightOne / 2;
        out[o * 4 + 0] = static_cast<std::uint16_t>((r + half) >> kWeightBits);
        out[o * 4 + 1] = static_cast<std::uint16_t>((g + half) >> kWeightBits);
        out[o * 4 + 2] = static_cast<std::uint16_t>((b + half) >> kWeightBits);
        out[o * 4 + 3] = static_cast<std::uint16_t>((a + half) >> kWeightBits);
    }
}

}  // namespace

UploadSize uploadSizeForScreen(int width, int height, float textureScale, float viewScaleX, float viewScaleY) {
    return UploadSize{reducedSide(width, textureScale, viewScaleX), reducedSide(height, textureScale, viewScaleY)};
}

RgbaPixels resampleByArea(const RgbaPixels& source, int width, int height) {
    width = std::clamp(width, 1, std::max(1, source.width));
    height = std::clamp(height, 1, std::max(1, source.height));
    RgbaPixels out{width, height, {}};
    if (source.empty() || source.width <= 0 || source.height <= 0) return out;
    out.bytes.resize(static_cast<std::size_t>(width) * height * 4);
    const Taps across(source.width, width), down(source.height, height);

    // Filtered source rows, kept while the output rows that cover them are made:
    // row r lives in slot r % stride (the rows one output row covers are consecutive).
    const std::size_t rowValues = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint16_t> filtered(rowValues * down.stride);
    std::vector<int> slotRow(down.stride, -1);
    std::vector<std::uint32_t> sum(rowValues);

    for (int y = 0; y < height; ++y) {
        std::fill(sum.begin(), sum.end(), 0);
        const std::uint32_t* w = &down.weight[static_cast<std::size_t>(y) * down.stride];
        for (int k = 0; k < down.count[y]; ++k) {
            const int row = down.first[y] + k;
            const int slot = row % down.stride;
            std::uint16_t* values = &filtered[slot * rowValues];
            if (slotRow[slot] != row) {
                filterRow(source.bytes.data() + static_cast<std::size_t>(row) * source.width * 4, across, values);
                slotRow[slot] = row;
            }
            for (std::size_t i = 0; i < rowValues; ++i) sum[i] += w[k] * values[i];
        }
        std::uint8_t* dst = out.bytes.data() + static_cast<std::size_t>(y) * rowValues;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t* s = &sum[static_cast<std::size_t>(x) * 4];
            std::uint8_t* p = dst + x * 4;
            if (s[3] == 0) {
                p[0] = p[1] = p[2] = p[3] = 0;
                continue;
            }
            // s[c] / s[3] is the colour in 0..1 (both carry alpha × weight).
            const float toColour = 255.0f / static_cast<float>(s[3]);
            for (int c = 0; c < 3; ++c) {
                p[c] = static_cast<std::uint8_t>(std::min(255.0f, static_cast<float>(s[c]) * toColour + 0.5f));
            }
            p[3] = static_cast<std::uint8_t>((s[3] + 255u * kWeightOne / 2) / (255u * kWeightOne));
        }
    }
    return out;
}

}  // namespace frond
