/*
 * Finds out the kind of picture node by trying casts in turn and passes the gray state to the
 * first match. Setting and reading try the kinds in the same order, so both reach the same object.
 */
#include "engine/nodes/GrayState.h"

#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace frond {

bool setNodeGray(Node* node, bool gray) {
    // A null node fails each cast and ends at the false below.
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        sprite->setGray(gray);
        return true;
    }
    if (auto* nine = dynamic_cast<Scale9Sprite*>(node)) {
        nine->setGray(gray);
        return true;
    }
    // A timer holds no gray state here; its inner sprite does, so a timer without a sprite counts
    // as unsupported.
    if (auto* timer = dynamic_cast<ProgressTimer*>(node); timer && timer->getSprite()) {
        timer->getSprite()->setGray(gray);
        return true;
    }
    return false;
}

bool isNodeGray(const Node* node) {
    if (auto* sprite = dynamic_cast<const Sprite*>(node)) return sprite->isGray();
    if (auto* nine = dynamic_cast<const Scale9Sprite*>(node)) return nine->isGray();
    if (auto* timer = dynamic_cast<const ProgressTimer*>(node); timer && timer->getSprite()) {
        return timer->getSprite()->isGray();
    }
    return false;
}

}  // namespace frond
