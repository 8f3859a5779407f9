#pragma once
// Armature: a skeleton of bones, each showing a sprite frame, animated by the
// movements of its armature definition (ArmatureDataManager).
//
// Bones are nodes: a bone's child bones move with it, and its picture is a
// sprite child of the bone. The armature's content size is the definition's
// size, so its anchor point places it as a whole. The animation advances with
// the scheduler once the armature is in the running scene, and tells the
// scheduler when its next frame event or movement end is due, so a fast clock
// never jumps past one. An armature whose definition is missing logs one line
// and is empty: it draws nothing and its movements never start.

#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/ArmatureAnimation.h"
#include "engine/nodes/ArmatureData.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Node.h"

namespace frond {

class Armature;

class Bone : public Node {
public:
    static Bone* create(const BoneData& data);
    const std::string& getBoneName() const { return data_.name; }
    const BoneData& getBoneData() const { return data_; }
    Armature* getArmature() const { return armature_; }
    // The sprite that shows the bone's picture.
    Sprite* getDisplay() const { return display_; }
    // Shows the sprite frame named `frameName` ("" hides the picture); repeated names cost nothing.
    void setDisplayFrame(const std::string& frameName);
    const std::string& getDisplayFrame() const { return displayName_; }
    // Applies a pose of the bone's own transform.
    void applyPose(const BonePose& pose);

protected:
    Bone() = default;
    bool initWithData(const BoneData& data);

private:
    friend class Armature;
    BoneData data_;
    Armature* armature_ = nullptr;  // not owned: the armature holds the bone
    Sprite* display_ = nullptr;     // child
    std::string displayName_;
};

class Armature : public Node {
public:
    // An armature of the registered definition `name`; an empty armature (logged) when there is none.
    static Armature* create(const std::string& name);
    bool init() override;
    virtual bool init(const std::string& name);

    const std::string& getArmatureName() const { return name_; }
    ArmatureAnimation* getAnimation() const { return animation_.get(); }
    Bone* getBone(const std::string& boneName) const;
    const std::vector<Bone*>& getBones() const { return bones_; }
    // False for an empty armature (missing definition).
    bool hasDefinition() const { return data_ != nullptr; }
    const ArmatureData* getArmatureData() const { return data_.get(); }

    void onEnter() override;
    void update(float dt) override;

protected:
    Armature() = default;

private:
    std::string name_;
    std::shared_ptr<const ArmatureData> data_;
    std::unique_ptr<ArmatureAnimation> animation_;
    std::vector<Bone*> bones_;  // in definition order; held as children of the armature or of parent bones
};

}  // namespace frond
