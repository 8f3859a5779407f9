#pragma once
// BackgroundDao: board themes and pawn (ball) skins — which are owned, which are in
// use, buying and equipping.
//
// Ownership and the equipped choices live in the stored settings ("ball%d_%d" with the
// skin's ballType and index, "equipBallType%d", "equipBackground"); the owned/equipped
// flags of the shared table records mirror them. Theme ownership is never stored: it
// follows from the won games. Buying pays and records the skin in one transaction, so
// a crash leaves either both changes or neither.

#include <map>
#include <string>
#include <vector>

#include "Data/BaseDao.h"
#include "engine/base/RefPtr.h"

class BackgroundData;
class BallData;

class BackgroundDao : public BaseDao {
public:
    static constexpr const char* kEquipBackgroundKey = "equipBackground";

    // The single instance; created on first use, which loads the flags.
    static BackgroundDao* getInstance();
    // Drops the instance so the next getInstance() loads anew (tests).
    static void destroyInstance();

    std::vector<BackgroundData*> getAllBaskgroundData();
    // The theme in use: the one stored, else the first of the table; null when the
    // table is empty.
    BackgroundData* getEquipBackgroundData();
    // Makes an owned theme the one in use; false (no change) for a theme not owned.
    bool equipBackground(BackgroundData* theme);
    // The skin set of a theme in table order; empty when it has none.
    std::vector<BallData*> getBallDataByType(int ballType);
    // The skin in use for the theme in use: the equipped one, else the first of the
    // set; null when that theme has no set.
    BallData* getEquipBallData();
    // Pays the price and owns the skin; false (no change) when it is owned already or
    // the gold is short. Gold equal to the price is enough. Does not equip.
    bool buyBall(BallData* ball);
    // Makes an owned skin the one in use for its set; false for a skin not owned.
    bool equipBall(BallData* ball);

    // Set the run-time flags from the stored settings; run once at creation.
    void loadBackgroundData();
    void loadBallData();
    // Owns every theme whose unlock count is reached (never un-owns one).
    void unlockBackgrounds(int winNum);

    // The stored-settings keys.
    static std::string ownedBallKey(int ballType, int index);
    static std::string equipBallKey(int ballType);

private:
    BackgroundDao() = default;
    static BackgroundDao*& instanceSlot();

    // ballType → that theme's skins in table order.
    std::map<int, std::vector<frond::RefPtr<BallData>>> ballSets_;
};
