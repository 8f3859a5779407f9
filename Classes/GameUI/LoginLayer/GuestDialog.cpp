/*
 * Runs the guest's profile form. Picking an avatar, picking a nation and ending the name edit each
 * write to ProfileDao at once, so the continue button only marks the guest as created and leaves.
 * onNodeLoaded builds the avatar grid, the edit box and the nation list inside nodes bound from
 * the layout, then fills them from the stored profile. The nation and continue buttons are locked
 * from loading until the entry timeline completes. The nation table and its slider follow each
 * other, and two flags keep the one from answering a change made by the other.
 */
#include "GameUI/LoginLayer/GuestDialog.h"

#include <cstring>

#include "Data/CountryInfo.h"
#include "Data/ProfileDao.h"
#include "Data/UserDao.h"
#include "GameUI/LoginLayer/CountryCell.h"
#include "GameUI/LoginLayer/HeadCell.h"
#include "GameUI/Main/MainLayer.h"
#include "Scene/SceneFactory.h"
#include "Scene/SceneManager.h"
#include "Scene/UiFactory.h"
#include "Service/UiService.h"
#include "UiBase/UiBinding.h"
#include "UiBase/UiLoader.h"
#include "UiBase/UiLoaderRegistration.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlSlider.h"
#include "engine/ui/ScrollView.h"

using namespace frond;

UI_REGISTER_GAME_LOADER(GuestDialog, "LoginProfileDialog")

namespace {

constexpr const char* kFont = "Fonts/Dirty Headline.ttf";
constexpr float kNameFontSize = 30;
constexpr const char* kPlaceholder = "Enter Name Here";
constexpr const char* kNameHintName = "nameHintLabel";
const Color3B kNameColor{74, 52, 38};
const Color3B kPlaceholderColor{184, 160, 130};
}  // namespace

GuestDialog* GuestDialog::createInstance() {
    // Two loaders, because the layout's "countryCCB" member is itself a CountryCell that shows the
    // chosen nation.
    return dynamic_cast<GuestDialog*>(SceneFactory::getLayer(
        "LoginProfileDialog", {{"LoginCountryCell", UiLoader<CountryCell>::loader()},
                               {"LoginProfileDialog", UiLoader<GuestDialog>::loader()}}));
}

GuestDialog::~GuestDialog() {
    // The list and the box point back at this dialog; they may outlive it by a moment.
    if (nationTableView) {
        nationTableView->setDataSource(nullptr);
        nationTableView->setDelegate(nullptr);
    }
    if (nameEditBox) nameEditBox->setDelegate(nullptr);
}

bool GuestDialog::init() { return UiDialog::init(); }

void GuestDialog::onEnter() {
    UiDialog::onEnter();
}

void GuestDialog::onExit() {
    UiDialog::onExit();
}

ControlHandler GuestDialog::onResolveControlSelector(Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    UI_BIND_HANDLER("onShowNationList", onShowNationList);
    UI_BIND_HANDLER("onLoginWithFacebook", onLoginWithFacebook);
    UI_BIND_HANDLER("onContinue", onContinue);
    return nullptr;
}

bool GuestDialog::onAssignLayoutMember(Ref* target, const char* memberName, Node* node) {
    if (target != this) return false;
    UI_BIND_MEMBER("playerHeadChosenSprite", Sprite*, playerHeadChosenSprite);
    UI_BIND_MEMBER("playerNameInputNode", Node*, playerNameInputNode);
    UI_BIND_MEMBER("nationListDisplayNode", Node*, nationListDisplayNode);
    UI_BIND_MEMBER("headListDisplayNode", Node*, headListDisplayNode);
    UI_BIND_MEMBER("countryCCB", CountryCell*, countryCell);
    return false;
}

void GuestDialog::onNodeLoaded(Node*, NodeLoader*) {
    // Locks the handlers that ask isClick until completedAnimationSequenceNamed sees the entry
    // timeline end. The order below matters too: initUserData comes last, since it writes the
    // stored name into the box that createEditBox makes.
    setIsClick(true);
    if (nationListDisplayNode) nationListDisplayNode->setVisible(false);
    createHeadView();
    createEditBox();
    createNation();
    initUserData();
}

void GuestDialog::completedAnimationSequenceNamed(const char* name) {
    // Other timelines ending leave the lock as it is.
    if (std::strcmp(name, kEntryTimeline) == 0) setIsClick(false);
}

// ============================================================================
// Building
// ============================================================================

void GuestDialog::createHeadView() {
    if (!headListDisplayNode) return;
    if (!headScrollView) {
        headScrollView = ScrollView::create(headListDisplayNode->getContentSize());
        headScrollView->setDirection(ScrollView::Direction::Vertical);
        headListDisplayNode->addChild(headScrollView);
    }
    const float listWidth = headListDisplayNode->getContentSize().width;
    float cellWidth = 0, cellHeight = 0, contentHeight = 0, gap = 0;
    for (int n = 1; n <= kAvatarCount; ++n) {
        HeadCell* cell = HeadCell::createInstance(n);
        // An avatar whose cell cannot be built is skipped; its place in the grid stays empty,
        // because positions follow n.
        if (!cell) continue;
        cell->setScrollView(headScrollView);
        cell->setSelectCallback([this](HeadCell* chosen) { selectHead(chosen); });
        cell->setIgnoreAnchorPointForPosition(false);
        // The anchor is the upper left corner, so the position set below is where that corner
        // goes.
        cell->setAnchorPoint(Vec2(0, 1));
        headScrollView->getContainer()->addChild(cell);
        headCells.push_back(cell);
        // The first cell that loads gives the measures for the whole grid, so all avatar cells are
        // expected to have the same size.
        if (cellWidth == 0) {
            cellWidth = cell->getContentSize().width;
            cellHeight = cell->getContentSize().height;
            contentHeight = kAvatarColumns * cellHeight + 40;
            gap = (listWidth - kAvatarColumns * cellWidth) / 2;
        }
        // Column and row count from 1. With three columns, for example, n = 5 gives column 4 % 3 +
        // 1 = 2 and row 4 / 3 + 1 = 2.
        const int column = (n - 1) % kAvatarColumns + 1;
        const int row = (n - 1) / kAvatarColumns + 1;
        // Rows run downwards from 10 below the top of the content, with 10 between them: the
        // second row starts cellHeight + 10 lower than the first.
        cell->setPosition((gap + cellWidth) * (column - 1), (contentHeight - 10) - (cellHeight + 10) * (row - 1));
    }
    const Size view = headScrollView->getViewSize();
    headScrollView->setContentSize(Size(view.width, contentHeight));
    // Starts at the top of the grid. Offset 0 would show the lower end, so the content is moved
    // down by what does not fit: 400 high in a view of 300 gives -100.
    headScrollView->setContentOffset(Vec2(0, -(contentHeight - view.height)), false);
}

void GuestDialog::createEditBox() {
    // A box that already exists is kept with its text, and without the input node there is nothing
    // to put one in.
    if (nameEditBox || !playerNameInputNode) return;
    const Size size = playerNameInputNode->getContentSize();
    nameEditBox = EditBox::create(size, "AllPurpose_Blank.png");
    nameEditBox->setFont(kFont, kNameFontSize);
    nameEditBox->setFontColor(kNameColor);
    nameEditBox->setPlaceholderFont(kFont, kNameFontSize);
    nameEditBox->setPlaceholderFontColor(kPlaceholderColor);
    nameEditBox->setInputMode(EditBox::InputMode::SingleLine);
    nameEditBox->setDelegate(this);
    nameEditBox->setPlaceHolder(kPlaceholder);
    nameEditBox->setMaxLength(kNameMaxLength);
    nameEditBox->setName("nameEditBox");
    nameEditBox->setIgnoreAnchorPointForPosition(false);
    nameEditBox->setAnchorPoint(Vec2(0.5f, 0.5f));
    nameEditBox->setPosition(size.width / 2, size.height / 2);
    playerNameInputNode->addChild(nameEditBox);
}

void GuestDialog::createNation() {
    // Filled before anything below, as the slider's range and the table's row count both come from
    // its size.
    nations.clear();
    for (CountryInfo* info : UserDao::getInstance()->getAllCountryInfo()) nations.emplace_back(info);
    if (!nationListDisplayNode) return;
    const Size area = nationListDisplayNode->getContentSize();
    if (!nationSlider) {
        nationSlider = ControlSlider::create("SwitchTank_Nation_2.png", "SwitchTank_Nation_2.png", "SwitchButton.png",
                                             "SwitchButton.png");
        nationSlider->setName("nationSlider");
        nationSlider->setIgnoreAnchorPointForPosition(false);
        nationSlider->setAnchorPoint(Vec2(0.5f, 0));
        // The slider's values are the table's vertical offsets. With rows 50 high, 20 nations and
        // an area of 400, the minimum is -(1000 - 400) = -600, which shows the first row at the
        // top; 0 shows the last row at the bottom.
        const float minimum = -(kNationRowHeight * static_cast<float>(nations.size()) - area.height);
        nationSlider->setMinimumValue(minimum);
        nationSlider->setMaximumValue(0);
        nationSlider->setValue(minimum);
        nationSlider->setPosition(area.width, area.height / 2);
        // Added after the range and first value are set, so that setting them does not call
        // valueChanged.
        nationSlider->addTargetWithActionForControlEvents(
            this, [this](Ref* sender, ControlEvent event) { valueChanged(sender, event); }, ControlEvent::ValueChanged);
        // A vertical bar along the right edge of the list; its minimum is at the top.
        nationSlider->setRotation(90);
        nationSlider->setVisible(false);
        nationListDisplayNode->addChild(nationSlider);
    }
    if (!nationListCatcher) {
        // While the list is open it takes every touch the list itself does not use:
        // nothing reaches the avatars under it, and a tap outside closes it.
        nationListCatcher = EventListenerTouchOneByOne::create();
        nationListCatcher->setSwallowTouches(true);
        nationListCatcher->onTouchBegan = [this](Touch* touch, Event*) {
            // Where the touch began decides what its end does: a drag that starts on the list and
            // is let go outside leaves the list open.
            touchBeganOutsideList = !isInsideNationList(touch->getLocation());
            return true;
        };
        nationListCatcher->onTouchEnded = [this](Touch*, Event*) {
            if (!touchBeganOutsideList || !nationListDisplayNode->isVisible()) return;
            // Goes through the button's handler, so the lock holds for a tap outside as well.
            onShowNationList(nullptr, ControlEvent::TouchUpInside);
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(nationListCatcher,
                                                                                              nationListDisplayNode);
    }
    if (!nationTableView) {
        nationTableView = TableView::create(this, area);
        nationTableView->setName("nationTableView");
        nationTableView->setDelegate(this);
        nationTableView->setDirection(ScrollView::Direction::Vertical);
        nationTableView->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        // With bouncing, the offset could run past the slider's range at either end.
        nationTableView->setBounceable(false);
        nationListDisplayNode->addChild(nationTableView);
        // Comes after the delegate, direction and fill order are set, so the first rows are laid
        // out with them.
        nationTableView->reloadData();
    }
}

void GuestDialog::initUserData() {
    ProfileDao* profile = ProfileDao::getInstance();
    const std::string head = profile->getHead();
    // An empty head or name, or a nation id that is not above 0, counts as not chosen yet and
    // leaves what the layout shows. Nothing is written back to the profile here.
    if (!head.empty() && playerHeadChosenSprite) playerHeadChosenSprite->setSpriteFrame(head);
    const std::string name = profile->getName();
    if (!name.empty() && nameEditBox) nameEditBox->setText(name);
    const int nationId = profile->getNationId();
    if (nationId > 0 && countryCell) {
        if (CountryInfo* info = UserDao::getInstance()->getCountryInfoById(nationId)) countryCell->initWithData(info);
    }
}

HeadCell* GuestDialog::getHeadCell(int n) const {
    // n counts from 1; a number outside the built cells gives null.
    return n >= 1 && n <= static_cast<int>(headCells.size()) ? headCells[static_cast<std::size_t>(n - 1)] : nullptr;
}

// ============================================================================
// Choices
// ============================================================================

void GuestDialog::selectHead(HeadCell* cell) {
    if (!cell) return;
    if (playerHeadChosenSprite) playerHeadChosenSprite->setSpriteFrame(cell->getFileName());
    // Done before the new cell is disabled, so that selecting the current cell again still ends
    // with it disabled.
    if (selectedHeadCell) selectedHeadCell->setClickEnable(true);
    selectedHeadCell = cell;
    // Disabled: the same avatar cannot be chosen twice in a row (its disabled look is "chosen").
    cell->setClickEnable(false);
    // The sprite-frame name itself is stored; initUserData hands it back to the same sprite on the
    // next opening.
    ProfileDao::getInstance()->setHead(cell->getFileName());
}

void GuestDialog::selectNation(CountryCell* cell) {
    if (!cell || !cell->getCountryInfo()) return;
    CountryInfo* info = cell->getCountryInfo();
    if (countryCell) countryCell->initWithData(info);
    // This toggles rather than closes, so it relies on the list being open, as it is when one of
    // its rows is pressed.
    onShowNationList(nullptr, ControlEvent::TouchUpInside);
    // Must be the id that getCountryInfoById takes, as initUserData looks the nation up with it.
    ProfileDao::getInstance()->setNationId(info->getId());
}

// The list's panel ("nationListBg") when the layout has one, else the list area.
bool GuestDialog::isInsideNationList(const Vec2& world) const {
    if (!nationListDisplayNode) return false;
    // The touch is brought into the space of the display node. The panel is a child of that node,
    // so its bounding box is in the same space and can be compared directly.
    const Vec2 local = nationListDisplayNode->convertToNodeSpace(world);
    Rect area(Vec2(), nationListDisplayNode->getContentSize());
    if (Node* panel = nationListDisplayNode->getChildByName("nationListBg")) area = panel->getBoundingBox();
    return area.containsPoint(local);
}

void GuestDialog::toggleNationList() {
    if (!nationListDisplayNode) return;
    const bool show = !nationListDisplayNode->isVisible();
    nationListDisplayNode->setVisible(show);
    // The slider was hidden on its own when it was made, so showing its parent is not enough.
    if (nationSlider) nationSlider->setVisible(show);
}

void GuestDialog::onShowNationList(Ref*, ControlEvent) {
    if (isClick()) return;
    toggleNationList();
}

void GuestDialog::valueChanged(Ref*, ControlEvent) {
    // Moving the table calls scrollViewDidScroll, which would set the slider again. With the flag
    // down it leaves the slider alone: a slider value of -250 moves the table to y = -250 and the
    // exchange ends there. In the other direction tableSyncEnabled does the same, so a scroll that
    // sets the slider does not come back to the table.
    sliderSyncEnabled = false;
    if (tableSyncEnabled && nationTableView && nationSlider) {
        nationTableView->setContentOffset(Vec2(0, nationSlider->getValue()), false);
    }
    sliderSyncEnabled = true;
}

void GuestDialog::onLoginWithFacebook(Ref*, ControlEvent) {}

void GuestDialog::onContinue(Ref*, ControlEvent) {
    if (isClick()) return;
    // Marked before leaving, on both ways out, and also when the menu then cannot be built.
    ProfileDao::getInstance()->setGuestCreated();
    if (isChangeScene) {
        // The loader logs a menu that cannot be built; the dialog then stays usable.
        if (MainLayer* menu = MainLayer::createInstance()) {
            // Locked before the scene changes, so a second press on the button cannot request
            // another menu.
            setIsClick(true);
            SceneManager::getInstance()->replaceScene(menu);
        }
    } else {
        // The opener's close call-back runs when the dialog is destroyed.
        removeFromParent();
    }
}

// ============================================================================
// Edit box
// ============================================================================

void GuestDialog::showNameHint(const char* text) {
    // Null hides the hint, other text replaces it and shows it. A layout without a node of that
    // name simply has no hint.
    auto* hint = dynamic_cast<Label*>(findDescendantByName(kNameHintName));
    if (!hint) return;
    if (text) hint->setString(text);
    hint->setVisible(text != nullptr);
}

void GuestDialog::editBoxEditingDidBegin(EditBox*) { showNameHint(nullptr); }

// The name is stored as typed, within its limits: characters that could hide or
// disguise text are removed, and the box shows what was stored.
void GuestDialog::editBoxEditingDidEnd(EditBox* editBox) {
    if (!editBox) return;
    showNameHint(nullptr);
    // setName returns the text it kept, which may differ from what was typed; the box is written
    // only in that case.
    const std::string stored = ProfileDao::getInstance()->setName(editBox->getText());
    if (stored != editBox->getText()) editBox->setText(stored);
}

// ============================================================================
// Nation list
// ============================================================================

Size GuestDialog::tableCellSizeForIndex(TableView*, long) { return Size(kNationRowWidth, kNationRowHeight); }

long GuestDialog::numberOfCellsInTableView(TableView*) { return static_cast<long>(nations.size()); }

TableViewCell* GuestDialog::tableCellAtIndex(TableView* table, long idx) {
    // An index outside the list gives no row instead of reading past the vector.
    if (idx < 0 || idx >= static_cast<long>(nations.size())) return nullptr;
    CountryInfo* info = nations[static_cast<std::size_t>(idx)].get();
    // A reused row still has its cell with the select call-back from when it was made, so only the
    // nation and the scroll view are set again. The call-back reads the nation from the cell, so
    // it reports the new one.
    if (TableViewCell* reused = table->dequeueCell()) {
        if (auto* cell = dynamic_cast<CountryCell*>(reused->getChildByTag(kNationCellTag))) {
            cell->initWithData(info);
            cell->setScrollView(table);
        }
        return reused;
    }
    TableViewCell* row = TableViewCell::create();
    // If the cell cannot be built, the row is returned empty and the table keeps its row count.
    if (CountryCell* cell = CountryCell::createInstance()) {
        cell->initWithData(info);
        cell->setScrollView(table);
        cell->setSelectCallback([this](CountryCell* chosen) { selectNation(chosen); });
        // The tag is how the reuse branch above finds the cell in its row.
        cell->setTag(kNationCellTag);
        row->addChild(cell);
    }
    return row;
}

void GuestDialog::scrollViewDidScroll(ScrollView* view) {
    // Only the nation table drives the slider; scrolling of any other view is ignored.
    if (view != nationTableView) return;
    tableSyncEnabled = false;
    // Skipped while valueChanged is moving the table, since the slider already has the value then.
    if (sliderSyncEnabled && nationSlider) nationSlider->setValue(nationTableView->getContentOffset().y);
    tableSyncEnabled = true;
}
