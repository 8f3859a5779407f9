#pragma once
// Sequence: runs its parts one after another.
//
// The duration is the sum of the parts'. When a part ends part-way through a
// frame the next part gets the rest of that frame's time, so instants after an
// interval run in the frame in which it ends, in order, and a chain of parts
// ends at exactly the sum of their durations. A null part is logged and left
// out; an empty sequence ends at its first step. The next moment a fast clock
// must stop at is the one of the current part.

#include <concepts>
#include <vector>

#include "engine/actions/CompositeAction.h"

namespace frond {

class Sequence : public CompositeAction {
public:
    static Sequence* create(const std::vector<Action*>& actions);
    // Sequence::create(a, b, c …); takes raw pointers and RefPtr handles alike.
    template <class... Rest>
        requires(std::convertible_to<Rest, Action*> && ...)
    static Sequence* create(Action* first, Rest&&... rest) {
        return create(std::vector<Action*>{first, static_cast<Action*>(rest)...});
    }

    // Replaces the parts (before the sequence runs again).
    bool initWithActions(const std::vector<Action*>& actions);

    Sequence* clone() const override;
    // The reversed parts in reverse order; null (logged) when a part has no reverse.
    Action* reverse() const override;
    double timeToNextEvent() const override;

    std::size_t getPartCount() const { return parts_.size(); }
    Action* getPart(std::size_t index) const { return index < parts_.size() ? parts_[index].get() : nullptr; }

protected:
    Sequence() = default;
    friend class ActionFactory;

    void startParts() override;
    void stopParts() override;
    void advance(double dt) override;

private:
    std::vector<ActionPart> parts_;
    std::size_t current_ = 0;  // index of the running part
};

}  // namespace frond
