#pragma once
// PercentageTarget: what the progress actions need of their node. A progress
// timer node implements it; the actions find it with dynamic_cast.

namespace frond {

class PercentageTarget {
public:
    virtual ~PercentageTarget() = default;
    // Percent shown, 0 to 100.
    virtual void setPercentage(float percentage) = 0;
    virtual float getPercentage() const = 0;
};

}  // namespace frond
