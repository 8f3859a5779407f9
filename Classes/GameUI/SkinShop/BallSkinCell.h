#pragma once
// BallSkinCell: one page of the theme shop's lower pager: a pawn skin's picture
// and name. Built from "ThemeBallCell.ccbi" (custom class "ThemeBallCell"); the
// shop re-initialises its cells when the centred theme changes. The pawn picture
// ("LudoPawn_%d_%d.png") is drawn for the board; where the same skin exists at
// the shop's size ("ThemesLayer_Ball_%d_%d.png") that one shows over it instead.
// A skin the player does not own shows a lock and its price on the card.

#include "UiBase/UiCell.h"
#include "engine/layout/LayoutInterfaces.h"

class BallData;

namespace frond {
class Label;
class Node;
class Sprite;
}  // namespace frond

class BallSkinCell : public UiCell,
                     public frond::LayoutSelectorResolver,
                     public frond::LayoutMemberBinder,
                     public frond::LayoutNodeLoadedListener {
public:
    static constexpr const char* kLayoutFile = "ThemeBallCell.ccbi";

    FROND_CREATE_FUNC(BallSkinCell)
    // Loads the layout and shows `ball`; null (logged by the loader) when the file cannot be read.
    static BallSkinCell* createInstance(BallData* ball);
    // Shows the skin's name and pawn picture (null: nothing).
    void initWithData(BallData* ball);

    frond::ControlHandler onResolveControlSelector(frond::Ref* target, const char* selectorName) override;
    bool onAssignLayoutMember(frond::Ref* target, const char* memberName, frond::Node* node) override;
    // Logs the members the layout lacks.
    void onNodeLoaded(frond::Node* node, frond::NodeLoader* loader) override;

protected:
    BallSkinCell() = default;

private:
    frond::Label* ballNameLabel = nullptr;    // the skin's name
    frond::Sprite* ballIconSprite = nullptr;  // the skin's pawn picture
    frond::Sprite* ballPreviewSprite = nullptr;  // optional: the skin at the shop's size
    frond::Node* ballLockNode = nullptr;         // optional: lock and price, shown while not owned
    frond::Label* ballLockPriceLabel = nullptr;  // optional: the price on the lock group
};
