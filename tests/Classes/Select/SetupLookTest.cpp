// How the setup dialogs and the search screen show on phones of three shapes:
// each dialog's panel whole on the screen and undistorted, the screen around it
// dimmed; the search's background covering the screen and its middle whole and
// undistorted. With BRACKENFOLD_SCREENSHOT_DIR set, each case also writes its
// picture (the search at four moments).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "Classes/Common/DialogTestSupport.h"
#include "GameUI/SelectLayer/MultiSelectDialog.h"
#include "GameUI/SelectLayer/OnlineSearchLayer.h"
#include "GameUI/SelectLayer/SelectPlayerColorDialog.h"
#include "GameUI/SelectLayer/SelectPlayerNumDialog.h"
#include "GameUI/SelectLayer/SelectRoomDialog.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"

using namespace frond;

namespace {

// Puts each setup dialog, and further down the online search layer, on simulated phones, lets its
// animation run, and checks the resulting layout in phone pixels. A table of dialogs is crossed
// with a table of phones, so a new dialog or screen shape takes one more row. Each test sets up
// the phone view, adds the node to the scene, advances time, and only then measures. One helper
// turns a node's content box into phone pixels and another judges its proportions and position.
// The dialog cases also read rendered pixels near the corners, while the search cases compare the
// background's edges with the screen's.
struct LookCase {
    const char* name;
    std::function<UiDialog*()> create;
    std::function<void(UiDialog*)> then = nullptr;  // what the player does after the intro
};

struct Phone {
    const char* name;
    float width, height;
};

// A node's content rectangle as it shows on the phone, in pixels (y up).
Rect screenRect(const Node* node, View* view) {
    const Size size = node->getContentSize();
    // The bounds start inverted, so the first corner replaces all four of them.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    // All four corners are taken because a turned or mirrored node can have its lowest x or y at
    // any of them; the result is the upright box around the node.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(size.width, 0), Vec2(0, size.height), Vec2(size.width, size.height)}) {
        const Vec2 world = node->convertToWorldSpace(corner);
        // World positions are multiplied by the view's scale for their own axis. Using one scale
        // for both would hide the uneven stretching that the caller looks for.
        minX = std::min(minX, world.x * view->getScaleX());
        maxX = std::max(maxX, world.x * view->getScaleX());
        minY = std::min(minY, world.y * view->getScaleY());
        maxY = std::max(maxY, world.y * view->getScaleY());
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// Shown at one scale in both directions, and whole on the screen.
void expectUndistortedOnScreen(const Node* node, View* view, const Phone& phone) {
    // A fatal failure here leaves just this helper; the calling test carries on with its remaining
    // checks.
    ASSERT_NE(node, nullptr);
    const Rect shown = screenRect(node, view);
    const Size size = node->getContentSize();
    // Equal scaling keeps the ratio of width to height. A 600x800 panel shown at 900x1200 stays at
    // 0.75, but at 900x1440 it gives 0.625 and fails.
    EXPECT_NEAR(shown.size.width / shown.size.height, size.width / size.height, 0.01f) << "stretched";
    // Half a pixel of slack on each side absorbs float rounding in the conversion to pixels.
    EXPECT_GE(shown.origin.x, -0.5f);
    EXPECT_GE(shown.origin.y, -0.5f);
    EXPECT_LE(shown.origin.x + shown.size.width, phone.width + 0.5f);
    EXPECT_LE(shown.origin.y + shown.size.height, phone.height + 0.5f);
}

// The dialog fixture supplies the scene and the clock; the parameter interface is what lets TEST_P
// hand in one dialog and phone pair.
class SetupLook : public dialog_test::DialogTest, public testing::WithParamInterface<std::tuple<LookCase, Phone>> {};

TEST_P(SetupLook, Shows) {
    const auto& [look, phone] = GetParam();
    // Declared before the dialog's pointer, so the view is destroyed after it when the test ends.
    dialog_test::PhoneView view(phone.width, phone.height);
    RefPtr<UiDialog> dialog(look.create());
    ASSERT_TRUE(dialog);
    scene()->addChild(dialog.get());
    // The intro has to finish before anything is measured, or the panel could be caught halfway
    // through its move. A look with a follow-up step gets a further second for what that step
    // starts.
    advance(1.0f);
    if (look.then) {
        look.then(dialog.get());
        advance(1.0f);
    }
    // Saved before the checks, so a case that fails still leaves its picture.
    dialog_test::saveScreenshotIfAsked(std::string(look.name) + "_" + phone.name);

    expectUndistortedOnScreen(dialog->findDescendantByName("panelBg"), view.view(), phone);
    dialog_test::ScreenPixels pixels(view.view());
    ASSERT_TRUE(pixels.ok());
    const Color4B bare(70, 150, 210, 255);  // the stand-in screen beneath
    // Samples lie two pixels in from the edges: on a 720 pixel wide picture, columns 2 and 717.
    for (auto [c, r] : {std::pair{2, 2}, std::pair{pixels.width() - 3, 2}, std::pair{2, pixels.height() - 3},
                        std::pair{pixels.width() - 3, pixels.height() - 3}}) {
        const Color4B seen = pixels.at(c, r);
        // The bare colour sums to 70 + 150 + 210 = 430, and two thirds of that in whole numbers is
        // 286. A corner therefore passes at 285 or less, and an undimmed one fails.
        EXPECT_LT(seen.r + seen.g + seen.b, (bare.r + bare.g + bare.b) * 2 / 3) << "corner " << c << "," << r;
    }
}

// The names end up in both test names and picture names, so they must be unique. The downcasts in
// the follow-up steps hold only because the same row creates a MultiSelectDialog.
const LookCase kLooks[] = {
    {"NumberVsAI", [] { return static_cast<UiDialog*>(SelectPlayerNumDialog::createInstance(EM_GAME_MODE_VS_AI, EM_GAME_TYPE_LUDO)); }},
    {"NumberOnline", [] { return static_cast<UiDialog*>(SelectPlayerNumDialog::createInstance(EM_GAME_MODE_ONLINE_MULTI, EM_GAME_TYPE_LUDO)); }},
    {"Colour", [] { return static_cast<UiDialog*>(SelectPlayerColorDialog::createInstance(4, EM_GAME_MODE_VS_AI, EM_GAME_TYPE_LUDO)); }},
    {"Rooms2", [] { return static_cast<UiDialog*>(SelectRoomDialog::createInstance(2, 0, EM_GAME_TYPE_LUDO, EM_GAME_MODE_ONLINE_MULTI)); }},
    {"Rooms4", [] { return static_cast<UiDialog*>(SelectRoomDialog::createInstance(4, 0, EM_GAME_TYPE_LUDO, EM_GAME_MODE_ONLINE_MULTI)); }},
    {"Local", [] { return static_cast<UiDialog*>(MultiSelectDialog::createInstance()); }},
    {"Local3", [] { return static_cast<UiDialog*>(MultiSelectDialog::createInstance()); },
     [](UiDialog* d) { static_cast<MultiSelectDialog*>(d)->playTimeLineByPlayerCount(3); }},
    {"Local4", [] { return static_cast<UiDialog*>(MultiSelectDialog::createInstance()); },
     [](UiDialog* d) { static_cast<MultiSelectDialog*>(d)->playTimeLineByPlayerCount(4); }},
};
// Height over width is about 1.78, 2.17 and 1.67, so the layout is tried on a middling, a tall and
// a squat screen.
const Phone kPhones[] = {{"720x1280", 720, 1280}, {"1080x2340", 1080, 2340}, {"1080x1800", 1080, 1800}};

// Eight looks on three phones make 24 tests.
INSTANTIATE_TEST_SUITE_P(Setup, SetupLook, testing::Combine(testing::ValuesIn(kLooks), testing::ValuesIn(kPhones)),
                         [](const testing::TestParamInfo<SetupLook::ParamType>& param) {
                             std::string name = std::string(std::get<0>(param.param).name) + "_" + std::get<1>(param.param).name;
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, so other characters are replaced, for instance if
                             // a later row has a space or a dash in its name.
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

}  // namespace

namespace {

// The search screen while rolling, after the first reveal, and as the coins fly.
class SearchLook : public dialog_test::DialogTest, public testing::WithParamInterface<std::tuple<int, Phone>> {};

TEST_P(SearchLook, Shows) {
    const auto& [players, phone] = GetParam();
    dialog_test::PhoneView view(phone.width, phone.height);
    // A fixed seed makes the random choices repeat, so pictures from two runs can be compared.
    frond::random::seed(7);
    RefPtr<OnlineSearchLayer> search(
        OnlineSearchLayer::createInstance(players, 0, 1, EM_GAME_TYPE_LUDO, EM_GAME_MODE_ONLINE_MULTI));
    ASSERT_TRUE(search);
    scene()->addChild(search.get());
    const std::string base = "Search" + std::to_string(players) + "_" + phone.name;
    advance(0.55f);
    dialog_test::saveScreenshotIfAsked(base + "_rolling");
    // The wait comes from the layer's own interval, so the test follows a change of pace; the
    // extra 0.1 s steps past the moment itself.
    advance(search->getRevealInterval() + 0.1f);
    dialog_test::saveScreenshotIfAsked(base + "_revealed");
    // One reveal is already past. Two players add no further interval, just the 0.1 s, while four
    // players add two.
    advance(search->getRevealInterval() * static_cast<float>(players - 2) + 0.1f);
    dialog_test::saveScreenshotIfAsked(base + "_coins");
    advance(0.9f);  // the pot swells, "MATCH FOUND!"
    dialog_test::saveScreenshotIfAsked(base + "_found");

    expectUndistortedOnScreen(search->findDescendantByName("middleNode"), view.view(), phone);
    // The background may hang over the edges, so unlike the middle node it is only required to
    // reach each side, within half a pixel.
    const Rect background = screenRect(search->findDescendantByName("bgSprite"), view.view());
    EXPECT_LE(background.origin.x, 0.5f);
    EXPECT_LE(background.origin.y, 0.5f);
    EXPECT_GE(background.origin.x + background.size.width, phone.width - 0.5f) << "the background covers the screen";
    EXPECT_GE(background.origin.y + background.size.height, phone.height - 0.5f);
}

// Two player counts on three phones make six tests. The prefix can repeat the one above because
// the fixture's name is part of the full test name.
INSTANTIATE_TEST_SUITE_P(Setup, SearchLook, testing::Combine(testing::Values(2, 4), testing::ValuesIn(kPhones)),
                         [](const testing::TestParamInfo<SearchLook::ParamType>& param) {
                             std::string name = std::to_string(std::get<0>(param.param)) + "_" + std::get<1>(param.param).name;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

}  // namespace
