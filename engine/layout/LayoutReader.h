#pragma once
// LayoutReader: builds a node tree from a layout file (our own JSON format,
// documented in docs/layout-format.md; files keep the ".ccbi" extension).
//
// Reading one file: parse it, create every node through the loader library,
// apply its properties (units relative to the parent's size; the root's parent
// size is given or the window's), load nested layout files (each with a
// timeline manager of its own, left in its root's user object), bind members,
// resolve button handlers, call node-loaded listeners, and start the file's
// auto-play timeline. Errors (unreadable or malformed text, an unknown class, a
// missing nested file, a file that includes itself, nesting deeper than
// kMaxNestingDepth) give one error line naming the file and the place, and no
// root.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/NodeLoader.h"
#include "engine/math/Size.h"

namespace frond {

class Node;
class TimelineManager;

struct LayoutIssue {
    std::string file;     // the layout file (as named in the load)
    std::string where;    // path of node names / the JSON position
    std::string message;
};

class LayoutReader : public Ref {
public:
    static constexpr int kMaxNestingDepth = 16;

    static LayoutReader* create(NodeLoaderLibrary* library);

    // Folder prefix for nested files and resources named in files ("ui/").
    void setRootPath(const std::string& rootPath) { rootPath_ = rootPath; }
    const std::string& getRootPath() const { return rootPath_; }

    // Reads `path` (a name FileUtils resolves). The root comes back autoreleased,
    // or null after one logged error. `parentSize` sizes the root's relative units
    // (the window size when empty).
    Node* readNodeGraphFromFile(const std::string& path, const Size& parentSize = Size());
    // The timeline manager of the file read last (also when it has no timelines).
    TimelineManager* getTimelineManager() const { return timelineManager_.get(); }

    // Checks a file without keeping anything: every issue found (asset validator).
    // Missing pictures and particle files count as issues here.
    std::vector<LayoutIssue> validateFile(const std::string& path);
    // The issues of the last read (the first one is what was logged).
    const std::vector<LayoutIssue>& getIssues() const { return issues_; }

private:
    explicit LayoutReader(NodeLoaderLibrary* library);

    RefPtr<NodeLoaderLibrary> library_;
    RefPtr<TimelineManager> timelineManager_;
    std::string rootPath_ = "ui/";
    std::vector<LayoutIssue> issues_;
};

}  // namespace frond
