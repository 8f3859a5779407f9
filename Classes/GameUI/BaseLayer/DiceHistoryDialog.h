#pragma once
// DiceHistoryDialog: the dice history panel over the game screen, opened by its
// "diceHistoryControl" button. It shows each seat's last throws and how often
// each value came up in this match, read from the match's journal, and one line
// on the entering bonus. It follows the match while open (the match goes on
// beneath it: computer seats throw, timers run).
//
// It never takes a throw or a choice away from a seat: a tap outside the panel
// closes it and goes on to whatever lies beneath (a throw button, a pawn), and
// its close button closes it. Built from "DiceHistoryDialog.ccbi" and shown with
// SceneManager::addNodeToScene("DiceHistoryDialog", dialog).

#include <string>

#include "UiBase/UiDialog.h"
#include "engine/layout/LayoutInterfaces.h"

class DiceHistoryDialog : public UiDialog,
                          public frond::LayoutSelectorResolver,
                          public frond::LayoutMemberBinder,
                          public frond::LayoutNodeLoadedListener {
public:
    static constexpr std::size_t kLastThrows = 8;

    FROND_CREATE_FUNC(DiceHistoryDialog)
    static DiceHistoryDialog* createInstance();

    frond::ControlHandler onResolveControlSelector(frond::Ref* target, const char* selectorName) override;
    bool onAssignLayoutMember(frond::Ref* target, const char* memberName, frond::Node* node) override;
    void onNodeLoaded(frond::Node* node, frond::NodeLoader* loader) override;
    void onEnter() override;
    bool onTouchBegan(frond::Touch* touch, frond::Event* event) override;

    // Fills the panel from the running match.
    void refresh();
    void onClose(frond::Ref* sender, frond::ControlEvent event);
    bool isClosing() const { return closing_; }

protected:
    DiceHistoryDialog() = default;

private:
    void close();
    void setText(const std::string& name, const std::string& text);

    std::size_t shownSteps_ = static_cast<std::size_t>(-1);
    bool closing_ = false;
};
