#pragma once
// UiService: screen-adaptation factors and a few node utilities.
//
// Under the exact-fit policy the 720 x 1280 design area is stretched to the
// screen by sx and sy independently. The small-screen scale makes a node show
// at one uniform scale that fits inside the screen (panels); the big-screen
// scale covers the screen (backgrounds, dimmers); the width scale makes the
// design width fill the screen width undistorted.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"

namespace frond {
class ControlButton;
class Node;
class ParticleSystem;
class ProgressTimer;
class Scale9Sprite;
class Sprite;
}  // namespace frond

class UiService : public frond::Ref {
public:
    static UiService* getInstance();

    // [x factor, y factor], computed on the first request and cached.
    std::vector<float> getSmallScreenScale();
    std::vector<float> getBigScreenScale();
    void cleanSmallScale() { smallScale_.clear(); }
    // The view never changes on a phone; desktop resizes and tests recompute with this.
    void cleanBigScale() { bigScale_.clear(); }

    // Multiplies the node's scale by the small (true) or big (false) factors. Null: nothing.
    static void nodeScaleAdjust(frond::Node* node, bool small);
    static void nodeScaleAdjustWithWidth(frond::Node* node);
    static void nodeScaleAdjustWithHeight(frond::Node* node);
    static void battleScaleAdjust(frond::Node* node);
    static void nodeScaleToFullHeight(frond::Node* node);
    static void nodeScaleToFullHeight(frond::Scale9Sprite* sprite);

    // Node utilities (UiServiceNodes.cpp).
    static void setNodeToGray(frond::Node* node, bool normal);
    static void resetParticles(frond::ParticleSystem* particles);
    static void runFloatAction(frond::Node* node);
    static bool checkWord(const std::string& word);
    static void setLabelOutLine(frond::ControlButton* button);
    static frond::ProgressTimer* createProgressTimerWithCCBSprite(frond::Sprite* sprite, int barType,
                                                                 const frond::Vec2& midpoint,
                                                                 const frond::Vec2& changeRate, float percent);
    static void setControlButtonBG(frond::ControlButton* button, const std::string& frameName);

private:
    UiService() = default;
    std::vector<float> smallScale_;
    std::vector<float> bigScale_;
};
