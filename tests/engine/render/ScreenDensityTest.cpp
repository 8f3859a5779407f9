// Pictures drawn smaller than their pixels are uploaded at the screen's density:
// the size chosen for each screen, and the area filter that makes the smaller copy.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/ScreenDensity.h"

using namespace frond;

namespace {

struct Pixel {
    std::uint8_t r, g, b, a;
};

// Rows are packed without padding, four bytes per pixel, which `put` and `at` rely on for their
// offsets. Width is widened before multiplying, so the byte count is not computed in int.
RgbaPixels picture(int width, int height, Pixel fill) {
    RgbaPixels p{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (std::size_t i = 0; i < p.bytes.size(); i += 4) {
        p.bytes[i] = fill.r;
        p.bytes[i + 1] = fill.g;
        p.bytes[i + 2] = fill.b;
        p.bytes[i + 3] = fill.a;
    }
    return p;
}

// The offset is (y * width + x) * 4: pixel (1, 1) of a 2 x 2 picture starts at byte 12. Nothing
// checks the range, so x and y must lie inside the picture.
void put(RgbaPixels& p, int x, int y, Pixel c) {
    std::uint8_t* at = p.bytes.data() + (static_cast<std::size_t>(y) * p.width + x) * 4;
    at[0] = c.r;
    at[1] = c.g;
    at[2] = c.b;
    at[3] = c.a;
}

Pixel at(const RgbaPixels& p, int x, int y) {
    const std::uint8_t* q = p.bytes.data() + (static_cast<std::size_t>(y) * p.width + x) * 4;
    return Pixel{q[0], q[1], q[2], q[3]};
}

bool operator==(Pixel a, Pixel b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Lets a failed comparison print the channels as numbers; streamed as they are, the bytes would
// come out as characters.
std::ostream& operator<<(std::ostream& out, Pixel p) {
    return out << "(" << int{p.r} << "," << int{p.g} << "," << int{p.b} << "," << int{p.a} << ")";
}

TEST(UploadSizeForScreen, OnlyDesignSizePicturesDrawnSmallerThanTheirPixelsShrinkAndNeverBelowHalf) {
    struct Case {
        const char* screen;
        int width, height;
        float textureScale, viewX, viewY;
        UploadSize expected;
    } cases[] = {
        // 1080 x 2340: 1.5 x 1.828 pixels per design unit.
        {"2x picture, 1080 x 2340: as it is", 80, 80, 2, 1.5f, 2340 / 1280.0f, {80, 80}},
        {"2x atlas, 1080 x 1800: as it is", 2048, 4096, 2, 1.5f, 1800 / 1280.0f, {2048, 4096}},
        {"1x picture magnified, 1080 x 2340", 40, 40, 1, 1.5f, 2340 / 1280.0f, {40, 40}},
        {"1x picture, 720 x 1280", 40, 40, 1, 1, 1, {40, 40}},
        {"1x picture, window 530 x 942", 40, 40, 1, 530 / 720.0f, 942 / 1280.0f, {29, 29}},
        {"1x atlas, window 530 x 942", 1024, 2048, 1, 530 / 720.0f, 942 / 1280.0f, {754, 1507}},
        {"1x picture, window 530 x 1280: one axis", 40, 40, 1, 530 / 720.0f, 1, {29, 40}},
        {"1x picture drawn at 0.96: left alone", 100, 100, 1, 0.96f, 0.96f, {100, 100}},
        {"1x picture in a tiny window: half at least", 100, 100, 1, 0.2f, 0.3f, {50, 50}},
        {"text at 0.74 of its pixels", 200, 50, 1, 0.74f, 0.74f, {148, 37}},
        {"one pixel stays one pixel", 1, 1, 1, 0.6f, 0.6f, {1, 1}},
    };
    for (const Case& c : cases) {
        // Each axis is sized on its own and rounded to the nearest pixel: 40 * 530 / 720 = 29.4
        // gives 29, and 1024 * 530 / 720 = 753.8 gives 754. A 2x picture keeps its size even where
        // the screen shows fewer pixels: 80 * 1.5 / 2 would be 60, yet 80 is expected.
        const UploadSize size = uploadSizeForScreen(c.width, c.height, c.textureScale, c.viewX, c.viewY);
        EXPECT_EQ(size.width, c.expected.width) << c.screen;
        EXPECT_EQ(size.height, c.expected.height) << c.screen;
    }
}

TEST(ResampleByArea, AFlatPictureStaysExactlyFlatAtEveryRatio) {
    // The weights of each output pixel add up to exactly one: no seams, no drift in colour or alpha.
    const Pixel fills[] = {{200, 100, 50, 255}, {17, 240, 3, 128}, {255, 255, 255, 1}};
    // Source width and height, then output width and height. The ratios cover uneven shrinking,
    // exact halving, less than half (7 to 3) and no change at all.
    const int sizes[][4] = {{80, 80, 60, 73}, {64, 64, 32, 32}, {7, 9, 3, 5}, {100, 3, 61, 2}, {5, 5, 5, 5}};
    // The half-transparent fill catches early rounding: its blue of 3 times 128 / 255 is 1.5, and
    // stored as 2 it would come back as 4.
    for (const Pixel fill : fills) {
        for (const auto& s : sizes) {
            const RgbaPixels out = resampleByArea(picture(s[0], s[1], fill), s[2], s[3]);
            // The size is asserted first because `at` reads without a range check.
            ASSERT_EQ(out.width, s[2]);
            ASSERT_EQ(out.height, s[3]);
            for (int y = 0; y < out.height; ++y) {
                for (int x = 0; x < out.width; ++x) {
                    ASSERT_EQ(at(out, x, y), fill) << s[0] << "x" << s[1] << " -> " << s[2] << "x" << s[3] << " at " << x
                                                   << "," << y;
                }
            }
        }
    }
}

TEST(ResampleByArea, HalvingAveragesEachBlockOfFour) {
    RgbaPixels source = picture(2, 2, {0, 0, 0, 255});
    put(source, 0, 0, {200, 0, 0, 255});
    put(source, 1, 0, {0, 200, 0, 255});
    put(source, 0, 1, {0, 0, 200, 255});
    put(source, 1, 1, {100, 100, 100, 255});
    // Each channel sums to 300 over the four equally opaque pixels, and 300 / 4 = 75.
    EXPECT_EQ(at(resampleByArea(source, 1, 1), 0, 0), (Pixel{75, 75, 75, 255}));
}

TEST(ResampleByArea, TransparentPixelsLendNoColourToTheEdgeBesideThem) {
    // Opaque orange beside transparent black: a plain average would darken the shared
    // pixel to brown; weighted by alpha it stays orange and only fades.
    RgbaPixels source = picture(4, 1, {0, 0, 0, 0});
    put(source, 0, 0, {255, 128, 0, 255});
    put(source, 1, 0, {255, 128, 0, 255});
    put(source, 2, 0, {255, 128, 0, 255});
    const RgbaPixels out = resampleByArea(source, 3, 1);  // output pixel 2 covers source 2.67 .. 4
    // Output pixel 0 covers source 0 to 1.33, all of it opaque orange, so nothing may change.
    EXPECT_EQ(at(out, 0, 0), (Pixel{255, 128, 0, 255}));
    const Pixel edge = at(out, 2, 0);
    EXPECT_EQ(edge.r, 255);
    EXPECT_EQ(edge.g, 128);
    EXPECT_EQ(edge.b, 0);
    // The pixel spans 4/3 source pixels, of which 1/3 is orange, so the exact alpha is 63.75. The
    // integer division gives 63, and the tolerance of 1 accepts 64 as well.
    EXPECT_NEAR(edge.a, 255 / 4, 1) << "a quarter of its area is orange";
}

TEST(ResampleByArea, AnEdgeOnAnOutputPixelBoundaryStaysHard) {
    // Red | blue at source column 40 of 80 lands on output column 30 of 60.
    RgbaPixels source = picture(80, 8, {0, 0, 255, 255});
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 40; ++x) put(source, x, y, {255, 0, 0, 255});
    }
    // Each output pixel spans 80 / 60 = 4/3 source pixels, so column 29 ends at 30 * 4/3 = 40,
    // exactly on the edge, and no column mixes the two colours.
    const RgbaPixels out = resampleByArea(source, 60, 6);
    for (int x = 0; x < 60; ++x) {
        EXPECT_EQ(at(out, x, 3), x < 30 ? (Pixel{255, 0, 0, 255}) : (Pixel{0, 0, 255, 255})) << "column " << x;
    }
}

TEST(ResampleByArea, TheAverageOfAnyPictureIsKept) {
    // Every source pixel counts once in total, whatever the ratio: the alpha-weighted
    // mean of a random picture is the same before and after, within rounding.
    std::mt19937 random(7);
    // The fixed seed gives the same picture on every run, so a failure can be repeated.
    RgbaPixels source = picture(97, 61, {0, 0, 0, 0});
    for (std::uint8_t& byte : source.bytes) byte = static_cast<std::uint8_t>(random());
    // Colour sums are divided by the alpha sum, since the filter weights colour by alpha; mean
    // alpha is taken per pixel so that pictures of different sizes compare. A fully transparent
    // picture would divide zero by zero.
    auto means = [](const RgbaPixels& p) {
        double weighted[3] = {0, 0, 0}, alpha = 0;
        for (std::size_t i = 0; i < p.bytes.size(); i += 4) {
            for (int c = 0; c < 3; ++c) weighted[c] += p.bytes[i + c] * p.bytes[i + 3];
            alpha += p.bytes[i + 3];
        }
        const double n = static_cast<double>(p.width) * p.height;
        return std::vector<double>{weighted[0] / alpha, weighted[1] / alpha, weighted[2] / alpha, alpha / n};
    };
    const std::vector<double> before = means(source);
    // About three quarters, about half, and a case where the width shrinks far more than the
    // height (97 to 60 against 61 to 60).
    for (const auto& size : {std::pair{73, 56}, std::pair{49, 31}, std::pair{60, 60}}) {
        const std::vector<double> after = means(resampleByArea(source, size.first, size.second));
        // One level out of 255 leaves room for the rounding of each output pixel to whole bytes.
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(after[c], before[c], 1.0) << size.first << "x" << size.second << " channel " << c;
    }
}

}  // namespace
