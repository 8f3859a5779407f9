// The login screen and the guest profile as a new player meets them: the
// locked entry, the avatar grid and its choice, the name box (8 characters,
// the word check), the nation list with its scroll bar, and "Continue" from the
// login screen and from the main menu.

#include <gtest/gtest.h>

#include <string>

#include "Data/CountryInfo.h"
#include "GameUI/LoginLayer/CountryCell.h"
#include "GameUI/LoginLayer/GuestDialog.h"
#include "GameUI/LoginLayer/HeadCell.h"
#include "GameUI/LoginLayer/LoginLayer.h"
#include "GameUI/Main/MainLayer.h"
#include "Classes/Main/MenuFixture.h"
#include "engine/ui/ControlSlider.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TableView.h"

using namespace frond;
using menu_testing::MenuTest;

namespace {

// Takes a new player's path through the real login screen and guest dialog, then compares the
// widgets with the stored settings. A test first writes any profile it needs, since the dialog
// reads it on opening, then calls openFromLogin, which waits out both entry locks and keeps the
// dialog for the other helpers; these use that pointer unchecked. Avatar, name and nation are
// stored as soon as they are chosen, while "createGuest" is set by "Continue". The nation tests
// rely on the list and its scroll bar sharing one offset, which is negative at the top.
class LoginTest : public MenuTest {
protected:
    // The login screen with its entry played, then the guest dialog opened from it and unlocked.
    GuestDialog* openFromLogin() {
        LoginLayer* login = show(LoginLayer::createInstance());
        // The fatal ASSERT macros work only in functions returning void, so this one notes the
        // failure and returns null; callers assert on the result.
        EXPECT_NE(login, nullptr);
        if (!login) return nullptr;
        // isClick() is true while the screen is locked, so this waits for it to turn false; a tap
        // made earlier would be ignored.
        advanceUntil([login] { return !login->isClick(); }, 2);
        tapNamed("loginAsControl");
        dialog = find<GuestDialog>();
        EXPECT_NE(dialog, nullptr);
        // The dialog has an entry lock of its own, so it too is waited for before a test may tap
        // in it.
        if (dialog) advanceUntil([this] { return !dialog->isClick(); }, 2);
        return dialog;
    }
    // Types `text` into the name box as a keyboard would, then presses return.
    void typeName(const std::string& text) {
        EditBox* box = dialog->getNameEditBox();
        box->openKeyboard();
        // The box may already hold the stored name, "Ann" in the name tests; without this the
        // typed text would be added to it.
        box->setText("");
        box->insertText(text);
        box->pressReturn();
    }
    TableViewCell* nationRow(long index) const { return dialog->getNationTableView()->cellAtIndex(index); }
    // Gives null both when the table has no row at the index and when the row carries no nation
    // cell, so one check by the caller covers both.
    CountryCell* nationCell(long index) const {
        TableViewCell* row = nationRow(index);
        return row ? dynamic_cast<CountryCell*>(row->getChildByTag(GuestDialog::kNationCellTag)) : nullptr;
    }

    GuestDialog* dialog = nullptr;
};

TEST_F(LoginTest, TheLoginButtonWaitsForTheEntryTimeline) {
    LoginLayer* login = show(LoginLayer::createInstance());
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(SoundService::getInstance()->getCurrentMusicName(), "bg_UI");
    tapNamed("loginAsControl");
    EXPECT_EQ(find<GuestDialog>(), nullptr) << "locked while TlLoginIn plays";
    ASSERT_TRUE(advanceUntil([login] { return !login->isClick(); }, 2));
    tapNamed("loginAsControl");
    EXPECT_NE(find<GuestDialog>(), nullptr);
    tapNamed("loginAsControl");  // a second tap within 0.1 s opens no second dialog
    // find() hands back a single dialog and would not reveal a second one, so the scene's children
    // are counted.
    int dialogs = 0;
    for (Node* child : Director::getInstance()->getRunningScene()->getChildren()) dialogs += dynamic_cast<GuestDialog*>(child) != nullptr;
    EXPECT_EQ(dialogs, 1);
}

TEST_F(LoginTest, TheAvatarGridShowsNineAvatarsInRowsOfThreeScrolledToTheTop) {
    ASSERT_NE(openFromLogin(), nullptr);
    ScrollView* grid = dialog->getHeadScrollView();
    ASSERT_NE(grid, nullptr);
    // Three rows of 120 and 40 for the spacing make 400.
    const float height = 3 * 120 + 40;
    EXPECT_EQ(grid->getContentSize().height, height);
    // Offset 0 would show the bottom of the content; the top needs the negative difference in
    // heights. A view 300 high would give -100.
    EXPECT_FLOAT_EQ(grid->getContentOffset().y, -(height - grid->getViewSize().height));
    // The width left over by three columns is split between the two gaps: a view 400 wide gives
    // gaps of 20 and columns at 0, 140 and 280.
    const float gap = (grid->getViewSize().width - 3 * 120) / 2;
    for (int n = 1; n <= 9; ++n) {
        HeadCell* cell = dialog->getHeadCell(n);
        ASSERT_NE(cell, nullptr) << n;
        // Avatars count from 1 but columns and rows from 0: avatar 5 has column 1 and row 1, so
        // its y is 390 - 130 = 260.
        const int column = (n - 1) % 3, row = (n - 1) / 3;
        EXPECT_EQ(cell->getFileName(), "AvatarHead_" + std::to_string(n) + ".png");
        EXPECT_TRUE(showsFrame(cell->getHeadIconSprite(), cell->getFileName()));
        EXPECT_FLOAT_EQ(cell->getPosition().x, (gap + 120) * column) << n;
        EXPECT_FLOAT_EQ(cell->getPosition().y, (height - 10) - 130 * row) << n;
        EXPECT_TRUE(cell->getChooseHeadControl()->isEnabled()) << "no avatar is chosen yet";
    }
}

TEST_F(LoginTest, ChoosingAnotherAvatarFreesTheFirst) {
    ASSERT_NE(openFromLogin(), nullptr);
    tap(dialog->getHeadCell(5)->getChooseHeadControl());
    tap(dialog->getHeadCell(2)->getChooseHeadControl());
    // A chosen avatar's button is disabled, so an enabled one means that the avatar is free again.
    EXPECT_TRUE(dialog->getHeadCell(5)->getChooseHeadControl()->isEnabled());
    EXPECT_FALSE(dialog->getHeadCell(2)->getChooseHeadControl()->isEnabled());
    // The choice is stored at once, without "Continue".
    EXPECT_EQ(settings()->getStringForKey("head"), "AvatarHead_2.png");
    EXPECT_TRUE(showsFrame(dialog->getPlayerHeadChosenSprite(), "AvatarHead_2.png"));
    tap(dialog->getHeadCell(2)->getChooseHeadControl());  // chosen: a second press does nothing
    EXPECT_EQ(dialog->getSelectedHeadCell(), dialog->getHeadCell(2));
}

// Names as typed, what the box keeps and what is stored.
struct NameCase {
    const char* typed;
    const char* kept;    // the box's text after editing
    const char* stored;  // "name" afterwards (the stored name before was "Ann")
    const char* hint;    // "nameHintLabel" when refused, else ""
};

class NameTest : public LoginTest, public testing::WithParamInterface<NameCase> {};

TEST_P(NameTest, TheNameBoxStoresTheNameAsTypedWithinItsLimits) {
    // A name is stored beforehand so that a missing write shows: the empty case expects "" and
    // would find "Ann" if nothing had been stored.
    settings()->setStringForKey("name", "Ann");
    ASSERT_NE(openFromLogin(), nullptr);
    const NameCase& c = GetParam();
    typeName(c.typed);
    EXPECT_EQ(dialog->getNameEditBox()->getText(), c.kept) << c.typed;
    EXPECT_EQ(settings()->getStringForKey("name"), c.stored) << c.typed;
    auto* hint = named<Label>("nameHintLabel");
    ASSERT_NE(hint, nullptr);
    // The first character decides: an empty expected hint means that the label must stay hidden.
    EXPECT_EQ(hint->isVisible(), *c.hint != '\0') << c.typed;
    if (*c.hint) {
        EXPECT_EQ(hint->getString(), c.hint);
    }
}

// Typed and kept text differ where the box drops something: ten letters come back as the first
// eight. The control character case is split into two literals because B is a hexadecimal digit
// and would otherwise become part of the escape before it.
INSTANTIATE_TEST_SUITE_P(
    Names, NameTest,
    testing::Values(NameCase{"Zoë", "Zoë", "Zoë", ""},
                    NameCase{"ABCDEFGHIJ", "ABCDEFGH", "ABCDEFGH", ""},               // the ninth character is refused
                    NameCase{"ÄÖÜßéèçñx", "ÄÖÜßéèçñ", "ÄÖÜßéèçñ", ""},                 // characters, not bytes
                    NameCase{"", "", "", ""},                                         // empty is stored as empty
                    NameCase{"Ann Lee", "Ann Lee", "Ann Lee", ""},                    // spaces are part of names
                    NameCase{"Big Ben", "Big Ben", "Big Ben", ""},
                    NameCase{"xSHITx", "xSHITx", "xSHITx", ""},                       // no word check here
                    // What hides or disguises text is removed: zero-width space, soft hyphen,
                    // right-to-left override, isolates, a tab, a Hangul filler.
                    NameCase{"Ann\u200BLee", "AnnLee", "AnnLee", ""},
                    NameCase{"Ann\u00ADLee", "AnnLee", "AnnLee", ""},
                    NameCase{"\u202EnnA", "nnA", "nnA", ""},
                    NameCase{"\u2066Ann\u2069", "Ann", "Ann", ""},
                    NameCase{"A\tB", "AB", "AB", ""},
                    NameCase{"A\x7F" "B", "AB", "AB", ""},                            // the last ASCII control
                    NameCase{"\u3164\u3164", "", "", ""}));

TEST_F(LoginTest, OpeningTheNationListShowsItAndItsScrollBarAtTheTop) {
    ASSERT_NE(openFromLogin(), nullptr);
    EXPECT_FALSE(isVisibleOnScreen(dialog->getNationListDisplayNode()));
    tapNamed("showNationListControl");
    EXPECT_TRUE(isVisibleOnScreen(dialog->getNationTableView()));
    EXPECT_TRUE(isVisibleOnScreen(dialog->getNationSlider()));
    const long nations = dialog->numberOfCellsInTableView(dialog->getNationTableView());
    EXPECT_EQ(nations, 48);
    // Rows are 100 high, so 48 nations take 4800; a panel 600 high would give -4200. The bar's
    // minimum, its value and the list's offset must all equal this number when the first row is at
    // the top.
    const float minimum = -(100.0f * nations - dialog->getNationListDisplayNode()->getContentSize().height);
    EXPECT_FLOAT_EQ(dialog->getNationSlider()->getMinimumValue(), minimum);
    EXPECT_FLOAT_EQ(dialog->getNationSlider()->getValue(), minimum);
    EXPECT_FLOAT_EQ(dialog->getNationTableView()->getContentOffset().y, minimum) << "the first nations show";
    ASSERT_NE(nationCell(0), nullptr);
    EXPECT_EQ(nationCell(0)->getNationNameLabel()->getString(), "Argentina");
    // The same button opens and closes the list.
    tapNamed("showNationListControl");
    EXPECT_FALSE(isVisibleOnScreen(dialog->getNationListDisplayNode()));
    EXPECT_FALSE(dialog->getNationSlider()->isVisible());
}

TEST_F(LoginTest, TheScrollBarAndTheListFollowEachOther) {
    ASSERT_NE(openFromLogin(), nullptr);
    tapNamed("showNationListControl");
    ControlSlider* bar = dialog->getNationSlider();
    TableView* list = dialog->getNationTableView();
    // The two directions use different numbers, -1800 and then -700, so a value left over from the
    // first cannot satisfy the second.
    bar->setValue(-1800);
    EXPECT_FLOAT_EQ(list->getContentOffset().y, -1800);
    list->setContentOffset(Vec2(0, -700));
    EXPECT_FLOAT_EQ(bar->getValue(), -700);
    // Dragging the bar's thumb moves the list by the same amount.
    const Vec2 thumb = bar->getThumbSprite()->convertToWorldSpace(Vec2(18, 18));
    touchDown(thumb);
    touchMove(thumb + Vec2(0, -40));
    touchUp(thumb + Vec2(0, -40));
    EXPECT_FLOAT_EQ(list->getContentOffset().y, bar->getValue());
    // If the drag had moved nothing, both values would still be -700 and the comparison above
    // would pass, so movement is checked separately.
    EXPECT_NE(bar->getValue(), -700.0f);
}

TEST_F(LoginTest, ChoosingANationClosesTheListAndShowsItsNameAndFlag) {
    ASSERT_NE(openFromLogin(), nullptr);
    tapNamed("showNationListControl");
    // Row index and nation id are not the same number: row 2 stores id 3 and shows "nation_3.png".
    CountryCell* row = nationCell(2);  // Austria
    ASSERT_NE(row, nullptr);
    tap(row->getChooseCountryControl());
    EXPECT_FALSE(isVisibleOnScreen(dialog->getNationListDisplayNode()));
    // This is the dialog's own cell for the chosen nation, not the row just tapped.
    CountryCell* chosen = dialog->getCountryCell();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->getNationNameLabel()->getString(), "Austria");
    EXPECT_TRUE(showsFrame(chosen->getNationIconSprite(), "nation_3.png"));
    EXPECT_EQ(settings()->getIntegerForKey("nationId"), 3);
}

TEST_F(LoginTest, APressOnANationThatDragsScrollsTheListAndChoosesNothing) {
    ASSERT_NE(openFromLogin(), nullptr);
    tapNamed("showNationListControl");
    TableView* list = dialog->getNationTableView();
    const float before = list->getContentOffset().y;
    // The press starts on the row's own button, so without the drag it would choose that nation.
    const Vec2 start = worldCentreOf(nationCell(1)->getChooseCountryControl());
    touchDown(start);
    // Six moves of 12 add up to 72, with a frame after each, so the list sees a gradual drag and
    // not one jump.
    for (int i = 1; i <= 6; ++i) {
        touchMove(start + Vec2(0, 12.0f * i));
        step(1.0f / 60);
    }
    touchUp(start + Vec2(0, 72));
    // The list starts at its most negative offset, so dragging upwards has to raise the value.
    EXPECT_GT(list->getContentOffset().y, before) << "the list scrolled";
    // No nation was stored before, and a key that is absent reads as 0 here.
    EXPECT_EQ(settings()->getIntegerForKey("nationId"), 0);
    EXPECT_TRUE(isVisibleOnScreen(dialog->getNationListDisplayNode())) << "still open";
}

TEST_F(LoginTest, ATapBesideTheOpenNationListClosesItAndReachesNothingUnderIt) {
    ASSERT_NE(openFromLogin(), nullptr);
    tapNamed("showNationListControl");
    HeadCell* beside = dialog->getHeadCell(3);  // the top row's right avatar, right of the list
    ASSERT_NE(beside, nullptr);
    // The panel's box is in the coordinates of its parent, the list node, so the avatar's centre
    // is converted to that space. Were the avatar behind the panel, the tap would not test the
    // area beside the list.
    ASSERT_FALSE(dialog->getNationListDisplayNode()->getChildByName("nationListBg")->getBoundingBox().containsPoint(
        dialog->getNationListDisplayNode()->convertToNodeSpace(worldCentreOf(beside))))
        << "the fixture's avatar must lie outside the list";
    tap(beside);
    EXPECT_FALSE(isVisibleOnScreen(dialog->getNationListDisplayNode())) << "the tap closed the list";
    EXPECT_EQ(dialog->getSelectedHeadCell(), nullptr) << "and chose no avatar";
    EXPECT_EQ(settings()->getStringForKey("head"), "");
    // Closed, the same tap chooses the avatar.
    tap(beside);
    EXPECT_EQ(dialog->getSelectedHeadCell(), beside);
}

TEST_F(LoginTest, TheNationListHasNoVeilBeyondItsOwnPanel) {
    ASSERT_NE(openFromLogin(), nullptr);
    tapNamed("showNationListControl");
    Node* list = dialog->getNationListDisplayNode();
    Node* panel = list->getChildByName("nationListBg");
    ASSERT_NE(panel, nullptr);
    // Every picture the open list adds lies within the list's panel.
    for (Node* child : list->getChildren()) {
        // The table and the bar are the working parts of the list, so only its other children are
        // measured.
        if (child == dialog->getNationTableView() || child == dialog->getNationSlider()) continue;
        const frond::Rect box = child->getBoundingBox();
        const frond::Rect area = panel->getBoundingBox();
        // Both boxes share a parent and are upright, so two opposite corners inside mean the whole
        // child is inside. The panel is among the children too and is compared with itself, which
        // needs points on the edge to count as inside.
        EXPECT_TRUE(area.containsPoint(box.origin) &&
                    area.containsPoint(Vec2(box.origin.x + box.size.width, box.origin.y + box.size.height)))
            << child->getName() << " reaches beyond the list";
    }
}

TEST_F(LoginTest, TheStoredProfileIsShownWhenTheDialogOpens) {
    // Must be stored before the dialog opens, as it fills its widgets from the settings then.
    settings()->setStringForKey("head", "AvatarHead_8.png");
    settings()->setStringForKey("name", "Kofi");
    settings()->setIntegerForKey("nationId", 27);  // Nigeria
    ASSERT_NE(openFromLogin(), nullptr);
    EXPECT_TRUE(showsFrame(dialog->getPlayerHeadChosenSprite(), "AvatarHead_8.png"));
    EXPECT_EQ(dialog->getNameEditBox()->getText(), "Kofi");
    EXPECT_EQ(dialog->getCountryCell()->getNationNameLabel()->getString(), "Nigeria");
}

TEST_F(LoginTest, ANationIdNoNationHasLeavesTheNationAsTheLayoutShowsIt) {
    settings()->setIntegerForKey("nationId", 4242);
    ASSERT_NE(openFromLogin(), nullptr);
    // An id without a nation must leave the cell's initial text alone, neither clearing it nor
    // showing some other nation.
    EXPECT_EQ(dialog->getCountryCell()->getNationNameLabel()->getString(), "Choose one");
}

TEST_F(LoginTest, ContinueFromTheLoginScreenMarksTheProfileAndOpensTheMainMenu) {
    ASSERT_NE(openFromLogin(), nullptr);
    // True for a dialog opened from the login screen, where "Continue" leads on to another scene.
    EXPECT_TRUE(dialog->getIsChangeScene());
    typeName("Mia");
    tapNamed("continueControl");
    EXPECT_EQ(settings()->getIntegerForKey("createGuest"), 1);
    // The mark is checked before this step because it is stored during the tap, while the new
    // scene takes over only with the next frame.
    step(1.0f / 60);
    ASSERT_NE(find<MainLayer>(), nullptr);
    EXPECT_EQ(find<LoginLayer>(), nullptr);
    // The menu is a new scene, so the name has to reach it through the stored profile.
    EXPECT_EQ(textOf("playerNameLabel"), "Mia");
}

TEST_F(LoginTest, LeavingWithoutContinueKeepsTheChoicesButMakesNoProfile) {
    ASSERT_NE(openFromLogin(), nullptr);
    tap(dialog->getHeadCell(4)->getChooseHeadControl());
    typeName("Lu");
    // A fresh login screen replaces the scene that held the dialog, so from here on the test reads
    // the settings and leaves the old pointer alone.
    show(LoginLayer::createInstance());
    EXPECT_EQ(settings()->getStringForKey("head"), "AvatarHead_4.png");
    EXPECT_EQ(settings()->getStringForKey("name"), "Lu");
    // The choices outlive the dialog, but without "Continue" the player still does not count as
    // having a profile.
    EXPECT_EQ(settings()->getIntegerForKey("createGuest"), 0);
}

}  // namespace
