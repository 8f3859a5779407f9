#pragma once
// Spawn: runs its parts side by side, all started together.
//
// The duration is the longest part's; the spawn ends when its last part does,
// and what that part left of the frame is what the spawn leaves to the action
// after it. A null part is logged and left out. The next moment a fast clock
// must stop at is the earliest one among the parts still running.

#include <concepts>
#include <vector>

#include "engine/actions/CompositeAction.h"

namespace frond {

class Spawn : public CompositeAction {
public:
    static Spawn* create(const std::vector<Action*>& actions);
    template <class... Rest>
        requires(std::convertible_to<Rest, Action*> && ...)
    static Spawn* create(Action* first, Rest&&... rest) {
        return create(std::vector<Action*>{first, static_cast<Action*>(rest)...});
    }

    bool initWithActions(const std::vector<Action*>& actions);

    Spawn* clone() const override;
    // The spawn of the parts' reverses; null (logged) when a part has none.
    Action* reverse() const override;
    double timeToNextEvent() const override;

protected:
    Spawn() = default;
    friend class ActionFactory;

    void startParts() override;
    void stopParts() override;
    void advance(double dt) override;

private:
    struct Part {
        ActionPart action;
        bool running = false;
    };
    std::vector<Part> parts_;
};

}  // namespace frond
