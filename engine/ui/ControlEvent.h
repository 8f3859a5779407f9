#pragma once
// Control events and the handler type bound to them (by layout files or code).

#include <functional>

namespace frond {

class Ref;

enum class ControlEvent {
    TouchDown,
    DragInside,
    DragOutside,
    TouchUpInside,
    TouchUpOutside,
    TouchCancel,
    ValueChanged,
};

// A button handler: handler(sender, event kind).
using ControlHandler = std::function<void(Ref* sender, ControlEvent event)>;

}  // namespace frond
