#pragma once
// Reference counting for engine objects.
//
// Every engine object derives from Ref. A new object starts with one reference
// owned by its creator; `create()` functions hand that reference to the current
// autorelease pool, which drops it at the end of the frame. Containers (a parent
// node, an action, a RefPtr field) take references of their own with retain().

#include <cstddef>
#include <memory>
#include <new>

namespace frond {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Drops one reference; the object is deleted when the last one goes.
    void release();
    // Hands one reference to the current autorelease pool.
    Ref* autorelease();
    unsigned getReferenceCount() const { return referenceCount_; }

    // Number of Ref objects alive in the process (leak checks in tests).
    static std::size_t getLiveObjectCount();

    // A flag that turns false when this object is destroyed (see WeakRef).
    std::shared_ptr<const bool> getAliveToken() const;

protected:
    Ref();

private:
    unsigned referenceCount_ = 1;
    mutable std::shared_ptr<bool> alive_;  // made on first request
};

// A pointer that does not keep its object alive and reads as null once the
// object is gone: for back-references that would otherwise form a cycle.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : object_(object), alive_(object ? object->getAliveToken() : nullptr) {}  // NOLINT
    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

// The two-phase construction shared by every engine class (for classes whose
// constructor is accessible here; FROND_CREATE_FUNC covers protected ones):
// allocate without throwing, run the virtual init(), delete on failure,
// otherwise hand the new object to the autorelease pool.
template <class T, class... Args>
T* createAndInit(Args&&... initArgs) {
    T* object = new (std::nothrow) T();
    if (object && object->init(static_cast<Args&&>(initArgs)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

}  // namespace frond

// Declares `static T* create()` with the two-phase construction above; being a
// member, it can reach protected constructors (createAndInit needs public ones).
#define FROND_CREATE_FUNC(T)                        \
    static T* create() {                            \
        T* object = new (std::nothrow) T();         \
        if (object && object->init()) {             \
            object->autorelease();                  \
            return object;                          \
        }                                           \
        delete object;                              \
        return nullptr;                             \
    }
