#pragma once
// GuestDialog: the guest profile — an avatar from a grid of nine, a name of at
// most 8 characters and a nation from a scrolling list with a scroll bar.
//
// Every choice is stored at once ("head", "name", "nationId"). "Continue"
// stores "createGuest" = 1 and, opened from the login screen, goes on to a new
// main menu; opened from the main menu (setIsChangeScene(false)) it only
// closes, and the menu's close call-back refreshes the profile it shows.
// The name is stored as typed within its limits (GuestProfile::storeName): at
// most 8 characters, none of them hiding or disguising text.
//
// Built from "LoginProfileDialog.ccbi" (custom class "LoginProfileDialog"),
// with the chosen nation as a nested "LoginCountryCell" ("countryCCB"). Locked
// until the entry timeline "TlGuestProfileIn" ends.

#include <string>
#include <vector>

#include "Data/CountryInfo.h"
#include "UiBase/UiDialog.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TableView.h"

class CountryCell;
class HeadCell;

namespace frond {
class ControlSlider;
class EventListenerTouchOneByOne;
class Label;
class Sprite;
}  // namespace frond

class GuestDialog : public UiDialog,
                    public frond::LayoutSelectorResolver,
                    public frond::LayoutMemberBinder,
                    public frond::LayoutNodeLoadedListener,
                    public frond::TimelineManagerDelegate,
                    public frond::EditBoxDelegate,
                    public frond::TableViewDataSource,
                    public frond::TableViewDelegate {
public:
    static constexpr const char* kEntryTimeline = "TlGuestProfileIn";
    static constexpr int kAvatarCount = 9;
    static constexpr int kAvatarColumns = 3;
    static constexpr int kNameMaxLength = 8;
    static constexpr float kNationRowWidth = 300;
    static constexpr float kNationRowHeight = 100;
    static constexpr int kNationCellTag = 1;

    FROND_CREATE_FUNC(GuestDialog)
    // Loads "LoginProfileDialog.ccbi"; null (logged by the loader) when it cannot be read.
    static GuestDialog* createInstance();
    ~GuestDialog() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    frond::ControlHandler onResolveControlSelector(frond::Ref* target, const char* selectorName) override;
    bool onAssignLayoutMember(frond::Ref* target, const char* memberName, frond::Node* node) override;
    void onNodeLoaded(frond::Node* node, frond::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(const char* name) override;

    virtual bool getIsChangeScene() const { return isChangeScene; }
    virtual void setIsChangeScene(bool change) { isChangeScene = change; }

    // ---- Building (node loaded) ----------------------------------------------------
    void createHeadView();
    void createEditBox();
    void createNation();
    void initUserData();

    // ---- Choices -------------------------------------------------------------------
    void selectHead(HeadCell* cell);
    void selectNation(CountryCell* cell);
    // The scroll bar moved: the list follows.
    void valueChanged(frond::Ref* sender, frond::ControlEvent event);
    void onShowNationList(frond::Ref* sender, frond::ControlEvent event);
    void onLoginWithFacebook(frond::Ref* sender, frond::ControlEvent event);
    void onContinue(frond::Ref* sender, frond::ControlEvent event);

    // ---- Edit box ------------------------------------------------------------------
    void editBoxEditingDidBegin(frond::EditBox* editBox) override;
    void editBoxEditingDidEnd(frond::EditBox* editBox) override;

    // ---- Nation list ---------------------------------------------------------------
    frond::Size tableCellSizeForIndex(frond::TableView* table, long idx) override;
    frond::TableViewCell* tableCellAtIndex(frond::TableView* table, long idx) override;
    long numberOfCellsInTableView(frond::TableView* table) override;
    // The list scrolled: the scroll bar follows.
    void scrollViewDidScroll(frond::ScrollView* view) override;

    // ---- Reads for tests and tools -------------------------------------------------
    frond::ScrollView* getHeadScrollView() const { return headScrollView; }
    frond::ControlSlider* getNationSlider() const { return nationSlider; }
    frond::TableView* getNationTableView() const { return nationTableView; }
    frond::EditBox* getNameEditBox() const { return nameEditBox; }
    frond::Node* getNationListDisplayNode() const { return nationListDisplayNode; }
    frond::Sprite* getPlayerHeadChosenSprite() const { return playerHeadChosenSprite; }
    CountryCell* getCountryCell() const { return countryCell; }
    HeadCell* getSelectedHeadCell() const { return selectedHeadCell; }
    // The avatar cell of avatar n (1..9), or null.
    HeadCell* getHeadCell(int n) const;

protected:
    GuestDialog() = default;

private:
    // Shows or hides the nation list and its scroll bar together.
    void toggleNationList();
    // `world` lies on the open nation list (its panel, or the list area without one).
    bool isInsideNationList(const frond::Vec2& world) const;
    void showNameHint(const char* text);

    frond::Sprite* playerHeadChosenSprite = nullptr;
    frond::Node* playerNameInputNode = nullptr;
    frond::Node* nationListDisplayNode = nullptr;
    frond::Node* headListDisplayNode = nullptr;
    CountryCell* countryCell = nullptr;
    frond::ScrollView* headScrollView = nullptr;     // child of headListDisplayNode
    frond::ControlSlider* nationSlider = nullptr;    // child of nationListDisplayNode
    frond::TableView* nationTableView = nullptr;     // child of nationListDisplayNode
    frond::EventListenerTouchOneByOne* nationListCatcher = nullptr;  // on nationListDisplayNode (dispatcher-owned)
    bool touchBeganOutsideList = false;
    frond::EditBox* nameEditBox = nullptr;           // child of playerNameInputNode
    HeadCell* selectedHeadCell = nullptr;            // one of the grid's cells
    bool sliderSyncEnabled = true;  // false while the slider moves the list
    bool tableSyncEnabled = true;   // false while the list moves the slider
    bool isChangeScene = true;
    std::vector<frond::RefPtr<CountryInfo>> nations;
    std::vector<HeadCell*> headCells;  // the grid's cells, avatar 1 first (children of the scroller)
};
