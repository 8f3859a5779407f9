/*
 * Loads a pawn's view, dresses it and switches its look together with its tap control. Loading
 * binds the sprites and the control and leaves the control off; initWithData stores the call-back
 * and playTimeLine decides when taps count. A tap then goes through onSelect to the stored
 * call-back with the parent pawn.
 */
#include "GameUI/BaseLayer/PlayerCell.h"

#include "Scene/UiFactory.h"
#include "Service/PlayerBase.h"
#include "UiBase/UiBinding.h"
#include "UiBase/UiLoader.h"
#include "UiBase/UiLoaderRegistration.h"
#include "Util/FormatText.h"
#include "engine/base/Log.h"
#include "engine/layout/NodeLoader.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Control.h"

using namespace frond;

PlayerCell* PlayerCell::createInstance() {
    // The cast gives null both when loading fails and when the root node is of another type.
    return dynamic_cast<PlayerCell*>(UiFactory::getNode(kLayoutFile, {{"PlayerCell", UiLoader<PlayerCell>::loader()}}));
}

bool PlayerCell::onAssignLayoutMember(Ref* target, const char* memberName, Node* node) {
    if (target != this) return false;
    UI_BIND_MEMBER("selectControl", Control*, selectControl);
    UI_BIND_MEMBER("playerPawnFrameSprite", Sprite*, frameSprite);
    UI_BIND_MEMBER("playerPawnPointSprite", Sprite*, pointSprite);
    UI_BIND_MEMBER("playerPawnIconSprite", Sprite*, iconSprite);
    return false;
}

ControlHandler PlayerCell::onResolveControlSelector(Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    UI_BIND_HANDLER("onSelect", onSelect);
    return nullptr;
}

void PlayerCell::onNodeLoaded(Node*, NodeLoader*) {
    // A missing member is reported but loading goes on, which is why the other methods test each
    // pointer before use.
    if (!selectControl || !frameSprite || !pointSprite || !iconSprite) FROND_LOG_ASSERTION();
    if (selectControl) selectControl->setEnabled(false);
}

void PlayerCell::initWithData(int colorIndex, int backgroundIndex, int ballIndex,
                              std::function<void(PlayerBase*)> onSelect) {
    selectCallback = std::move(onSelect);
    if (frameSprite) frameSprite->setSpriteFrame(formatText("LudoPawnFrame_0_%d.png", colorIndex));
    if (pointSprite) pointSprite->setSpriteFrame(formatText("LudoPawnPointer_0_%d.png", colorIndex));
    if (iconSprite) iconSprite->setSpriteFrame(formatText("LudoPawn_%d_%d.png", backgroundIndex, ballIndex));
}

void PlayerCell::playTimeLine(EM_PLAYER_CELL_TIMELINE timeline, bool computer) {
    const char* name = nullptr;
    switch (timeline) {
        case EM_PLAYER_CELL_TIMELINE_NORMAL: name = "TlSnakeNormal"; break;
        case EM_PLAYER_CELL_TIMELINE_MOVABLE: name = "TlSnakeMovable"; break;
        case EM_PLAYER_CELL_TIMELINE_MOVE: name = "TlSnakeMove"; break;
        // Leaving here keeps look and control untouched, and keeps an unknown value from indexing
        // the three-entry timelineIndices below.
        default: return;
    }
    // The match asks for the normal look far more often than it changes: playing it
    // again on a pawn that already shows it would change nothing but cost a timeline.
    if (timeline != EM_PLAYER_CELL_TIMELINE_NORMAL || shown != EM_PLAYER_CELL_TIMELINE_NORMAL) {
        if (TimelineManager* manager = getAnimationManager()) {
            // Held by reference, so the index found at the first play is stored for later ones.
            int& index = timelineIndices[static_cast<std::size_t>(timeline)];
            if (index == kUnknown) index = manager->getSequenceIndex(name);
            if (index >= 0) {
                manager->runAnimationsForSequenceIndex(index);
            } else {
                manager->runAnimationsForSequenceNamed(name);  // logs the missing name
            }
        }
        shown = timeline;
    }
    if (!selectControl) return;
    // MOVABLE turns the control on for a human, but for a computer seat leaves it as it stands.
    // The other looks turn it off, even when the timeline above was skipped.
    const bool enable = timeline == EM_PLAYER_CELL_TIMELINE_MOVABLE ? (!computer || selectControl->isEnabled()) : false;
    if (selectControl->isEnabled() != enable) selectControl->setEnabled(enable);
}

void PlayerCell::onSelect(Ref*, ControlEvent) {
    if (!selectCallback) return;
    // The call-back receives null if the parent is not a PlayerBase.
    selectCallback(dynamic_cast<PlayerBase*>(getParent()));
}

bool PlayerCell::isSelectable() const { return selectControl && selectControl->isEnabled(); }

UI_REGISTER_GAME_LOADER(PlayerCell, "PlayerCell")
