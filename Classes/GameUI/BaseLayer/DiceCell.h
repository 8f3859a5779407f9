#pragma once
// DiceCell: a die. An idle look while a seat may throw, a rolling animation that
// ends on the thrown value, a resting look. When its "TlDiceRolling" timeline
// completes it posts "move_with_point", which tells the match to use the value.
// Embedded in the game screen's layout under the class name "DiceCell"; the
// headless stand-in screen loads "DiceCell.ccbi" on its own.

#include <array>

#include "UiBase/UiCell.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayoutInterfaces.h"

namespace frond {
class Sprite;
}

enum EM_DICE_CELL_TIMELINE {
    EM_DICE_CELL_TIMELINE_ROLLABLE = 0,        // "TlDiceRollable"
    EM_DICE_CELL_TIMELINE_ROLLING = 1,         // "TlDiceRolling" + "yx_dice" + the frame animation
    EM_DICE_CELL_TIMELINE_STABLE = 2,          // "TlDiceStable"
    EM_DICE_CELL_TIMELINE_ROLLABLE_LEFT = 3,   // "TlDiceRollableLeft"
    EM_DICE_CELL_TIMELINE_ROLLABLE_RIGHT = 4,  // "TlDiceRollableRight"
};

class DiceCell : public UiCell,
                 public frond::LayoutMemberBinder,
                 public frond::LayoutNodeLoadedListener,
                 public frond::TimelineManagerDelegate {
public:
    static constexpr const char* kLayoutFile = "DiceCell";
    // Roll frames "DiceFrame_0%d.png" 1..18, then the value's face.
    static constexpr int kRollFrames = 18;
    static constexpr float kFrameSeconds = 0.033f;

    FROND_CREATE_FUNC(DiceCell)
    // The die loaded from its own layout, or null after the layout's error line.
    static DiceCell* createInstance();

    bool onAssignLayoutMember(frond::Ref* target, const char* memberName, frond::Node* node) override;
    void onNodeLoaded(frond::Node* node, frond::NodeLoader* loader) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;

    // Plays the look; ROLLING rolls to `value` (1..6). Other values do nothing.
    void playTimeLine(EM_DICE_CELL_TIMELINE timeline, int value);

    frond::Sprite* getDiceSprite() const { return diceSprite; }

protected:
    DiceCell() = default;

private:
    // The roll to `value`, built on first use and played again for every roll to it.
    frond::Animation* rollAnimation(int value);

    frond::Sprite* diceSprite = nullptr;  // bound "diceSprite"
    std::array<frond::RefPtr<frond::Animation>, 7> rollAnimations;  // by value 1..6
    // The roll's frame action per value, made once and run again at every roll (a roll
    // stops the last one first, so one action per value is never run twice at once).
    std::array<frond::RefPtr<frond::Animate>, 7> rollActions;
};
