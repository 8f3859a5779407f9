// GameLayer: the kick and goal armatures, the "no move" hint and the online
// turn countdown.
//
// The kick plays before every movement that is not a walk (a fly, a captured
// pawn's way back, a snake or ladder), with the ball on the pawn it sends off;
// its frame event "play" is the moment of contact, when the match's waiting
// movement starts (exactly once). The goal burst plays where a pawn reaches home.

#include "GameUI/BaseLayer/GameLayer.h"

#include "GameUI/BaseLayer/DiceCell.h"
#include "GameUI/Common/MainMenuReturn.h"
#include "Scene/SceneManager.h"
#include "Service/GameService.h"
#include "Service/MatchSound.h"
#include "Service/PlayerBase.h"
#include "Service/UiService.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/scene/Layer.h"

using namespace frond;

namespace {
// Where the kick armature's ball rests, from its centre, before any mirroring
// (tools/layouts/armatures.py, BALL).
const Vec2 kKickBallOffset(96, -44);
constexpr float kNoMoveFontSize = 34;
constexpr float kNoMoveRise = 34;      // starts this far above the die and rises as far again
constexpr float kNoMoveSeconds = 1.0f;  // rising; then it fades
}  // namespace

void GameLayer::createArmatures() {
    ArmatureDataManager* manager = ArmatureDataManager::getInstance();
    const bool kick = manager->addArmatureFileInfo(kKickArmatureFile);
    const bool goal = manager->addArmatureFileInfo(kGoalArmatureFile);
    // Each registration counts; the destructor gives back exactly these.
    armaturesRegistered = true;
    if (!kick || !goal) log::error("GameLayer: armature files missing; kicks and goals show nothing");

    auto movementEvents = [this](Armature* armature, MovementEventType type, const std::string& id) {
        onKickMovementEvent(armature, type, id);
    };
    if (armatureLayer) {
        kickArmature = Armature::create("tiqiu");
        kickArmature->setName("kickArmature");
        kickArmature->getAnimation()->setMovementEventCallFunc(movementEvents);
        kickArmature->getAnimation()->setFrameEventCallFunc(
            [this](Bone* bone, const std::string& name, int origin, int current) {
                onFrameEvent(bone, name, origin, current);
            });
        kickArmature->setAnchorPoint(Vec2(0.5f, 0.5f));
        const Size size = armatureLayer->getContentSize();
        kickArmature->setPosition(size.width / 2, size.height / 2);
        armatureLayer->addChild(kickArmature, kArmatureZ);
    }
    if (middleNode) {
        goalArmature = Armature::create("jinqiu");
        goalArmature->setName("goalArmature");
        goalArmature->getAnimation()->setMovementEventCallFunc(movementEvents);
        goalArmature->setAnchorPoint(Vec2(0.5f, 0.5f));
        const Size size = middleNode->getContentSize();
        goalArmature->setPosition(size.width / 2, size.height / 2);
        goalArmature->setVisible(false);
        middleNode->addChild(goalArmature, kArmatureZ);
    }
}

void GameLayer::showKickAction(std::function<void()> callback, bool far, bool up, bool right) {
    kickCallback = std::move(callback);
    if (!kickArmature || !kickArmature->hasDefinition()) {
        // Nothing to wait for: the movement must still start, once.
        log::error("GameLayer::showKickAction: no kick animation; the movement starts at once");
        auto run = std::move(kickCallback);
        kickCallback = nullptr;
        if (run) run();
        return;
    }
    if (armatureLayer) armatureLayer->setVisible(true);
    const char* movement = far ? (up ? "wait_2" : "wait_4") : (up ? "wait_1" : "wait_3");
    kickArmature->getAnimation()->play(movement);
    // Unmirrored, the upward kicks ("wait_1", "wait_2") fly right and the downward ones left.
    const float mirror = up ? (right ? 1.0f : -1.0f) : (right ? -1.0f : 1.0f);
    // The overlay is not scale-adjusted: keep the kick's shape on any screen.
    const std::vector<float> fit = UiService::getInstance()->getSmallScreenScale();
    kickArmature->setScale(mirror * fit[0], fit[1]);
    placeKick(GameService::getInstance()->getKickCell(), up ? mirror : -mirror, fit);
}

// The boot meets the ball on the pawn the kick sends off (a captured pawn, a fly,
// a snake or ladder); without one the kick stays in the overlay's centre.
void GameLayer::placeKick(PlayerBase* pawn, float ballSide, const std::vector<float>& fit) {
    if (!kickArmature || !armatureLayer) return;
    const Size size = armatureLayer->getContentSize();
    Vec2 at(size.width / 2, size.height / 2);
    if (pawn && pawn->getParent()) {
        at = armatureLayer->convertToNodeSpace(pawn->getParent()->convertToWorldSpace(pawn->getPosition()));
        // The ball rests off the armature's centre (mirrored with the kick's direction).
        at.x -= ballSide * kKickBallOffset.x * fit[0];
        at.y -= kKickBallOffset.y * fit[1];
    }
    kickArmature->setPosition(at);
}

void GameLayer::showNoMove(int seat) {
    DiceCell* dice = getDiceForSeat(seat);
    if (!dice || !dice->getParent()) return;
    if (!noMoveHint) {
        noMoveHint = Label::createWithTTF("NO MOVE", "Fonts/Dirty Headline.ttf", kNoMoveFontSize);
        noMoveHint->setName("noMoveHint");
        noMoveHint->setAnchorPoint(Vec2(0.5f, 0.5f));
        noMoveHint->enableOutline(Color4B(120, 34, 20, 255), 3);
        noMoveHint->setTextColor(Color4B(255, 244, 214, 255));
        addChild(noMoveHint, kNoMoveZ);
    }
    // Over the die that showed the useless value, rising and fading; the turn
    // has already passed, the hint only tells why.
    const Vec2 die = convertToNodeSpace(dice->getParent()->convertToWorldSpace(dice->getPosition()));
    const Vec2 from(die.x, die.y + kNoMoveRise);
    noMoveHint->stopAllActions();
    noMoveHint->setPosition(from);
    noMoveHint->setOpacity(255);
    noMoveHint->setScale(0.6f);
    noMoveHint->setVisible(true);
    noMoveHint->runAction(Sequence::create(
        Spawn::create(EaseSineOut::create(ScaleTo::create(0.18f, 1.0f)),
                      MoveTo::create(kNoMoveSeconds, Vec2(from.x, from.y + kNoMoveRise))),
        FadeOut::create(0.25f), Hide::create()));
}

void GameLayer::onFrameEvent(Bone*, const std::string& name, int, int) {
    if (name != "play" || !kickCallback) return;
    MatchSound::playEffect("yx_Kick");
    // Cleared before the call: the call-back may start the next kick.
    auto run = std::move(kickCallback);
    kickCallback = nullptr;
    run();
}

void GameLayer::onKickMovementEvent(Armature* armature, MovementEventType type, const std::string&) {
    if (type != MovementEventType::Complete) return;
    if (armature == kickArmature && armatureLayer) armatureLayer->setVisible(false);
    if (armature == goalArmature) goalArmature->setVisible(false);
}

void GameLayer::showGoalAction(PlayerBase* pawn) {
    if (!goalArmature || !pawn || !middleNode) return;
    // The burst lives in the centre block, which may be scaled: place it in that space.
    const Vec2 world = pawn->getParent() ? pawn->getParent()->convertToWorldSpace(pawn->getPosition())
                                         : pawn->getPosition();
    goalArmature->setPosition(middleNode->convertToNodeSpace(world));
    goalArmature->setVisible(true);
    goalArmature->getAnimation()->play("wait_1");
}

// ============================================================================
// Turn countdown
// ============================================================================

ProgressTimer* GameLayer::getProgressTimer(int index) { return countdown.getProgressTimer(index); }

void GameLayer::stopCD() { countdown.stop(timerIndexForSeat(currentSeat)); }

void GameLayer::startCountdown(int seat, bool human) {
    std::function<void()> timeOut;
    if (human) timeOut = [this] { onHumanTimeOut(); };
    countdown.start(timerIndexForSeat(seat), std::move(timeOut));
}

// The human let the ring run out: the match ends without a result.
void GameLayer::onHumanTimeOut() {
    log::info("GameLayer: the turn timed out; leaving the match");
    if (Layer* menu = MainMenuReturn::createMainMenu()) SceneManager::getInstance()->replaceScene(menu);
    GameService::getInstance()->clear();
}
