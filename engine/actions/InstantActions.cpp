/*
 * Applies a single change to the target node in update(), whatever the progress value, and does
 * nothing without a target.
 */
#include "engine/actions/InstantActions.h"

#include "engine/actions/ActionFactory.h"
#include "engine/scene/Node.h"

namespace frond {

namespace {
// These actions take no parameters, so the factory's init step only reports success.
constexpr auto kNoInit = [](auto&) { return true; };
}

Show* Show::create() { return ActionFactory::create<Show>(kNoInit); }

void Show::update(float t) {
    if (target_) target_->setVisible(true);
}

Action* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return ActionFactory::create<Hide>(kNoInit); }

void Hide::update(float t) {
    if (target_) target_->setVisible(false);
}

// The earlier visibility is not recorded: the reverse shows the node even if it was hidden before.
Action* Hide::reverse() const { return Show::create(); }

RemoveSelf* RemoveSelf::create() { return ActionFactory::create<RemoveSelf>(kNoInit); }

void RemoveSelf::update(float t) {
    // Nothing may touch the node after this: it may be gone.
    if (target_) target_->removeFromParentAndCleanup(true);
}

}  // namespace frond
