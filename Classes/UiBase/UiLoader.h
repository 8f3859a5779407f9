#pragma once
// UiLoader<T>: the node loader that builds a T where a layout file names T's
// custom class.

#include "engine/layout/NodeLoader.h"

template <class T>
class UiLoader : public frond::LayerLoader {
public:
    // A new loader, already autoreleased.
    static UiLoader* loader() {
        auto* l = new UiLoader();
        l->autorelease();
        return l;
    }
    frond::Node* createNode() override { return T::create(); }

private:
    UiLoader() = default;
};
