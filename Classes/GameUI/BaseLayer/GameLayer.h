#pragma once
// GameLayer: the screen of a running match.
//
// It carries the board (Ludo or Snakes and Ladders), six seat panels (four for
// the four-player arrangement at the board's corners, two for the two-player
// arrangement at the bottom and the top), the throw buttons and dice, the kick
// and goal animations, the online turn rings (TurnCountdown), the quit button
// and, when the properties file sets "debug", a row of buttons that force a
// dice value. The match drives it through GameScreen; it hears the match's
// "throw_enable" and "ai_throw" from construction to destruction and throws
// through GameService::throwPoint.
//
// Sources: GameLayer.cpp (loading, binding, arrangements, panels, throws, the
// board operations), GameLayerEffects.cpp (kick and goal animations, the
// countdown hooks). The layout is "GameLayer.ccbi" (docs/game-screen.md).
//
// The screen never owns the match; the match only points at the screen.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "GameUI/BaseLayer/TurnCountdown.h"
#include "Service/GameEnums.h"
#include "Service/GameScreen.h"
#include "UiBase/UiLayer.h"
#include "engine/layout/LayoutInterfaces.h"

class DiceCell;
class FlyGameCell;
class RichLabel;
class SnakeGameCell;

namespace frond {
class Armature;
class Bone;
class ControlButton;
class Label;
class LayerColor;
class ProgressTimer;
class Scale9Sprite;
class Sprite;
enum class MovementEventType;
}  // namespace frond

class GameLayer : public UiLayer,
                  public GameScreen,
                  public frond::LayoutSelectorResolver,
                  public frond::LayoutMemberBinder,
                  public frond::LayoutNodeLoadedListener,
                  public frond::TimelineManagerDelegate {
public:
    static constexpr int kPanelCount = 6;
    static constexpr int kSeatCount = 4;
    // Panels of the two-player arrangement (seat 1 at the bottom, seat 3 at the top).
    static constexpr int kBottomPanel = 5;
    static constexpr int kTopPanel = 6;
    static constexpr const char* kKickArmatureFile = "armature/tiqiu.ExportJson";
    static constexpr const char* kGoalArmatureFile = "armature/jinqiu.ExportJson";
    static constexpr int kArmatureZ = 1000;
    static constexpr int kWaitDialogZ = 100;
    static constexpr int kDebugRowZ = 90;
    static constexpr int kNoMoveZ = 95;

    FROND_CREATE_FUNC(GameLayer)
    // The screen loaded from "GameLayer.ccbi", or null after the loader's error line.
    static GameLayer* createInstance();
    ~GameLayer() override;
    bool init() override;

    // ---- Layout --------------------------------------------------------------------
    bool onAssignLayoutMember(frond::Ref* target, const char* memberName, frond::Node* node) override;
    frond::ControlHandler onResolveControlSelector(frond::Ref* target, const char* selectorName) override;
    void onNodeLoaded(frond::Node* node, frond::NodeLoader* loader) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;

    // ---- GameScreen ----------------------------------------------------------------
    void addGameCell(EM_GAME_TYPE type, int playerCount, int backgroundIndex, EM_GAME_MODE mode) override;
    GridCell* getGridByTag(int tag) override;
    bool isProtectCell(int tag) override;
    bool isFlyCell(int tag, int seat) override;
    void setPlayerData(int seat, int colorIndex, std::string name, std::string head, int flagIndex,
                       bool computer) override;
    PlayerBase* addPlayerBase(int playerCount, int seat, int pawnNumber, int colorIndex, bool computer,
                              int backgroundIndex, int ballIndex, std::function<void(PlayerBase*)> onSelect) override;
    const std::vector<frond::Vec2>* getSnakePointListByTag(int tag) override;
    void showKickAction(std::function<void()> callback, bool far, bool up, bool right) override;
    void showGoalAction(PlayerBase* pawn) override;
    void turnEnd() override;
    void stopCD() override;
    // "NO MOVE" over the seat's die, rising and fading; the turn has passed already.
    void showNoMove(int seat) override;
    int getSnakeMapNumber() const override;
    void setNextSnakeMap(int mapNumber) override { nextSnakeMap = mapNumber; }

    // ---- Turns -------------------------------------------------------------------------
    // "throw_enable": a human seat may throw (payload: pointer to the seat number).
    void setThrowEnable(frond::Ref* event);
    // "ai_throw": a computer seat's turn; its throw is scheduled.
    void aiThrow(frond::Ref* event);
    // The scheduled computer throw.
    void aiThrow(float dt);
    // The throw buttons: throws, disables the button and rolls the die to the value.
    void onStart(frond::Ref* sender, frond::ControlEvent event);
    // The debug dice buttons: a throw of the button's tag, while a throw is allowed.
    void onCustonEvent(frond::Ref* button, frond::ControlEvent event);
    void onQuit(frond::Ref* sender, frond::ControlEvent event);
    // Opens the dice history panel (DiceHistoryDialog) over the match.
    void onDiceHistory(frond::Ref* sender, frond::ControlEvent event);

    // ---- Turn countdown ----------------------------------------------------------------
    // Panel `index`'s ring (0-based), made on first use, at 100 % and shown.
    frond::ProgressTimer* getProgressTimer(int index);
    int getLadderJumpCount(int tag);

    // ---- Reads for tools and tests ---------------------------------------------------
    // The two-player arrangement: one shared throw button and die.
    bool isTwoPlayerLayout() const;
    // Someone plays from `seat` (two players sit in 1 and 3, three in 1–3).
    bool isSeatInPlay(int seat) const;
    int getCurrentSeat() const { return currentSeat; }
    // The panel (1..6) that shows `seat`'s turn in the current arrangement; 0 for none.
    int panelForSeat(int seat) const;
    // The ring index (0-based) of `seat` (two-player: 4 for seat 1, else 5; else seat − 1).
    int timerIndexForSeat(int seat) const;
    frond::ControlButton* getThrowButtonForSeat(int seat) const;
    // A resumed online match goes on at once: the waiting dialog of a new match goes.
    void dropWaitDialog();
    DiceCell* getDiceForSeat(int seat) const;
    FlyGameCell* getLudoBoard() const { return ludoBoard; }
    SnakeGameCell* getSnakeBoard() const { return snakeBoard; }
    frond::Armature* getKickArmature() const { return kickArmature; }
    frond::Armature* getGoalArmature() const { return goalArmature; }
    frond::LayerColor* getArmatureLayer() const { return armatureLayer; }
    RichLabel* getDebugRow() const { return debugRow; }
    const std::string& getPlayedTimeline() const { return playedTimeline; }
    bool hasPendingKick() const { return static_cast<bool>(kickCallback); }
    // The "no move" hint, once one was shown; else null.
    frond::Label* getNoMoveHint() const { return noMoveHint; }
    TurnCountdown& getCountdown() { return countdown; }

    // One seat panel's nodes (any may be missing in the layout).
    struct Panel {
        frond::Scale9Sprite* background = nullptr;  // "headPanelPlayer%dSprite"
        frond::Scale9Sprite* highlight = nullptr;   // "headPanelPlayer%dHLSprite"
        frond::Scale9Sprite* panelCover = nullptr;  // "panelCoverPlayer%dSprite"
        frond::Scale9Sprite* headCover = nullptr;   // "headCoverPlayer%dSprite"
        frond::Sprite* flag = nullptr;              // "player%dNationFlagSprite"
        frond::Sprite* head = nullptr;              // "playerHead%dSprite"
        frond::Label* name = nullptr;               // "playerName%dLabel"
        frond::Sprite* timerCover = nullptr;        // "timeLimitedCover%dSprite"
    };
    const Panel& getPanel(int panel) const { return panels[static_cast<std::size_t>(panel - 1)]; }

protected:
    GameLayer() = default;

private:
    bool bindIndexedMember(const char* memberName, frond::Node* node);
    void reportMissingMembers() const;
    void createArmatures();
    void createDebugRow();
    void adaptToTallScreen();
    // Shows `panel`'s turn: blinking highlight, covers off.
    void highlightPanel(int panel);
    void fillPanel(int panel, int colorIndex, const std::string& name, const std::string& head, int flagIndex);
    // The throw button and die of the current arrangement for `seat`.
    frond::ControlButton* currentThrowButton() const;
    DiceCell* currentDice() const;
    void setThrowButtonEnabled(frond::ControlButton* button, bool enabled);
    // Rolls the current arrangement's die to `point` after disabling its button.
    void rollTo(int point);
    int seatFromEvent(frond::Ref* event) const;
    // Online: the seat's ring runs 30 s; a human's ends the match when it runs out.
    void startCountdown(int seat, bool human);
    void onHumanTimeOut();
    // Puts the kick's ball on `pawn` (null: the overlay's centre); `ballSide` is
    // +1 when the ball rests right of the armature's centre, −1 when mirrored.
    void placeKick(PlayerBase* pawn, float ballSide, const std::vector<float>& fit);
    void onKickMovementEvent(frond::Armature* armature, frond::MovementEventType type, const std::string& id);
    void onFrameEvent(frond::Bone* bone, const std::string& name, int originFrame, int currentFrame);

    // Bound members (not owned: the layout tree holds them).
    frond::Sprite* bgSprite = nullptr;
    frond::Node* middleNode = nullptr;
    frond::Label* numLabel = nullptr;
    frond::ControlButton* throwPublicControl = nullptr;
    std::array<frond::ControlButton*, kSeatCount> throwControls{};
    DiceCell* dicePublicCCB = nullptr;
    std::array<DiceCell*, kSeatCount> diceCCBs{};
    frond::Node* ludoGameCellNode = nullptr;
    frond::Node* snakeGameCellNode = nullptr;
    std::array<frond::Node*, kSeatCount> playerControllerNodes{};
    frond::LayerColor* armatureLayer = nullptr;
    std::array<Panel, kPanelCount> panels{};
    std::array<frond::Scale9Sprite*, kSeatCount> bottomSprites{};
    frond::Scale9Sprite* snakeBottomTankSprite = nullptr;
    frond::ControlButton* backControl = nullptr;
    frond::ControlButton* diceHistoryControl = nullptr;
    int nextSnakeMap = 0;  // the map addGameCell builds; 0: draw one
    // Glows behind the throw buttons while they may be pressed (layout extras).
    frond::Sprite* throwPublicGlow = nullptr;
    std::array<frond::Sprite*, kSeatCount> throwGlows{};
    // Groups moved towards the screen's edges on tall screens (layout extras).
    frond::Node* topEdgeNode = nullptr;
    frond::Node* bottomEdgeNode = nullptr;

    FlyGameCell* ludoBoard = nullptr;      // child of ludoGameCellNode
    SnakeGameCell* snakeBoard = nullptr;   // child of snakeGameCellNode
    frond::Armature* kickArmature = nullptr;  // child of armatureLayer
    frond::Armature* goalArmature = nullptr;  // child of middleNode
    RichLabel* debugRow = nullptr;            // child of this layer
    frond::Label* noMoveHint = nullptr;       // child of this layer, made on first use
    bool armaturesRegistered = false;

    int currentSeat = 1;
    int playerCount = 0;
    EM_GAME_MODE mode = EM_GAME_MODE_VS_AI;
    EM_GAME_TYPE type = EM_GAME_TYPE_LUDO;
    bool boardAdded = false;
    std::string playedTimeline;
    std::function<void()> kickCallback;
    TurnCountdown countdown;
};
