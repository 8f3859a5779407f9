/*
 * Displays the throws of the running match by polling its journal instead of listening for events.
 * refresh() fills the panel once when the layout has loaded and then runs on a timer from onEnter,
 * rebuilding the texts when the number of journal steps has changed. Rows and labels are found by
 * name, so the layout's names must follow the patterns built there. The close button and a tap
 * outside both end in close(), which hides the panel at once and removes it later.
 */
#include "GameUI/BaseLayer/DiceHistoryDialog.h"

#include "Scene/SceneFactory.h"
#include "Scene/UiFactory.h"
#include "Service/GameService.h"
#include "Service/PlayerData.h"
#include "UiBase/UiBinding.h"
#include "UiBase/UiLoader.h"
#include "UiBase/UiLoaderRegistration.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Label.h"

using namespace frond;

UI_REGISTER_GAME_LOADER(DiceHistoryDialog, "DiceHistoryDialog")

namespace {
constexpr float kRefreshSeconds = 0.2f;
}  // namespace

DiceHistoryDialog* DiceHistoryDialog::createInstance() {
    return dynamic_cast<DiceHistoryDialog*>(
        SceneFactory::getLayer("DiceHistoryDialog.ccbi", "DiceHistoryDialog", UiLoader<DiceHistoryDialog>::loader()));
}

ControlHandler DiceHistoryDialog::onResolveControlSelector(Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    UI_BIND_HANDLER("onClose", onClose);
    return nullptr;
}

bool DiceHistoryDialog::onAssignLayoutMember(Ref*, const char*, Node*) { return false; }

void DiceHistoryDialog::onNodeLoaded(Node*, NodeLoader*) { refresh(); }

void DiceHistoryDialog::onEnter() {
    UiDialog::onEnter();
    // The match goes on beneath: follow its throws while open.
    schedule([this](float) { refresh(); }, kRefreshSeconds, "refresh");
}

void DiceHistoryDialog::setText(const std::string& name, const std::string& text) {
    // A label that the layout lacks is skipped silently.
    if (auto* label = dynamic_cast<Label*>(findDescendantByName(name))) label->setString(text);
}

void DiceHistoryDialog::refresh() {
    GameService* game = GameService::getInstance();
    const MatchJournal& journal = game->getJournal();
    // shownSteps_ starts at the largest size_t, so the first call gets past this test even with an
    // empty journal.
    if (journal.steps().size() == shownSteps_) return;
    shownSteps_ = journal.steps().size();
    for (int seat = 1; seat <= 4; ++seat) {
        const std::string prefix = "seat" + std::to_string(seat);
        PlayerData* data = game->getPlayerData(seat);
        const bool inPlay = data && data->getPlayerNum() != 0;
        if (Node* row = findDescendantByName(prefix + "RowNode")) row->setVisible(inPlay);
        if (!inPlay) continue;
        setText(prefix + "NameLabel", data->getName());
        std::string throws;
        // Two spaces go between throws, none in front: 3 then 5 reads "3  5".
        for (int value : journal.lastThrows(seat, kLastThrows)) throws += (throws.empty() ? "" : "  ") + std::to_string(value);
        setText(prefix + "ThrowsLabel", throws.empty() ? "-" : throws);
    }
    const std::array<int, 6> counts = journal.valueCounts();
    // The array starts at 0: value 6 is read from counts[5] and shown in "count6Label".
    for (int v = 1; v <= 6; ++v) setText("count" + std::to_string(v) + "Label", std::to_string(counts[v - 1]));
}

bool DiceHistoryDialog::onTouchBegan(Touch* touch, Event*) {
    // The hidden panel stays in the tree until its removal runs, and must not claim touches
    // meanwhile.
    if (closing_) return false;
    Node* panel = getChildByTag(1);
    if (panel && clickCloseNode(panel, touch->getLocation())) {
        // Outside the panel: close, and let the touch go on to the screen beneath.
        close();
        return false;
    }
    return true;
}

void DiceHistoryDialog::onClose(Ref*, ControlEvent) { close(); }

void DiceHistoryDialog::close() {
    // A second call returns here, so the removal is scheduled once.
    if (closing_) return;
    closing_ = true;
    setVisible(false);
    // Removed after the touch that closed it has been handed on.
    scheduleOnce([this](float) { removeFromParent(); }, 0, "remove");
}
