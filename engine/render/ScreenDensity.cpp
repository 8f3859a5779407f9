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
// Atlas frames are 2 pixels apart: the filter reaches 1 / factor source pixels to each side.
constexpr float kSmallestFactor = 0.5f;
// Pictures of a larger scale (the 2x set) are drawn faster as they are (see the header).
constexpr float kLargestResampledScale = 1.0f;

int reducedSide(int side, float textureScale, float viewScale) {
    if (textureScale > kLargestResampledScale) return side;
    const float factor = viewScale / (textureScale > 0 ? textureScale : 1.0f);
    if (!(factor <= kResampleBelow)) return side;
    return std::max(1, static_cast<int>(std::lround(side * std::max(factor, kSmallestFactor))));
}

// Fixed-point weights: the source pixels one output pixel reads and how much of it
// each one is, in 1/4096; the weights of one output add up to exactly 4096.
constexpr int kWeightBits = 12;
constexpr std::uint32_t kWeightOne = 1u << kWeightBits;

// The share of a tent of half-width `radius` centred on 0 that lies left of `x`.
double tentUpTo(double x, double radius) {
    const double t = std::clamp(x / radius, -1.0, 1.0);
    return t < 0 ? 0.5 * (1 + t) * (1 + t) : 1 - 0.5 * (1 - t) * (1 - t);
}

struct Taps {
    int stride = 0;                  // most source pixels one output pixel reads
    std::vector<int> first;          // per output: first source pixel
    std::vector<int> count;          // per output: how many
    std::vector<std::uint32_t> weight;  // per output: `stride` slots

    // A tent as wide as two output pixels, centred on each one: where a box of one
    // output pixel's width makes a thin line alternately strong and faint as it falls
    // inside one output pixel or across two, the tent's weights fade smoothly, so the
    // line keeps a nearly even strength. Each source pixel weighs the tent's area over
    // it, and the tent is cut at the picture's sides and what is left counts as a whole.
    Taps(int from, int to) : first(to), count(to) {
        const double radius = static_cast<double>(from) / to;
        stride = static_cast<int>(std::ceil(2 * radius)) + 1;
        weight.assign(static_cast<std::size_t>(to) * stride, 0);
        for (int o = 0; o < to; ++o) {
            if (from == to) {  // an axis kept at its size is copied as it is
                first[o] = o;
                count[o] = 1;
                weight[static_cast<std::size_t>(o) * stride] = kWeightOne;
                continue;
            }
            const double centre = (o + 0.5) * radius;
            // A pixel the tent barely touches would get no weight anyway; leaving it out
            // keeps an output from reading further than it must.
            constexpr double kTouch = 1e-9;
            const int i0 = std::max(0, static_cast<int>(std::floor(centre - radius + kTouch)));
            const int i1 = std::min(from, static_cast<int>(std::ceil(centre + radius - kTouch)));
            const double low = tentUpTo(i0 - centre, radius), whole = tentUpTo(i1 - centre, radius) - low;
            // Cumulative weight up to a pixel's end, rounded, so the parts add up exactly.
            auto upTo = [&](int i) {
                return static_cast<std::uint32_t>(std::lround((tentUpTo(i - centre, radius) - low) / whole * kWeightOne));
            };
            first[o] = i0;
            count[o] = i1 - i0;
            for (int i = i0, k = 0; i < i1; ++i, ++k) {
                weight[static_cast<std::size_t>(o) * stride + k] = upTo(i + 1) - upTo(i);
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
