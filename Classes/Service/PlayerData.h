#pragma once
// PlayerData: one seat of a match — who sits there (name, avatar, flag, colour,
// pawn skin, board theme) and how far the seat has got (pawns home, finished,
// the miss count of its biased roll). Owned by the match's seat map; the pawns
// it lists are owned by the board's node tree.

#include <string>
#include <vector>

#include "engine/base/Ref.h"

class PlayerBase;

class PlayerData : public frond::Ref {
public:
    // Note the order: the theme comes before the skin.
    PlayerData(int playerNum, int colorIndex, std::string name, std::string head, int flagIndex, int backgroundIndex,
               int ballIndex);
    // The same, autoreleased.
    static PlayerData* create(int playerNum, int colorIndex, std::string name, std::string head, int flagIndex,
                              int backgroundIndex, int ballIndex);
    ~PlayerData() override;

    virtual int getPlayerNum() const { return playerNum; }
    virtual void setPlayerNum(int value) { playerNum = value; }
    virtual int getOverNum() const { return overNum; }
    virtual void setOverNum(int value) { overNum = value; }
    virtual int getIsOver() const { return isOver; }
    virtual void setIsOver(int value) { isOver = value; }
    virtual int getGoFalseNum() const { return goFalseNum; }
    virtual void setGoFalseNum(int value) { goFalseNum = value; }
    virtual int getColorIndex() const { return colorIndex; }
    virtual void setColorIndex(int value) { colorIndex = value; }
    virtual std::string getName() const { return name; }
    virtual void setName(std::string value) { name = std::move(value); }
    virtual std::string getHead() const { return head; }
    virtual void setHead(std::string value) { head = std::move(value); }
    virtual int getFlagIndex() const { return flagIndex; }
    virtual void setFlagIndex(int value) { flagIndex = value; }
    virtual int getBallIndex() const { return ballIndex; }
    virtual void setBallIndex(int value) { ballIndex = value; }
    virtual int getBackgroundIndex() const { return backgroundIndex; }
    virtual void setBackgroundIndex(int value) { backgroundIndex = value; }

    void addPlayerCell(PlayerBase* pawn);
    // The pawn at list index `i`, or null when out of range.
    PlayerBase* getPlayerCell(int i) const;
    int getPlayerCellNum() const { return static_cast<int>(pawns.size()); }
    // False for an empty seat; otherwise every pawn is in its base or home.
    bool isAllCellInBase() const;
    // The pawn has been sent home; true when that finishes the seat.
    bool reachEndPoint(PlayerBase* pawn);
    // The biased roll used while no pawn is on the track: 1..6, favouring
    // `favoured` more after every miss (see the draw in PlayerData.cpp).
    int getRandomPoint(int favoured);

private:
    int playerNum = 0;   // 1..4; 0 marks an empty seat
    int overNum = 0;     // pawns home
    int isOver = 0;      // every pawn home; never returns to 0 within a match
    int goFalseNum = 0;  // consecutive misses of the favoured value
    int colorIndex = 0;
    std::string name;
    std::string head;
    int flagIndex = -1;  // -1: no flag
    int ballIndex = 0;
    int backgroundIndex = 0;
    std::vector<PlayerBase*> pawns;  // not owned, creation order
};
