#pragma once
// RefPtr<T>: a field that keeps an engine object alive. Assigning retains the
// new object and releases the old one; destruction releases.

#include <utility>

namespace frond {

template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) { retainObject(); }  // NOLINT: implicit by design
    RefPtr(const RefPtr& other) : object_(other.object_) { retainObject(); }
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr() { releaseObject(); }

    RefPtr& operator=(T* object) {
        if (object != object_) {
            T* old = object_;
            object_ = object;
            retainObject();
            if (old) old->release();
        }
        return *this;
    }
    RefPtr& operator=(const RefPtr& other) { return *this = other.object_; }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            releaseObject();
            object_ = std::exchange(other.object_, nullptr);
        }
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    operator T*() const { return object_; }  // NOLINT: reads like a raw pointer
    void reset() { *this = nullptr; }

private:
    void retainObject() {
        if (object_) object_->retain();
    }
    void releaseObject() {
        if (object_) object_->release();
        object_ = nullptr;
    }

    T* object_ = nullptr;
};

}  // namespace frond
