#pragma once
// While alive, going back to the main menu builds a plain full-window layer
// with the given name (a test finds it in the running scene) instead of the
// real menu, and counts the menus built and whether a match was still running
// when the last one was asked for.

#include <string>

#include "GameUI/Common/MainMenuReturn.h"
#include "Service/GameService.h"
#include "engine/scene/Layer.h"

namespace testing_support {

class MainMenuStandIn {
public:
    explicit MainMenuStandIn(std::string name = "mainMenu") : name_(std::move(name)) {
        MainMenuReturn::setFactory([this]() -> frond::Layer* {
            ++built;
            gamingWhenBuilt = GameService::getInstance()->getIsGaming();
            frond::Layer* menu = frond::Layer::create();
            menu->setName(name_);
            return menu;
        });
    }
    ~MainMenuStandIn() { MainMenuReturn::setFactory(nullptr); }
    MainMenuStandIn(const MainMenuStandIn&) = delete;
    MainMenuStandIn& operator=(const MainMenuStandIn&) = delete;

    int built = 0;             // menus built so far
    int gamingWhenBuilt = -1;  // the match service's "is gaming" when the last one was built

private:
    std::string name_;
};

}  // namespace testing_support
