#include "App/KeyShortcuts.h"

#include <algorithm>
#include <vector>

#include "GameUI/BaseLayer/GameLayer.h"
#include "GameUI/BaseLayer/PlayerCell.h"
#include "GameUI/Common/QuitDialog.h"
#include "GameUI/Main/MainLayer.h"
#include "GameUI/Main/SettingDialog.h"
#include "Scene/SceneManager.h"
#include "Service/GameService.h"
#include "Service/PlayerBase.h"
#include "UiBase/UiDialog.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"

using namespace frond;

namespace {

// A touch id of its own, so a key never ends a finger's or the mouse's touch.
constexpr int kKeyTouchId = 7;
// The ways out of a dialog, by their node names in the layout files.
constexpr const char* kDialogExitNames[] = {"backButton", "backControl", "closeControl", "backToMenuControl"};
constexpr const char* kFocusRingPicture = "ui/game/FocusRing.png";
constexpr int kFocusRingTag = 0x6b6579;  // "key"

struct State {
    bool installed = false;
    bool keysUsed = false;  // the ring shows only for a player who uses the keys
    int focus = 0;          // index into the offered pawns
    RefPtr<Sprite> ring;
};

// Never destroyed: the ring must not be released after the engine has gone at exit.
State& state() {
    static State* s = new State;
    return *s;
}

EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

void tapAtWorld(const Vec2& world) {
    dispatcher()->handleTouchBegan(kKeyTouchId, world);
    dispatcher()->handleTouchEnded(kKeyTouchId, world);
}

// A tap on the middle of `node`, as a finger would give it.
void tap(Node* node) {
    const Size size = node->getContentSize();
    tapAtWorld(node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
}

bool tappable(Node* node) {
    if (!node || !node->isRunning() || !node->isVisibleInTree()) return false;
    auto* control = dynamic_cast<Control*>(node);
    return !control || control->isEnabled();
}

// A dialog that takes touches now (the main menu's settings panel is a dialog that
// only does so while it is slid open).
bool isOpenDialog(UiDialog* dialog) {
    if (!dialog->isRunning() || !dialog->isVisibleInTree()) return false;
    if (auto* settings = dynamic_cast<SettingDialog*>(dialog)) return settings->getIsOpen();
    return true;
}

void collectDialogs(Node* node, std::vector<UiDialog*>& out) {
    for (Node* child : node->getChildren()) {
        if (auto* dialog = dynamic_cast<UiDialog*>(child); dialog && isOpenDialog(dialog)) out.push_back(dialog);
        collectDialogs(child, out);
    }
}

// The dialog drawn last: the one a tap reaches first.
UiDialog* topmostDialog(Scene* scene) {
    std::vector<UiDialog*> dialogs;
    collectDialogs(scene, dialogs);
    return dialogs.empty() ? nullptr : dialogs.back();
}

template <typename T>
T* screenOf(Scene* scene) {
    for (Node* child : scene->getChildren()) {
        if (auto* screen = dynamic_cast<T*>(child)) return screen;
    }
    return nullptr;
}

// The offered pawns a tap would pick, in pawn order.
std::vector<PlayerBase*> offeredPawns() {
    std::vector<PlayerBase*> pawns;
    GameService* match = GameService::getInstance();
    if (!match->getIsGaming()) return pawns;
    for (PlayerBase* pawn : match->getMovableCells()) {
        PlayerCell* view = pawn ? pawn->getPlayerCell() : nullptr;
        if (view && view->isSelectable() && tappable(view->getSelectControl())) pawns.push_back(pawn);
    }
    std::sort(pawns.begin(), pawns.end(), [](PlayerBase* a, PlayerBase* b) { return a->getCellNum() < b->getCellNum(); });
    return pawns;
}

void pickPawn(const std::vector<PlayerBase*>& pawns, int index, const char* key) {
    if (index < 0 || index >= static_cast<int>(pawns.size())) return;
    PlayerBase* pawn = pawns[static_cast<std::size_t>(index)];
    log::info("keys: %s picks pawn %d of seat %d", key, pawn->getCellNum(), pawn->getPlayerNum());
    tap(pawn->getPlayerCell()->getSelectControl());
}

void onBack(Scene* scene) {
    if (UiDialog* dialog = topmostDialog(scene)) {
        for (const char* name : kDialogExitNames) {
            Node* button = dialog->findDescendantByName(name);
            if (tappable(button)) {
                tap(button);
                return;
            }
        }
        // No button out: a tap beside the panel, in the screen's bottom-left corner.
        tapAtWorld(Vec2(4, 4));
        return;
    }
    if (GameLayer* game = screenOf<GameLayer>(scene)) {
        // Hidden in an online match: there is no leaving one, by key either.
        if (Node* quit = game->findDescendantByName("backControl"); tappable(quit)) tap(quit);
        return;
    }
    if (screenOf<MainLayer>(scene)) {
        if (QuitDialog* ask = QuitDialog::createInstance()) SceneManager::getInstance()->addNodeToScene("ExitDialog", ask);
    }
}

void onThrow(Scene* scene) {
    GameLayer* game = screenOf<GameLayer>(scene);
    if (!game || topmostDialog(scene)) return;
    Node* button = game->getThrowButtonForSeat(game->getCurrentSeat());
    if (tappable(button)) tap(button);
}

void updateRing() {
    State& s = state();
    const std::vector<PlayerBase*> pawns = s.keysUsed ? offeredPawns() : std::vector<PlayerBase*>{};
    if (pawns.empty()) {
        s.focus = 0;
        if (s.ring) s.ring->removeFromParent();
        return;
    }
    s.focus = std::clamp(s.focus, 0, static_cast<int>(pawns.size()) - 1);
    PlayerCell* view = pawns[static_cast<std::size_t>(s.focus)]->getPlayerCell();
    if (!s.ring) {
        s.ring = Sprite::create(kFocusRingPicture);
        if (!s.ring) return;  // logged by the sprite
        s.ring->setTag(kFocusRingTag);
        s.ring->setName("keyFocusRing");
    }
    if (s.ring->getParent() != view) {
        s.ring->removeFromParent();
        const Size size = view->getContentSize();
        s.ring->setPosition(Vec2(size.width / 2, size.height / 2));
        view->addChild(s.ring.get(), 100);
    }
}

}  // namespace

void KeyShortcuts::install() {
    State& s = state();
    if (s.installed) return;
    s.installed = true;
    EventListenerKeyboard* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [](KeyCode key, Event*) { press(key); };
    dispatcher()->addEventListenerWithFixedPriority(listener, 1);
    Director::getInstance()->addPostFrameHook(updateRing);
}

void KeyShortcuts::press(KeyCode key) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return;
    State& s = state();
    const std::vector<PlayerBase*> pawns = offeredPawns();
    switch (key) {
        case KeyCode::Back:
            onBack(scene);
            break;
        case KeyCode::Space:
        case KeyCode::Enter:
            s.keysUsed = true;
            // Enter picks the ringed pawn while pawns are offered; otherwise both keys throw.
            if (key == KeyCode::Enter && !pawns.empty() && !topmostDialog(scene)) {
                pickPawn(pawns, s.focus, "Enter");
            } else {
                onThrow(scene);
            }
            break;
        case KeyCode::Digit1:
        case KeyCode::Digit2:
        case KeyCode::Digit3:
        case KeyCode::Digit4:
            s.keysUsed = true;
            if (!topmostDialog(scene)) {
                const int index = static_cast<int>(key) - static_cast<int>(KeyCode::Digit1);
                const char* names[] = {"1", "2", "3", "4"};
                pickPawn(pawns, index, names[index]);
            }
            break;
        case KeyCode::Left:
        case KeyCode::Up:
        case KeyCode::Right:
        case KeyCode::Down:
            s.keysUsed = true;
            if (!pawns.empty()) {
                const int step = key == KeyCode::Left || key == KeyCode::Up ? -1 : 1;
                const int count = static_cast<int>(pawns.size());
                s.focus = ((s.focus + step) % count + count) % count;
                log::info("keys: focus ring on pawn %d of seat %d", pawns[static_cast<std::size_t>(s.focus)]->getCellNum(),
                          pawns[static_cast<std::size_t>(s.focus)]->getPlayerNum());
            }
            break;
        default:
            return;
    }
    updateRing();
}

Node* KeyShortcuts::getFocusRing() {
    State& s = state();
    return s.ring && s.ring->getParent() ? s.ring.get() : nullptr;
}
