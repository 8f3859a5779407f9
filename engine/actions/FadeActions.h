#pragma once
// FadeTo, FadeIn and FadeOut: change a node's opacity (0 transparent, 255 opaque).
//
// All take the node's opacity when they start and land exactly on their end.
// A blink is RepeatForever(Sequence(FadeOut, FadeIn)).

#include <cstdint>

#include "engine/actions/Action.h"

namespace frond {

// Has no reverse (its start is known only when it runs).
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    bool initWithDuration(float duration, std::uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

protected:
    FadeTo() = default;
    friend class ActionFactory;

    std::uint8_t end_ = 255;
    std::uint8_t start_ = 255;
};

// To 255; the reverse is FadeOut.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    bool initWithDuration(float duration) { return FadeTo::initWithDuration(duration, 255); }
    FadeIn* clone() const override { return create(duration_); }
    Action* reverse() const override;

protected:
    FadeIn() = default;
    friend class ActionFactory;
};

// To 0; the reverse is FadeIn.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    bool initWithDuration(float duration) { return FadeTo::initWithDuration(duration, 0); }
    FadeOut* clone() const override { return create(duration_); }
    Action* reverse() const override;

protected:
    FadeOut() = default;
    friend class ActionFactory;
};

}  // namespace frond
