#include "engine/events/NotificationCenter.h"

// A post walks a copy of the observer list taken when it starts, so observers
// added meanwhile wait for the next post, and checks each observer's `removed`
// mark just before calling it, so one removed meanwhile is skipped.

#include <algorithm>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace frond {

NotificationCenter* NotificationCenter::getInstance() {
    // Never destroyed: observers may unregister from destructors late in the process.
    static auto* instance = new NotificationCenter();
    return instance;
}

void NotificationCenter::addObserver(const void* target, Callback callback, const std::string& name,
                                     const Ref* sender) {
    // A target observes a name once; adding again replaces the earlier observer.
    removeObserver(target, name);
    auto observer = std::make_shared<Observer>();
    observer->target = target;
    observer->name = name;
    observer->callback = std::move(callback);
    observer->sender = sender;
    observers_.push_back(std::move(observer));
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
    std::erase_if(observers_, [&](const std::shared_ptr<Observer>& observer) {
        if (observer->target != target || observer->name != name) return false;
        observer->removed = true;
        return true;
    });
}

int NotificationCenter::removeAllObservers(const void* target) {
    int removed = 0;
    std::erase_if(observers_, [&](const std::shared_ptr<Observer>& observer) {
        if (observer->target != target) return false;
        observer->removed = true;
        ++removed;
        return true;
    });
    return removed;
}

bool NotificationCenter::hasObserver(const void* target, const std::string& name) const {
    return std::any_of(observers_.begin(), observers_.end(), [&](const std::shared_ptr<Observer>& observer) {
        return observer->target == target && observer->name == name;
    });
}

void NotificationCenter::postNotification(std::string_view name, Ref* object) {
    // An observer may drop the last other reference to the posted object.
    RefPtr<Ref> held = object;
    if (receiverLists_.size() <= postDepth_) receiverLists_.resize(postDepth_ + 1);
    // Taken out while the call-backs run: a nested post may grow receiverLists_.
    std::vector<std::shared_ptr<Observer>> receivers = std::move(receiverLists_[postDepth_]);
    receivers.clear();
    for (const std::shared_ptr<Observer>& observer : observers_) {
        if (observer->name == name) receivers.push_back(observer);
    }
    {
        struct Nesting {
            std::size_t& depth;
            explicit Nesting(std::size_t& d) : depth(d) { ++depth; }
            ~Nesting() { --depth; }
        } nesting(postDepth_);
        for (const std::shared_ptr<Observer>& observer : receivers) {
            if (observer->removed) continue;
            if (observer->sender && observer->sender != object) continue;
            if (observer->callback) observer->callback(object);
        }
    }
    receivers.clear();
    receiverLists_[postDepth_] = std::move(receivers);
}

void NotificationCenter::reset() {
    for (const std::shared_ptr<Observer>& observer : observers_) observer->removed = true;
    observers_.clear();
}

}  // namespace frond
