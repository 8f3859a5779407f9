#pragma once
// ActionFactory: the two-phase creation of actions (internal to engine/actions).
//
// Actions re-initialise under names of their own (`initWithDuration`,
// `initWithActions` …) so that the match can reuse one object all game long.
// create() therefore runs a given initialiser instead of a fixed init():
// allocate without throwing, initialise, delete on failure, otherwise hand the
// new object to the autorelease pool. Action classes keep their constructors
// protected and befriend this class.

#include <new>

namespace frond {

class ActionFactory {
public:
    template <class T, class Init>
    static T* create(Init&& init) {
        T* object = new (std::nothrow) T();
        if (object && init(*object)) {
            object->autorelease();
            return object;
        }
        delete object;
        return nullptr;
    }
};

}  // namespace frond
