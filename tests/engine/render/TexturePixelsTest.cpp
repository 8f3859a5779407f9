// A texture made from pixels in memory keeps them as given (rows top first,
// bytes R, G, B, A), and refuses sizes no picture in memory can have.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/Texture2D.h"
#include "support/EngineFixture.h"

using namespace frond;

namespace {

class TexturePixelsTest : public testing_support::EngineTest {};

TEST_F(TexturePixelsTest, PixelsMadeInMemoryReadBackWhereTheyWereGiven) {
    // 3 x 2, every pixel different; as bytes in memory: R, G, B, A.
    const std::vector<std::uint32_t> pixels = {0x04030201u, 0x08070605u, 0x0C0B0A09u,
                                               0x100F0E0Du, 0x14131211u, 0x18171615u};
    Texture2D* texture = Texture2D::createWithRGBA(3, 2, pixels.data(), "six");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 3);
    EXPECT_EQ(texture->getPixelsHigh(), 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            const int first = (y * 3 + x) * 4 + 1;
            EXPECT_EQ(texture->getPixel(x, y), Color4B(first, first + 1, first + 2, first + 3)) << x << "," << y;
        }
    }
    EXPECT_EQ(texture->getPixel(3, 0), Color4B(0, 0, 0, 0));
    EXPECT_EQ(texture->getPixel(0, -1), Color4B(0, 0, 0, 0));
}

TEST_F(TexturePixelsTest, NoPixelsGivenMeansTransparent) {
    Texture2D* texture = Texture2D::createWithRGBA(2, 2, nullptr, "blank");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixel(1, 1), Color4B(0, 0, 0, 0));
}

TEST_F(TexturePixelsTest, SizesWithoutPixelsOrPastTwoGibibytesAreRefused) {
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{0, 4}, Case{4, 0}, Case{-1, 4}, Case{23171, 23171}, Case{65536, 65536}}) {
        EXPECT_EQ(Texture2D::createWithRGBA(c.width, c.height, nullptr, "refused"), nullptr) << c.width << "x" << c.height;
    }
}

}  // namespace
