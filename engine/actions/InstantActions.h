#pragma once
// Show, Hide and RemoveSelf: instant changes of the node an action runs on.
//
// RemoveSelf takes the node out of its parent with cleanup, which stops every
// action of the node, the sequence it is in included; if nothing else holds
// the node it is freed then.

#include "engine/actions/Action.h"

namespace frond {

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override { return create(); }
    Action* reverse() const override;

protected:
    Show() = default;
    friend class ActionFactory;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override { return create(); }
    Action* reverse() const override;

protected:
    Hide() = default;
    friend class ActionFactory;
};

// Has no reverse.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    void update(float t) override;
    RemoveSelf* clone() const override { return create(); }

protected:
    RemoveSelf() = default;
    friend class ActionFactory;
};

}  // namespace frond
