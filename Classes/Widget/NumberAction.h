#pragma once
// NumberAction: an interval action that rolls the number shown by a text label
// (Label or LabelAtlas) from one value to another, in one of four formats: a
// count, one decimal, a countdown that switches to tenths in its last second,
// and minutes:seconds. The start value shows as soon as the action starts. A
// target of another kind logs one line and shows nothing.

#include <string>

#include "engine/actions/Action.h"

namespace frond {
class ActionFactory;
}

class NumberAction : public frond::ActionInterval {
public:
    enum EM_FORMAT {
        EM_FORMAT_INT = 0,        // "%d"
        EM_FORMAT_DECIMAL = 1,    // "%.1f"
        EM_FORMAT_COUNTDOWN = 2,  // "%d", tenths below 1 when counting down
        EM_FORMAT_MIN_SEC = 3,    // "%02d:%02d"
    };

    static NumberAction* create(float from, float to, float seconds, EM_FORMAT format);
    bool initWithDuration(float seconds, float from, float to, EM_FORMAT format);

    void startWithTarget(frond::Node* target) override;
    void update(float t) override;
    NumberAction* clone() const override;

protected:
    NumberAction() = default;
    friend class frond::ActionFactory;

private:
    void show(const std::string& text);

    float from_ = 0;
    float to_ = 0;
    EM_FORMAT format_ = EM_FORMAT_INT;
};
