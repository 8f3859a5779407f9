/*
 * Builds a node tree from a skeleton definition and lets the scheduler drive it. Armature::init
 * makes a Bone per definition entry and hangs it below its parent bone or the armature itself, and
 * a Bone shows its picture through a sprite child. From then on the armature mainly passes time
 * along: its update hands dt to the animation, which comes back through getBones, applyPose and
 * setDisplayFrame to move the bones. The animation is made before the definition is looked up, so
 * it exists for an empty armature too.
 */
#include "engine/nodes/Armature.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace frond {

// ---- Bone ---------------------------------------------------------------------

Bone* Bone::create(const BoneData& data) {
    auto* bone = new (std::nothrow) Bone();
    if (bone && bone->init() && bone->initWithData(data)) {
        bone->autorelease();
        return bone;
    }
    delete bone;
    return nullptr;
}

bool Bone::initWithData(const BoneData& data) {
    data_ = data;
    Sprite* display = Sprite::create();
    if (!display) return false;
    display->setAnchorPoint(data.anchor);
    // Hidden until setDisplayFrame finds a frame, so a bone without a picture draws nothing.
    display->setVisible(false);
    addChild(display);
    display_ = display;
    applyPose(data.pose);
    setDisplayFrame(data.display);
    return true;
}

void Bone::setDisplayFrame(const std::string& frameName) {
    // A repeated name is skipped only while its picture shows. If the frame was missing from the
    // cache, the sprite stayed hidden, so each call looks again and the picture appears once the
    // frame is there.
    if (frameName == displayName_ && (display_->isVisible() || frameName.empty())) return;
    displayName_ = frameName;
    SpriteFrame* frame = frameName.empty() ? nullptr : SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (frame) display_->setSpriteFrame(frame);
    display_->setVisible(frame != nullptr);
}

void Bone::applyPose(const BonePose& pose) {
    if (getPosition() != pose.position) setPosition(pose.position);
    if (getRotation() != pose.rotation) setRotation(pose.rotation);
    if (getScaleX() != pose.scale.x || getScaleY() != pose.scale.y) setScale(pose.scale.x, pose.scale.y);
    // Rounded to the nearest step: 127.6 becomes 128, and 255 becomes 255.5, which truncates back
    // to 255.
    const auto opacity = static_cast<std::uint8_t>(std::clamp(pose.opacity, 0.0f, 255.0f) + 0.5f);
    if (getOpacity() != opacity) setOpacity(opacity);
}

// ---- Armature -----------------------------------------------------------------

Armature* Armature::create(const std::string& name) {
    auto* armature = new (std::nothrow) Armature();
    if (armature && armature->init(name)) {
        armature->autorelease();
        return armature;
    }
    delete armature;
    return nullptr;
}

bool Armature::init() { return init(""); }

bool Armature::init(const std::string& name) {
    if (!Node::init()) return false;
    name_ = name;
    animation_ = std::make_unique<ArmatureAnimation>(this);
    data_ = ArmatureDataManager::getInstance()->getArmatureData(name);
    if (!data_) {
        log::error("armature: no armature named %s (is its file registered?)", name.c_str());
        return true;  // an empty armature: callers may still place and play it
    }
    setContentSize(data_->size);
    for (const BoneData& boneData : data_->bones) {
        Bone* bone = Bone::create(boneData);
        if (!bone) continue;
        bone->armature_ = this;
        // getBone sees only the bones built so far, so a parent must stand before its children in
        // the definition.
        Node* parent = boneData.parent.empty() ? static_cast<Node*>(this) : getBone(boneData.parent);
        if (!parent) parent = this;
        parent->addChild(bone, boneData.z);
        bones_.push_back(bone);
    }
    return true;
}

Bone* Armature::getBone(const std::string& boneName) const {
    for (Bone* bone : bones_) {
        if (bone->getBoneName() == boneName) return bone;
    }
    return nullptr;
}

void Armature::onEnter() {
    Node::onEnter();
    // Scheduled on every entry (a removal with cleanup drops the update). The
    // query lets a fast clock stop exactly at frame events and movement ends.
    Director::getInstance()->getScheduler()->scheduleUpdate(
        this, 0, false, [this](float dt) { update(dt); }, [this] { return animation_->timeToNextEvent(); });
}

void Armature::update(float dt) {
    // Bones move through their node setters; a playing armature also changes the
    // pictures its bones show, so it needs drawing every frame it plays.
    if (animation_->isPlaying()) markChanged();
    // Kept last: a call-back may destroy this armature, so no member may be touched afterwards.
    animation_->update(dt);
}

}  // namespace frond
