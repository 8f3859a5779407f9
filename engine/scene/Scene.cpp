/*
 * Sizes a scene to the Director's window at init and places it by its bottom-left corner.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace frond {

bool Scene::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace frond
