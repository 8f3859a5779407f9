#pragma once
// UiCell: a reusable part of a screen (a board square, a pawn, a list row)
// with click call-backs its owner sets.

#include <functional>

#include "UiBase/UiBase.h"

class UiCell : public UiBase {
public:
    void onEnter() override;
    void onExit() override;

    void setClickCallback(std::function<void(bool)> callback) { clickCallback_ = std::move(callback); }
    void setClickDelayCallback(std::function<void(float)> callback) { clickDelayCallback_ = std::move(callback); }
    void runClickCallback(bool value);
    void runClickEnableDelayCallback(float seconds);

protected:
    UiCell() = default;

private:
    std::function<void(bool)> clickCallback_;
    std::function<void(float)> clickDelayCallback_;
};
