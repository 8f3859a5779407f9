#pragma once
// HeadCell: one avatar of the guest dialog's grid — its picture on a button
// that chooses it. The button lets touches through (swallowing off), so the
// grid's scroller under it still scrolls, and a press that drags more than 10
// points inside the scroller is cancelled. Built from "LoginHeadCell.ccbi"
// (custom class "LoginHeadCell").

#include <functional>
#include <string>

#include "UiBase/UiCell.h"
#include "engine/layout/LayoutInterfaces.h"

namespace frond {
class ControlButton;
class Sprite;
}  // namespace frond

class HeadCell : public UiCell,
                 public frond::LayoutSelectorResolver,
                 public frond::LayoutMemberBinder,
                 public frond::LayoutNodeLoadedListener {
public:
    using SelectCallback = std::function<void(HeadCell*)>;

    FROND_CREATE_FUNC(HeadCell)
    // The cell of avatar `avatarNumber`; null (logged by the loader) when the layout cannot be read.
    static HeadCell* createInstance(int avatarNumber);
    // The cell shows "AvatarHead_<n>.png".
    void initWithData(int n);

    virtual const std::string& getFileName() const { return fileName; }
    virtual void setFileName(const std::string& name) { fileName = name; }
    void setSelectCallback(SelectCallback callback) { selectCallback = std::move(callback); }
    // The scroller whose drags cancel a press of this cell's button.
    void setScrollView(frond::Node* scrollView);
    void setClickEnable(bool enable);
    frond::ControlButton* getChooseHeadControl() const { return chooseHeadControl; }
    frond::Sprite* getHeadIconSprite() const { return headIconSprite; }

    frond::ControlHandler onResolveControlSelector(frond::Ref* target, const char* selectorName) override;
    bool onAssignLayoutMember(frond::Ref* target, const char* memberName, frond::Node* node) override;
    void onNodeLoaded(frond::Node* node, frond::NodeLoader* loader) override;

    // Runs the select call-back with this cell.
    void onChooseHeadControl(frond::Ref* sender, frond::ControlEvent event);

protected:
    HeadCell() = default;

private:
    std::string fileName;  // the avatar's sprite-frame name
    SelectCallback selectCallback;
    frond::Sprite* headIconSprite = nullptr;
    frond::ControlButton* chooseHeadControl = nullptr;
};
