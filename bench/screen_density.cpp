// BM_ResampleLargestAtlas   the copy of the largest 1x atlas (1024 x 2048, the Ludo
//                           board) made for a 530 x 942 window (0.736 of its pixels),
//                           as it is made once before each upload of that atlas.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "engine/render/ScreenDensity.h"

namespace {

void BM_ResampleLargestAtlas(benchmark::State& state) {
    using namespace frond;
    // Random colours, and alpha that is opaque, clear or between in about equal shares,
    // as around an atlas's packed pictures.
    RgbaPixels source{1024, 2048, std::vector<std::uint8_t>(std::size_t{1024} * 2048 * 4)};
    std::mt19937 random(3);
    for (std::size_t i = 0; i < source.bytes.size(); i += 4) {
        for (int c = 0; c < 3; ++c) source.bytes[i + c] = static_cast<std::uint8_t>(random());
        const std::uint32_t kind = random() % 3;
        source.bytes[i + 3] = kind == 0 ? 0 : kind == 1 ? 255 : static_cast<std::uint8_t>(random());
    }
    const UploadSize size = uploadSizeForScreen(1024, 2048, 1, 530 / 720.0f, 942 / 1280.0f);
    for (auto _ : state) {
        RgbaPixels copy = resampleByArea(source, size.width, size.height);
        benchmark::DoNotOptimize(copy.bytes.data());
    }
}

}  // namespace

BENCHMARK(BM_ResampleLargestAtlas)->Unit(benchmark::kMillisecond)->MinTime(1);

BENCHMARK_MAIN();
