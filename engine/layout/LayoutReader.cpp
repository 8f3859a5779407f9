/*
 * Turns a JSON layout file into a tree of live nodes, plus the timeline manager that plays its
 * keyframes. The public reader hands a path to a builder, which recurses through nodes and through
 * files that name other files. In each file the timelines and atlases are read before the nodes
 * that refer to them. A node takes its own keys before its children are built, because their
 * percent values use its size; names are bound on the way back up. The whole recursion shares one
 * issue list and one failure flag: a normal load unwinds after a problem, while a validation keeps
 * collecting.
 */
#include "engine/layout/LayoutReader.h"

// Index:
//   [Builder]     one load: files, nodes, nesting, binding
//   [Common keys] position, size, anchor … shared by every class
//   [Keyframes]   the timelines of a file and the tracks of its nodes
//   [Reader]      the public operations

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <unordered_map>

#include "engine/base/JsonParse.h"
#include "engine/base/Log.h"
#include "engine/layout/ClassProperties.h"
#include "engine/layout/JsonRead.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/TimelineData.h"
#include "engine/layout/TimelineManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/storage/FileUtils.h"

namespace frond {

namespace {

using json::Value;

// ---- [Builder] ----------------------------------------------------------------

// The custom-class node that owns the members and handlers of a subtree.
struct Scope {
    // Null means nobody owns this part of the tree: names are then offered to no object, and
    // selectors resolve to an empty handler.
    Node* owner = nullptr;
};

// One layout file being built.
struct FileContext {
    std::string file;
    // Filled in two passes: readTimelines adds the named timelines, then readKeyframes appends
    // tracks to them as nodes are built. buildFile finally moves the whole set into the file's
    // manager, so no track can be added after that.
    std::unique_ptr<TimelineData> timelines = std::make_unique<TimelineData>();
    // Set by the first node built for this file, which is its root, since buildNode stores it
    // before descending into children. readKeyframes compares against it.
    Node* root = nullptr;
};

// One Builder serves a whole load, nested files included. The issues, the failure flag and the
// position mappings span all files, while each file gets its own FileContext and an owner Scope is
// passed down the recursion.
class Builder {
public:
    // The library and the issue list are held by reference and must outlive the builder. The list
    // is only appended to, so the caller clears it before a new load.
    Builder(NodeLoaderLibrary& library, const std::string& rootPath, bool validating, std::vector<LayoutIssue>& issues)
        : library_(library), rootPath_(rootPath), validating_(validating), issues_(issues) {}

    // Builds `path` (a FileUtils name); `stack` holds the files being built around it.
    Node* buildFile(const std::string& path, const Size& parentSize, std::vector<std::string>& stack,
                    RefPtr<TimelineManager>& managerOut);

    bool failed() const { return failed_; }

private:
    Node* buildNode(const Value& desc, const Size& parentSize, Scope& scope, FileContext& file,
                    const std::string& where, std::vector<std::string>& stack);
    Node* buildNestedFile(const Value& desc, const Size& parentSize, FileContext& file, const std::string& where,
                          std::vector<std::string>& stack);
    void bindMember(Scope& scope, const std::string& name, Node* node, FileContext& file, const std::string& where);
    bool applyCommonKeys(Node* node, const Value& desc, const Size& parentSize, const std::string& className,
                         FileContext& file, const std::string& where);
    bool readTimelines(const Value& document, FileContext& file);
    bool readKeyframes(Node* node, const Value& desc, const Size& parentSize, FileContext& file,
                       const std::string& where);

    // Records a problem; in a normal load the first one stops the build.
    bool fail(const FileContext& file, const std::string& where, const std::string& message) {
        // The issue carries the file being built at this level, so a problem inside a nested file
        // is reported under the nested file's name and not the outer one.
        issues_.push_back(LayoutIssue{file.file, where, message});
        if (!validating_) failed_ = true;
        // The constant false lets callers write "return fail(...)" or "ok = bad(...)". It says
        // that something was wrong, not that the build must stop; stopped() answers that.
        return false;
    }
    bool stopped() const { return failed_; }

    NodeLoaderLibrary& library_;
    std::string rootPath_;
    bool validating_;
    std::vector<LayoutIssue>& issues_;
    // Nothing resets this flag, so a builder is good for one load.
    bool failed_ = false;
    // Each run of applyCommonKeys overwrites the node's entry. The root of a nested file gets two:
    // one from its own file, then one from the File node that places it.
    std::unordered_map<const Node*, PositionMapping> positionMappings_;
};

// A layout file is parsed once for as long as its text stays the same: screens,
// dialogs and boards are built again and again from the same files. Only
// well-formed files are kept; `error` is "where|what".
std::shared_ptr<const rapidjson::Document> parsedLayoutFile(const std::string& path, std::string& error) {
    struct Parsed {
        std::string text;
        std::shared_ptr<const rapidjson::Document> document;
    };
    static std::unordered_map<std::string, Parsed> cache;
    FileUtils* files = FileUtils::getInstance();
    // The text is read on every call, even for a cached file, because comparing it is how an
    // edited file is noticed. What a hit saves is the parsing.
    std::string text = files->getStringFromFile(path);
    // The resolved path is the key, so two names that resolve to the same file share one entry.
    const std::string fullPath = files->fullPathForFilename(path);
    // Handing out a shared pointer keeps the document alive for the build that uses it, even if a
    // later call replaces the cache entry. The builder holds plain references into it all the way
    // down.
    if (auto it = cache.find(fullPath); it != cache.end() && it->second.text == text) return it->second.document;
    auto document = std::make_shared<rapidjson::Document>();
    json::ParseOptions lenient;
    lenient.comments = lenient.trailingCommas = true;
    if (const json::ParseError parseError = json::parseJsonText(*document, text, lenient)) {
        // buildFile splits this at the first '|', so the place must not contain one; the message
        // after it may.
        error = json::describeOffset(text, parseError.offset) + "|malformed text: " + parseError.message;
        // An earlier good parse of the same file goes too, so it cannot linger once the text on
        // disk is malformed.
        cache.erase(fullPath);
        return nullptr;
    }
    cache[fullPath] = Parsed{std::move(text), document};
    return document;
}

// Builds the path that issues show for a child. With parent "root", index 2 and the name "title"
// it gives root/children[2] "title", and that child's own first child becomes root/children[2]
// "title"/children[0].
std::string childWhere(const std::string& parent, std::size_t index, const Value& desc) {
    std::string where = parent + "/children[" + std::to_string(index) + "]";
    if (const Value* name = json::member(desc, "name"); name && name->IsString()) {
        where += " \"" + std::string(name->GetString()) + "\"";
    }
    return where;
}

// Builds one file from start to end and returns its root, or null once an issue is recorded.
// managerOut is set only on success, so callers can take a null manager to mean that no tree was
// finished.
Node* Builder::buildFile(const std::string& path, const Size& parentSize, std::vector<std::string>& stack,
                         RefPtr<TimelineManager>& managerOut) {
    FileContext file;
    file.file = path;
    // The stack holds just the files still open around this one, so a file may be used twice side
    // by side but not inside itself. If a names b and b names a, the stack is [a, b] when a comes
    // up again, and the message says "through b".
    if (std::find(stack.begin(), stack.end(), path) != stack.end()) {
        fail(file, "root", "the layout includes itself (through " + stack.back() + ")");
        return nullptr;
    }
    // Checked before this file is pushed, so at most kMaxNestingDepth files are open at once, the
    // outermost included.
    if (static_cast<int>(stack.size()) >= LayoutReader::kMaxNestingDepth) {
        fail(file, "root", "nested layout files deeper than " + std::to_string(LayoutReader::kMaxNestingDepth));
        return nullptr;
    }
    FileUtils* files = FileUtils::getInstance();
    if (files->fullPathForFilename(path).empty()) {
        fail(file, "root", "file not found");
        return nullptr;
    }
    std::string parseError;
    const std::shared_ptr<const rapidjson::Document> parsed = parsedLayoutFile(path, parseError);
    if (!parsed) {
        fail(file, parseError.substr(0, parseError.find('|')), parseError.substr(parseError.find('|') + 1));
        return nullptr;
    }
    const rapidjson::Document& document = *parsed;
    if (!document.IsObject()) {
        fail(file, "top level", "expected an object with \"root\"");
        return nullptr;
    }
    const Value* root = json::member(document, "root");
    if (!root || !root->IsObject()) {
        fail(file, "top level", "no \"root\" node");
        return nullptr;
    }
    // This has to come before the nodes, because keyframes look up their timeline by name. When
    // validating, a list that breaks off at a bad entry leaves out the later ones, so keyframes
    // naming those are reported as well.
    if (!readTimelines(document, file) && stopped()) return nullptr;
    if (const Value* atlases = json::member(document, "atlases")) {
        if (!atlases->IsArray()) {
            fail(file, "atlases", "must be an array of atlas files");
        } else {
            // Atlases enter the shared frame cache before any node is built, so that the pictures
            // nodes name can already be there. The loop tries every entry even after one fails; a
            // normal load stops just after it.
            for (const Value& atlas : atlases->GetArray()) {
                std::string atlasFile;
                if (!json::readString(atlas, atlasFile) || !SpriteFrameCache::getInstance()->addSpriteFramesWithFile(atlasFile)) {
                    fail(file, "atlases", "cannot load atlas " + atlasFile);
                }
            }
        }
        if (stopped()) return nullptr;
    }

    // Pushed only around the node build, the one step that can open further files. The pop follows
    // whether or not the build worked, so the stack matches again for the caller.
    stack.push_back(path);
    Scope outer;  // the root binds to nobody in its own file
    Node* node = buildNode(*root, parentSize, outer, file, "root", stack);
    stack.pop_back();
    // The flag is checked along with the pointer because some problems, such as a "z" that is not
    // an integer, are recorded while buildNode still returns a node.
    if (!node || stopped()) return nullptr;
    // The root's own name (children get theirs from their parent as they are added).
    if (const Value* name = json::member(*root, "name"); name && name->IsString()) node->setName(name->GetString());

    RefPtr<TimelineManager> manager = TimelineManager::create();
    // The manager needs its root and its timelines before it can name the automatic one and run
    // it. A nested file therefore starts playing here, before its root is added to a parent in the
    // outer file.
    manager->setRootNode(node);
    manager->setTimelines(std::move(file.timelines));
    const std::string autoPlay = manager->getAutoPlaySequenceName();
    if (!autoPlay.empty()) manager->runAnimationsForSequenceNamed(autoPlay);
    managerOut = manager;
    return node;
}

// Builds the file a File node names and returns that file's root to stand in the node's place.
// There is no wrapper node, so the keys of the File node are later applied on top of those the
// nested root took from its own file.
Node* Builder::buildNestedFile(const Value& desc, const Size& parentSize, FileContext& file, const std::string& where,
                               std::vector<std::string>& stack) {
    std::string nested;
    const Value* fileKey = json::member(desc, "file");
    if (!fileKey || !json::readString(*fileKey, nested) || nested.empty()) {
        fail(file, where, "a File node needs \"file\"");
        return nullptr;
    }
    // Tested on the name as written, before the folder prefix is joined to it.
    if (!FileUtils::isAssetRelativeName(nested)) {
        fail(file, where, "\"file\" names \"" + nested + "\", which is outside the asset folder");
        return nullptr;
    }
    // Nested names count from one fixed folder, not from the folder of the including file. With
    // the root path "ui/", the name "hud.json" becomes "ui/ccb/hud.json".
    const std::string path = rootPath_ + "ccb/" + nested;
    // buildFile makes the same test, but would report it at the nested file's "root". Testing here
    // puts the issue at the node that names the missing file.
    if (FileUtils::getInstance()->fullPathForFilename(path).empty()) {
        fail(file, where, "missing nested file " + path);
        return nullptr;
    }
    RefPtr<TimelineManager> manager;
    const std::size_t issuesBefore = issues_.size();
    // The nested root gets the same parent size as a plain node in this place would, so its
    // percent values count against the outer parent.
    Node* root = buildFile(path, parentSize, stack, manager);
    if (!root) {
        // Say where the nested file was named, once.
        if (issues_.size() == issuesBefore) fail(file, where, "cannot load nested file " + path);
        if (!validating_) failed_ = true;
        return nullptr;
    }
    // The engine leaves a nested file's timeline manager in its root's user object.
    root->setUserObject(manager.get());
    return root;
}

// Builds one node and its whole subtree in a fixed order: create, common keys, class keys,
// keyframes, children, then the loaded call. Null means the node could not be made or the load has
// stopped. The caller adds the result to its parent, so within this call the node has no parent
// yet.
Node* Builder::buildNode(const Value& desc, const Size& parentSize, Scope& scope, FileContext& file,
                         const std::string& where, std::vector<std::string>& stack) {
    if (!desc.IsObject()) {
        fail(file, where, "a node must be an object");
        return nullptr;
    }
    std::string className;
    const Value* classKey = json::member(desc, "class");
    if (!classKey || !json::readString(*classKey, className) || className.empty()) {
        fail(file, where, "a node needs \"class\"");
        return nullptr;
    }

    Node* node = nullptr;
    NodeLoader* loader = nullptr;
    std::string customClass;
    if (const Value* custom = json::member(desc, "customClass")) {
        if (!json::readString(*custom, customClass)) return fail(file, where, "\"customClass\" must be text"), nullptr;
    }
    if (className == "File") {
        node = buildNestedFile(desc, parentSize, file, where, stack);
        if (!node) return nullptr;
    } else {
        const std::string& loaderName = customClass.empty() ? className : customClass;
        loader = library_.getNodeLoader(loaderName);
        // Both names must be known when a custom class is used: its loader makes the node, while
        // the engine class decides which keys apply to it. For example, a custom class on an
        // unknown "class" is refused even if its own loader exists.
        if (!library_.getNodeLoader(className)) {
            fail(file, where, "unknown class \"" + className + "\"");
            return nullptr;
        }
        if (!loader) {
            fail(file, where, "unknown class \"" + loaderName + "\" (no loader registered)");
            return nullptr;
        }
        node = loader->createNode();
        if (!node) {
            fail(file, where, "the loader of \"" + loaderName + "\" made no node");
            return nullptr;
        }
    }
    if (!file.root) file.root = node;

    // A custom-class node owns the members and handlers of its subtree.
    Scope ownScope;
    // A custom-class node starts a new scope for everything below it; other nodes pass on the one
    // they were given. A File node stays in the outer scope, so children listed under it in this
    // file still bind to the outer owner.
    Scope& childScope = customClass.empty() || className == "File" ? scope : ownScope;
    if (!customClass.empty() && className != "File") ownScope.owner = node;

    // A false result alone does not end the build: when validating, the node is kept with the keys
    // that were good, so that problems further down are found too. The same pattern guards the
    // class keys and the keyframes.
    if (!applyCommonKeys(node, desc, parentSize, className, file, where) && stopped()) return nullptr;

    // A File node skips the class keys, since its root already took them while the nested file was
    // built.
    if (className != "File") {
        PropertyContext context;
        context.rootPath = rootPath_;
        context.parentSize = parentSize;
        context.report = [&](const std::string& message) { return fail(file, where, message); };
        context.reportMissing = [&](const std::string& message) {
            if (validating_) {
                issues_.push_back(LayoutIssue{file.file, where, message});
            } else {
                log::error("layout: %s: %s: %s", file.file.c_str(), where.c_str(), message.c_str());
            }
        };
        // Taken from the child scope, so a custom-class node resolves its own handlers as well as
        // those below it. The pointer may be null; the cast then yields null and the handler comes
        // out empty.
        Node* handlerOwner = childScope.owner;
        context.resolveHandler = [handlerOwner](const std::string& selector) -> ControlHandler {
            auto* resolver = dynamic_cast<LayoutSelectorResolver*>(handlerOwner);
            return resolver ? resolver->onResolveControlSelector(handlerOwner, selector.c_str()) : ControlHandler();
        };
        if (!applyClassProperties(className, node, desc, context) && stopped()) return nullptr;
    }
    if (!readKeyframes(node, desc, parentSize, file, where) && stopped()) return nullptr;

    if (const Value* children = json::member(desc, "children")) {
        if (!children->IsArray()) return fail(file, where, "\"children\" must be an array"), nullptr;
        // Read after the common and class keys, as either may set the size. Children with percent
        // sizes or positions are measured against this value, not against a size the node gets
        // later.
        const Size childParentSize = node->getContentSize();
        for (rapidjson::SizeType i = 0; i < children->Size(); ++i) {
            const Value& childSpec = (*children)[i];
            const std::string childPlace = childWhere(where, i, childSpec);
            // The child comes back with its own subtree complete, so a custom-class child has had
            // its onNodeLoaded call before it is added, named or offered to the owner here.
            Node* child = buildNode(childSpec, childParentSize, childScope, file, childPlace, stack);
            if (stopped()) return nullptr;
            if (!child) continue;  // validating: the problem is recorded, go on with the siblings
            int z = 0;
            // A missing "z" leaves the order at 0.
            if (const Value* zKey = json::member(childSpec, "z"); zKey && !json::readInt(*zKey, z)) {
                fail(file, childPlace, "\"z\" must be an integer");
            }
            node->addChild(child, z);
            std::string name;
            if (const Value* nameKey = json::member(childSpec, "name"); nameKey && json::readString(*nameKey, name)) {
                child->setName(name);
                // Names reach the owner from the bottom up: if B holds C and both share an owner,
                // C is offered before B. The child already has its parent and name by then.
                bindMember(childScope, name, child, file, childPlace);
            }
        }
    }

    // True only for a custom-class node that is not a File. By now each named node of its scope
    // has been offered to it, so its custom properties and the loaded call can rely on bound
    // members.
    if (ownScope.owner) {
        if (const Value* props = json::member(desc, "customProperties")) {
            auto* binder = dynamic_cast<LayoutMemberBinder*>(node);
            if (!props->IsObject()) {
                fail(file, where, "\"customProperties\" must be an object");
            } else if (binder) {
                for (auto it = props->MemberBegin(); it != props->MemberEnd(); ++it) {
                    // The interface takes text, so a number or a boolean in the file arrives as an
                    // empty string.
                    std::string value = it->value.IsString() ? it->value.GetString() : "";
                    binder->onAssignLayoutCustomProperty(node, it->name.GetString(), value);
                }
            }
        }
        // This comes last, when members and custom properties are in place. It also runs during
        // validation, since validating builds real nodes.
        if (auto* listener = dynamic_cast<LayoutNodeLoadedListener*>(node)) listener->onNodeLoaded(node, loader);
    }
    return node;
}

// Offers a named node to the owner of its scope. The answer is not used: a name the owner does not
// know, or an owner that binds no members, is not a problem, as names also serve for lookup.
void Builder::bindMember(Scope& scope, const std::string& name, Node* node, FileContext& file, const std::string& where) {
    if (!scope.owner || name.empty()) return;
    if (auto* binder = dynamic_cast<LayoutMemberBinder*>(scope.owner)) {
        binder->onAssignLayoutMember(scope.owner, name.c_str(), node);
    }
}

// ---- [Common keys] ------------------------------------------------------------

bool Builder::applyCommonKeys(Node* node, const Value& desc, const Size& parentSize, const std::string& className,
                              FileContext& file, const std::string& where) {
    // Records the bad key and yields false for `ok`. The keys after it are still read, so one
    // validation lists every malformed common key of a node at once.
    auto bad = [&](const char* key, const char* shape) {
        return fail(file, where, std::string("\"") + key + "\" must be " + shape);
    };
    bool ok = true;
    int tag = 0;
    if (const Value* v = json::member(desc, "tag")) {
        if (json::readInt(*v, tag)) node->setTag(tag); else ok = bad("tag", "an integer");
    }
    if (const Value* v = json::member(desc, "anchor")) {
        Vec2 anchor;
        if (json::readVec2(*v, anchor)) node->setAnchorPoint(anchor); else ok = bad("anchor", "[x, y]");
    }
    if (const Value* v = json::member(desc, "ignoreAnchor")) {
        bool ignore = false;
        if (json::readBool(*v, ignore)) node->setIgnoreAnchorPointForPosition(ignore); else ok = bad("ignoreAnchor", "true or false");
    }
    bool percentSize = false;
    // Read ahead of "size" so that the order of keys in the file does not matter. A unit that is
    // not recognised is reported, and the size then counts as points.
    if (const Value* v = json::member(desc, "sizeUnit")) {
        std::string unit;
        if (!json::readString(*v, unit) || (unit != "points" && unit != "percent")) ok = bad("sizeUnit", "\"points\" or \"percent\"");
        percentSize = unit == "percent";
    }
    if (const Value* v = json::member(desc, "size"); v && classTakesContentSize(className)) {
        Size size;
        if (json::readSize(*v, size)) {
            // Percent of the parent, axis by axis: [50, 25] in a parent of 480 by 320 gives 240 by
            // 80.
            if (percentSize) size = Size(size.width * parentSize.width / 100, size.height * parentSize.height / 100);
            node->setContentSize(size);
        } else {
            ok = bad("size", "[w, h] with no negative part");
        }
    }
    // The unit and the corner must both be in the mapping before "position" is converted below,
    // whatever order the file lists them in. Without either key the position is in points from the
    // bottom left.
    PositionMapping mapping;
    mapping.parentSize = parentSize;
    if (const Value* v = json::member(desc, "positionUnit")) {
        std::string unit;
        if (!json::readString(*v, unit) || (unit != "points" && unit != "percent")) ok = bad("positionUnit", "\"points\" or \"percent\"");
        mapping.percent = unit == "percent";
    }
    if (const Value* v = json::member(desc, "corner")) {
        std::string corner;
        json::readString(*v, corner);
        if (corner == "topLeft") {
            mapping.fromTop = true;
        } else if (corner == "topRight") {
            mapping.fromTop = mapping.fromRight = true;
        } else if (corner == "bottomRight") {
            mapping.fromRight = true;
        } else if (corner != "bottomLeft") {
            ok = bad("corner", "bottomLeft, topLeft, topRight or bottomRight");
        }
    }
    if (const Value* v = json::member(desc, "position")) {
        Vec2 position;
        if (json::readVec2(*v, position)) node->setPosition(mapping.toPoints(position)); else ok = bad("position", "[x, y]");
    }
    if (const Value* v = json::member(desc, "scale")) {
        Vec2 scale;
        if (json::readScale(*v, scale)) node->setScale(scale.x, scale.y); else ok = bad("scale", "a number or [sx, sy]");
    }
    if (const Value* v = json::member(desc, "rotation")) {
        float rotation = 0;
        if (json::readNumber(*v, rotation)) node->setRotation(rotation); else ok = bad("rotation", "a number");
    }
    if (const Value* v = json::member(desc, "color")) {
        Color3B color;
        if (json::readColor3(*v, color)) node->setColor(color); else ok = bad("color", "[r, g, b] in 0..255");
    }
    if (const Value* v = json::member(desc, "opacity")) {
        std::uint8_t opacity = 255;
        if (json::readOpacity(*v, opacity)) node->setOpacity(opacity); else ok = bad("opacity", "0..255");
    }
    if (const Value* v = json::member(desc, "visible")) {
        bool visible = true;
        if (json::readBool(*v, visible)) node->setVisible(visible); else ok = bad("visible", "true or false");
    }
    if (const Value* v = json::member(desc, "cascadeOpacity")) {
        bool cascade = true;
        if (json::readBool(*v, cascade)) node->setCascadeOpacityEnabled(cascade); else ok = bad("cascadeOpacity", "true or false");
    }
    if (const Value* v = json::member(desc, "cascadeColor")) {
        bool cascade = true;
        if (json::readBool(*v, cascade)) node->setCascadeColorEnabled(cascade); else ok = bad("cascadeColor", "true or false");
    }
    // Kept for the keyframes of this node (positions in its own unit and corner).
    positionMappings_[node] = mapping;
    return ok;
}

// ---- [Keyframes] --------------------------------------------------------------

bool Builder::readTimelines(const Value& document, FileContext& file) {
    const Value* list = json::member(document, "timelines");
    if (!list) return true;
    if (!list->IsArray()) return fail(file, "timelines", "must be an array");
    // Counted over the whole list and judged after the loop, since at most one timeline may start
    // by itself.
    int autoPlays = 0;
    for (rapidjson::SizeType i = 0; i < list->Size(); ++i) {
        const Value& entry = (*list)[i];
        const std::string where = "timelines[" + std::to_string(i) + "]";
        Timeline timeline;
        const Value* name = json::member(entry, "name");
        const Value* duration = json::member(entry, "duration");
        if (!name || !json::readString(*name, timeline.name) || timeline.name.empty()) return fail(file, where, "needs \"name\"");
        if (!duration || !json::readNumber(*duration, timeline.duration) || timeline.duration < 0) {
            return fail(file, where, "needs a \"duration\" of 0 or more seconds");
        }
        // Keyframes and "next" refer to timelines by name, so a name must lead to exactly one of
        // them.
        if (file.timelines->indexOf(timeline.name) >= 0) return fail(file, where, "a second timeline named " + timeline.name);
        if (const Value* v = json::member(entry, "autoPlay")) json::readBool(*v, timeline.autoPlay);
        autoPlays += timeline.autoPlay;
        if (const Value* v = json::member(entry, "next")) json::readString(*v, timeline.next);
        if (const Value* callbacks = json::member(entry, "callbacks"); callbacks && callbacks->IsArray()) {
            for (const Value& cb : callbacks->GetArray()) {
                TimelineCallback callback;
                float time = 0;
                const Value* t = json::member(cb, "time");
                const Value* n = json::member(cb, "name");
                if (!t || !json::readNumber(*t, time) || !n || !json::readString(*n, callback.name)) {
                    return fail(file, where, "a call-back needs \"time\" and \"name\"");
                }
                callback.time = time;
                timeline.callbacks.push_back(callback);
            }
            // Callbacks may be listed in any order. The stable sort keeps file order for equal
            // times: 0.5 (a), 0.2 (b), 0.5 (c) becomes b, a, c.
            std::stable_sort(timeline.callbacks.begin(), timeline.callbacks.end(),
                             [](const TimelineCallback& a, const TimelineCallback& b) { return a.time < b.time; });
        }
        file.timelines->timelines.push_back(std::move(timeline));
    }
    if (autoPlays > 1) return fail(file, "timelines", "more than one timeline has \"autoPlay\"");
    // Chains are checked once all names are known, so a timeline may name one that is listed after
    // it, or itself.
    for (const Timeline& timeline : file.timelines->timelines) {
        if (!timeline.next.empty() && file.timelines->indexOf(timeline.next) < 0) {
            return fail(file, "timelines", "timeline " + timeline.name + " chains to unknown timeline " + timeline.next);
        }
    }
    return true;
}

bool readKeyValue(TimelineProperty property, const Value& v, KeyValue& out) {
    // The property fixes the type stored in `out`: Vec2 for position and scale, float for rotation
    // and opacity, and so on. The key's shape is checked against it, so a track holds values of
    // one type.
    switch (property) {
        case TimelineProperty::Position: {
            Vec2 p;
            if (!json::readVec2(v, p)) return false;
            out = p;
            return true;
        }
        case TimelineProperty::Scale: {
            // As with the node's own "scale", a single number is accepted and stands for both
            // axes.
            Vec2 s;
            if (!json::readScale(v, s)) return false;
            out = s;
            return true;
        }
        case TimelineProperty::Rotation:
        case TimelineProperty::Opacity: {
            float f = 0;
            if (!json::readNumber(v, f)) return false;
            out = f;
            return true;
        }
        case TimelineProperty::Color: {
            Color3B c;
            if (!json::readColor3(v, c)) return false;
            out = c;
            return true;
        }
        case TimelineProperty::Visible: {
            bool b = false;
            if (!json::readBool(v, b)) return false;
            out = b;
            return true;
        }
        case TimelineProperty::Frame: {
            std::string s;
            // A picture name from a file stays inside the asset folder.
            if (!json::readString(v, s) || !FileUtils::isAssetRelativeName(s)) return false;
            out = s;
            return true;
        }
    }
    return false;
}

bool propertyFromName(const std::string& name, TimelineProperty& out) {
    static const std::pair<const char*, TimelineProperty> kNames[] = {
        {"position", TimelineProperty::Position}, {"scale", TimelineProperty::Scale},
        {"rotation", TimelineProperty::Rotation}, {"opacity", TimelineProperty::Opacity},
        {"color", TimelineProperty::Color},       {"visible", TimelineProperty::Visible},
        {"frame", TimelineProperty::Frame}};
    for (const auto& [key, property] : kNames) {
        if (name == key) {
            out = property;
            return true;
        }
    }
    return false;
}

// Turns the "keyframes" of one node into tracks on the file's timelines, one per timeline and
// property. It needs readTimelines to have run for the file and applyCommonKeys for the node. The
// first bad entry ends the reading of this node's keyframes.
bool Builder::readKeyframes(Node* node, const Value& desc, const Size& parentSize, FileContext& file,
                            const std::string& where) {
    const Value* keyframes = json::member(desc, "keyframes");
    if (!keyframes) return true;
    if (!keyframes->IsObject()) return fail(file, where, "\"keyframes\" must be an object");
    // Lets a node that is animated in several timelines enter the node list once.
    bool retained = false;
    for (auto tl = keyframes->MemberBegin(); tl != keyframes->MemberEnd(); ++tl) {
        const std::string timelineName = tl->name.GetString();
        const int index = file.timelines->indexOf(timelineName);
        if (index < 0) return fail(file, where, "keyframes for unknown timeline " + timelineName);
        if (!tl->value.IsObject()) return fail(file, where, "keyframes of " + timelineName + " must be an object");
        Timeline& timeline = file.timelines->timelines[static_cast<std::size_t>(index)];
        for (auto prop = tl->value.MemberBegin(); prop != tl->value.MemberEnd(); ++prop) {
            TimelineTrack track;
            track.node = node;
            const std::string propertyName = prop->name.GetString();
            if (!propertyFromName(propertyName, track.property)) {
                return fail(file, where, "unknown keyframe property " + propertyName);
            }
            // An empty list is refused, so each track that is stored has at least one key.
            if (!prop->value.IsArray() || prop->value.Empty()) {
                return fail(file, where, "keyframes of " + propertyName + " must be a non-empty array");
            }
            for (const Value& key : prop->value.GetArray()) {
                Keyframe frame;
                float time = 0;
                const Value* t = json::member(key, "time");
                const Value* value = json::member(key, "value");
                if (!t || !json::readNumber(*t, time) || time < 0 || !value ||
                    !readKeyValue(track.property, *value, frame.value)) {
                    return fail(file, where, "a " + propertyName + " key of " + timelineName + " needs \"time\" and a valid \"value\"");
                }
                frame.time = time;
                if (const Value* ease = json::member(key, "ease")) {
                    std::string easeName;
                    if (!json::readString(*ease, easeName) || !easeFromName(easeName, frame.ease)) {
                        return fail(file, where, "unknown ease " + easeName);
                    }
                }
                track.keys.push_back(std::move(frame));
            }
            // Keys may be written in any order but are stored by time. Keys with equal times keep
            // their order from the file.
            std::stable_sort(track.keys.begin(), track.keys.end(),
                             [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
            // Position values stay in the file's unit and corner, with the mapping stored beside
            // them. It is copied, so tracks of a nested root keep their own file's mapping when
            // the outer File node later replaces the entry.
            if (track.property == TimelineProperty::Position) {
                auto it = positionMappings_.find(node);
                track.mapping = it != positionMappings_.end() ? it->second : PositionMapping{false, false, false, parentSize};
            }
            timeline.tracks.push_back(std::move(track));
        }
        // The root owns the manager (through its owner or user object): keep only the others alive.
        if (!retained && node != file.root) {
            file.timelines->nodes.push_back(node);
            retained = true;
        }
    }
    return true;
}

}  // namespace

// ---- [Reader] -----------------------------------------------------------------

LayoutReader::LayoutReader(NodeLoaderLibrary* library) : library_(library) {}

// A null library selects the default one. The reader is autoreleased, so a caller that wants to
// keep it must retain it.
LayoutReader* LayoutReader::create(NodeLoaderLibrary* library) {
    auto* reader = new LayoutReader(library ? library : NodeLoaderLibrary::newDefaultLibrary());
    reader->autorelease();
    return reader;
}

// Loads a file for use and returns its root, or null after logging the first issue. An empty
// parent size means the window size. The outermost file's manager is kept on the reader, while
// those of nested files sit on their roots.
Node* LayoutReader::readNodeGraphFromFile(const std::string& path, const Size& parentSize) {
    issues_.clear();
    // A fresh manager replaces the one from the previous load, so after a failure the reader does
    // not still hold the timelines of an older tree.
    timelineManager_ = TimelineManager::create();
    Builder builder(*library_, rootPath_, false, issues_);
    std::vector<std::string> stack;
    RefPtr<TimelineManager> manager;
    const Size size = parentSize.isEmpty() ? Director::getInstance()->getWinSize() : parentSize;
    Node* root = builder.buildFile(path, size, stack, manager);
    if (!root || builder.failed()) {
        if (!issues_.empty()) {
            // The first issue is the one that began the failure. Others may follow it, for
            // instance when several atlases cannot be loaded.
            const LayoutIssue& issue = issues_.front();
            log::error("layout: %s: %s: %s", issue.file.c_str(), issue.where.c_str(), issue.message.c_str());
        } else {
            log::error("layout: %s: cannot be loaded", path.c_str());
        }
        if (manager) manager->stopAnimations();
        return nullptr;
    }
    timelineManager_ = manager;
    return root;
}

// Runs the same build with the validating flag on and returns all the issues found; an empty list
// means none were. Real nodes are created and their hooks are called, but the tree is not
// returned. Percent values are measured against the window.
std::vector<LayoutIssue> LayoutReader::validateFile(const std::string& path) {
    issues_.clear();
    Builder builder(*library_, rootPath_, true, issues_);
    std::vector<std::string> stack;
    RefPtr<TimelineManager> manager;
    builder.buildFile(path, Director::getInstance()->getWinSize(), stack, manager);
    // An automatic timeline was already started by buildFile, so it is stopped here, as this tree
    // is not going to be shown.
    if (manager) manager->stopAnimations();
    return issues_;
}

}  // namespace frond
