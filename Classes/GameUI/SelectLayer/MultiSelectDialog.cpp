/*
 * Runs the set-up screen for a match on one device, from binding the layout to posting the chosen
 * colours and names. Once the layout is loaded, onNodeLoaded resets the choices, makes the
 * two-player name boxes and locks input until the intro timeline ends. The button handlers then
 * change playerCount and the colour lists, and keep covers, ticks and enabled states in step with
 * them. Typed names stay in the edit boxes until onPlay calls loadData, which turns the current
 * count's boxes and colours into nameList and colorList.
 */
#include "GameUI/SelectLayer/MultiSelectDialog.h"

#include <cstdio>
#include <cstring>

#include "GameUI/SelectLayer/SetupLayout.h"
#include "GameUI/SelectLayer/SetupNotifications.h"
#include "Scene/SceneFactory.h"
#include "Scene/UiFactory.h"
#include "UiBase/UiBinding.h"
#include "UiBase/UiLoader.h"
#include "UiBase/UiLoaderRegistration.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"

using namespace frond;

UI_REGISTER_GAME_LOADER(MultiSelectDialog, MultiSelectDialog::kClassName)

namespace {

constexpr const char* kFont = "Fonts/Dirty Headline.ttf";
constexpr const char* kBoxBackground = "AllPurpose_Blank.png";
const Color3B kNameColor{84, 54, 32};
const Color3B kPlaceholderColor{190, 168, 146};
// Both lists hold all four colours although two people play: colorList has four entries at every
// count, and loadData leaves the names at entries 1 and 3 empty.
const std::vector<int> kSeating1Colors{0, 1, 2, 3};  // seats 1 and 3: colours 0 and 2
const std::vector<int> kSeating2Colors{1, 2, 3, 0};  // seats 1 and 3: colours 1 and 3

// The format must take exactly one int. Results longer than 47 characters would be cut, which the
// short member and player names used here do not reach.
std::string numbered(const char* format, int number) {
    char text[48];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

// Serves both as a box's placeholder and as the name sent for an empty box, so the players get the
// name they saw.
std::string defaultName(int player) { return numbered("PLAYER%d", player); }

// Binds `node` into `members` when `memberName` is format % (first + k).
template <class T, std::size_t N>
bool bindIndexed(UiBase* owner, const char* memberName, Node* node, const char* format, std::array<T*, N>& members) {
    // Layout names count from 1 and array entries from 0: "Player4_3NameNode" fills members[2]. A
    // number above N matches nothing here.
    for (std::size_t k = 0; k < N; ++k) {
        const std::string name = numbered(format, static_cast<int>(k) + 1);
        if (name != memberName) continue;
        // A node of the wrong type leaves the entry null, yet the name counts as handled and the
        // result is true. reportMissingMembers then logs the gap by name.
        members[k] = dynamic_cast<T*>(node);
        if (!members[k]) FROND_LOG_ASSERTION();
        owner->pushNodeToMap(name, members[k]);
        return true;
    }
    return false;
}
}  // namespace

MultiSelectDialog* MultiSelectDialog::createInstance() {
    return dynamic_cast<MultiSelectDialog*>(
        SceneFactory::getLayer(kLayoutFile, kClassName, UiLoader<MultiSelectDialog>::loader()));
}

bool MultiSelectDialog::init() { return UiDialog::init(); }

void MultiSelectDialog::onEnter() {
    UiDialog::onEnter();
}

void MultiSelectDialog::onExit() {
    UiDialog::onExit();
}

ControlHandler MultiSelectDialog::onResolveControlSelector(Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    UI_BIND_HANDLER("onPlay", onPlay);
    UI_BIND_HANDLER("onBack", onBack);
    UI_BIND_HANDLER("onChoice2p", onChoice2p);
    UI_BIND_HANDLER("onChoice3p", onChoice3p);
    UI_BIND_HANDLER("onChoosePlayers", onChoosePlayers);
    return nullptr;
}

bool MultiSelectDialog::onAssignLayoutMember(Ref* target, const char* memberName, Node* node) {
    if (target != this) return false;
    return bindIndexedMember(memberName, node);
}

bool MultiSelectDialog::bindIndexedMember(const char* memberName, Node* node) {
    // The formats are tried in turn until one matches; no two can give the same name, so their
    // order is free. An array added here also needs an entry in reportMissingMembers, or its gaps
    // go unlogged.
    return bindIndexed(this, memberName, node, "Player3_%dNameLabel", threeNameLabels) ||
           bindIndexed(this, memberName, node, "Player4_%dNameLabel", fourNameLabels) ||
           bindIndexed(this, memberName, node, "Player2_%dNameNode", twoNameNodes) ||
           bindIndexed(this, memberName, node, "Player3_%dNameNode", threeNameNodes) ||
           bindIndexed(this, memberName, node, "Player4_%dNameNode", fourNameNodes) ||
           bindIndexed(this, memberName, node, "choice3_%dNode", threeColorRows) ||
           bindIndexed(this, memberName, node, "chooseCover2_%dSprite", seatingCovers) ||
           bindIndexed(this, memberName, node, "choice2_%dControl", seatingButtons) ||
           bindIndexed(this, memberName, node, "chooseCountControl%d", countButtons);
}

void MultiSelectDialog::reportMissingMembers() {
    struct Group {
        const char* format;
        std::vector<Node*> nodes;
    };
    // Copying the arrays into vectors of Node pointers lets one loop check them all. The copies
    // are a snapshot, so this has meaning only after the layout has assigned its members.
    const Group groups[] = {
        {"Player3_%dNameLabel", {threeNameLabels.begin(), threeNameLabels.end()}},
        {"Player4_%dNameLabel", {fourNameLabels.begin(), fourNameLabels.end()}},
        {"Player2_%dNameNode", {twoNameNodes.begin(), twoNameNodes.end()}},
        {"Player3_%dNameNode", {threeNameNodes.begin(), threeNameNodes.end()}},
        {"Player4_%dNameNode", {fourNameNodes.begin(), fourNameNodes.end()}},
        {"choice3_%dNode", {threeColorRows.begin(), threeColorRows.end()}},
        {"chooseCover2_%dSprite", {seatingCovers.begin(), seatingCovers.end()}},
        {"choice2_%dControl", {seatingButtons.begin(), seatingButtons.end()}},
        {"chooseCountControl%d", {countButtons.begin(), countButtons.end()}},
    };
    for (const Group& group : groups) {
        for (std::size_t k = 0; k < group.nodes.size(); ++k) {
            if (group.nodes[k]) continue;
            log::error("%s: the layout has no %s", kClassName, numbered(group.format, static_cast<int>(k) + 1).c_str());
            FROND_LOG_ASSERTION();
        }
    }
}

void MultiSelectDialog::onNodeLoaded(Node*, NodeLoader*) {
    reportMissingMembers();
    setup::outlineButtonTitles(this, {"backControl", "playControl"});
    // Locked until the intro has ended.
    setIsClick(true);
    nameList.assign(4, "");
    colorList = kSeating1Colors;
    twoPlayerColors = kSeating1Colors;
    threePlayerColors = {0, 1, 2, 3};
    // Must be set before createEditBox, which picks its name nodes by the count. Boxes for three
    // and four players wait until that count is chosen.
    playerCount = 2;
    createEditBox();
    // The boxes of the veiled seating wait until it is chosen, as after onChoice2p.
    for (std::size_t k = 0; k < twoNameNodes.size(); ++k) {
        // Boxes 1 and 2 fall under the first cover, 3 and 4 under the second; a missing cover
        // counts as open. Since twoPlayerColors starts with seating 1, the layout has to start
        // with seating 2 covered.
        const Scale9Sprite* cover = seatingCovers[k / 2];
        setBoxEnabled(twoNameNodes[k], !(cover && cover->isVisible()));
    }
}

void MultiSelectDialog::completedAnimationSequenceNamed(const char* name) {
    // Only the intro's end opens the lock; other timeline names are ignored. Until then every
    // button handler returns at once.
    if (std::strcmp(name, kIntroTimeline) == 0) setIsClick(false);
}

// ---- Name boxes -------------------------------------------------------------------------

EditBox* MultiSelectDialog::nameBoxOf(const Node* node) {
    // Gives null for a null node, a node without a box and a tagged child of another type alike,
    // so callers need a single check.
    return node ? dynamic_cast<EditBox*>(node->getChildByTag(kNameBoxTag)) : nullptr;
}

void MultiSelectDialog::createEditBox() {
    std::vector<Node*> hosts;
    if (playerCount == 2) hosts.assign(twoNameNodes.begin(), twoNameNodes.end());
    else if (playerCount == 3) hosts.assign(threeNameNodes.begin(), threeNameNodes.end());
    else if (playerCount == 4) hosts.assign(fourNameNodes.begin(), fourNameNodes.end());
    for (std::size_t k = 0; k < hosts.size(); ++k) {
        Node* host = hosts[k];
        // The tag check lets this run again for the same count without stacking a second box on
        // the first.
        if (!host || host->getChildByTag(kNameBoxTag)) continue;
        const Size size = host->getContentSize();
        EditBox* box = EditBox::create(size, kBoxBackground);
        if (!box) continue;
        box->setPosition(size.width / 2, size.height / 2);
        box->setFont(kFont, kNameFontSize);
        box->setPlaceholderFont(kFont, kNameFontSize);
        box->setFontColor(kNameColor);
        box->setPlaceholderFontColor(kPlaceholderColor);
        box->setInputMode(EditBox::InputMode::SingleLine);
        box->setMaxLength(kMaxNameLength);
        const int number = static_cast<int>(k) + 1;
        // Both seatings of two players name the same two people.
        box->setPlaceHolder(defaultName(playerCount == 2 ? (number % 2 == 1 ? 1 : 2) : number));
        box->setDelegate(this);
        // The tag is how nameBoxOf finds the box again; without it the text could be neither read
        // nor mirrored, and the next call would add another box.
        host->addChild(box, 0, kNameBoxTag);
    }
}

void MultiSelectDialog::editBoxEditingDidEnd(EditBox* box) {
    if (playerCount != 2 || !box) return;
    for (int k = 1; k <= 4; ++k) {
        if (nameBoxOf(twoNameNodes[static_cast<std::size_t>(k - 1)]) != box) continue;
        // Steps two places round the four boxes: box 2 gives 3 % 4 + 1 = 4, and box 4 gives 5 % 4
        // + 1 = 2.
        const int partner = (k + 1) % 4 + 1;
        if (EditBox* other = nameBoxOf(twoNameNodes[static_cast<std::size_t>(partner - 1)])) other->setText(box->getText());
        return;
    }
}

void MultiSelectDialog::setBoxEnabled(Node* nameNode, bool enabled) {
    if (EditBox* box = nameBoxOf(nameNode)) box->setEnabled(enabled);
}

std::string MultiSelectDialog::boxText(const Node* nameNode) {
    const EditBox* box = nameBoxOf(nameNode);
    // A missing box reads as empty, so loadData falls back to the default name instead of failing.
    return box ? box->getText() : "";
}

// ---- Count, seatings and colours -------------------------------------------------------

void MultiSelectDialog::playTimeLineByPlayerCount(int count) {
    // Stored first because createEditBox below reads it.
    playerCount = count;
    setup::postPlayerCount(count);
    TimelineManager* manager = getAnimationManager();
    if (count == 2) {
        if (manager) manager->runAnimationsForSequenceNamed("Tl2PlayersNormal");
    } else if (count == 3 || count == 4) {
        // The two-player boxes exist since loading, so only the larger counts can need new ones.
        createEditBox();
        if (manager) manager->runAnimationsForSequenceNamed(count == 3 ? "Tl3PlayersNormal" : "Tl4PlayersNormal");
    }
}

void MultiSelectDialog::onChoosePlayers(Ref* sender, ControlEvent) {
    if (isClick()) return;
    auto* pressed = dynamic_cast<ControlButton*>(sender);
    if (!pressed) return;
    for (ControlButton* button : countButtons) {
        // The current count's button stays disabled, so the same count cannot be chosen twice in a
        // row, and the other buttons open again.
        if (button) button->setEnabled(button != pressed);
    }
    // The button's tag is the player count itself, so the tags in the layout must stay 2 to 4.
    playTimeLineByPlayerCount(pressed->getTag());
}

void MultiSelectDialog::setTicked(ControlButton* button, bool ticked) {
    if (!button) return;
    if (Node* tick = button->getChildByTag(kTickTag)) tick->setVisible(ticked);
}

void MultiSelectDialog::onChoice2p(Ref* sender, ControlEvent) {
    if (isClick()) return;
    auto* button = dynamic_cast<Node*>(sender);
    if (!button || !button->getParent()) return;
    // Both seating buttons share this handler, and the tag of the button's parent tells which
    // seating was pressed. Another tag changes nothing.
    const int seating = button->getParent()->getTag();
    if (seating != 1 && seating != 2) return;
    const std::size_t chosen = seating == 1 ? 0 : 1;
    const std::size_t other = 1 - chosen;
    // The chosen seating is ticked, uncovered and its button disabled, and the other gets the
    // reverse. loadData later looks at the first cover, so covers and twoPlayerColors must change
    // together.
    if (seatingButtons[chosen]) seatingButtons[chosen]->setEnabled(false);
    setTicked(seatingButtons[chosen], true);
    if (seatingCovers[chosen]) seatingCovers[chosen]->setVisible(false);
    if (seatingButtons[other]) seatingButtons[other]->setEnabled(true);
    setTicked(seatingButtons[other], false);
    if (seatingCovers[other]) seatingCovers[other]->setVisible(true);
    // Boxes 1 and 2 belong to seating 1, boxes 3 and 4 to seating 2.
    for (std::size_t k = 0; k < twoNameNodes.size(); ++k) setBoxEnabled(twoNameNodes[k], (k / 2) == chosen);
    twoPlayerColors = seating == 1 ? kSeating1Colors : kSeating2Colors;
}

void MultiSelectDialog::showRowColor(int row, int color) {
    if (row < 1 || row > static_cast<int>(threeColorRows.size())) return;
    Node* rowNode = threeColorRows[static_cast<std::size_t>(row - 1)];
    if (!rowNode) return;
    // Tags 1 to 4 stand for colours 0 to 3: for colour 2 the button tagged 3 is ticked and
    // disabled, and the other three are open.
    for (int tag = 1; tag <= 4; ++tag) {
        auto* button = dynamic_cast<ControlButton*>(rowNode->getChildByTag(tag));
        if (!button) continue;
        const bool chosen = tag == color + 1;
        setTicked(button, chosen);
        button->setEnabled(!chosen);
    }
}

void MultiSelectDialog::onChoice3p(Ref* sender, ControlEvent) {
    if (isClick()) return;
    auto* button = dynamic_cast<Node*>(sender);
    if (!button || !button->getParent()) return;
    const int color = button->getTag() - 1;
    const int row = button->getParent()->getTag();
    if (color < 0 || color > 3 || row < 1 || row > 3) return;
    showRowColor(row, color);
    // The list stays a permutation of the four colours, so no two players share one. From {0, 1,
    // 2, 3}, row 1 choosing colour 2 gives {2, 1, 2, 3} for a moment, and the loop hands the old
    // colour 0 to entry 2: {2, 1, 0, 3}.
    const int old = threePlayerColors[static_cast<std::size_t>(row - 1)];
    threePlayerColors[static_cast<std::size_t>(row - 1)] = color;
    // The colour was someone's (or nobody's, entry 3): it gets the chosen row's old one.
    for (int entry = 0; entry < 4; ++entry) {
        // The chosen row is skipped because it already holds the new colour. If it held that
        // colour before, no other entry matches and nothing changes.
        if (entry == row - 1 || threePlayerColors[static_cast<std::size_t>(entry)] != color) continue;
        threePlayerColors[static_cast<std::size_t>(entry)] = old;
        // Entry 3 has no row on screen to redraw. From the start, row 2 choosing colour 3 ends
        // with {0, 3, 2, 1}, and colour 1 is free.
        if (entry != 3) showRowColor(entry + 1, old);
        break;
    }
}

// ---- Play and back -------------------------------------------------------------------------

void MultiSelectDialog::loadData() {
    if (playerCount == 2) {
        // The partner boxes carry the same texts, so either seating's pair will do.
        const bool coverOneShown = seatingCovers[0] && seatingCovers[0]->isVisible();
        // With the first cover visible boxes 1 and 2 are read, otherwise boxes 3 and 4. That is
        // the covered pair, so the names are current only because editBoxEditingDidEnd has copied
        // them across.
        const std::size_t first = coverOneShown ? 0 : 2;
        const std::string a = boxText(twoNameNodes[first]);
        const std::string b = boxText(twoNameNodes[first + 1]);
        // The two players take entries 0 and 2. With "ANN" typed for the first and nothing for the
        // second, the list is {"ANN", "", "PLAYER2", ""}.
        nameList = {a.empty() ? defaultName(1) : a, "", b.empty() ? defaultName(2) : b, ""};
        colorList = twoPlayerColors;
    } else if (playerCount == 3) {
        for (std::size_t k = 0; k < 3; ++k) {
            const std::string text = boxText(threeNameNodes[k]);
            nameList[k] = text.empty() ? defaultName(static_cast<int>(k) + 1) : text;
        }
        // The list keeps its values between calls, so a fourth name collected earlier would
        // otherwise be sent with three players.
        nameList[3].clear();
        colorList = threePlayerColors;
    } else if (playerCount == 4) {
        for (std::size_t k = 0; k < 4; ++k) {
            const std::string text = boxText(fourNameNodes[k]);
            nameList[k] = text.empty() ? defaultName(static_cast<int>(k) + 1) : text;
        }
        colorList = {0, 1, 2, 3};
    }
}

void MultiSelectDialog::onPlay(Ref*, ControlEvent) {
    if (isClick()) return;
    // Must come before the post: colorList and nameList do not follow the boxes and buttons by
    // themselves.
    loadData();
    setup::postGameStart(colorList, nameList);
}

void MultiSelectDialog::onBack(Ref*, ControlEvent) {
    if (isClick()) return;
    // Kept as the last step, since leaving the parent may release the dialog.
    removeFromParent();
}
