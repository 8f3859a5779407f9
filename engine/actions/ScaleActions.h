#pragma once
// ScaleTo and ScaleBy: change a node's x and y scale.
//
// Both take the node's scale when they start; ScaleTo lands exactly on its
// scale at the end. The reverse of ScaleBy(s) is ScaleBy(1/s), so a sequence
// of the two restores the scale (the match swells a pawn in flight this way).

#include "engine/actions/Action.h"

namespace frond {

// Has no reverse (its start is known only when it runs).
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

protected:
    ScaleTo() = default;
    friend class ActionFactory;

private:
    float endX_ = 1, endY_ = 1;
    float startX_ = 1, startY_ = 1;
};

class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
    static ScaleBy* create(float duration, float factorX, float factorY);
    bool initWithDuration(float duration, float factorX, float factorY);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleBy* clone() const override;
    // ScaleBy with the inverse factors; null (logged) for a factor of 0.
    ScaleBy* reverse() const override;

protected:
    ScaleBy() = default;
    friend class ActionFactory;

private:
    float factorX_ = 1, factorY_ = 1;
    float startX_ = 1, startY_ = 1;
};

}  // namespace frond
