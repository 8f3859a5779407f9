/*
 * Builds waits through ActionFactory. A copy and a reverse are alike: a new delay of the same
 * length, not yet started.
 */
#include "engine/actions/DelayTime.h"

#include "engine/actions/ActionFactory.h"

namespace frond {

DelayTime* DelayTime::create(float duration) {
    return ActionFactory::create<DelayTime>([&](DelayTime& d) { return d.initWithDuration(duration); });
}

DelayTime* DelayTime::clone() const { return create(duration_); }

DelayTime* DelayTime::reverse() const { return create(duration_); }

}  // namespace frond
