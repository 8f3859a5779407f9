#pragma once
// UiLayer: a full-screen layer, one per scene. Hardware keys reach its (empty)
// key handler; leaving the scene reopens the control-button press gate, so a
// screen replaced while one of its buttons is held leaves no button stuck.

#include "UiBase/UiBase.h"

class UiLayer : public UiBase {
public:
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(frond::KeyCode key, frond::Event* event) override;

    // How SceneManager::popScene leaves this screen: non-zero pops the scene
    // stack, 0 returns to a fresh main menu.
    virtual int getIsPopScene() const { return isPopScene_; }
    virtual void setIsPopScene(int isPopScene) { isPopScene_ = isPopScene; }

protected:
    UiLayer();
    bool init() override;

private:
    int isPopScene_ = 1;
};
