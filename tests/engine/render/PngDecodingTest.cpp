// PNGs decode straight into RGBA bytes through libpng, to exactly the pixels
// SDL2_image gives for the same file (after its conversion to RGBA), for every
// shipped PNG: palettes, gray and alpha included.

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/render/sdl/ImageLibrary.h"
#include "engine/render/sdl/PictureDecoder.h"
#include "engine/render/sdl/SurfacePixels.h"

using namespace frond;

namespace {

// Gives the reference pixels for one file. A library that won't load, a failed decode and a failed
// conversion all return an empty picture, and the error text is dropped, so the caller must test
// for empty before it compares.
RgbaPixels throughSdlImage(const std::vector<unsigned char>& bytes) {
    std::string error;
    const ImageLibrary* image = loadImageLibrary(error);
    if (!image) return {};
    // The last argument lets the loader close the stream itself, even when decoding fails. The
    // stream only points into `bytes`.
    SDL_Surface* decoded = image->Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!decoded) return {};
    // Palette and gray pictures decode to other layouts; the byte comparison needs R, G, B, A
    // order.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    RgbaPixels out = rgba ? copySurfacePixels(rgba) : RgbaPixels{};
    if (rgba) SDL_FreeSurface(rgba);
    return out;
}

TEST(PngDecodingTest, EveryShippedPngDecodesToTheSamePixelsAsThroughSdlImage) {
    ASSERT_NE(loadPngReader(), nullptr);
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(BRACKENFOLD_TEST_ASSETS "/ui")) {
        if (entry.path().extension() != ".png") continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        RgbaPixels direct;
        std::string error;
        ASSERT_TRUE(decodePicture(bytes.data(), bytes.size(), entry.path().string(), direct, error)) << error;
        const RgbaPixels expected = throughSdlImage(bytes);
        ASSERT_FALSE(expected.empty()) << entry.path();
        EXPECT_EQ(direct.width, expected.width) << entry.path();
        EXPECT_EQ(direct.height, expected.height) << entry.path();
        // Compared as a bool so that a mismatch prints the path, not the byte vectors.
        EXPECT_TRUE(direct.bytes == expected.bytes) << entry.path();
        ++pictures;
    }
    // With no pictures found the loop would compare nothing and pass.
    EXPECT_GT(pictures, 100);
}

}  // namespace
