#pragma once
// NotificationCenter: named notifications between parts of the game.
//
// Observers register a call-back under a name for a target (any object address);
// a post calls every observer of that name synchronously, in registration order,
// with the posted object (often an EventCustom carrying a payload pointer).
// Observers may add or remove observers (themselves included) during a post:
// removed ones are not called any more, added ones wait for the next post.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace frond {

class Ref;

class NotificationCenter {
public:
    using Callback = std::function<void(Ref*)>;

    static NotificationCenter* getInstance();

    // `sender`, when set, restricts the observer to posts with that object.
    // A target observes a name at most once: adding it again replaces the observer.
    void addObserver(const void* target, Callback callback, const std::string& name, const Ref* sender = nullptr);
    void removeObserver(const void* target, const std::string& name);
    // Returns the number of observers removed.
    int removeAllObservers(const void* target);
    bool hasObserver(const void* target, const std::string& name) const;
    // A view: the game posts its notification names as literals, which need no string built.
    void postNotification(std::string_view name, Ref* object = nullptr);
    // Drops every observer (tests).
    void reset();

private:
    struct Observer {
        const void* target;
        std::string name;
        Callback callback;
        const Ref* sender;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Observer>> observers_;
    // One list of receivers per nesting level of posts (a call-back may post again),
    // kept between posts so that a post does not allocate one.
    std::vector<std::vector<std::shared_ptr<Observer>>> receiverLists_;
    std::size_t postDepth_ = 0;
};

}  // namespace frond
