#pragma once
// BackgoundSkinCell: one page of the theme shop's upper pager: the theme's board
// picture, its name plate and, while the theme is locked, how many wins unlock
// it. Built from "ThemePlaygroundCell.ccbi" (custom class "ThemePlaygroundCell").

#include "UiBase/UiCell.h"
#include "engine/layout/LayoutInterfaces.h"

class BackgroundData;

namespace frond {
class Label;
class Sprite;
}  // namespace frond

class BackgoundSkinCell : public UiCell,
                          public frond::LayoutSelectorResolver,
                          public frond::LayoutMemberBinder,
                          public frond::LayoutNodeLoadedListener {
public:
    static constexpr const char* kLayoutFile = "ThemePlaygroundCell.ccbi";

    FROND_CREATE_FUNC(BackgoundSkinCell)
    // Loads the layout and shows `theme`; null (logged by the loader) when the file cannot be read.
    static BackgoundSkinCell* createInstance(BackgroundData* theme);
    // Shows `theme`'s pictures and, when it is not owned, its unlock group (null: nothing).
    void initWithData(BackgroundData* theme);

    frond::ControlHandler onResolveControlSelector(frond::Ref* target, const char* selectorName) override;
    bool onAssignLayoutMember(frond::Ref* target, const char* memberName, frond::Node* node) override;
    // Logs the members the layout lacks.
    void onNodeLoaded(frond::Node* node, frond::NodeLoader* loader) override;

protected:
    BackgoundSkinCell() = default;

private:
    frond::Sprite* playgroundIconSprite = nullptr;  // the theme's board picture
    frond::Sprite* ballTypeNameSprite = nullptr;    // the theme's name plate
    frond::Node* unlockRequestNode = nullptr;       // shown while the theme is locked
    frond::Label* unlockWinCountLabel = nullptr;    // the wins that unlock it
};
