/*
 * Books the result of a finished match and presents it as a win or a loss. The installed open hook
 * books first, then loads the dialog, fills it from the Booking and adds it to the scene, possibly
 * hidden; the showOpened hook later reveals that same dialog. showDialog is the direct route,
 * booking and showing in one call, and recorded_ keeps one dialog from presenting two results. A
 * win also starts a repeating timer that launches fireworks, whose armatures move between an
 * active and an idle list so they can be reused.
 */
#include "GameUI/Main/WinAndLoseDialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Data/ProfileDao.h"
#include "Data/RoomInfo.h"
#include "Data/UserDao.h"
#include "GameUI/Common/MainMenuReturn.h"
#include "Rules/Prize.h"
#include "Scene/SceneFactory.h"
#include "Scene/SceneManager.h"
#include "Scene/UiFactory.h"
#include "Service/GameService.h"
#include "Service/JniService.h"
#include "Service/SoundService.h"
#include "Service/UiService.h"
#include "UiBase/UiBinding.h"
#include "UiBase/UiLoader.h"
#include "UiBase/UiLoaderRegistration.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/ui/ControlButton.h"

using namespace frond;

UI_REGISTER_GAME_LOADER(WinAndLoseDialog, "WinAndLoseDialog")

namespace {

constexpr const char* kModule = "Classes/GameUI/Main/WinAndLoseDialog";  // names the source in log lines
constexpr const char* kWinIn = "TlWinIn";
constexpr const char* kWinNativeIn = "TlWinNativeIn";
constexpr const char* kLoseIn = "TlLoseIn";
constexpr const char* kVictoryEffect = "yx_Victory";
constexpr const char* kFailureEffect = "yx_Failure";
constexpr const char* kFireworkKey = "showWinParticle";
constexpr const char* kFireworkArmature = "shengli";
constexpr int kFireworkZ = 1000;
constexpr int kFireworkKinds = 6;  // movements "wait_1" .. "wait_6"
constexpr const char* kParticleNames[WinAndLoseDialog::kParticleCount] = {
    "particle01Particle", "particle02Particle", "particle03Particle", "particle04Particle"};
// The buttons whose titles get the dark outline.
constexpr const char* kButtonNames[] = {"backToMenuControl"};
}  // namespace

// ---- Creation and the match's hooks -------------------------------------------------

WinAndLoseDialog* WinAndLoseDialog::createInstance() {
    return dynamic_cast<WinAndLoseDialog*>(
        SceneFactory::getLayer(kLayoutFile, "WinAndLoseDialog", UiLoader<WinAndLoseDialog>::loader()));
}

void WinAndLoseDialog::installAsResultDialog() {
    ResultDialogHooks hooks;
    hooks.open = [](const MatchOutcome& outcome) {
        // Booked before anything loads: a result layout that fails must not lose a win.
        const Booking booking = bookResult(outcome.won, outcome.notLocal, outcome.room, outcome.place);
        WinAndLoseDialog* dialog = createInstance();
        if (!dialog) {
            log::error("%s: the result dialog could not be loaded; the result is booked but not shown", kModule);
            return;
        }
        dialog->showBookedResult(outcome.won, outcome.notLocal, outcome.room, outcome.place, booking);
        // Hidden before it joins the scene, so onEnter finds it invisible and leaves the fanfare
        // pending for show(). It also stops the timer that showing a win has just started.
        if (outcome.hidden) dialog->hide();
        SceneManager::getInstance()->addNodeToScene("WinAndLoseDialog", dialog);
    };
    hooks.showOpened = [] {
        WinAndLoseDialog* dialog = SceneManager::getInstance()->isNodeAlreadyAdded<WinAndLoseDialog>();
        // False tells the caller that no result dialog is in the scene, for example because its
        // layout failed to load.
        if (!dialog) return false;
        dialog->show();
        return true;
    };
    GameService::getInstance()->setResultDialogHooks(std::move(hooks));
}

WinAndLoseDialog::WinAndLoseDialog() = default;

WinAndLoseDialog::~WinAndLoseDialog() {
    // Only a registration that succeeded is taken back.
    if (armatureRegistered_) ArmatureDataManager::getInstance()->removeArmatureFileInfo(kArmatureFile);
    idleFireworks.clear();
    activeFireworks.clear();
}

bool WinAndLoseDialog::init() { return UiDialog::init(); }

void WinAndLoseDialog::onEnter() {
    UiDialog::onEnter();
    // A first place in a room sets the flag before the dialog enters the scene, so the sound
    // starts here. Clearing it keeps a second onEnter from playing it again.
    if (fanfarePending_ && isVisible()) {
        fanfarePending_ = false;
        SoundService::getInstance()->playEffect(kVictoryEffect, false);
    }
}

void WinAndLoseDialog::onExit() {
    UiDialog::onExit();
}

// ---- Layout ------------------------------------------------------------------------

ControlHandler WinAndLoseDialog::onResolveControlSelector(Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    UI_BIND_HANDLER("onBackToMenu", onBackToMenu);
    UI_BIND_HANDLER("onShare", onShare);
    return nullptr;
}

bool WinAndLoseDialog::onAssignLayoutMember(Ref* target, const char* memberName, Node* node) {
    if (target != this) return false;
    UI_BIND_MEMBER("winTimesCountLabel", Label*, winCountLabel);
    UI_BIND_MEMBER("loseTimesCountLabel", Label*, loseCountLabel);
    UI_BIND_MEMBER("winCoinCountLabel", Label*, coinLabel);
    UI_BIND_MEMBER("fireworksNode", Node*, fireworksNode);
    UI_BIND_MEMBER("particle01Particle", ParticleSystem*, particles[0]);
    UI_BIND_MEMBER("particle02Particle", ParticleSystem*, particles[1]);
    UI_BIND_MEMBER("particle03Particle", ParticleSystem*, particles[2]);
    UI_BIND_MEMBER("particle04Particle", ParticleSystem*, particles[3]);
    UI_BIND_MEMBER("winTitleLabel", Label*, winTitleLabel);
    return false;
}

void WinAndLoseDialog::onNodeLoaded(Node*, NodeLoader*) {
    const char* required[] = {"winTimesCountLabel", "loseTimesCountLabel", "winCoinCountLabel", "fireworksNode"};
    for (const char* name : required) {
        // A missing member is logged but does not stop the dialog: setNumber skips a null label
        // and showWinParticle returns without its node.
        if (getNodeMap().find(name) == getNodeMap().end()) log::error("%s: the layout has no \"%s\"", kModule, name);
    }
    for (int i = 0; i < kParticleCount; ++i) {
        if (!particles[i]) {
            log::error("%s: the layout has no particle system \"%s\"", kModule, kParticleNames[i]);
            continue;
        }
        UiService::resetParticles(particles[i]);
        // Stopped right after the reset so that nothing is emitted on a loss; showWin resets the
        // systems again to start them.
        particles[i]->stopSystem();
    }
    armatureRegistered_ = ArmatureDataManager::getInstance()->addArmatureFileInfo(kArmatureFile);
    for (const char* name : kButtonNames) {
        if (auto* button = dynamic_cast<ControlButton*>(findDescendantByName(name))) UiService::setLabelOutLine(button);
    }
}

// Timeline ends change nothing here.
void WinAndLoseDialog::completedAnimationSequenceNamed(const char*) {}

void WinAndLoseDialog::playTimeline(const char* name) {
    if (TimelineManager* manager = getAnimationManager()) manager->runAnimationsForSequenceNamed(name);
}

void WinAndLoseDialog::setNumber(Label* label, int value) {
    if (label) label->setString(std::to_string(value));
}

// ---- The result --------------------------------------------------------------------

WinAndLoseDialog::Booking WinAndLoseDialog::bookResult(bool won, bool notLocal, RoomInfo* room, int place) {
    UserDao* user = UserDao::getInstance();
    ProfileDao* profile = ProfileDao::getInstance();
    Booking booking;
    // A loss changes only the loss count. The wins are read unchanged, and the prize keeps the
    // default of Booking.
    if (!won) {
        booking.wins = profile->getWinNum();
        booking.losses = user->bookLoss();
        return booking;
    }
    std::optional<int> prize;
    // A room decides first: its match is priced as online, with the room's own amount, whatever
    // notLocal says. Without a room, notLocal selects the price of a match against the computer. A
    // local win matches neither branch and leaves prize empty.
    if (room) {
        prize = rules::prizeFor(EM_GAME_MODE_ONLINE_MULTI, place, room->getAdd());
    } else if (notLocal) {
        prize = rules::prizeFor(EM_GAME_MODE_VS_AI, place, std::nullopt);
    }
    // The dialog needs a plain number, so no prize shows as 0, while bookWin still receives the
    // empty optional and can tell "no prize" from a prize of 0.
    booking.prize = prize.value_or(0);
    booking.wins = user->bookWin(prize);
    booking.losses = profile->getLoseNum();
    return booking;
}

void WinAndLoseDialog::showDialog(bool won, bool notLocal, RoomInfo* room, int place) {
    // This check must come before bookResult, which runs while the arguments below are evaluated;
    // the check in showBookedResult would be too late to prevent a second booking.
    if (recorded_) {
        log::error("%s: showDialog called again; the result was already recorded", kModule);
        return;
    }
    showBookedResult(won, notLocal, room, place, bookResult(won, notLocal, room, place));
}

void WinAndLoseDialog::showBookedResult(bool won, bool notLocal, RoomInfo* room, int place, const Booking& booking) {
    // Covers the route from the open hook, which does not pass through showDialog. The flag is set
    // before anything is shown, so a repeated call changes neither the numbers nor the timelines.
    if (recorded_) {
        log::error("%s: showDialog called again; the result was already recorded", kModule);
        return;
    }
    recorded_ = true;
    if (won) {
        showWin(notLocal, room, place, booking);
    } else {
        showLoss(booking);
    }
}

// The counts and the prize come from the booking and are not computed again here. The three
// branches are a room match, a match against the computer and a local match; they differ in when
// the fanfare plays, in the title and in the coins reported.
void WinAndLoseDialog::showWin(bool notLocal, RoomInfo* room, int place, const Booking& booking) {
    playTimeline(kWinIn);
    JniService::getInstance()->onEventOneByOne(6000, "win", "1", "", "");
    for (ParticleSystem* system : particles) UiService::resetParticles(system);
    setNumber(winCountLabel, booking.wins);
    setNumber(loseCountLabel, booking.losses);

    SoundService* sound = SoundService::getInstance();
    if (room) {
        if (place == 1) {
            // The fanfare waits until the dialog is on screen: a first place of four
            // players stays hidden until the second player finishes (show()).
            fanfarePending_ = true;
        } else if (place == 2) {
            sound->playEffect(kVictoryEffect, false);
        }
        // Only a room of four gets a place in its title: place 2 gives "2ND PLACE!", any other
        // winning place "1ST PLACE!". In a smaller room the layout's title stays.
        if (winTitleLabel && room->getPlayerCount() == 4) winTitleLabel->setString(place == 2 ? "2ND PLACE!" : "1ST PLACE!");
        setNumber(coinLabel, booking.prize);
        JniService::getInstance()->onEventDiamondByOther(4, booking.prize);
    } else if (notLocal) {
        sound->playEffect(kVictoryEffect, false);
        setNumber(coinLabel, booking.prize);
        JniService::getInstance()->onEventDiamondByOther(4, booking.prize);
    } else {
        sound->playEffect(kVictoryEffect, false);
        // Played after the common win timeline started above, so a local match ends on its own
        // variant.
        playTimeline(kWinNativeIn);
        if (winTitleLabel) winTitleLabel->setString("VICTORY!");
        setNumber(coinLabel, 0);
    }
    // One launch straight away; the timer started next brings the later ones.
    showWinParticle(0);
    startFireworks();
}

void WinAndLoseDialog::showLoss(const Booking& booking) {
    playTimeline(kLoseIn);
    SoundService::getInstance()->playEffect(kFailureEffect, false);
    JniService::getInstance()->onEventOneByOne(6001, "lose", "1", "", "");
    setNumber(coinLabel, 0);
    setNumber(winCountLabel, booking.wins);
    setNumber(loseCountLabel, booking.losses);
}

// Reveals a dialog that was opened hidden. Nothing is booked and no label is written, since
// showBookedResult has already done both; only the effects are started again, as hide() had
// stopped the fireworks and the timeline ran unseen.
void WinAndLoseDialog::show() {
    showWinParticle(0);
    startFireworks();
    setVisible(true);
    playTimeline(kWinIn);
    // The fanfare is played directly below, so the pending one is dropped; otherwise the next
    // onEnter would play it a second time.
    fanfarePending_ = false;
    SoundService::getInstance()->playEffect(kVictoryEffect, false);
}

void WinAndLoseDialog::hide() {
    // Stops new launches only; fireworks already in flight finish and return to the idle list
    // through animationEvent.
    stopFireworks();
    setVisible(false);
}

// ---- Fireworks ---------------------------------------------------------------------

void WinAndLoseDialog::startFireworks() {
    // The key ties the timer to stopFireworks, which must use the same one to cancel it.
    schedule([this](float dt) { showWinParticle(dt); }, kFireworkInterval, kFireworkKey);
}

void WinAndLoseDialog::stopFireworks() { unschedule(kFireworkKey); }

// Launches one to three fireworks at random places inside fireworksNode. Each takes an idle
// armature if there is one and creates a new one otherwise, so the number of armatures grows only
// to the most that were in flight together.
void WinAndLoseDialog::showWinParticle(float) {
    if (!fireworksNode) return;
    const Size area = fireworksNode->getContentSize();
    const int bursts = random::uniformInt(1, 3);
    for (int n = 0; n < bursts; ++n) {
        const int kind = random::uniformInt(1, kFireworkKinds);
        // At least 1 on both axes, also for an area narrower than 2 points.
        const float x = std::max(1.0f, static_cast<float>(static_cast<int>(random::uniformFloat(0, 1) * (area.width - 1) + 1)));
        // With a height of 200 and a random 0.5 this is 0.5 * 199 + 1 = 100.5, cut to 100. With a
        // height of 0 it is 0.5 * -1 + 1 = 0.5, cut to 0 and raised to 1.
        const float y = std::max(1.0f, static_cast<float>(static_cast<int>(random::uniformFloat(0, 1) * (area.height - 1) + 1)));
        char movement[16];
        std::snprintf(movement, sizeof movement, "wait_%d", kind);
        if (idleFireworks.empty()) {
            Armature* firework = Armature::create(kFireworkArmature);
            // Without the armature the remaining bursts of this call are skipped; the timer tries
            // again at its next tick.
            if (!firework) return;
            // Set once when the armature is created; a reused one keeps this call-back, so the
            // branch below does not set it again.
            firework->getAnimation()->setMovementEventCallFunc(
                [this](Armature* armature, MovementEventType type, const std::string& id) {
                    animationEvent(armature, type, id);
                });
            firework->getAnimation()->play(movement);
            // Anchored at the middle of its bottom edge, so (x, y) is the point the firework rises
            // from.
            firework->setAnchorPoint(Vec2(0.5f, 0.0f));
            firework->setPosition(x, y);
            fireworksNode->addChild(firework, kFireworkZ);
            activeFireworks.emplace_back(firework);
        } else {
            // Copied before pop_back, so a reference is held while the armature changes lists.
            RefPtr<Armature> firework = idleFireworks.back();
            idleFireworks.pop_back();
            // animationEvent hid it when it last finished.
            firework->setVisible(true);
            firework->setPosition(x, y);
            firework->getAnimation()->play(movement);
            activeFireworks.push_back(firework);
        }
    }
}

void WinAndLoseDialog::animationEvent(Armature* armature, MovementEventType type, const std::string&) {
    // Both kinds of ending count, so a looping movement is ended after its first round instead of
    // repeating.
    if (type != MovementEventType::Complete && type != MovementEventType::LoopComplete) return;
    const auto it = std::find_if(activeFireworks.begin(), activeFireworks.end(),
                                 [armature](const RefPtr<Armature>& a) { return a.get() == armature; });
    // An armature that is not in flight is ignored, which keeps it from entering the idle list
    // twice.
    if (it == activeFireworks.end()) return;
    armature->getAnimation()->stop();
    armature->setVisible(false);
    // Added to the idle list before the erase, because the iterator is no longer valid afterwards.
    // The armature stays a child of fireworksNode, so reuse needs no addChild.
    idleFireworks.push_back(*it);
    activeFireworks.erase(it);
}

// ---- Buttons -----------------------------------------------------------------------

void WinAndLoseDialog::onBackToMenu(Ref*, ControlEvent) {
    if (isClick()) return;
    // Not released again in this handler: the dialog leaves with the old scene or is removed
    // below, and a second tap must not clear the match twice.
    setIsClick(true);
    stopFireworks();
    // The match is cleared first; the game screen stays alive in the running scene
    // until the new scene takes over at the next frame.
    GameService::getInstance()->clear();
    Layer* mainMenu = MainMenuReturn::createMainMenu();
    SceneManager::getInstance()->replaceScene(mainMenu);
    // Nothing to return to (logged): the match is over all the same; the dialog goes.
    if (!mainMenu) removeFromParent();
}

void WinAndLoseDialog::onShare(Ref*, ControlEvent) {}
