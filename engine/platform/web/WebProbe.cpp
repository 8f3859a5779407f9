#include "engine/platform/web/WebProbe.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/platform/script/NodeLookup.h"
#include "engine/platform/web/WebApp.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace frond {

namespace {

std::vector<float> frameCosts;  // since the last read
constexpr std::size_t kMaxFrameCosts = 1 << 16;
std::string answer;  // the text handed to the page; lives until the next call

// Device pixels per CSS pixel of the canvas.
double devicePixelsPerCss() {
    double cssW = 0, cssH = 0;
    View* view = web::currentView();
    if (!view || emscripten_get_element_css_size("#canvas", &cssW, &cssH) != EMSCRIPTEN_RESULT_SUCCESS) return 1;
    return cssW > 0 ? view->getFrameSize().width / cssW : 1;
}

std::string cssPoint(const Vec2& world) {
    View* view = web::currentView();
    if (!view) return "";
    const Vec2 pixel = view->worldToPixel(world);
    const double scale = devicePixelsPerCss();
    char text[64];
    std::snprintf(text, sizeof text, "%.1f,%.1f", pixel.x / scale, pixel.y / scale);
    return text;
}

}  // namespace

void web::recordFrameCost(double milliseconds) {
    if (frameCosts.size() < kMaxFrameCosts) frameCosts.push_back(static_cast<float>(milliseconds));
}

}  // namespace frond

using namespace frond;

extern "C" {

// "x,y,visible" of the centre of the node at `path` (NodeLookup's rules), or "".
EMSCRIPTEN_KEEPALIVE const char* brackenfold_node_centre(const char* path) {
    answer.clear();
    Scene* scene = Director::getInstance()->getRunningScene();
    const NodeLookup found = scene ? findNodeByPath(scene, path ? path : "") : NodeLookup{};
    if (found.node) {
        const Size& size = found.node->getContentSize();
        answer = cssPoint(found.node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
        if (!answer.empty()) answer += found.node->isVisibleInTree() && found.node->isRunning() ? ",1" : ",0";
    }
    return answer.c_str();
}

// The text of the label at `path`, or "" (no such label).
EMSCRIPTEN_KEEPALIVE const char* brackenfold_label_text(const char* path) {
    answer.clear();
    Scene* scene = Director::getInstance()->getRunningScene();
    Node* node = scene ? findNodeByPath(scene, path ? path : "").node : nullptr;
    if (auto* label = dynamic_cast<Label*>(node)) answer = label->getString();
    if (auto* atlas = dynamic_cast<LabelAtlas*>(node)) answer = atlas->getString();
    return answer.c_str();
}

// "x,y" where the player would tap next in a match, or "".
EMSCRIPTEN_KEEPALIVE const char* brackenfold_next_tap() {
    answer.clear();
    const web::WebAppHooks& hooks = web::currentHooks();
    const std::string design = hooks.nextPlayerTap ? hooks.nextPlayerTap() : "";
    float x = 0, y = 0;
    if (std::sscanf(design.c_str(), "%f,%f", &x, &y) == 2) answer = cssPoint(Vec2(x, y));
    return answer.c_str();
}

// The frame work times (ms) since the last call, comma-separated; then forgets them.
EMSCRIPTEN_KEEPALIVE const char* brackenfold_frame_costs() {
    answer.clear();
    char number[32];
    for (float cost : frameCosts) {
        std::snprintf(number, sizeof number, answer.empty() ? "%.3f" : ",%.3f", cost);
        answer += number;
    }
    frameCosts.clear();
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE double brackenfold_total_frames() {
    return static_cast<double>(Director::getInstance()->getTotalFrames());
}

}  // extern "C"
