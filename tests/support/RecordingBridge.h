#pragma once
// The desktop stand-in of the Java part with the analytics recorded instead of
// written: every "onEventNew" as its id and text and, when a list is given,
// every "onEvent" (gold paid or won) as "<kind>:<amount>:<label>". The rest is
// the desktop bridge's own.

#include <string>
#include <vector>

#include "Service/Bridge/DesktopBridge.h"

namespace testing_support {

struct SentEvent {
    int id;
    std::string text;  // the four texts joined with ","
    bool operator==(const SentEvent&) const = default;
};

class RecordingBridge : public DesktopBridge {
public:
    // Both lists must outlive the bridge; without `goldEvents` those are written as usual.
    explicit RecordingBridge(std::vector<SentEvent>& sent, std::vector<std::string>* goldEvents = nullptr)
        : sent_(sent), goldEvents_(goldEvents) {}

    bool onEventNew(int id, const std::string& text) override {
        sent_.push_back({id, text});
        return true;
    }
    bool onEvent(float amount, const std::string& label, int kind) override {
        if (!goldEvents_) return DesktopBridge::onEvent(amount, label, kind);
        goldEvents_->push_back(std::to_string(kind) + ":" + std::to_string(static_cast<int>(amount)) + ":" + label);
        return true;
    }

private:
    std::vector<SentEvent>& sent_;
    std::vector<std::string>* goldEvents_;  // not owned; null: not recorded
};

}  // namespace testing_support
