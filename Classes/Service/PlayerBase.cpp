/*
 * Builds a pawn in two phases and keeps its move state in plain fields: initWithData supplies the
 * identity after create, and back clears the move while keeping seat, number, view and base slot.
 */
#include "Service/PlayerBase.h"

#include <new>

#include "engine/actions/Action.h"

PlayerBase* PlayerBase::create() {
    auto* pawn = new (std::nothrow) PlayerBase();
    if (pawn && pawn->init()) {
        pawn->autorelease();
        return pawn;
    }
    // Also reached when the allocation failed; deleting null does nothing.
    delete pawn;
    return nullptr;
}

bool PlayerBase::init() { return Node::init(); }

void PlayerBase::onEnter() { Node::onEnter(); }

void PlayerBase::onExit() { Node::onExit(); }

frond::Action* PlayerBase::runAction(frond::ActionInterval* action) {
    return Node::runAction(static_cast<frond::Action*>(action));
}

PlayerBase* PlayerBase::initWithData(int playerNum_, int cellNum_, PlayerCell* view) {
    playerNum = playerNum_;
    cellNum = cellNum_;
    playerCell = view;
    return this;
}

void PlayerBase::back(bool toNextPlayer) {
    isActive = 0;
    curIndex = 0;
    targetIndex = 0;
    gridCell = nullptr;
    isToNextPlayer = toNextPlayer;
}
