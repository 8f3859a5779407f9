/*
 * Turns the progress of an interval action into label text. create passes the range and format
 * through initWithDuration, and startWithTarget shows the start value. Later, update lets textAt
 * interpolate and format the number, and show passes the result to whichever label kind the target
 * is. The action keeps just the two end values and the format, so a text depends on the progress
 * alone and not on earlier frames.
 */
#include "Widget/NumberAction.h"

#include <cstdio>
#include <optional>

#include "engine/actions/ActionFactory.h"
#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"

using namespace frond;

namespace {

std::string formatInt(float value) { return std::to_string(static_cast<int>(value)); }  // truncates toward zero

std::string formatDecimal(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string formatMinSec(float value) {
    const int seconds = static_cast<int>(value);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

// The text at progress t; nullopt leaves the label as it is (the last whole
// seconds of a format-2 count up).
std::optional<std::string> textAt(float from, float to, NumberAction::EM_FORMAT format, float t) {
    // Plain linear interpolation: from 10 to 0 at t = 0.25 gives 7.5.
    const float v = from + (to - from) * t;
    if (format == NumberAction::EM_FORMAT_MIN_SEC) return formatMinSec(v);
    const bool up = to > from;
    switch (format) {
        case NumberAction::EM_FORMAT_INT:
            // The exact start is handled first; otherwise a count down from 10 would open on 11
            // through the v + 1 below.
            if (v == from) return formatInt(from);
            if (up) return formatInt(v);
            // Counting down, adding 1 before truncating holds a number until it is used up: 4.3
            // shows 5. Zero and below show "0".
            return v > 0 ? formatInt(v + 1) : std::string("0");
        case NumberAction::EM_FORMAT_DECIMAL:
            if (v == from) return formatDecimal(from);
            // Clamped to the end value, so a progress above 1 does not print past it.
            if (up) return formatDecimal(v >= to ? to : v);
            return formatDecimal(v <= to ? to : v);
        case NumberAction::EM_FORMAT_COUNTDOWN:
            if (v == from) return formatInt(from);
            if (up) {
                if (v >= to) return formatInt(to);
                if (v > 1) return formatInt(v);
                // Between the start and the end of a count up, a value of 1 or less gives no text,
                // and the label keeps what it has.
                return std::nullopt;
            }
            if (v <= to) return formatInt(to);
            // 3.2 still shows 4; from 1 downward the tenths take over, so 0.7 shows "0.7".
            if (v > 1) return formatInt(v + 1);
            return formatDecimal(v);
        case NumberAction::EM_FORMAT_MIN_SEC:
            break;
    }
    return formatInt(v);
}

}  // namespace

NumberAction* NumberAction::create(float from, float to, float seconds, EM_FORMAT format) {
    return ActionFactory::create<NumberAction>(
        [&](NumberAction& action) { return action.initWithDuration(seconds, from, to, format); });
}

bool NumberAction::initWithDuration(float seconds, float from, float to, EM_FORMAT format) {
    // An enum parameter can carry any cast integer, so the range is checked before the format is
    // stored.
    if (format < EM_FORMAT_INT || format > EM_FORMAT_MIN_SEC) {
        log::error("NumberAction: unknown format %d, using whole numbers", static_cast<int>(format));
        format = EM_FORMAT_INT;
    }
    from_ = from;
    to_ = to;
    format_ = format;
    return ActionInterval::initWithDuration(seconds);
}

void NumberAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The base has already taken the target, so later updates still run; show then matches neither
    // label type and does nothing.
    if (target && !dynamic_cast<Label*>(target) && !dynamic_cast<LabelAtlas*>(target)) {
        log::error("NumberAction: the target is not a text label; nothing is shown");
        return;
    }
    // The start value shows at once; the first frame step already moves on from it.
    update(0);
}

void NumberAction::update(float t) {
    if (std::optional<std::string> text = textAt(from_, to_, format_, t)) show(*text);
}

// format_ has passed the range check by now, so the copy does not log again.
NumberAction* NumberAction::clone() const { return create(from_, to_, duration_, format_); }

void NumberAction::show(const std::string& text) {
    if (auto* label = dynamic_cast<Label*>(target_)) {
        label->setString(text);
    } else if (auto* atlas = dynamic_cast<LabelAtlas*>(target_)) {
        atlas->setString(text);
    }
}
