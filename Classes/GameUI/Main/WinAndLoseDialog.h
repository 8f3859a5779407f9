#pragma once
// WinAndLoseDialog: the end of every match. It shows whether the player won or
// lost, the player's total wins and losses and the gold won; it records the
// result in the profile (UserDao::bookWin, UserDao::bookLoss) and pays the prize (500 against the computer, the room's prize online, a third of
// it for second place, nothing in a local match), reports it to analytics, and
// on a win runs a firework show (armature "shengli", a step every 1.0 s) until
// the player goes back to the main menu, which also clears the match.
//
// Built from "WinAndLoseDialog.ccbi" (custom class "WinAndLoseDialog") and added
// to the game scene under "WinAndLoseDialog". installAsResultDialog() makes it
// the dialog the match opens when it ends (GameService::setResultDialogHooks).

#include <string>
#include <vector>

#include "Data/UserDao.h"
#include "Rules/Prize.h"
#include "UiBase/UiDialog.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/nodes/ArmatureAnimation.h"

class RoomInfo;

namespace frond {
class Armature;
class Label;
class ParticleSystem;
}  // namespace frond

class WinAndLoseDialog : public UiDialog,
                         public frond::LayoutSelectorResolver,
                         public frond::LayoutMemberBinder,
                         public frond::LayoutNodeLoadedListener,
                         public frond::TimelineManagerDelegate {
public:
    static constexpr const char* kLayoutFile = "WinAndLoseDialog.ccbi";
    static constexpr const char* kArmatureFile = "armature/shengli.ExportJson";
    static constexpr const char* kLoseNumKey = UserDao::kLoseNumKey;
    static constexpr int kComputerPrize = rules::kComputerPrize;
    static constexpr float kFireworkInterval = 1.0f;
    static constexpr int kParticleCount = 4;

    FROND_CREATE_FUNC(WinAndLoseDialog)
    // Loads the layout; null (logged by the loader) when it cannot be read.
    static WinAndLoseDialog* createInstance();
    // From now on a finished match opens this dialog (and shows a hidden one at its end).
    static void installAsResultDialog();

    ~WinAndLoseDialog() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // What a result changed in the profile, for the dialog to show.
    struct Booking {
        int wins = 0;
        int losses = 0;
        int prize = 0;  // gold won in this match
    };
    // Records and pays a result in the profile (the win with its prize in one
    // transaction, or the loss). The match's end does this before the dialog loads, so
    // a dialog that cannot be shown loses nothing.
    // `notLocal`: against the computer or online; `room`: the online room or null;
    // `place`: 1 or 2 for an online win (0 for a four-player online loss).
    static Booking bookResult(bool won, bool notLocal, RoomInfo* room, int place);
    // Fills and starts the dialog, and records and pays the result (once per dialog).
    void showDialog(bool won, bool notLocal, RoomInfo* room, int place);
    // Fills and starts the dialog for a result already booked.
    void showBookedResult(bool won, bool notLocal, RoomInfo* room, int place, const Booking& booking);
    // Shows a dialog that was filled and then hidden, and starts its win presentation.
    void show();
    // Stops the fireworks and hides the dialog.
    void hide();
    // One firework step: one to three bursts at random places of "fireworksNode".
    void showWinParticle(float dt);
    // A firework armature finished: back to the pool.
    void animationEvent(frond::Armature* armature, frond::MovementEventType type, const std::string& movementId);

    void onBackToMenu(frond::Ref* sender, frond::ControlEvent event);
    // Sharing is not offered: a share button does nothing.
    void onShare(frond::Ref* sender, frond::ControlEvent event);

    frond::ControlHandler onResolveControlSelector(frond::Ref* target, const char* selectorName) override;
    bool onAssignLayoutMember(frond::Ref* target, const char* memberName, frond::Node* node) override;
    void onNodeLoaded(frond::Node* node, frond::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(const char* name) override;

    // For tests: the firework armatures now playing and those waiting for reuse.
    std::size_t getActiveFireworkCount() const { return activeFireworks.size(); }
    std::size_t getIdleFireworkCount() const { return idleFireworks.size(); }

protected:
    WinAndLoseDialog();  // out of line: the firework lists hold a type only declared here

private:
    void showWin(bool notLocal, RoomInfo* room, int place, const Booking& booking);
    void showLoss(const Booking& booking);
    void startFireworks();
    void stopFireworks();
    void playTimeline(const char* name);
    static void setNumber(frond::Label* label, int value);

    frond::Label* winCountLabel = nullptr;   // "winTimesCountLabel": total wins
    frond::Label* loseCountLabel = nullptr;  // "loseTimesCountLabel": total losses
    frond::Label* coinLabel = nullptr;       // "winCoinCountLabel": gold won in this match
    frond::Node* fireworksNode = nullptr;    // where the fireworks appear
    frond::ParticleSystem* particles[kParticleCount] = {};  // "particle01Particle" .. "particle04Particle"
    frond::Label* winTitleLabel = nullptr;   // optional: the win's title, which names the place
    std::vector<frond::RefPtr<frond::Armature>> idleFireworks;    // finished, kept for reuse
    std::vector<frond::RefPtr<frond::Armature>> activeFireworks;  // playing now
    bool armatureRegistered_ = false;
    bool recorded_ = false;        // the result was booked: a second showDialog changes nothing
    bool fanfarePending_ = false;  // an online first place plays its fanfare when it first shows
};
