/*
 * Builds a path, registers the caller's loaders in a library, reads the node graph and hands back
 * its root with a timeline manager set. The getNode overloads differ only in extension, parent
 * size and whether nested roots are bound too; load does the rest. Separately, a process-wide list
 * of registrars fills a library given from outside.
 */
#include "Scene/UiFactory.h"

#include <cstdio>
#include <string>

#include "UiBase/UiBase.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/TimelineManager.h"

using namespace frond;

namespace {

constexpr const char* kUiRoot = "ui/";

// The path is built in a 255-byte buffer, so it holds at most 254 characters.
std::string layoutPath(const char* fileName, bool addExtension) {
    char buffer[255] = {};
    // "Main" becomes "ui/ccb/Main.ccbi" with the extension and "ui/ccb/Main" without; a longer
    // path is cut at the end, so the extension goes first.
    std::snprintf(buffer, sizeof buffer, addExtension ? "%sccb/%s.ccbi" : "%sccb/%s", kUiRoot, fileName ? fileName : "");
    return buffer;
}

std::vector<UiFactory::Registrar>& registrars() {
    // A function-local static is built on first use, so registrars can be added during static
    // initialisation in whatever order the source files run.
    static std::vector<UiFactory::Registrar> list;
    return list;
}

}  // namespace

UiBase* UiFactory::getNode(const char* fileName, const char* className, NodeLoader* loader) {
    std::vector<UiLoaderEntry> entries;
    // Without both a class name and a loader the entry list stays empty, and the file is read with
    // the default loaders alone.
    if (className && *className && loader) entries.push_back({className, loader});
    return load(layoutPath(fileName, false), entries, Size(), false);
}

UiBase* UiFactory::getNode(const char* fileName, const char* className, NodeLoader* loader, Size parentSize) {
    std::vector<UiLoaderEntry> entries;
    if (className && *className && loader) entries.push_back({className, loader});
    return load(layoutPath(fileName, true), entries, parentSize, false);
}

UiBase* UiFactory::getNode(const char* fileName, const std::vector<UiLoaderEntry>& entries) {
    return load(layoutPath(fileName, true), entries, Size(), true);
}

UiBase* UiFactory::load(const std::string& path, const std::vector<UiLoaderEntry>& entries, Size parentSize,
                        bool nestedManagers) {
    NodeLoaderLibrary* library = NodeLoaderLibrary::newDefaultLibrary();
    for (const UiLoaderEntry& entry : entries) {
        if (!entry.className.empty() && entry.loader) library->registerNodeLoader(entry.className, entry.loader);
    }
    RefPtr<LayoutReader> reader = LayoutReader::create(library);
    reader->setRootPath(kUiRoot);
    Node* node = reader->readNodeGraphFromFile(path, parentSize);
    if (!node) return nullptr;
    // The cast checks the root's real class, since the file decides what is built; another class
    // is logged and reported as null.
    auto* root = dynamic_cast<UiBase*>(node);
    if (!root) {
        log::error("UiFactory: the root of %s is not a layout-backed class", path.c_str());
        return nullptr;
    }
    root->setAnimationManager(reader->getTimelineManager());
    if (nestedManagers) {
        // A copy: binding a manager must not disturb the walk.
        const auto bound = root->getNodeMap();
        for (const auto& [name, member] : bound) {
            if (auto* nested = dynamic_cast<UiBase*>(member)) {
                // The nested root's manager is taken from its user object; if that is not a
                // TimelineManager, the cast gives null and null is set. Only members in the outer
                // root's node map are reached.
                nested->setAnimationManager(dynamic_cast<TimelineManager*>(nested->getUserObject()));
            }
        }
    }
    return root;
}

void UiFactory::addGameLoaderRegistrar(Registrar registrar) { registrars().push_back(registrar); }

void UiFactory::registerAllGameLoaders(NodeLoaderLibrary& library) {
    // Registrars run in the order they were added, and one added twice runs twice.
    for (Registrar registrar : registrars()) registrar(library);
}
