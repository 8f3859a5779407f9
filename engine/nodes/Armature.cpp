#include "engine/nodes/Armature.h"

namespace frond {

Bone* Bone::create(const BoneData& data) {
    auto* bone = new (std::nothrow) Bone();
    if (bone && bone->init() && bone->initWithData(data)) {
        bone->autorelease();
        return bone;
    }
    delete bone;
    return nullptr;
}
bool Bone::initWithData(const BoneData& data) { data_ = data; return true; }
void Bone::setDisplayFrame(const std::string& frameName) { displayName_ = frameName; }
void Bone::applyPose(const BonePose&) {}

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
    return true;
}
Bone* Armature::getBone(const std::string&) const { return nullptr; }
void Armature::onEnter() { Node::onEnter(); }
void Armature::update(float dt) { animation_->update(dt); }

}  // namespace frond
