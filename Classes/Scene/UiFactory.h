#pragma once
// UiFactory: loads one layout file under "ui/ccb/" and returns its root, after
// registering which class of the game builds which custom class of the file.
// A new loader library and reader are made for every load.

#include <vector>

#include "Scene/UiLoaderEntry.h"
#include "engine/math/Size.h"

class UiBase;

namespace frond {
class NodeLoader;
class NodeLoaderLibrary;
}  // namespace frond

class UiFactory {
public:
    // "ui/ccb/<fileName>" (the name has its extension).
    static UiBase* getNode(const char* fileName, const char* className, frond::NodeLoader* loader);
    // "ui/ccb/<fileName>.ccbi", read with `parentSize` for relative units.
    static UiBase* getNode(const char* fileName, const char* className, frond::NodeLoader* loader,
                           frond::Size parentSize);
    // "ui/ccb/<fileName>.ccbi"; nested roots get their own timeline managers.
    static UiBase* getNode(const char* fileName, const std::vector<UiLoaderEntry>& entries);

    // Every custom class of the game with its loader (the asset validator uses it).
    static void registerAllGameLoaders(frond::NodeLoaderLibrary& library);
    using Registrar = void (*)(frond::NodeLoaderLibrary& library);
    // Areas of the game add their classes here at start-up (see registerAllGameLoaders).
    static void addGameLoaderRegistrar(Registrar registrar);

private:
    static UiBase* load(const std::string& path, const std::vector<UiLoaderEntry>& entries, frond::Size parentSize,
                        bool nestedManagers);
};
