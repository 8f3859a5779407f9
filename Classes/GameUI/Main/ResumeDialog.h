#pragma once
// ResumeDialog: "Resume game?" over the main menu after the splash, when the
// last match was cut off (the app was killed). "onResume" rebuilds the game
// screen exactly as it was at its last turn (MatchPersistence::resumeMatch);
// "onAbandon" books the match as a loss and leaves the menu. Its buttons stay
// locked while the entry timeline "TlResumeIn" plays. Built from
// "ResumeDialog.ccbi".

#include "Service/MatchSnapshot.h"
#include "UiBase/UiDialog.h"
#include "engine/layout/LayoutInterfaces.h"

class ResumeDialog : public UiDialog,
                     public frond::LayoutSelectorResolver,
                     public frond::LayoutMemberBinder,
                     public frond::LayoutNodeLoadedListener,
                     public frond::TimelineManagerDelegate {
public:
    FROND_CREATE_FUNC(ResumeDialog)
    static ResumeDialog* createInstance(const MatchSnapshot& snapshot);

    frond::ControlHandler onResolveControlSelector(frond::Ref* target, const char* selectorName) override;
    bool onAssignLayoutMember(frond::Ref* target, const char* memberName, frond::Node* node) override;
    void onNodeLoaded(frond::Node* node, frond::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(const char* name) override;

    void onResume(frond::Ref* sender, frond::ControlEvent event);
    void onAbandon(frond::Ref* sender, frond::ControlEvent event);

    // "LUDO · YOUR TURN", "SNAKES & LADDERS · COMPUTER TO THROW".
    static std::string describe(const MatchSnapshot& snapshot);

protected:
    ResumeDialog() = default;

private:
    MatchSnapshot snapshot_;
};
