/*
 * Builds the prompt that offers a cut-off match back to the player. The factory loads the layout,
 * keeps a copy of the snapshot for the later resume and fills the detail text from it. One click
 * lock orders the rest: loading sets it, the end of the entry timeline clears it, and the first
 * accepted button sets it again, so resume and abandon cannot both run.
 */
#include "GameUI/Main/ResumeDialog.h"

#include <cstring>

#include "App/MatchPersistence.h"
#include "Scene/SceneFactory.h"
#include "Scene/UiFactory.h"
#include "Service/UiService.h"
#include "UiBase/UiBinding.h"
#include "UiBase/UiLoader.h"
#include "UiBase/UiLoaderRegistration.h"
#include "engine/nodes/Label.h"
#include "engine/ui/ControlButton.h"

using namespace frond;

UI_REGISTER_GAME_LOADER(ResumeDialog, "ResumeDialog")

namespace {
constexpr const char* kEntryTimeline = "TlResumeIn";
constexpr const char* kButtonNames[] = {"resumeButton", "abandonButton"};
}  // namespace

ResumeDialog* ResumeDialog::createInstance(const MatchSnapshot& snapshot) {
    auto* dialog = dynamic_cast<ResumeDialog*>(
        SceneFactory::getLayer("ResumeDialog.ccbi", "ResumeDialog", UiLoader<ResumeDialog>::loader()));
    if (!dialog) return nullptr;
    dialog->snapshot_ = snapshot;
    if (auto* label = dynamic_cast<Label*>(dialog->findDescendantByName("detailLabel"))) {
        label->setString(describe(snapshot));
    }
    return dialog;
}

std::string ResumeDialog::describe(const MatchSnapshot& s) {
    const std::string game = s.type == EM_GAME_TYPE_SNAKE ? "SNAKES & LADDERS" : "LUDO";
    // curPlayerNum counts from 1 and seats from 0, so player 1 is seats[0]; a value below 1 or
    // beyond the seats would index out of range.
    const SeatSnapshot& seat = s.seats[static_cast<std::size_t>(s.curPlayerNum - 1)];
    // Seat 1 reads "YOUR TURN" except in a local match, where people share the device: there seat
    // 1 named "Ann" gives "ANN TO THROW".
    const bool mine = s.curPlayerNum == 1 && s.mode != EM_GAME_MODE_LOCAL_MULTI;
    std::string name = seat.name;
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return game + "  \u00b7  " + (mine ? std::string("YOUR TURN") : name + " TO THROW");
}

ControlHandler ResumeDialog::onResolveControlSelector(Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    UI_BIND_HANDLER("onResume", onResume);
    UI_BIND_HANDLER("onAbandon", onAbandon);
    return nullptr;
}

bool ResumeDialog::onAssignLayoutMember(Ref*, const char*, Node*) { return false; }

void ResumeDialog::onNodeLoaded(Node*, NodeLoader*) {
    setIsClick(true);  // until the dialog has slid in
    for (const char* name : kButtonNames) UiService::setLabelOutLine(dynamic_cast<ControlButton*>(findDescendantByName(name)));
}

void ResumeDialog::completedAnimationSequenceNamed(const char* name) {
    // Only the entry timeline frees the buttons; the end of another timeline leaves the lock as it
    // is.
    if (std::strcmp(name, kEntryTimeline) == 0) setIsClick(false);
}

void ResumeDialog::onResume(Ref*, ControlEvent) {
    if (isClick()) return;
    setIsClick(true);
    // The game screen replaces the menu and this dialog with it; when it cannot
    // be rebuilt (logged, save dropped) the menu stays.
    if (!match_persistence::resumeMatch(snapshot_)) removeFromParent();
}

void ResumeDialog::onAbandon(Ref*, ControlEvent) {
    if (isClick()) return;
    setIsClick(true);
    match_persistence::abandonSavedMatch();
    removeFromParent();
}
