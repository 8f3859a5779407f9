// Loading one 300-node layout file with timelines, the way a screen is loaded:
// a fresh loader library and reader, the file read and parsed, every node
// built with its properties, and the timelines read (one of them auto-plays).
// The layout is generated here and looks like a busy screen: panels of
// pictures, labels and buttons, with entry, exit and idle timelines on a fifth
// of the nodes. Pictures and fonts come from the shipped assets and are cached
// after the first load, as they are in the game. The goal is 3 ms a load.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/storage/FileUtils.h"

using namespace frond;

namespace {

constexpr int kPanels = 20;
constexpr int kNodesPerPanel = 15;  // 20 panels of 15: 300 nodes under the root

// One panel: a background, an icon, a title, a value, a button and nine plain
// or coloured nodes, 15 in all. Every third panel plays in the timelines.
void writePanel(std::ostringstream& out, int i) {
    const int x = 40 + (i % 4) * 170, y = 80 + (i / 4) * 230;
    const bool animated = i % 3 == 0;
    out << R"({"class": "Node", "name": "panel)" << i << R"(", "position": [)" << x << ", " << y
        << R"(], "size": [160, 220], "anchor": [0, 0],)";
    if (animated) {
        out << R"( "keyframes": {"TlIn": {"scale": [{"time": 0, "value": 0.3, "ease": "backOut"}, {"time": 0.4, "value": 1}],
            "opacity": [{"time": 0, "value": 0}, {"time": 0.2, "value": 255}]},
            "TlOut": {"position": [{"time": 0, "value": [)" << x << ", " << y << R"(]}, {"time": 0.3, "value": [)" << x
            << ", " << y - 400 << R"(], "ease": "sineIn"}]}},)";
    }
    out << R"( "children": [
      {"class": "Sprite", "name": "background)" << i << R"(", "file": "ui/game/AllPurpose_Blank.png", "position": [80, 110]},
      {"class": "Sprite", "name": "icon)" << i << R"(", "file": "ui/dice/DiceFrame_01.png", "position": [80, 150], "scale": 0.5,)";
    if (animated) {
        out << R"( "keyframes": {"TlIdle": {"rotation": [{"time": 0, "value": 0}, {"time": 1, "value": 360}]}},)";
    }
    out << R"( "tag": )" << i << R"(},
      {"class": "Label", "name": "title)" << i << R"(", "text": "Seat )" << i << R"(", "fontSize": 24, "position": [80, 200],
       "outline": {"width": 2, "color": [40, 20, 0]}},
      {"class": "Label", "name": "value)" << i << R"(", "text": ")" << i * 125 << R"(", "fontSize": 20, "position": [80, 60],
       "hAlign": "center", "textColor": [255, 220, 120]},
      {"class": "ControlButton", "name": "button)" << i << R"(", "position": [80, 24], "preferredSize": [120, 40],
       "states": {"normal": {"title": "Go", "fontSize": 18}, "highlighted": {"titleColor": [230, 230, 230]}}},
      {"class": "LayerColor", "name": "shade)" << i << R"(", "size": [160, 4], "color": [0, 0, 0], "opacity": 90},)";
    for (int k = 0; k < 8; ++k) {
        out << R"({"class": "Node", "name": "spot)" << i << "_" << k << R"(", "position": [)" << 10 + k * 18
            << R"(, 90], "size": [16, 16], "positionUnit": "points"})" << (k < 7 ? "," : "");
    }
    out << "]}";
}

std::string makeLayout() {
    std::ostringstream out;
    out << R"({"version": 1, "root": {"class": "Layer", "children": [)";
    for (int i = 0; i < kPanels; ++i) {
        if (i) out << ",\n";
        writePanel(out, i);
    }
    out << R"(]}, "timelines": [
        {"name": "TlIn", "duration": 0.4, "autoPlay": true, "next": "TlIdle"},
        {"name": "TlIdle", "duration": 1.0, "callbacks": [{"time": 0.5, "name": "halfway"}]},
        {"name": "TlOut", "duration": 0.3}]})";
    return out.str();
}

// A folder holding ui/ccb/Bench300.ccbi, searched after the shipped assets.
std::string writeLayoutFolder() {
    char pattern[] = "/tmp/bench-layout-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir) std::abort();
    const std::filesystem::path folder = std::filesystem::path(dir) / "ui" / "ccb";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Bench300.ccbi") << makeLayout();
    return dir;
}

void BM_LoadLayout300(benchmark::State& state) {
    log::setEchoToStderr(false);
    Director::resetInstance();
    FileUtils* files = FileUtils::getInstance();
    files->setAssetRoot(BRACKENFOLD_ASSET_DIR);
    const std::string folder = writeLayoutFolder();
    files->addSearchPath(folder);

    for (auto _ : state) {
        NodeLoaderLibrary* library = NodeLoaderLibrary::newDefaultLibrary();
        RefPtr<LayoutReader> reader = LayoutReader::create(library);
        reader->setRootPath("ui/");
        Node* root = reader->readNodeGraphFromFile("ui/ccb/Bench300.ccbi");
        if (!root) {
            state.SkipWithError("the generated layout did not load");
            break;
        }
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        reader = nullptr;
        AutoreleasePool::current().drain();  // the tree goes; freeing it is not part of a load
        state.ResumeTiming();
    }
    state.counters["file_nodes"] = 1 + kPanels * kNodesPerPanel;
    std::filesystem::remove_all(folder);
    Director::resetInstance();
}

}  // namespace

BENCHMARK(BM_LoadLayout300)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
