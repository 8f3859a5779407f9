#pragma once
// UiLoaderEntry: a (custom class name, loader) pair a screen hands to UiFactory
// for the nested layout files of other classes in its layout.

#include <string>

namespace frond {
class NodeLoader;
}

struct UiLoaderEntry {
    std::string className;
    frond::NodeLoader* loader = nullptr;  // not owned: an autoreleased loader
};
