#pragma once
// TintTo: changes a node's colour to a given one (layout timelines key colours).
// Takes the node's colour when it starts and lands exactly on the end colour.
// Has no reverse.

#include "engine/actions/Action.h"
#include "engine/math/Color.h"

namespace frond {

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    bool initWithDuration(float duration, const Color3B& color);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;

protected:
    TintTo() = default;
    friend class ActionFactory;

private:
    Color3B end_;
    Color3B start_;
};

}  // namespace frond
