/*
 * Turns each panel's ring picture into a progress timer on first use and runs the turn countdown
 * on it as a tagged action. A slot moves from covers to timers once; start then reuses that timer,
 * and stop only hides it and ends its actions.
 */
#include "GameUI/BaseLayer/TurnCountdown.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/ProgressActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"

using namespace frond;

void TurnCountdown::setCoverSprite(int index, Sprite* sprite) {
    if (inRange(index)) covers[static_cast<std::size_t>(index)] = sprite;
}

ProgressTimer* TurnCountdown::findTimer(int index) const {
    return inRange(index) ? timers[static_cast<std::size_t>(index)] : nullptr;
}

ProgressTimer* TurnCountdown::getProgressTimer(int index) {
    if (!inRange(index)) return nullptr;
    const auto slot = static_cast<std::size_t>(index);
    if (ProgressTimer* timer = timers[slot]) {
        timer->setPercentage(100);
        timer->setVisible(true);
        return timer;
    }
    Sprite* cover = covers[slot];
    Node* parent = cover ? cover->getParent() : nullptr;
    if (!parent) return nullptr;
    // Place, order and scale are read while the picture is still in the tree, for the timer to
    // take over.
    const Vec2 position = cover->getPosition();
    const int z = cover->getLocalZOrder();
    const Vec2 scale(cover->getScaleX(), cover->getScaleY());
    // The timer draws the sprite's picture; the sprite itself leaves the tree.
    RefPtr<Sprite> keep(cover);
    cover->setVisible(true);
    // The parent lets go of the sprite here; without the reference in keep it could be freed
    // before the timer is made from it.
    cover->removeFromParentAndCleanup(false);
    ProgressTimer* timer = ProgressTimer::create(cover);
    timer->setType(ProgressTimer::Type::Radial);
    timer->setReverseDirection(true);
    timer->setPercentage(100);
    timer->setAnchorPoint(Vec2(0.5f, 0.5f));
    timer->setPosition(position);
    timer->setScale(scale.x, scale.y);
    timer->setName(cover->getName());
    parent->addChild(timer, z);
    covers[slot] = nullptr;
    timers[slot] = timer;
    return timer;
}

void TurnCountdown::start(int index, std::function<void()> onTimeOut) {
    ProgressTimer* timer = getProgressTimer(index);
    if (!timer) return;
    // A running countdown on this ring is replaced, so its time-out can never strike early.
    timer->stopAllActionsByTag(kCountdownActionTag);
    Action* run = ProgressFromTo::create(kTurnSeconds, 100, 0);
    if (onTimeOut) run = Sequence::create(run, CallFunc::create(std::move(onTimeOut)));
    // The tag goes on after the wrapping, so it marks the whole sequence. On the inner action
    // alone, a restart would not find the sequence and the old time-out would still fire.
    run->setTag(kCountdownActionTag);
    timer->runAction(run);
}

void TurnCountdown::stop(int index) {
    ProgressTimer* timer = findTimer(index);
    if (!timer) return;
    timer->setVisible(false);
    // The pending time-out goes with the sequence, so a stopped turn does not call back.
    timer->stopAllActions();
}
