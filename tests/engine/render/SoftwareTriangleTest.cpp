// The off-screen (software) renderer draws a large textured triangle of a tall
// texture correctly: SDL 2's rasterizer overflows on such triangles (a nine-slice
// centre of a 2x atlas on a 1440 x 3200 screen) and samples outside the texture
// unless the renderer cuts them smaller.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/nodes/Scale9Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "support/OffscreenCanvas.h"

using namespace frond;

namespace {

class SoftwareTriangleTest : public testing_support::EngineTest {};

TEST_F(SoftwareTriangleTest, ANineSliceFromLowInATallAtlasFillsAPhoneSizedPanelWithItsOwnColour) {
    // 64 x 4096, red but for a green band at rows 3000..3099: a frame low in a tall 2x atlas.
    constexpr int kW = 64, kH = 4096;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kW) * kH, 0xFF0000FFu);  // red (RGBA bytes)
    for (int y = 3000; y < 3100; ++y) {
        for (int x = 0; x < kW; ++x) pixels[static_cast<std::size_t>(y) * kW + x] = 0xFF00FF00u;  // green
    }
    Texture2D* texture = Texture2D::createWithRGBA(kW, kH, pixels.data(), "tall");
    ASSERT_NE(texture, nullptr);
    testing_support::OffscreenCanvas canvas(1440, 3200);
    ASSERT_TRUE(canvas.ok());
    Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(0, 3010, 64, 80)));
    panel->setInsetLeft(8);
    panel->setInsetRight(8);
    panel->setInsetTop(8);
    panel->setInsetBottom(8);
    panel->setPreferredSize(Size(1300, 3000));
    panel->setPosition(720, 1600);
    scene()->addChild(panel);
    canvas.draw();
    for (const Vec2& at : {Vec2(720, 1600), Vec2(200, 300), Vec2(1300, 2900), Vec2(400, 2500)}) {
        EXPECT_TRUE(testing_support::near(canvas.at(at.x, at.y), Color4B(0, 255, 0, 255)))
            << "at (" << at.x << ", " << at.y << ")";
    }
}

}  // namespace
