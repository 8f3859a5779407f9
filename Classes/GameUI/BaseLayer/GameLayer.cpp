// GameLayer: loading and binding, the two arrangements, the seat panels, the
// throws and the board operations. The kick and goal animations and the
// countdown hooks are in GameLayerEffects.cpp.

#include "GameUI/BaseLayer/GameLayer.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "GameUI/BaseLayer/DiceCell.h"
#include "GameUI/BaseLayer/MatchBoardBuilder.h"
#include "GameUI/BaseLayer/PlayerCell.h"
#include "GameUI/Common/ExitDialog.h"
#include "GameUI/BaseLayer/DiceHistoryDialog.h"
#include "GameUI/Common/WaitDialog.h"
#include "GameUI/FlyLayer/FlyGameCell.h"
#include "GameUI/SnakeLayer/SnakeGameCell.h"
#include "Rules/ThinkingTime.h"
#include "Scene/SceneFactory.h"
#include "Scene/SceneManager.h"
#include "Scene/UiFactory.h"
#include "Service/GameService.h"
#include "Service/JniService.h"
#include "Service/MatchNotifications.h"
#include "Service/PlayerBase.h"
#include "Service/PropertiesService.h"
#include "Service/SoundService.h"
#include "Service/UiService.h"
#include "UiBase/UiBinding.h"
#include "UiBase/UiLoader.h"
#include "UiBase/UiLoaderRegistration.h"
#include "Widget/RichLabel.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/events/Event.h"
#include "engine/events/NotificationCenter.h"
#include "engine/layout/NodeLoader.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"

using namespace frond;

UI_REGISTER_GAME_LOADER(GameLayer, "GameLayer")

namespace {

// Names the pending computer throw so that it can be cancelled or replaced.
constexpr const char* kAiThrowKey = "aiThrow";
// Blink of the turn highlight: fade out, then back in, each this long.
constexpr float kBlinkSeconds = 1.0f;
// Pulse of the glow behind a throw button that may be pressed.
constexpr float kGlowPulseSeconds = 0.6f;
// Lets setThrowButtonEnabled stop the pulse without touching other actions on the glow.
constexpr int kGlowActionTag = 0x6710;
// Widest a name may be drawn in a panel before it is scaled down to fit.
constexpr float kFourPanelNameWidth = 150;
constexpr float kTwoPanelNameWidth = 270;
// A name sits this far above its flag.
constexpr float kNameAboveFlag = 42;
constexpr const char* kDebugMarkup =
    "3|0,255,0|||24|1   #3|0,255,0|||24|2   #3|0,255,0|||24|3#0#3|0,255,0|||24|4   #3|0,255,0|||24|5   #3|0,255,0|||24|6#";
const Vec2 kDebugRowPosition(420, 1200);

std::string format(const char* pattern, int value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

// The number in `name` when it reads prefix + number + suffix with lo ≤ number ≤ hi, else 0.
int indexIn(const char* name, const char* prefix, const char* suffix, int lo, int hi) {
    const std::size_t p = std::strlen(prefix), s = std::strlen(suffix), n = std::strlen(name);
    // Requires at least one character between prefix and suffix, which also keeps `name + n - s`
    // from pointing before the start of the name.
    if (n <= p + s || std::strncmp(name, prefix, p) != 0 || std::strcmp(name + n - s, suffix) != 0) return 0;
    int value = 0;
    for (std::size_t i = p; i < n - s; ++i) {
        // The limit is tested before the multiplication, so `value` can reach 1009 at most and a
        // long run of digits cannot overflow it.
        if (name[i] < '0' || name[i] > '9' || value > 100) return 0;
        value = value * 10 + (name[i] - '0');
    }
    // Since 0 means "no match", `lo` has to be at least 1. "throwControl3" with prefix
    // "throwControl", an empty suffix and the range 1..4 gives 3; "throwControl5" gives 0.
    return value >= lo && value <= hi ? value : 0;
}

// A new picture for a nine-slice sprite that keeps the size the layout gave it.
void setScale9Frame(Scale9Sprite* sprite, const std::string& frameName) {
    if (!sprite) return;
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    // A frame missing from the cache leaves the old picture in place.
    if (!frame) return;
    const Size preferred = sprite->getPreferredSize();
    sprite->setSpriteFrame(frame);
    sprite->setPreferredSize(preferred);
}

// Scales a name down (never up) so it stays inside its panel.
void fitLabel(Label* label, float maxWidth) {
    // Back to full size first, or a short name set after a long one would stay shrunk. A name 300
    // wide in a panel that allows 150 gets the scale 0.5.
    label->setScale(1);
    const float width = label->getContentSize().width;
    if (width > maxWidth && width > 0) label->setScale(maxWidth / width);
}

}  // namespace

// ============================================================================
// Creation and layout
// ============================================================================

GameLayer* GameLayer::createInstance() {
    // The die's loader is passed along because the screen's layout embeds dice of that class.
    return dynamic_cast<GameLayer*>(SceneFactory::getLayer(
        "GameLayer", {{"DiceCell", UiLoader<DiceCell>::loader()}, {"GameLayer", UiLoader<GameLayer>::loader()}}));
}

bool GameLayer::init() {
    if (!UiLayer::init()) return false;
    // Observed for the screen's whole life, also before it enters the scene.
    NotificationCenter* center = NotificationCenter::getInstance();
    center->addObserver(this, [this](Ref* event) { setThrowEnable(event); }, notice::kThrowEnable);
    center->addObserver(this, [this](Ref* event) { aiThrow(event); }, notice::kAiThrow);
    return true;
}

// The observers registered in init capture `this`, so they must be gone before the object is; a
// later notification would otherwise call into freed memory.
GameLayer::~GameLayer() {
    NotificationCenter* center = NotificationCenter::getInstance();
    center->removeObserver(this, notice::kThrowEnable);
    center->removeObserver(this, notice::kAiThrow);
    if (armaturesRegistered) {
        ArmatureDataManager::getInstance()->removeArmatureFileInfo(kKickArmatureFile);
        ArmatureDataManager::getInstance()->removeArmatureFileInfo(kGoalArmatureFile);
    }
}

bool GameLayer::onAssignLayoutMember(Ref* target, const char* memberName, Node* node) {
    if (target != this) return false;
    UI_BIND_MEMBER("bgSprite", Sprite*, bgSprite);
    UI_BIND_MEMBER("middleNode", Node*, middleNode);
    UI_BIND_MEMBER("numLabel", Label*, numLabel);
    UI_BIND_MEMBER("throwPublicControl", ControlButton*, throwPublicControl);
    UI_BIND_MEMBER("dicePublicCCB", DiceCell*, dicePublicCCB);
    UI_BIND_MEMBER("ludoGameCellNode", Node*, ludoGameCellNode);
    UI_BIND_MEMBER("snakeGameCellNode", Node*, snakeGameCellNode);
    UI_BIND_MEMBER("armatureLayer", LayerColor*, armatureLayer);
    UI_BIND_MEMBER("snakeBottomTankSprite", Scale9Sprite*, snakeBottomTankSprite);
    UI_BIND_MEMBER("backControl", ControlButton*, backControl);
    UI_BIND_MEMBER("diceHistoryControl", ControlButton*, diceHistoryControl);
    UI_BIND_MEMBER("throwPublicGlowSprite", Sprite*, throwPublicGlow);
    UI_BIND_MEMBER("topEdgeNode", Node*, topEdgeNode);
    UI_BIND_MEMBER("bottomEdgeNode", Node*, bottomEdgeNode);
    return bindIndexedMember(memberName, node);
}

// The members that come once per seat or panel ("throwControl%d", "playerHead%dSprite" …).
bool GameLayer::bindIndexedMember(const char* memberName, Node* node) {
    // Stores the node in whichever field it is handed, casting to that field's own pointer type. A
    // node of the wrong type leaves the field null and is logged, yet the name still counts as
    // handled.
    auto bind = [&](auto*& field) {
        using Field = std::remove_reference_t<decltype(field)>;
        field = dynamic_cast<Field>(node);
        if (!field) FROND_LOG_ASSERTION();
        pushNodeToMap(memberName, field);
        return true;
    };
    auto seat = [&](const char* prefix, const char* suffix) { return indexIn(memberName, prefix, suffix, 1, kSeatCount); };
    auto panel = [&](const char* prefix, const char* suffix) {
        return indexIn(memberName, prefix, suffix, 1, kPanelCount);
    };
    // indexIn returns 0 for a name that doesn't fit, so the declaration doubles as the test.
    // Layout names count from 1 and the arrays from 0, hence the `- 1`.
    if (int s = seat("throwControl", "")) return bind(throwControls[s - 1]);
    if (int s = seat("diceCCB", "")) return bind(diceCCBs[s - 1]);
    if (int s = seat("playerController", "Node")) return bind(playerControllerNodes[s - 1]);
    if (int s = seat("bottomSprite", "")) return bind(bottomSprites[s - 1]);
    if (int s = seat("throwGlow", "Sprite")) return bind(throwGlows[s - 1]);
    // The order of this test and the next is free: for "headPanelPlayer1HLSprite" the plain
    // "Sprite" suffix leaves "1HL" as the number, which is rejected because it isn't all digits.
    if (int p = panel("headPanelPlayer", "HLSprite")) return bind(panels[p - 1].highlight);
    if (int p = panel("headPanelPlayer", "Sprite")) return bind(panels[p - 1].background);
    if (int p = panel("panelCoverPlayer", "Sprite")) return bind(panels[p - 1].panelCover);
    if (int p = panel("headCoverPlayer", "Sprite")) return bind(panels[p - 1].headCover);
    if (int p = panel("player", "NationFlagSprite")) return bind(panels[p - 1].flag);
    if (int p = panel("playerHead", "Sprite")) return bind(panels[p - 1].head);
    if (int p = panel("playerName", "Label")) return bind(panels[p - 1].name);
    if (int p = panel("timeLimitedCover", "Sprite")) return bind(panels[p - 1].timerCover);
    return false;
}

ControlHandler GameLayer::onResolveControlSelector(Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    UI_BIND_HANDLER("onQuit", onQuit);
    UI_BIND_HANDLER("onDiceHistory", onDiceHistory);
    UI_BIND_HANDLER("onStart", onStart);
    return nullptr;
}

// Members the layout must have; a missing one is logged and the screen copes without it.
void GameLayer::reportMissingMembers() const {
    const std::pair<const char*, const Node*> required[] = {
        {"bgSprite", bgSprite},
        {"middleNode", middleNode},
        {"throwPublicControl", throwPublicControl},
        {"dicePublicCCB", dicePublicCCB},
        {"ludoGameCellNode", ludoGameCellNode},
        {"snakeGameCellNode", snakeGameCellNode},
        {"armatureLayer", armatureLayer},
        {"snakeBottomTankSprite", snakeBottomTankSprite},
        {"backControl", backControl},
    };
    for (const auto& [name, member] : required) {
        if (member) continue;
        log::error("GameLayer: the layout has no %s", name);
        FROND_LOG_ASSERTION();
    }
    // A seat is reported once even if several of its three parts are missing.
    for (int s = 1; s <= kSeatCount; ++s) {
        const auto i = static_cast<std::size_t>(s - 1);
        if (throwControls[i] && diceCCBs[i] && playerControllerNodes[i]) continue;
        log::error("GameLayer: the layout lacks seat %d's throw button, die or group", s);
        FROND_LOG_ASSERTION();
    }
}

void GameLayer::onNodeLoaded(Node*, NodeLoader*) {
    reportMissingMembers();
    // Has to run before adaptToTallScreen, which works from the scale set on this node.
    UiService::nodeScaleAdjust(middleNode, true);
    // The background covers the screen without being stretched out of shape.
    UiService::nodeScaleAdjust(bgSprite, false);
    adaptToTallScreen();
    createArmatures();
    // No throw is possible until a turn notification enables a button through setThrowEnable.
    for (ControlButton* button : throwControls) setThrowButtonEnabled(button, false);
    setThrowButtonEnabled(throwPublicControl, false);
    for (int i = 0; i < kPanelCount; ++i) countdown.setCoverSprite(i, panels[static_cast<std::size_t>(i)].timerCover);
    if (PropertiesService::getInstance()->getIntDataForKey("debug") != 0) createDebugRow();
}

// On a screen taller than the design, the centre block keeps its shape and so
// leaves bands above and below it. The seat panels move half-way out into them
// (they stay close to the board corners they belong to); the quit button goes
// all the way, to keep its place in the screen's corner.
void GameLayer::adaptToTallScreen() {
    // The scale is a divisor below, so zero must not get through.
    if (!middleNode || middleNode->getScaleY() <= 0) return;
    const float designHeight = Director::getInstance()->getWinSize().height;
    // Dividing by the scale expresses the screen height in the centre block's own units. With a
    // design height of 1280, a scale of 0.8 and a block 1280 high, 1600 is visible, `spare` is 160
    // and the edge nodes move by 80.
    const float visibleHeight = designHeight / middleNode->getScaleY();
    const float spare = (visibleHeight - middleNode->getContentSize().height) / 2;
    // A screen no taller than the block leaves no bands, and nothing moves.
    if (spare <= 0) return;
    if (topEdgeNode) topEdgeNode->setPositionY(topEdgeNode->getPositionY() + spare / 2);
    if (bottomEdgeNode) bottomEdgeNode->setPositionY(bottomEdgeNode->getPositionY() - spare / 2);
    if (backControl) backControl->setPositionY(backControl->getPositionY() + spare / 2);
    if (diceHistoryControl) diceHistoryControl->setPositionY(diceHistoryControl->getPositionY() + spare / 2);
}

void GameLayer::createDebugRow() {
    debugRow = RichLabel::create(kDebugMarkup);
    if (!debugRow) return;
    debugRow->setName("debugDiceRow");
    debugRow->setPosition(kDebugRowPosition);
    addChild(debugRow, kDebugRowZ);
    // Buttons are numbered from 1, so the count itself is the last valid number. They share one
    // handler, which tells them apart by tag.
    for (int i = 1; i <= debugRow->getButtonNum(); ++i) {
        debugRow->setButtonEvent(i, this, [this](Ref* sender, ControlEvent event) { onCustonEvent(sender, event); },
                                 ControlEvent::TouchUpInside);
    }
}

// Picks the arrangement from the game type, mode and player count that addGameCell stores, so
// addGameCell must be called before the screen enters the scene.
void GameLayer::onEnter() {
    UiLayer::onEnter();
    TimelineManager* manager = getAnimationManager();
    if (type == EM_GAME_TYPE_SNAKE) {
        playedTimeline = playerCount == 2 ? "TlSnake2Players" : "TlSnake4Players";
    } else {
        // Two-player Ludo gets the two-player arrangement against the computer and keeps the
        // four-player one otherwise, while two-player snake uses the small one in each mode.
        // isTwoPlayerLayout applies the same rule; if the two differed, turns would light panels
        // and buttons of the arrangement not on show.
        playedTimeline = playerCount == 2 && mode == EM_GAME_MODE_VS_AI ? "TlLudo2Players" : "TlLudo4Players";
    }
    if (manager) manager->runAnimationsForSequenceNamed(playedTimeline);
    // Empty seats' groups go; the four-player timelines leave the groups' visibility alone.
    auto hideGroup = [this](int seat) {
        if (Node* group = playerControllerNodes[static_cast<std::size_t>(seat - 1)]) group->setVisible(false);
    };
    // Two players in the four-player arrangement sit at seats 1 and 3, as in isSeatInPlay, which
    // leaves 2 and 4 empty.
    if (playedTimeline == "TlLudo4Players" && playerCount == 2) {
        hideGroup(2);
        hideGroup(4);
    }
    // With three players the empty seat is 4.
    if ((playedTimeline == "TlLudo4Players" || playedTimeline == "TlSnake4Players") && playerCount == 3) hideGroup(4);
}

void GameLayer::onExit() {
    UiLayer::onExit();
}

void GameLayer::completedAnimationSequenceNamed(const char*) {}

// ============================================================================
// Boards and seats
// ============================================================================

void GameLayer::addGameCell(EM_GAME_TYPE gameType, int count, int backgroundIndex, EM_GAME_MODE gameMode) {
    playerCount = count;
    mode = gameMode;
    type = gameType;
    if (boardAdded) {
        log::error("GameLayer::addGameCell: the screen already has its board; a screen serves one match");
        return;
    }
    boardAdded = true;
    // One of the two board pointers is set at most. The board queries below tell the games apart
    // by which pointer is set, not by `type`.
    if (type == EM_GAME_TYPE_LUDO) {
        SoundService::getInstance()->playBackgroundMusic("bg_Flay", true);
        // The board lives in its node; without the node there is no board to keep.
        ludoBoard = ludoGameCellNode ? match_board::buildLudoBoard() : nullptr;
        if (ludoBoard) {
            ludoBoard->setName("ludoBoard");
            ludoGameCellNode->addChild(ludoBoard);
            ludoGameCellNode->setVisible(true);
        }
        if (snakeGameCellNode) snakeGameCellNode->setVisible(false);
    } else {
        SoundService::getInstance()->playBackgroundMusic("bg_Snake", true);
        // A map number set beforehand wins over the random draw and is cleared below, so it serves
        // a single board.
        const int map = nextSnakeMap > 0 ? nextSnakeMap : match_board::drawSnakeMap();
        nextSnakeMap = 0;
        snakeBoard = snakeGameCellNode ? match_board::buildSnakeBoard(map, backgroundIndex) : nullptr;
        if (snakeBoard) {
            snakeBoard->setName("snakeBoard");
            snakeGameCellNode->addChild(snakeBoard);
            snakeGameCellNode->setVisible(true);
        }
        if (ludoGameCellNode) ludoGameCellNode->setVisible(false);
        if (snakeBottomTankSprite) {
            // The theme's frame, at the size and with equal insets as laid out.
            const float inset = snakeBottomTankSprite->getInsetLeft();
            // The inset was read before this swap and is written back to the four sides after it,
            // so the new frame stretches like the old one.
            setScale9Frame(snakeBottomTankSprite, format("LadderSnake_DarkTank_%d.png", backgroundIndex));
            snakeBottomTankSprite->setInsetLeft(inset);
            snakeBottomTankSprite->setInsetRight(inset);
            snakeBottomTankSprite->setInsetTop(inset);
            snakeBottomTankSprite->setInsetBottom(inset);
        }
    }
    if (bgSprite) bgSprite->setTexture(format("ui/Main/GameBG_%d.jpg", backgroundIndex));
    if (mode == EM_GAME_MODE_ONLINE_MULTI) {
        // No leaving an online match; the overlay lets seat 1 throw when it goes.
        if (backControl) backControl->setVisible(false);
        if (WaitDialog* wait = WaitDialog::createInstance()) addChild(wait, kWaitDialogZ);
    }
}

// Returns null while there is no board, for example when the layout lacked the board's node.
GridCell* GameLayer::getGridByTag(int tag) {
    if (ludoBoard) return ludoBoard->getGridCellByTag(tag);
    if (snakeBoard) return snakeBoard->getGridCellByTag(tag);
    return nullptr;
}

// Without a Ludo board the answer is false, so a caller need not check the game type first;
// isFlyCell does the same.
bool GameLayer::isProtectCell(int tag) { return ludoBoard ? ludoBoard->isProtectCell(tag) : false; }

bool GameLayer::isFlyCell(int tag, int seat) { return ludoBoard ? ludoBoard->isFlyCell(tag, seat) : false; }

const std::vector<Vec2>* GameLayer::getSnakePointListByTag(int tag) {
    return snakeBoard ? snakeBoard->getSnakePointListByTag(tag) : nullptr;
}

// 0 also stands for a match without a snake board.
int GameLayer::getLadderJumpCount(int tag) { return snakeBoard ? snakeBoard->getLadderJumpCount(tag) : 0; }

void GameLayer::setPlayerData(int seat, int colorIndex, std::string name, std::string head, int flagIndex,
                              bool computer) {
    // A base nobody plays from keeps its colour but shows no name.
    if (ludoBoard) ludoBoard->setPlayerColorAndName(seat, colorIndex, isSeatInPlay(seat) ? name : std::string());
    // In the four-player arrangement the panel number is the seat number. An empty head name
    // leaves the whole panel as it was, not just its picture.
    if (!isTwoPlayerLayout()) {
        if (seat >= 1 && seat <= kSeatCount && !head.empty()) fillPanel(seat, colorIndex, name, head, flagIndex);
        return;
    }
    const int panel = panelForSeat(seat);
    // Seats 2 and 4 have no panel in the two-player arrangement.
    if (panel == 0) return;
    // The two-player panels call the computer "COM".
    fillPanel(panel, colorIndex, computer && name == "COMPUTER" ? "COM" : name, head, flagIndex);
}

void GameLayer::fillPanel(int panel, int colorIndex, const std::string& name, const std::string& head,
                          int flagIndex) {
    const Panel& p = getPanel(panel);
    // Background and highlight are recoloured as a pair, so a panel that lacks one of them keeps
    // its layout colours. The highlight then stays hidden until highlightPanel shows it.
    if (p.background && p.highlight) {
        setScale9Frame(p.background, format("PlayerHeadPanel_%d_1.png", colorIndex));
        setScale9Frame(p.highlight, format("PlayerHeadPanel_%d_2.png", colorIndex));
        p.highlight->setVisible(false);
    }
    if (p.name) {
        p.name->setString(name);
        // Panels numbered from kBottomPanel up belong to the two-player arrangement and have room
        // for wider names.
        fitLabel(p.name, panel >= kBottomPanel ? kTwoPanelNameWidth : kFourPanelNameWidth);
    }
    if (p.head && !head.empty()) p.head->setSpriteFrame(head);
    if (p.flag) {
        // Flag numbers start at 1: the online search's 0 and the menu's −1 both mean "none".
        SpriteFrame* flag = flagIndex > 0 ? SpriteFrameCache::getInstance()->getSpriteFrameByName(
                                                format("nation_%d.png", flagIndex))
                                          : nullptr;
        if (flag) p.flag->setSpriteFrame(flag);
        // Hiding matters when a panel is filled again: an earlier player's flag would otherwise
        // remain beside the new name.
        p.flag->setVisible(flag != nullptr);
        // Without a flag the name of a two-player panel moves down into its middle
        // (a four-player panel keeps its name row: its throw button sits below).
        if (panel >= kBottomPanel && p.name && p.name->getParent()) {
            const float middle = p.name->getParent()->getContentSize().height / 2 + 2;
            // With a flag at height 30 the name goes to 72; without one, in a panel 100 high, it
            // goes to 52.
            p.name->setPositionY(flag ? p.flag->getPositionY() + kNameAboveFlag : middle);
        }
    }
}

PlayerBase* GameLayer::addPlayerBase(int count, int seat, int pawnNumber, int colorIndex, bool computer,
                                     int backgroundIndex, int ballIndex, std::function<void(PlayerBase*)> onSelect) {
    // The values are matched to the request's fields by position, and several neighbours are plain
    // ints, so two swapped ones would still compile.
    const match_board::PawnRequest request{count, seat, pawnNumber, colorIndex, computer, backgroundIndex, ballIndex,
                                           std::move(onSelect)};
    return match_board::buildPawn(PlayerCell::createInstance(), request, ludoBoard, snakeBoard);
}

// ============================================================================
// Arrangements and turns
// ============================================================================

bool GameLayer::isSeatInPlay(int seat) const {
    // Two players take seats 1 and 3 and three take 1 to 3; other counts put the four seats in
    // play.
    if (seat < 1 || seat > kSeatCount) return false;
    if (playerCount == 2) return seat == 1 || seat == 3;
    if (playerCount == 3) return seat != 4;
    return true;
}

// Decides for the whole screen whether the seats share one button and one die or have their own.
// The panel, timer, button and die lookups below all depend on it, and it has to agree with the
// timeline chosen in onEnter.
bool GameLayer::isTwoPlayerLayout() const {
    return playerCount == 2 && (mode == EM_GAME_MODE_VS_AI || type == EM_GAME_TYPE_SNAKE);
}

// Returns a panel number counted from 1, or 0 for a seat without a panel, which highlightPanel
// ignores.
int GameLayer::panelForSeat(int seat) const {
    if (isTwoPlayerLayout()) return seat == 1 ? kBottomPanel : (seat == 3 ? kTopPanel : 0);
    return seat >= 1 && seat <= kSeatCount ? seat : 0;
}

// Counts from 0, matching the indexes under which onNodeLoaded hands the covers to the countdown.
// Seat 3 of four gives 2. The seat isn't checked here, so the caller must pass a valid one: 0
// would give -1 in the four-player arrangement.
int GameLayer::timerIndexForSeat(int seat) const {
    if (isTwoPlayerLayout()) return seat == 1 ? kBottomPanel - 1 : kTopPanel - 1;
    return seat - 1;
}

// The shared button serves whichever seat is asked for; with separate buttons, an invalid seat
// gives null.
ControlButton* GameLayer::getThrowButtonForSeat(int seat) const {
    if (isTwoPlayerLayout()) return throwPublicControl;
    return seat >= 1 && seat <= kSeatCount ? throwControls[static_cast<std::size_t>(seat - 1)] : nullptr;
}

DiceCell* GameLayer::getDiceForSeat(int seat) const {
    if (isTwoPlayerLayout()) return dicePublicCCB;
    return seat >= 1 && seat <= kSeatCount ? diceCCBs[static_cast<std::size_t>(seat - 1)] : nullptr;
}

// Follows currentSeat, which the two turn handlers set, so it has to be read after they have
// stored the new seat.
ControlButton* GameLayer::currentThrowButton() const { return getThrowButtonForSeat(currentSeat); }

DiceCell* GameLayer::currentDice() const { return getDiceForSeat(currentSeat); }

void GameLayer::setThrowButtonEnabled(ControlButton* button, bool enabled) {
    // Without this return a null button would equal a missing entry in throwControls below and
    // switch that seat's glow.
    if (!button) return;
    button->setEnabled(enabled);
    Sprite* glow = button == throwPublicControl ? throwPublicGlow : nullptr;
    for (int s = 0; s < kSeatCount; ++s) {
        if (button == throwControls[static_cast<std::size_t>(s)]) glow = throwGlows[static_cast<std::size_t>(s)];
    }
    if (!glow) return;
    // An enabled button can be enabled again, and a second pulse beside the first would fight over
    // the scale.
    glow->stopAllActionsByTag(kGlowActionTag);
    glow->setVisible(enabled);
    if (!enabled) return;
    // A warm pulse says "press me" without moving the button itself.
    glow->setOpacity(255);
    // Starts at the size where the pulse ends, so the loop repeats without a jump: 0.6 s up to
    // 1.08 and 0.6 s back to 0.92.
    glow->setScale(0.92f);
    Action* pulse = RepeatForever::create(Sequence::create(ScaleTo::create(kGlowPulseSeconds, 1.08f),
                                                           ScaleTo::create(kGlowPulseSeconds, 0.92f)));
    pulse->setTag(kGlowActionTag);
    glow->runAction(pulse);
}

int GameLayer::seatFromEvent(Ref* event) const {
    auto* custom = dynamic_cast<EventCustom*>(event);
    // The payload is an untyped pointer read as an int, so whoever posts a turn must pass the
    // address of an int seat number. A null or out-of-range one gives 0, on which both turn
    // handlers return without changing anything.
    const int* seat = custom ? static_cast<const int*>(custom->getUserData()) : nullptr;
    if (!seat || *seat < 1 || *seat > kSeatCount) {
        log::error("GameLayer: a turn notification without a seat number 1..4; ignored");
        return 0;
    }
    return *seat;
}

void GameLayer::highlightPanel(int panel) {
    if (panel < 1 || panel > kPanelCount) return;
    const Panel& p = getPanel(panel);
    if (p.highlight) {
        // A second turn notice for the same seat restarts the blink rather than stacking it.
        p.highlight->stopAllActions();
        // A blink stopped halfway leaves the sprite partly faded, so the opacity is restored
        // before the new 2 s cycle starts.
        p.highlight->setOpacity(255);
        p.highlight->setVisible(true);
        p.highlight->runAction(
            RepeatForever::create(Sequence::create(FadeOut::create(kBlinkSeconds), FadeIn::create(kBlinkSeconds))));
    }
    // The covers come off the panel whose turn it is; turnEnd puts them back.
    if (p.headCover) p.headCover->setVisible(false);
    if (p.panelCover) p.panelCover->setVisible(false);
}

void GameLayer::setThrowEnable(Ref* event) {
    const int seat = seatFromEvent(event);
    if (seat == 0) return;
    // Stored before the lookups below, since currentThrowButton and currentDice read it.
    currentSeat = seat;
    if (isTwoPlayerLayout()) {
        setThrowButtonEnabled(throwPublicControl, true);
        if (dicePublicCCB) dicePublicCCB->playTimeLine(EM_DICE_CELL_TIMELINE_STABLE, 0);
    } else {
        setThrowButtonEnabled(currentThrowButton(), true);
        if (DiceCell* dice = currentDice()) {
            // Seats 1 and 2 use the left look, seats 3 and 4 the right one. The 0 is a filler, as
            // this look shows no value.
            dice->playTimeLine(seat <= 2 ? EM_DICE_CELL_TIMELINE_ROLLABLE_LEFT : EM_DICE_CELL_TIMELINE_ROLLABLE_RIGHT, 0);
        }
    }
    highlightPanel(panelForSeat(seat));
    if (mode == EM_GAME_MODE_ONLINE_MULTI) startCountdown(seat, true);
}

// Begins a computer's turn: it marks the panel and schedules the throw, but leaves the throw
// button as it is, so this turn opens no button for a person.
void GameLayer::aiThrow(Ref* event) {
    const int seat = seatFromEvent(event);
    if (seat == 0) return;
    currentSeat = seat;
    highlightPanel(isTwoPlayerLayout() ? kTopPanel : panelForSeat(seat));
    if (mode == EM_GAME_MODE_ONLINE_MULTI) startCountdown(seat, false);
    // Opponents online "think" for a while; now and then for much longer.
    rules::Mt19937Source random(random::engine());
    const float delay = rules::computerThrowDelay(mode, random);
    // Cancels a throw still waiting from an earlier notice, so that two notices in a row cannot
    // lead to two throws.
    unschedule(kAiThrowKey);
    scheduleOnce([this](float dt) { aiThrow(dt); }, delay, kAiThrowKey);
}

void GameLayer::aiThrow(float) {
    unschedule(kAiThrowKey);
    // Takes the same path as a press of the throw button. onStart ignores both arguments, so a
    // null sender is fine.
    onStart(nullptr, ControlEvent::TouchUpInside);
}

void GameLayer::onStart(Ref*, ControlEvent) {
    const int point = GameService::getInstance()->throwPoint(0);
    // A point below 1 ends here, before the button is disabled or the die starts to roll.
    if (point < 1) return;
    rollTo(point);
}

void GameLayer::onCustonEvent(Ref* button, ControlEvent) {
    ControlButton* throwButton = currentThrowButton();
    auto* pressed = dynamic_cast<Node*>(button);
    // The debug buttons obey the state of the current throw button. rollTo disables that button,
    // so a second debug press during a roll does nothing.
    if (!throwButton || !throwButton->isEnabled() || !pressed) return;
    // The pressed button's tag goes to throwPoint in place of the 0 that onStart passes.
    const int point = GameService::getInstance()->throwPoint(pressed->getTag());
    if (point < 1) return;
    rollTo(point);
}

void GameLayer::rollTo(int point) {
    // Disabled before the roll starts, so a second press cannot throw again while the die is still
    // turning.
    setThrowButtonEnabled(currentThrowButton(), false);
    if (DiceCell* dice = currentDice()) {
        dice->playTimeLine(EM_DICE_CELL_TIMELINE_ROLLING, point);
        // The die posts kMoveWithPoint itself once its rolling timeline completes; going on from
        // here would post it twice for one throw.
        return;
    }
    // Without a die nothing would tell the match to move on.
    log::error("GameLayer: no die for seat %d in the layout; the throw %d is used at once", currentSeat, point);
    NotificationCenter::getInstance()->postNotification(notice::kMoveWithPoint);
}

// Undoes highlightPanel on each panel rather than just the current seat's, so it needs no seat and
// may be called repeatedly.
void GameLayer::turnEnd() {
    for (const Panel& p : panels) {
        if (p.highlight) {
            p.highlight->stopAllActions();
            // The blink may have been stopped while faded out.
            p.highlight->setOpacity(255);
            p.highlight->setVisible(false);
        }
        if (p.headCover) p.headCover->setVisible(true);
        if (p.panelCover) p.panelCover->setVisible(true);
    }
}

void GameLayer::onQuit(Ref*, ControlEvent) {
    if (isClick()) return;
    // Set before the dialog is created, so a quick second press returns above instead of adding
    // another dialog.
    setIsClick(true);
    JniService::getInstance()->onEventOneByOne(6002, "quit", "1", "", "");
    if (ExitDialog* dialog = ExitDialog::createInstance()) SceneManager::getInstance()->addNodeToScene("ExitDialog", dialog);
    setClickEnableDelay(0.1f);
}

void GameLayer::onDiceHistory(Ref*, ControlEvent) {
    if (isClick()) return;
    // Keeps a second history panel from being stacked on an open one.
    if (SceneManager::getInstance()->isNodeAlreadyAdded<DiceHistoryDialog>()) return;
    if (DiceHistoryDialog* dialog = DiceHistoryDialog::createInstance()) {
        SceneManager::getInstance()->addNodeToScene("DiceHistoryDialog", dialog);
    }
}

int GameLayer::getSnakeMapNumber() const { return snakeBoard ? snakeBoard->getMapNumber() : 0; }

void GameLayer::dropWaitDialog() {
    // Walks over a copy, because removeFromParent changes the child list and would invalidate the
    // iterators of a loop running over it directly.
    for (Node* child : std::vector<Node*>(getChildren().begin(), getChildren().end())) {
        if (dynamic_cast<WaitDialog*>(child)) child->removeFromParent();
    }
}
