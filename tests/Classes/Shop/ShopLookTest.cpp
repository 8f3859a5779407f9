// How the shop shows on phones of three shapes: the centred theme's preview and
// name plate drawn whole and undistorted, its neighbours smaller and cut off at
// the pager's window. With BRACKENFOLD_SCREENSHOT_DIR set, each case also writes
// its picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Classes/Common/DialogTestSupport.h"
#include "Classes/Result/ProfileScene.h"
#include "GameUI/SkinShop/SkinDialog.h"

using namespace frond;

namespace {

struct Phone {
    const char* name;
    float width, height;
};

class ShopLook : public dialog_test::DialogTest, public testing::WithParamInterface<Phone> {};

TEST_P(ShopLook, TheCentredThemeShowsWholeAndItsNeighboursAreClipped) {
    const Phone& phone = GetParam();
    profile_scene::FreshProfile profile;
    profile_scene::FreshProfile::store("winNum", 3);
    profile_scene::FreshProfile::setGold(1234);
    dialog_test::PhoneView view(phone.width, phone.height);
    RefPtr<SkinDialog> shop(SkinDialog::createInstance());
    ASSERT_TRUE(shop);
    scene()->addChild(shop.get());
    advance(0.6f);
    dialog_test::ScreenPixels pixels(view.view());
    ASSERT_TRUE(pixels.ok());
    dialog_test::saveScreenshotIfAsked(std::string("Shop_") + phone.name);

    const float scale = std::min(view.view()->getScaleX(), view.view()->getScaleY());
    const auto at = [&](float x, float y) {
        return pixels.at(static_cast<int>(phone.width / 2 + (x - 360) * scale),
                         static_cast<int>(phone.height / 2 - (y - 640) * scale));
    };
    // The Meadow preview's green backdrop fills the centred page near its corners.
    for (auto [x, y] : {std::pair{360.0f - 125, 862.0f + 150}, std::pair{360.0f + 125, 862.0f - 60}}) {
        const Color4B c = at(x, y);
        EXPECT_GT(c.g, c.b + 30) << "Meadow green at " << x << "," << y;
    }
    // Just outside the pager's window (600 wide), below the arrows, no page is drawn:
    // the shelf shows as it does inside the window under the pages.
    const Color4B outside = at(360 + 306, 862 - 150);
    const Color4B well = at(360, 862 - 198);
    EXPECT_LT(std::abs(outside.r - well.r) + std::abs(outside.g - well.g) + std::abs(outside.b - well.b), 30);
}

INSTANTIATE_TEST_SUITE_P(Phones, ShopLook,
                         testing::Values(Phone{"720x1280", 720, 1280}, Phone{"1080x2340", 1080, 2340},
                                         Phone{"1080x1800", 1080, 1800}),
                         [](const auto& tested) { return std::to_string(static_cast<int>(tested.param.height)); });

}  // namespace
