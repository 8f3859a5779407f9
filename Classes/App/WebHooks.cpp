// What the game adds to the browser program: where the player would tap next in
// a match (the throw button when it may be pressed, else the pawn the computer
// player would pick), so the browser test can play the player's seat with real
// touches on the page.

#include <cstdio>
#include <string>

#include "App/GameProgram.h"
#include "GameUI/BaseLayer/GameLayer.h"
#include "Service/GameService.h"
#include "Service/PlayerBase.h"
#include "engine/platform/web/WebApp.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"

namespace {

using namespace frond;

GameLayer* runningGameLayer() {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    for (Node* child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<GameLayer*>(child)) return layer;
    }
    return nullptr;
}

std::string designPoint(const Vec2& world) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f,%.2f", world.x, world.y);
    return text;
}

std::string nextPlayerTap() {
    GameLayer* screen = runningGameLayer();
    GameService* game = GameService::getInstance();
    if (!screen || !game->getIsRunning()) return "";
    const int seat = game->getCurPlayerNum();
    if (game->isComputerSeat(seat)) return "";
    if (game->isAwaitingThrow()) {
        ControlButton* button = screen->getThrowButtonForSeat(seat);
        if (!button || !button->isEnabled()) return "";
        const Size& size = button->getContentSize();
        return designPoint(button->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
    }
    if (game->isAwaitingChoice()) {
        if (PlayerBase* pawn = game->pickAIMove()) {
            return designPoint(pawn->getParent()->convertToWorldSpace(pawn->getPosition()));
        }
    }
    return "";
}

}  // namespace

frond::web::WebAppHooks frond::web::applicationWebHooks() {
    WebAppHooks hooks;
    hooks.program = gameProgramSettings();
    hooks.nextPlayerTap = nextPlayerTap;
    return hooks;
}
