// How the setup dialogs show on phones of three shapes once they have popped in:
// the panel centred and undistorted, the screen around it dimmed. With
// BRACKENFOLD_SCREENSHOT_DIR set, each case also writes its picture.

#include <gtest/gtest.h>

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

struct LookCase {
    const char* name;
    std::function<UiDialog*()> create;
    std::function<void(UiDialog*)> then = nullptr;  // what the player does after the intro
};

struct Phone {
    const char* name;
    float width, height;
};

class SetupLook : public dialog_test::DialogTest, public testing::WithParamInterface<std::tuple<LookCase, Phone>> {};

TEST_P(SetupLook, Shows) {
    const auto& [look, phone] = GetParam();
    dialog_test::PhoneView view(phone.width, phone.height);
    RefPtr<UiDialog> dialog(look.create());
    ASSERT_TRUE(dialog);
    scene()->addChild(dialog.get());
    advance(1.0f);
    if (look.then) {
        look.then(dialog.get());
        advance(1.0f);
    }
    dialog_test::saveScreenshotIfAsked(std::string(look.name) + "_" + phone.name);
}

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
const Phone kPhones[] = {{"720x1280", 720, 1280}, {"1080x2340", 1080, 2340}, {"1080x1800", 1080, 1800}};

INSTANTIATE_TEST_SUITE_P(Setup, SetupLook, testing::Combine(testing::ValuesIn(kLooks), testing::ValuesIn(kPhones)),
                         [](const testing::TestParamInfo<SetupLook::ParamType>& param) {
                             std::string name = std::string(std::get<0>(param.param).name) + "_" + std::get<1>(param.param).name;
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
    frond::random::seed(7);
    RefPtr<OnlineSearchLayer> search(
        OnlineSearchLayer::createInstance(players, 0, 1, EM_GAME_TYPE_LUDO, EM_GAME_MODE_ONLINE_MULTI));
    ASSERT_TRUE(search);
    scene()->addChild(search.get());
    const std::string base = "Search" + std::to_string(players) + "_" + phone.name;
    advance(0.55f);
    dialog_test::saveScreenshotIfAsked(base + "_rolling");
    advance(search->getRevealInterval() + 0.1f);
    dialog_test::saveScreenshotIfAsked(base + "_revealed");
    advance(search->getRevealInterval() * static_cast<float>(players - 2) + 0.1f);
    dialog_test::saveScreenshotIfAsked(base + "_coins");
    advance(0.9f);  // the pot swells, "MATCH FOUND!"
    dialog_test::saveScreenshotIfAsked(base + "_found");
}

INSTANTIATE_TEST_SUITE_P(Setup, SearchLook, testing::Combine(testing::Values(2, 4), testing::ValuesIn(kPhones)),
                         [](const testing::TestParamInfo<SearchLook::ParamType>& param) {
                             std::string name = std::to_string(std::get<0>(param.param)) + "_" + std::get<1>(param.param).name;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

}  // namespace
