// libFuzzer target for the layout reader (built outside the default build by
// tools/fuzz/run_layout_fuzz.sh). Each input is one layout file. It is read as
// a normal load, under an owner class that binds members, resolves handlers
// and hears its timelines, then every timeline of the result is played for a
// few frames in a running scene; finally the same file is checked the way the
// asset validator does. Nested File nodes can reach the input itself and a few
// small layouts written next to it at start-up.
//
// Whatever the input, nothing may crash, leak, or touch memory it does not own.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/TimelineManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"

using namespace frond;

namespace {

// An owner like the game's screens: it takes every member and handler offered.
class FuzzOwner : public Layer,
                  public LayoutMemberBinder,
                  public LayoutSelectorResolver,
                  public LayoutNodeLoadedListener,
                  public TimelineManagerDelegate {
public:
    FROND_CREATE_FUNC(FuzzOwner)
    bool onAssignLayoutMember(Ref* target, const char* memberName, Node* node) override {
        return target == this && memberName && node;
    }
    bool onAssignLayoutCustomProperty(Ref* target, const char* name, const std::string& value) override {
        return target == this && name && value.size() < 1000000;
    }
    ControlHandler onResolveControlSelector(Ref* target, const char* selectorName) override {
        if (target != this) return nullptr;
        return [this](Ref*, ControlEvent) { ++presses; };
    }
    void onNodeLoaded(Node*, NodeLoader*) override { ++loaded; }
    void completedAnimationSequenceNamed(const char* name) override { ++completed; }

    int presses = 0, loaded = 0, completed = 0;
};

class FuzzOwnerLoader : public LayerLoader {
public:
    static FuzzOwnerLoader* loader() {
        auto* l = new FuzzOwnerLoader();
        l->autorelease();
        return l;
    }
    Node* createNode() override { return FuzzOwner::create(); }
};

constexpr const char* kInputName = "ui/ccb/Fuzz.ccbi";
std::string inputPath;
Scene* scene = nullptr;

// Small layouts an input may include by name.
void writeNeighbours(const std::filesystem::path& folder) {
    std::ofstream(folder / "Inner.ccbi") << R"({"version": 1, "root": {"class": "Layer", "customClass": "FuzzOwner",
        "size": [80, 80], "children": [{"class": "Node", "name": "middleNode",
        "keyframes": {"TlSpin": {"rotation": [{"time": 0, "value": 0}, {"time": 0.4, "value": 90}]}}}]},
        "timelines": [{"name": "TlSpin", "duration": 0.4, "autoPlay": true}]})";
    std::ofstream(folder / "Includer.ccbi") << R"({"version": 1, "root": {"class": "Node", "children": [
        {"class": "File", "file": "Fuzz.ccbi", "name": "back"}]}})";
    std::ofstream(folder / "Plain.ccbi") << R"({"version": 1, "root": {"class": "Node"}})";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    log::setEchoToStderr(false);
    log::setMinimumLevel(log::Level::Error);
    char pattern[] = "/tmp/layout-fuzz-XXXXXX";
    const char* root = mkdtemp(pattern);
    if (!root) std::abort();
    const std::filesystem::path folder = std::filesystem::path(root) / "ui" / "ccb";
    std::filesystem::create_directories(folder);
    writeNeighbours(folder);
    inputPath = (folder / "Fuzz.ccbi").string();
    FileUtils::getInstance()->setAssetRoot(root);

    Director* director = Director::getInstance();
    scene = Scene::create();
    scene->retain();
    director->runWithScene(scene);
    director->applyPendingScene();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(inputPath, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Director* director = Director::getInstance();
    {
        NodeLoaderLibrary* library = NodeLoaderLibrary::newDefaultLibrary();
        library->registerNodeLoader("FuzzOwner", FuzzOwnerLoader::loader());
        RefPtr<LayoutReader> reader = LayoutReader::create(library);
        reader->setRootPath("ui/");
        if (Node* root = reader->readNodeGraphFromFile(kInputName)) {
            RefPtr<TimelineManager> manager = reader->getTimelineManager();
            if (auto* owner = dynamic_cast<FuzzOwner*>(root); owner && manager) manager->setDelegate(owner);
            scene->addChild(root);
            director->step(0.1f);
            if (manager) {
                for (const std::string& name : manager->getSequenceNames()) {
                    manager->runAnimationsForSequenceNamed(name);
                    director->step(0.05f);
                    director->step(1.0f);
                }
                manager->setDelegate(nullptr);
                manager->stopAnimations();
            }
            root->removeFromParent();
        }
        reader->validateFile(kInputName);
    }
    AutoreleasePool::current().drain();
    return 0;
}
