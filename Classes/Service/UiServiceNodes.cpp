// UiService's node utilities: graying nodes and buttons out, restarting a
// particle effect in place, the floating bob, the word check against
// "filterword.txt", outlined button titles, a layout sprite turned into a
// progress bar, and a button's background by frame name. The screen-scale
// part of UiService lives in UiService.cpp.

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "Service/UiService.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Utf8Text.h"

using namespace frond;

namespace {

constexpr int kFloatActionTag = 1000;
constexpr float kFloatStepSeconds = 0.5f;
constexpr float kFloatStepPoints = 10.0f;
constexpr const char* kFilterWordFile = "filterword.txt";
constexpr int kTitleOutlineWidth = 2;

// The forbidden words as written: one per line, lines ended by CR, CR LF or LF.
// Empty pieces are dropped, since an empty word would occur in every name.
std::vector<std::string> readForbiddenWords(const std::string& text) {
    std::vector<std::string> words;
    std::string current;
    for (char c : text) {
        if (c == '\r' || c == '\n') {
            if (!current.empty()) words.push_back(std::move(current));
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) words.push_back(std::move(current));
    return words;
}

// One line for a list that is not text or whose last line has no line end (a file cut
// short); once per content, since the list is read at every check.
void reportWordListProblem(const std::string& list) {
    const char* problem = nullptr;
    if (list.find('\0') != std::string::npos || utf8::sanitizeUtf8(list) != list) {
        problem = "is not UTF-8 text";
    } else if (!list.empty() && list.back() != '\r' && list.back() != '\n') {
        problem = "ends inside a line (cut short?)";
    }
    static std::size_t reported = 0;
    const std::size_t fingerprint = std::hash<std::string>{}(list);
    if (!problem || fingerprint == reported) return;
    reported = fingerprint;
    log::error("UiService::checkWord: %s %s; its words are used as read", kFilterWordFile, problem);
}

}  // namespace

void UiService::setNodeToGray(Node* node, bool normal) {
    if (!node) {
        log::error("UiService::setNodeToGray: no node");
        return;
    }
    if (auto* button = dynamic_cast<ControlButton*>(node)) {
        const Scale9Sprite::State state = normal ? Scale9Sprite::State::Normal : Scale9Sprite::State::Gray;
        for (Control::State s : {Control::State::Disabled, Control::State::Normal, Control::State::Highlighted}) {
            if (Scale9Sprite* background = button->getBackgroundSpriteForState(s)) background->setState(state);
        }
        return;
    }
    // The renderer has no shaders: the nodes that draw a picture have a gray state
    // instead. Nodes that draw none (plain nodes, labels) have no gray look.
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        sprite->setGray(!normal);
    } else if (auto* nineSlice = dynamic_cast<Scale9Sprite*>(node)) {
        nineSlice->setGray(!normal);
    } else if (auto* timer = dynamic_cast<ProgressTimer*>(node)) {
        if (Sprite* shown = timer->getSprite()) shown->setGray(!normal);
    }
}

void UiService::resetParticles(ParticleSystem* particles) {
    if (!particles) return;
    RefPtr<ParticleSystem> keep(particles);
    Node* parent = particles->getParent();
    const int depth = particles->getLocalZOrder();
    particles->removeFromParent();
    particles->setTotalParticles(particles->getTotalParticles());
    // Setting the count clears the particles but leaves a finished emitter
    // stopped; a restart must emit again.
    particles->resetSystem();
    if (parent) parent->addChild(particles, depth);
}

void UiService::runFloatAction(Node* node) {
    if (!node || node->getActionByTag(kFloatActionTag)) return;
    const Vec2 up(0, kFloatStepPoints);
    auto* bob = RepeatForever::create(Sequence::create(EaseSineOut::create(MoveBy::create(kFloatStepSeconds, up)),
                                                       EaseSineIn::create(MoveBy::create(kFloatStepSeconds, -up)),
                                                       EaseSineOut::create(MoveBy::create(kFloatStepSeconds, -up)),
                                                       EaseSineIn::create(MoveBy::create(kFloatStepSeconds, up))));
    bob->setTag(kFloatActionTag);
    node->runAction(bob);
}

bool UiService::checkWord(const std::string& word) {
    if (word.find_first_of(" \r\n") != std::string::npos) return false;
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(kFilterWordFile)) {
        // Without the list nothing can be checked; refusing every name would keep
        // the player from ever making a profile.
        log::error("UiService::checkWord: %s is missing; the word is accepted unchecked", kFilterWordFile);
        return true;
    }
    // Compared as written: the list holds each spelling it refuses.
    const std::string list = files->getStringFromFile(kFilterWordFile);
    reportWordListProblem(list);
    for (const std::string& forbidden : readForbiddenWords(list)) {
        if (word.find(forbidden) != std::string::npos) return false;
    }
    return true;
}

void UiService::setLabelOutLine(ControlButton* button) {
    if (!button) return;
    // A copy: reordering changes the child list.
    const std::vector<Node*> children = button->getChildren();
    for (Node* child : children) {
        auto* label = dynamic_cast<Label*>(child);
        if (!label) continue;
        label->enableOutline(Color4B(0, 0, 0, 255), kTitleOutlineWidth);
        if (label->getLocalZOrder() < 0) button->reorderChild(label, 1);
    }
}

ProgressTimer* UiService::createProgressTimerWithCCBSprite(Sprite* sprite, int barType, const Vec2& midpoint,
                                                           const Vec2& changeRate, float percent) {
    if (!sprite) {
        log::error("UiService::createProgressTimerWithCCBSprite: no sprite");
        return nullptr;
    }
    ProgressTimer::Type type = ProgressTimer::Type::Radial;
    if (barType == 1) {
        type = ProgressTimer::Type::Bar;
    } else if (barType != 0) {
        log::error("UiService::createProgressTimerWithCCBSprite: unknown bar type %d, using radial", barType);
    }
    RefPtr<Sprite> keep(sprite);
    const Vec2 anchor = sprite->getAnchorPoint();
    const Vec2 position = sprite->getPosition();
    Node* parent = sprite->getParent();
    const int depth = sprite->getLocalZOrder();
    const float scaleX = sprite->getScaleX();
    const float scaleY = sprite->getScaleY();
    sprite->removeFromParent();

    ProgressTimer* timer = ProgressTimer::create(sprite);
    timer->setType(type);
    timer->setMidpoint(midpoint);
    timer->setBarChangeRate(changeRate);
    timer->setPercentage(percent);
    timer->setAnchorPoint(anchor);
    timer->setPosition(position);
    timer->setScaleX(scaleX);
    timer->setScaleY(scaleY);
    timer->setLocalZOrder(depth);
    if (parent) parent->addChild(timer, depth);
    return timer;
}

void UiService::setControlButtonBG(ControlButton* button, const std::string& frameName) {
    if (!button) return;
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) {
        log::error("UiService::setControlButtonBG: no sprite frame %s; the button keeps its look", frameName.c_str());
        return;
    }
    for (Control::State state : {Control::State::Normal, Control::State::Highlighted, Control::State::Selected}) {
        button->setBackgroundSpriteFrameForState(frame, state);
    }
    button->setBackgroundSpriteForState(Scale9Sprite::createWithSpriteFrame(frame), Control::State::Disabled);
}
