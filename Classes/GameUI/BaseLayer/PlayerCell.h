#pragma once
// PlayerCell: the visible part of a pawn, the only child of its PlayerBase —
// a coloured frame ring and pointer, the ball-skin icon, a glow for "may move",
// and an invisible tap control ("selectControl") that lets a human pick the
// pawn while it is offered. Loaded from "PlayerCell.ccbi".

#include <array>
#include <functional>

#include "UiBase/UiCell.h"
#include "engine/layout/LayoutInterfaces.h"

class PlayerBase;

namespace frond {
class Control;
class Sprite;
}  // namespace frond

enum EM_PLAYER_CELL_TIMELINE {
    EM_PLAYER_CELL_TIMELINE_NORMAL = 0,   // "TlSnakeNormal", tap control off
    EM_PLAYER_CELL_TIMELINE_MOVABLE = 1,  // "TlSnakeMovable", tap control on for a human seat
    EM_PLAYER_CELL_TIMELINE_MOVE = 2,     // "TlSnakeMove", tap control off
};

class PlayerCell : public UiCell,
                   public frond::LayoutMemberBinder,
                   public frond::LayoutSelectorResolver,
                   public frond::LayoutNodeLoadedListener {
public:
    static constexpr const char* kLayoutFile = "PlayerCell";

    FROND_CREATE_FUNC(PlayerCell)
    // The view loaded from its layout, or null after the layout's error line.
    static PlayerCell* createInstance();

    bool onAssignLayoutMember(frond::Ref* target, const char* memberName, frond::Node* node) override;
    frond::ControlHandler onResolveControlSelector(frond::Ref* target, const char* selectorName) override;
    void onNodeLoaded(frond::Node* node, frond::NodeLoader* loader) override;

    // Keeps the tap call-back and shows the seat's colour and the theme's ball skin.
    void initWithData(int colorIndex, int backgroundIndex, int ballIndex, std::function<void(PlayerBase*)> onSelect);
    // Other values do nothing.
    void playTimeLine(EM_PLAYER_CELL_TIMELINE timeline, bool computer);
    // The tap control's handler: hands the pawn (this view's parent) to the call-back.
    void onSelect(frond::Ref* sender, frond::ControlEvent event);
    // The tap control is on: a tap would pick the pawn.
    bool isSelectable() const;

    frond::Control* getSelectControl() const { return selectControl; }
    frond::Sprite* getIconSprite() const { return iconSprite; }
    frond::Sprite* getFrameSprite() const { return frameSprite; }
    frond::Sprite* getPointSprite() const { return pointSprite; }

protected:
    PlayerCell() = default;

private:
    frond::Control* selectControl = nullptr;  // bound "selectControl"
    frond::Sprite* frameSprite = nullptr;     // bound "playerPawnFrameSprite"
    frond::Sprite* pointSprite = nullptr;     // bound "playerPawnPointSprite"
    frond::Sprite* iconSprite = nullptr;      // bound "playerPawnIconSprite"
    std::function<void(PlayerBase*)> selectCallback;
    // The look last played; the loaded layout shows the normal look.
    EM_PLAYER_CELL_TIMELINE shown = EM_PLAYER_CELL_TIMELINE_NORMAL;
    // Each look's timeline by its place in the layout, looked up at the first play
    // (a match plays thousands); kUnknown until then.
    static constexpr int kUnknown = -2;
    std::array<int, 3> timelineIndices{kUnknown, kUnknown, kUnknown};
};
