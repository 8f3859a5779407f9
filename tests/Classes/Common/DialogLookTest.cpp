// How the dialogs show on phones of two shapes once they have popped in:
// the panel centred and undistorted (its on-screen width to height as in the
// layout, also on a tall phone), the screen around it dimmed, nothing cut off.
// With BRACKENFOLD_SCREENSHOT_DIR set, each case also writes its picture.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DialogTestSupport.h"
#include "GameUI/Common/CommonDialog.h"
#include "GameUI/Common/ExitDialog.h"
#include "GameUI/Common/QuitDialog.h"
#include "GameUI/Common/WaitDialog.h"
#include "UiBase/UiDialog.h"
#include "engine/base/RefPtr.h"

using namespace frond;

namespace {

struct LookCase {
    const char* name;
    std::function<UiDialog*()> create;
    float panelWidth, panelHeight;  // the panel picture's size in the layout
};

struct Phone {
    const char* name;
    float width, height;
};

class DialogLook : public dialog_test::DialogTest, public testing::WithParamInterface<std::tuple<LookCase, Phone>> {};

// Distance between two colours, summed over the channels.
int difference(const Color4B& a, const Color4B& b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// From (column, row), how far along (dx, dy) the colour stays close to the first
// pixel's. Hairlines of one or two pixels do not end the run: the edge is where
// three pixels in a row differ.
int runLength(const dialog_test::ScreenPixels& pixels, int column, int row, int dx, int dy) {
    const Color4B start = pixels.at(column, row);
    int last = 0, misses = 0;
    for (int n = 1; misses < 3 && n < pixels.width() + pixels.height(); ++n) {
        if (difference(pixels.at(column + dx * n, row + dy * n), start) < 40) {
            last = n;
            misses = 0;
        } else {
            ++misses;
        }
    }
    return last;
}

TEST_P(DialogLook, PanelIsCentredUndistortedAndTheScreenDimmed) {
    const auto& [look, phone] = GetParam();
    dialog_test::PhoneView view(phone.width, phone.height);
    RefPtr<UiDialog> dialog(look.create());
    ASSERT_TRUE(dialog);
    scene()->addChild(dialog.get());
    advance(0.6f);  // past every entry timeline
    dialog_test::ScreenPixels pixels(view.view());
    ASSERT_TRUE(pixels.ok());
    dialog_test::saveScreenshotIfAsked(std::string(look.name) + "_" + phone.name);

    // The panel's inside colour at a point left of the centre (clear of texts and
    // icons): measure the plain panel's extent from there along both axes.
    const float sx = view.view()->getScaleX(), sy = view.view()->getScaleY();
    const int column = static_cast<int>(phone.width / 2 - (look.panelWidth / 2 - 40) * std::min(sx, sy));
    const int row = static_cast<int>(phone.height / 2);
    const Color4B inside = pixels.at(column, row);
    EXPECT_GT(inside.r + inside.g + inside.b, 3 * 200) << "a light panel shows there";
    const int left = runLength(pixels, column, row, -1, 0);
    const int up = runLength(pixels, column, row, 0, -1);
    const int down = runLength(pixels, column, row, 0, 1);
    const float shownHeight = static_cast<float>(up + down + 1);
    // The panel is as tall on screen as the layout says at the phone's uniform scale.
    const float scale = std::min(sx, sy);
    EXPECT_NEAR(shownHeight, (look.panelHeight - 2 * 12) * scale, 14 * scale) << "panel height on screen";
    // Its left edge lies where an undistorted panel's would.
    const float leftEdge = static_cast<float>(column - left);
    EXPECT_NEAR(leftEdge, phone.width / 2 - (look.panelWidth / 2 - 12) * scale, 14 * scale) << "panel left edge";

    // The screen around the panel is dimmed everywhere, the corners included.
    const Color4B bare(70, 150, 210, 255);
    for (auto [c, r] : {std::pair{2, 2}, std::pair{pixels.width() - 3, 2}, std::pair{2, pixels.height() - 3},
                        std::pair{pixels.width() - 3, pixels.height() - 3}}) {
        const Color4B seen = pixels.at(c, r);
        EXPECT_LT(seen.r + seen.g + seen.b, (bare.r + bare.g + bare.b) * 2 / 3) << "corner " << c << "," << r;
    }
}

const LookCase kLooks[] = {
    {"CommonDialog", [] { return static_cast<UiDialog*>(CommonDialog::createInstance()); }, 560, 360},
    {"ExitDialog", [] { return static_cast<UiDialog*>(ExitDialog::createInstance()); }, 600, 420},
    {"QuitDialog", [] { return static_cast<UiDialog*>(QuitDialog::createInstance()); }, 600, 420},
    {"WaitDialog", [] { return static_cast<UiDialog*>(WaitDialog::createInstance()); }, 540, 300},
};
const Phone kPhones[] = {{"720x1280", 720, 1280}, {"1080x2340", 1080, 2340}, {"1080x1800", 1080, 1800}};

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogLook, testing::Combine(testing::ValuesIn(kLooks), testing::ValuesIn(kPhones)),
                         [](const testing::TestParamInfo<DialogLook::ParamType>& param) {
                             std::string name = std::string(std::get<0>(param.param).name) + "_" + std::get<1>(param.param).name;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

}  // namespace
