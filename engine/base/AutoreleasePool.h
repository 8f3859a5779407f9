#pragma once
// The autorelease pool: references handed over by create() functions, dropped
// when the Director drains the pool at the end of every frame.

#include <vector>

namespace frond {

class Ref;

class AutoreleasePool {
public:
    // The pool objects go to. Nested pools (tests, tools) push and pop.
    static AutoreleasePool& current();

    AutoreleasePool();
    ~AutoreleasePool();  // drains
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    void addObject(Ref* object);
    // Releases every object once; objects autoreleased while draining stay for the next drain.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
    // The storage of the last drain, kept so that a frame's objects do not allocate it again.
    std::vector<Ref*> spare_;
};

}  // namespace frond
