/*
 * Forwards scene entry and exit to UiBase and relays clicks to owner-set call-backs, doing nothing
 * while one is unset.
 */
#include "UiBase/UiCell.h"

void UiCell::onEnter() { UiBase::onEnter(); }

void UiCell::onExit() { UiBase::onExit(); }

void UiCell::runClickCallback(bool value) {
    if (clickCallback_) clickCallback_(value);
}

void UiCell::runClickEnableDelayCallback(float seconds) {
    if (clickDelayCallback_) clickDelayCallback_(seconds);
}
