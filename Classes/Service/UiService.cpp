/*
 * Computes scale factors that keep nodes laid out for 720 by 1280 in proportion when the view
 * stretches x and y differently. A uniform on-screen scale is chosen from one axis, then divided
 * by each axis's view scale to cancel the stretch. The small and big pairs are cached on first
 * use, so the view must have its final size by then.
 */
#include "Service/UiService.h"

#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

using namespace frond;

namespace {

constexpr float kDesignWidth = 720;
constexpr float kDesignHeight = 1280;

struct ViewScale {
    float sx = 1, sy = 1;
    Size win{kDesignWidth, kDesignHeight};
};

ViewScale viewScale() {
    ViewScale v;
    Director* director = Director::getInstance();
    if (View* view = director->getOpenGLView()) {
        v.sx = view->getScaleX();
        v.sy = view->getScaleY();
    }
    v.win = director->getWinSize();
    return v;
}

}  // namespace

UiService* UiService::getInstance() {
    static UiService* instance = new UiService();  // lives for the process
    return instance;
}

std::vector<float> UiService::getSmallScreenScale() {
    if (smallScale_.empty()) {
        const ViewScale v = viewScale();
        // Example: view scale 1.5 by 2 with a 720 by 1280 window gives f = 1.5 and factors 1 and
        // 0.75, so both axes show at 1.5.
        const float f = v.sx <= v.sy ? v.sx * v.win.width / kDesignWidth : v.sy * v.win.height / kDesignHeight;
        smallScale_ = {f / v.sx, f / v.sy};
    }
    return smallScale_;
}

std::vector<float> UiService::getBigScreenScale() {
    if (bigScale_.empty()) {
        const ViewScale v = viewScale();
        // With the same numbers f is 2 and the factors are 1.33 and 1; the width test below yields
        // 960, so f stands.
        float f = v.sx > v.sy ? v.sx * v.win.width / kDesignWidth : v.sy * v.win.height / kDesignHeight;
        if ((1 / v.sx) * f * kDesignWidth < 800) {
            f = v.sx * v.win.width / kDesignWidth;
        } else if ((1 / v.sy) * f * kDesignHeight < 480) {
            f = v.sy * v.win.height / kDesignHeight;
        }
        bigScale_ = {f / v.sx, f / v.sy};
    }
    return bigScale_;
}

void UiService::nodeScaleAdjust(Node* node, bool small) {
    if (!node) return;
    const std::vector<float> factors = small ? getInstance()->getSmallScreenScale() : getInstance()->getBigScreenScale();
    // Multiplies the scale the node already has, so a second call on the same node compounds.
    node->setScaleX(node->getScaleX() * factors[0]);
    node->setScaleY(node->getScaleY() * factors[1]);
}

void UiService::nodeScaleAdjustWithWidth(Node* node) {
    if (!node) return;
    const ViewScale v = viewScale();
    const float b = v.sx * v.win.width / kDesignWidth;
    node->setScale(b / v.sx, b / v.sy);
}

void UiService::nodeScaleAdjustWithHeight(Node* node) {
    if (!node) return;
    const ViewScale v = viewScale();
    const float b = v.sy * v.win.height / kDesignHeight;
    node->setScale(b / v.sx, b / v.sy);
}

void UiService::battleScaleAdjust(Node* node) {
    if (!node) return;
    const ViewScale v = viewScale();
    node->setScaleY(v.sx / v.sy);
}

void UiService::nodeScaleToFullHeight(Node* node) {
    if (!node) return;
    const ViewScale v = viewScale();
    const Size size = node->getContentSize();
    const float smallY = getInstance()->getSmallScreenScale()[1];
    // Dividing by the small factor makes up for a later small adjustment: at factor 0.75 in a 1280
    // window, height 1280 becomes about 1707, which scales back to 1280.
    node->setContentSize(Size(size.width, size.height * v.win.height / (smallY * kDesignHeight)));
}
