// How the result dialog shows on phones of three shapes once it has come in: the
// card undistorted (as tall on screen as the layout says at the phone's uniform
// scale), a red title ribbon for a win and a slate one for a loss, the screen
// around it dimmed. With BRACKENFOLD_SCREENSHOT_DIR set, each case also writes
// its picture (win, local win, loss).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Classes/Common/DialogTestSupport.h"
#include "GameUI/Main/WinAndLoseDialog.h"
#include "ProfileScene.h"
#include "engine/base/Random.h"

using namespace frond;

namespace {

struct Outcome {
    const char* name;
    bool won, notLocal;
};

struct Phone {
    const char* name;
    float width, height;
};

constexpr float kCardCentreY = 478, kCardHeight = 400;  // in the 720 x 1280 panel
constexpr float kRibbonY = 752;

int difference(const Color4B& a, const Color4B& b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// How far from (column, row) along dy the colour stays near the first pixel's
// (hairlines of up to two pixels do not end the run).
int runLength(const dialog_test::ScreenPixels& pixels, int column, int row, int dy) {
    const Color4B start = pixels.at(column, row);
    int last = 0, misses = 0;
    for (int n = 1; misses < 3 && n < pixels.height(); ++n) {
        if (difference(pixels.at(column, row + dy * n), start) < 40) {
            last = n;
            misses = 0;
        } else {
            ++misses;
        }
    }
    return last;
}

class ResultLook : public dialog_test::DialogTest, public testing::WithParamInterface<std::tuple<Outcome, Phone>> {};

TEST_P(ResultLook, TheCardIsUndistortedAndTheRibbonSaysWinOrLoss) {
    const auto& [outcome, phone] = GetParam();
    profile_scene::FreshProfile profile;
    profile_scene::RecordedServices services;
    random::seed(3);
    dialog_test::PhoneView view(phone.width, phone.height);
    RefPtr<WinAndLoseDialog> dialog(WinAndLoseDialog::createInstance());
    ASSERT_TRUE(dialog);
    dialog->showDialog(outcome.won, outcome.notLocal, nullptr, 1);
    scene()->addChild(dialog.get());
    advance(1.6f);  // in, and a firework or two on the way
    dialog_test::ScreenPixels pixels(view.view());
    ASSERT_TRUE(pixels.ok());
    dialog_test::saveScreenshotIfAsked(std::string("Result_") + outcome.name + "_" + phone.name);

    const float scale = std::min(view.view()->getScaleX(), view.view()->getScaleY());
    const auto onScreen = [&](float x, float y) {
        return std::pair<int, int>(static_cast<int>(phone.width / 2 + (x - 360) * scale),
                                   static_cast<int>(phone.height / 2 - (y - 640) * scale));
    };
    // A plain strip of the card left of the stat tiles, from its bottom to its top.
    const auto [column, row] = onScreen(360 - 280 + 22, kCardCentreY);
    const Color4B inside = pixels.at(column, row);
    EXPECT_GT(inside.r + inside.g + inside.b, 3 * 200) << "the light card shows there";
    const float shown = static_cast<float>(runLength(pixels, column, row, -1) + runLength(pixels, column, row, 1) + 1);
    EXPECT_NEAR(shown, (kCardHeight - 2 * 12) * scale, 16 * scale) << "card height on screen";

    const auto [rc, rr] = onScreen(360 - 240, kRibbonY + 8);
    const Color4B ribbon = pixels.at(rc, rr);
    if (outcome.won) {
        EXPECT_GT(ribbon.r, ribbon.b + 80) << "a red ribbon for a win";
    } else {
        EXPECT_GT(ribbon.b, ribbon.r + 20) << "a slate ribbon for a loss";
    }
    const Color4B corner = pixels.at(2, pixels.height() - 3);
    EXPECT_LT(corner.r + corner.g + corner.b, (70 + 150 + 210) * 2 / 3) << "the screen around is dimmed";
}

const Outcome kOutcomes[] = {{"Win", true, true}, {"LocalWin", true, false}, {"Loss", false, true}};
const Phone kPhones[] = {{"720x1280", 720, 1280}, {"1080x2340", 1080, 2340}, {"1080x1800", 1080, 1800}};

INSTANTIATE_TEST_SUITE_P(Phones, ResultLook, testing::Combine(testing::ValuesIn(kOutcomes), testing::ValuesIn(kPhones)),
                         [](const testing::TestParamInfo<ResultLook::ParamType>& param) {
                             return std::string(std::get<0>(param.param).name) + "_" +
                                    std::to_string(static_cast<int>(std::get<1>(param.param).height));
                         });

}  // namespace
