#pragma once
// Scene: the root of a node tree the Director runs. It fills the window and
// places its children in design coordinates.

#include "engine/scene/Node.h"

namespace frond {

class Scene : public Node {
public:
    FROND_CREATE_FUNC(Scene)
    bool init() override;

protected:
    Scene() = default;
};

}  // namespace frond
