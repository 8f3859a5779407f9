/*
 * Shows a die by running named layout timelines, with a sound and a frame animation added for a
 * roll. playTimeLine picks the timeline and, for a roll, takes the frame action from a slot for
 * the thrown value, filling that slot through rollAnimation on first use. The match moves on when
 * the rolling timeline completes, not when the frame action does, and the notification carries no
 * value. Without a bound sprite the timeline and sound still run, so the match still moves on.
 */
#include "GameUI/BaseLayer/DiceCell.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Scene/UiFactory.h"
#include "Service/MatchNotifications.h"
#include "Service/MatchSound.h"
#include "UiBase/UiBinding.h"
#include "UiBase/UiLoader.h"
#include "UiBase/UiLoaderRegistration.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/events/NotificationCenter.h"
#include "engine/layout/NodeLoader.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

using namespace frond;

UI_REGISTER_GAME_LOADER(DiceCell, "DiceCell")

namespace {
constexpr const char* kRollingTimeline = "TlDiceRolling";

// The 19 frame names of a roll to `value`: the tumbling frames, then the face.
std::vector<std::string> rollFrames(int value) {
    std::vector<std::string> names;
    names.reserve(DiceCell::kRollFrames + 1);
    char buffer[48];
    for (int i = 1; i <= DiceCell::kRollFrames; ++i) {
        // The 0 is a literal in front of the number, not padding: frame 9 is "DiceFrame_09.png"
        // and frame 10 is "DiceFrame_010.png".
        std::snprintf(buffer, sizeof buffer, "DiceFrame_0%d.png", i);
        names.emplace_back(buffer);
    }
    std::snprintf(buffer, sizeof buffer, "Dice_%d.png", value);
    names.emplace_back(buffer);
    return names;
}
}  // namespace

DiceCell* DiceCell::createInstance() {
    return dynamic_cast<DiceCell*>(UiFactory::getNode(kLayoutFile, {{"DiceCell", UiLoader<DiceCell>::loader()}}));
}

bool DiceCell::onAssignLayoutMember(Ref* target, const char* memberName, Node* node) {
    if (target != this) return false;
    UI_BIND_MEMBER("diceSprite", Sprite*, diceSprite);
    return false;
}

void DiceCell::onNodeLoaded(Node*, NodeLoader*) {
    if (!diceSprite) FROND_LOG_ASSERTION();
}

void DiceCell::onEnter() {
    UiCell::onEnter();
}

void DiceCell::onExit() {
    UiCell::onExit();
}

void DiceCell::playTimeLine(EM_DICE_CELL_TIMELINE timeline, int value) {
    const char* name = nullptr;
    switch (timeline) {
        case EM_DICE_CELL_TIMELINE_ROLLABLE: name = "TlDiceRollable"; break;
        case EM_DICE_CELL_TIMELINE_ROLLING: name = kRollingTimeline; break;
        case EM_DICE_CELL_TIMELINE_STABLE: name = "TlDiceStable"; break;
        case EM_DICE_CELL_TIMELINE_ROLLABLE_LEFT: name = "TlDiceRollableLeft"; break;
        case EM_DICE_CELL_TIMELINE_ROLLABLE_RIGHT: name = "TlDiceRollableRight"; break;
        default: return;
    }
    TimelineManager* manager = getAnimationManager();
    if (manager) manager->runAnimationsForSequenceNamed(name);
    // The other looks are a timeline alone and ignore `value`.
    if (timeline != EM_DICE_CELL_TIMELINE_ROLLING) return;

    MatchSound::playEffect("yx_dice");
    if (diceSprite) {
        diceSprite->stopAllActions();
        // The value is the index itself, so a roll to 4 uses slot 4; a number outside 1..6 maps to
        // slot 0, which keeps the index within the seven slots.
        RefPtr<Animate>& roll = rollActions[static_cast<std::size_t>(value >= 1 && value <= 6 ? value : 0)];
        if (!roll) roll = Animate::create(rollAnimation(value));
        if (roll) diceSprite->runAction(roll.get());
    }
}

Animation* DiceCell::rollAnimation(int value) {
    const auto index = static_cast<std::size_t>(value >= 1 && value <= 6 ? value : 0);
    RefPtr<Animation>& animation = rollAnimations[index];
    if (!animation) {
        // Each frame is looked up once here rather than by name every time it is shown;
        // a name the cache lacks stays a bare name, looked up (and logged) when shown.
        animation = Animation::create();
        if (!animation) return nullptr;
        // 18 tumbling frames and the face at 0.033 s come to about 0.63 s for a roll.
        animation->setDelayPerFrame(kFrameSeconds);
        for (const std::string& name : rollFrames(value)) {
            if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
                animation->addFrame(name, frame);
            } else {
                animation->addFrameName(name);
            }
        }
    }
    // The array keeps its reference, so the caller gets a borrowed pointer.
    return animation.get();
}

void DiceCell::completedAnimationSequenceNamed(const char* name) {
    // The filter matters because the idle and resting timelines report here too; posting for them
    // would move the match on without a throw.
    if (std::strcmp(name, kRollingTimeline) == 0) NotificationCenter::getInstance()->postNotification(notice::kMoveWithPoint);
}

