#pragma once
// CountryCell: one nation — flag and name on a button that chooses it. A row
// of the guest dialog's nation list, and the dialog's display of the chosen
// nation. Like HeadCell, the button lets touches through to the list under it
// and a press dragged more than 10 points inside the list is cancelled. Built
// from "LoginCountryCell.ccbi" (custom class "LoginCountryCell").

#include <functional>
#include <string>

#include "UiBase/UiCell.h"
#include "engine/layout/LayoutInterfaces.h"

class CountryInfo;

namespace frond {
class ControlButton;
class Label;
class Sprite;
}  // namespace frond

class CountryCell : public UiCell,
                    public frond::LayoutSelectorResolver,
                    public frond::LayoutMemberBinder,
                    public frond::LayoutNodeLoadedListener {
public:
    using SelectCallback = std::function<void(CountryCell*)>;
    // Names wider than this are shown smaller, so they stay on the row.
    static constexpr float kNameMaxWidth = 196;

    FROND_CREATE_FUNC(CountryCell)
    // An empty cell; null (logged by the loader) when the layout cannot be read.
    static CountryCell* createInstance();
    // Shows the nation's name and its flag "nation_<countryId>.png". Null: nothing.
    void initWithData(CountryInfo* info);

    virtual CountryInfo* getCountryInfo() const { return countryInfo; }
    virtual void setCountryInfo(CountryInfo* info) { countryInfo = info; }
    virtual const std::string& getFileName() const { return fileName; }
    virtual void setFileName(const std::string& name) { fileName = name; }
    void setSelectCallback(SelectCallback callback) { selectCallback = std::move(callback); }
    void setScrollView(frond::Node* scrollView);
    frond::ControlButton* getChooseCountryControl() const { return chooseCountryControl; }
    frond::Label* getNationNameLabel() const { return nationNameLabel; }
    frond::Sprite* getNationIconSprite() const { return nationIconSprite; }

    frond::ControlHandler onResolveControlSelector(frond::Ref* target, const char* selectorName) override;
    bool onAssignLayoutMember(frond::Ref* target, const char* memberName, frond::Node* node) override;
    void onNodeLoaded(frond::Node* node, frond::NodeLoader* loader) override;

    // Runs the select call-back with this cell.
    void onChooseContry(frond::Ref* sender, frond::ControlEvent event);

protected:
    CountryCell() = default;

private:
    CountryInfo* countryInfo = nullptr;  // a table record: lives for the process
    std::string fileName;                // the flag's sprite-frame name
    SelectCallback selectCallback;
    frond::Label* nationNameLabel = nullptr;
    frond::Sprite* nationIconSprite = nullptr;
    frond::ControlButton* chooseCountryControl = nullptr;
};
