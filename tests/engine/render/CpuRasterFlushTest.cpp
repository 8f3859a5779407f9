// Draws recorded for a CPU rasteriser are handed over every kChangesPerFlush
// changes of texture: repeated draws of one texture count once, a fill counts as
// its own state, a new frame counts afresh, and the picture drawn is the same as
// without hand-overs. Only Mesa's CPU rasterisers are recognised.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/sdl/CpuRasterFlush.h"

using namespace frond;

namespace {

// Drives the counter of texture changes on SDL's software renderer, which paints into a surface in
// memory, with a callback taking the place of the real hand-over. The counting tests begin a frame
// and report each draw with noteDraw; the picture test also makes the draws and compares the
// pixels. The tests share handOvers and nothing resets it between them, so a test that reads it
// sets it to 0 first.
int handOvers = 0;
void countHandOver() { ++handOvers; }

struct SoftwareTarget {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    // The renderer goes first because it draws into the surface.
    ~SoftwareTarget() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    // The caller destroys the texture while the target still exists. On a little-endian machine
    // the top byte is alpha, so 0x8000FF00 is half-transparent green; blending is set so that such
    // a texture mixes with what lies beneath.
    SDL_Texture* solid(std::uint32_t rgba) {
        std::vector<std::uint32_t> pixels(16 * 16, rgba);
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 16, 16);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), 16 * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return texture;
    }
};

TEST(CpuRasterFlushTest, OnlyMesasCpuRasterisersAreRecognised) {
    const struct {
        const char* name;
        bool cpu;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"Adreno (TM) 640", false},
        {"Mali-G78", false},
        {"", false},
        {nullptr, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CpuRasterFlush::isCpuRasteriserName(c.name), c.cpu) << (c.name ? c.name : "null");
    }
}

TEST(CpuRasterFlushTest, ASoftwareRendererIsLeftAlone) {
    SoftwareTarget target;
    ASSERT_NE(target.renderer, nullptr);
    EXPECT_FALSE(CpuRasterFlush(target.renderer).isActive());
}

TEST(CpuRasterFlushTest, ChangesOfTextureAreCountedAndEachFrameCountsAfresh) {
    SoftwareTarget target;
    ASSERT_NE(target.renderer, nullptr);
    SDL_Texture* a = target.solid(0xFF0000FFu);
    SDL_Texture* b = target.solid(0xFF00FF00u);
    CpuRasterFlush flush(target.renderer, countHandOver);
    handOvers = 0;
    flush.frameBegan();
    for (int i = 0; i < 100; ++i) flush.noteDraw(a);  // one state
    EXPECT_EQ(handOvers, 0);
    // The loop above counted one change, to a. Starting with b at i = 1, this one adds
    // kChangesPerFlush - 1 more, so the last step completes exactly one hand-over.
    for (int i = 1; i < CpuRasterFlush::kChangesPerFlush; ++i) {
        flush.noteDraw(i % 2 ? b : a);
        flush.noteDraw(i % 2 ? b : a);  // the same again changes nothing
    }
    EXPECT_EQ(handOvers, 1);
    flush.frameBegan();
    // A fill is noted as nullptr. Alternating with a, these notes stop one change short of a
    // hand-over, and the draw of b below supplies the missing one.
    for (int i = 1; i < CpuRasterFlush::kChangesPerFlush; ++i) flush.noteDraw(i % 2 ? nullptr : a);  // fills in between
    EXPECT_EQ(handOvers, 1);
    flush.noteDraw(b);
    EXPECT_EQ(handOvers, 2);
    EXPECT_EQ(flush.getFlushCount(), 2);
    SDL_DestroyTexture(a);
    SDL_DestroyTexture(b);
}

TEST(CpuRasterFlushTest, HandedOverDrawsMakeTheSamePicture) {
    auto draw = [](bool handOver) {
        SoftwareTarget target;
        SDL_Texture* textures[3] = {target.solid(0xFF0000FFu), target.solid(0x8000FF00u), target.solid(0x80FF0000u)};
        CpuRasterFlush flush(target.renderer, handOver ? countHandOver : nullptr);
        flush.frameBegan();
        SDL_SetRenderDrawColor(target.renderer, 0, 0, 0, 255);
        SDL_RenderClear(target.renderer);
        for (int i = 0; i < 3 * CpuRasterFlush::kChangesPerFlush; ++i) {
            SDL_Texture* texture = textures[i % 3];
            flush.noteDraw(texture);
            // Both offsets stay below 48, so the 16-pixel square never leaves the 64 x 64 surface:
            // i = 10 lands at (2, 30).
            const SDL_Rect to{(i * 5) % 48, (i * 3) % 48, 16, 16};  // overlapping, so the order shows
            SDL_RenderCopy(target.renderer, texture, nullptr, &to);
        }
        // SDL may still hold queued draws, and the pixels are read straight from the surface, so
        // the queue has to be emptied first.
        SDL_RenderFlush(target.renderer);
        const auto* bytes = static_cast<const std::uint32_t*>(target.surface->pixels);
        std::vector<std::uint32_t> picture(bytes, bytes + 64 * 64);
        for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
        return picture;
    };
    handOvers = 0;
    const std::vector<std::uint32_t> plain = draw(false);
    const std::vector<std::uint32_t> handedOver = draw(true);
    EXPECT_EQ(handOvers, 3);  // every draw changes texture: at the 16th, 32nd and 48th
    EXPECT_EQ(plain, handedOver);
}

}  // namespace
