// BackgroundDao: themes and skins.

#include "Data/BackgroundDao.h"

#include <cstdio>

#include "Data/BackgroundData.h"
#include "Data/BallData.h"
#include "Data/CsvFileStream.h"
#include "Data/UserDao.h"
#include "Service/JniService.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/storage/UserDefault.h"

using namespace frond;

// Turns the table records of themes and ball skins into owned and equipped state, and changes that
// state when the player wins, buys or equips. getInstance() builds the object and runs both load
// methods, which raise flags on records shared with CsvFileStream; buying and equipping later
// write the stored setting as well as the flag. A theme's id doubles as the ballType of its skins,
// so the ball in use is found through the theme in use. The instance pointer sits in a
// function-local static handed out by reference, so creation and destruction work on one slot.
BackgroundDao*& BackgroundDao::instanceSlot() {
    static BackgroundDao* instance = nullptr;
    return instance;
}

BackgroundDao* BackgroundDao::getInstance() {
    BackgroundDao*& instance = instanceSlot();
    if (!instance) {
        instance = new BackgroundDao();
        instance->loadBackgroundData();
        instance->loadBallData();
    }
    return instance;
}

void BackgroundDao::destroyInstance() {
    BackgroundDao*& instance = instanceSlot();
    if (instance) instance->release();
    instance = nullptr;
}

std::string BackgroundDao::ownedBallKey(int ballType, int index) {
    char key[48];
    std::snprintf(key, sizeof key, "ball%d_%d", ballType, index);
    return key;
}

std::string BackgroundDao::equipBallKey(int ballType) {
    char key[48];
    std::snprintf(key, sizeof key, "equipBallType%d", ballType);
    return key;
}

std::vector<BackgroundData*> BackgroundDao::getAllBaskgroundData() {
    return CsvFileStream::getInstance()->getRecords<BackgroundData>();
}

void BackgroundDao::loadBackgroundData() {
    UserDefault* settings = UserDefault::getInstance();
    const int winNum = settings->getIntegerForKey(UserDao::kWinNumKey, 0);
    int equipped = settings->getIntegerForKey(kEquipBackgroundKey, 0);
    // A setting of 0, which is also the default when nothing is stored, selects theme 1, so a new
    // profile starts with that theme flagged.
    if (equipped == 0) equipped = 1;
    for (BackgroundData* theme : getAllBaskgroundData()) {
        // Reaching the count is enough: with unlockNum 10, 10 wins own the theme and 9 do not.
        if (theme->getUnlockNum() <= winNum) theme->setIsOwn(1);
        if (theme->getId() == equipped) theme->setIsEquip(1);
    }
}

void BackgroundDao::loadBallData() {
    UserDefault* settings = UserDefault::getInstance();
    ballSets_.clear();
    std::map<int, int> equippedIndex;  // ballType → index in use
    for (BallData* ball : CsvFileStream::getInstance()->getRecords<BallData>()) {
        const int type = ball->getBallType();
        // The first row of a ballType creates its set and reads the stored choice once for all its
        // rows. With 3 stored under "equipBallType2", the skin of type 2 with index 3 gets the
        // flag; with 0, index 1 does.
        if (!ballSets_.contains(type)) {
            ballSets_[type];
            const int stored = settings->getIntegerForKey(equipBallKey(type), 0);
            equippedIndex[type] = stored == 0 ? 1 : stored;
        }
        // The set keeps its own reference, so the raw pointers handed out from ballSets_ stay
        // valid while the set exists.
        ballSets_[type].emplace_back(ball);
        if (ball->getIndex() == equippedIndex[type]) ball->setIsEquip(1);

        const std::string key = ownedBallKey(type, ball->getIndex());
        if (settings->getBoolForKey(key, false)) {
            ball->setIsOwn(1);
        } else if (ball->getIndex() == 1) {
            // The first skin of every set is free: owned, and stored as owned, at once.
            settings->setBoolForKey(key, true);
            settings->flush();
            ball->setIsOwn(1);
        }
    }
}

// Touches only the flags. The win count is stored by the caller, and loadBackgroundData() derives
// the same ownership from it at the next start.
void BackgroundDao::unlockBackgrounds(int winNum) {
    for (BackgroundData* theme : getAllBaskgroundData()) {
        if (theme->getUnlockNum() <= winNum) theme->setIsOwn(1);
    }
}

// Goes by the stored id rather than the isEquip flags, so equipBackground() must write the setting
// for its choice to be seen here.
BackgroundData* BackgroundDao::getEquipBackgroundData() {
    const std::vector<BackgroundData*> themes = getAllBaskgroundData();
    if (themes.empty()) return nullptr;
    const int equipped = UserDefault::getInstance()->getIntegerForKey(kEquipBackgroundKey, 0);
    for (BackgroundData* theme : themes) {
        if (theme->getId() == equipped) return theme;
    }
    return themes.front();
}

bool BackgroundDao::equipBackground(BackgroundData* theme) {
    if (!theme || theme->getIsOwn() == 0) return false;
    // The old flag is cleared before the new one is set, which also works when theme is already in
    // use. Stopping at the first hit relies on at most one theme being flagged.
    for (BackgroundData* other : getAllBaskgroundData()) {
        if (other->getIsEquip() != 0) {
            other->setIsEquip(0);
            break;
        }
    }
    theme->setIsEquip(1);
    UserDefault* settings = UserDefault::getInstance();
    settings->setIntegerForKey(kEquipBackgroundKey, theme->getId());
    settings->flush();
    return true;
}

std::vector<BallData*> BackgroundDao::getBallDataByType(int ballType) {
    std::vector<BallData*> set;
    // find() is used because operator[] would add an empty set for an unknown ballType.
    const auto it = ballSets_.find(ballType);
    if (it == ballSets_.end()) return set;
    for (const auto& ball : it->second) set.push_back(ball.get());
    return set;
}

BallData* BackgroundDao::getEquipBallData() {
    BackgroundData* theme = getEquipBackgroundData();
    if (!theme) return nullptr;
    const std::vector<BallData*> set = getBallDataByType(theme->getId());
    for (BallData* ball : set) {
        if (ball->getIsEquip() != 0) return ball;
    }
    return set.empty() ? nullptr : set.front();
}

bool BackgroundDao::buyBall(BallData* ball) {
    if (!ball || ball->getIsOwn() != 0) return false;
    const int price = ball->getPrice();
    // The price is negated when paying, so a price of -50 would add 50 gold.
    if (price < 0) {
        log::error("BackgroundDao: skin %d has the negative price %d; not sold", ball->getId(), price);
        return false;
    }
    UserDao* user = UserDao::getInstance();
    // This check has to come first because addUerGold() drops an unaffordable change without
    // telling its caller. With 100 gold, a price of 100 leaves 0 and passes; 101 gives -1 and is
    // refused.
    if (static_cast<long long>(user->getUserGold()) - price < 0) return false;

    // Paying and owning belong together: one transaction, so a crash between the two
    // writes can neither lose the gold nor hand out the skin for nothing.
    UserDefault* settings = UserDefault::getInstance();
    const bool stored = settings->runInTransaction([&] {
        settings->setBoolForKey(ownedBallKey(ball->getBallType(), ball->getIndex()), true);
        // This posts the gold notification while the transaction is still open, so listeners can
        // read the reduced amount before it is certain to be kept.
        user->addUerGold(-price);
    });
    if (!stored) {
        // Screens may have shown the uncommitted amount; let them read the gold again.
        NotificationCenter::getInstance()->postNotification(UserDao::kFlushGoldNotification);
        return false;
    }
    settings->flush();
    // The flag is raised only after the transaction succeeded, so a failed purchase leaves the
    // skin unowned in memory too.
    ball->setIsOwn(1);
    JniService::getInstance()->onEventDiamondByCost(ball->getId(), price);
    return true;
}

bool BackgroundDao::equipBall(BallData* ball) {
    if (!ball || ball->getIsOwn() == 0) return false;
    // Only the set of this ballType is searched; the other themes keep their own equipped skins.
    const auto it = ballSets_.find(ball->getBallType());
    if (it != ballSets_.end()) {
        for (const auto& other : it->second) {
            if (other->getIsEquip() != 0) {
                other->setIsEquip(0);
                break;
            }
        }
    }
    ball->setIsEquip(1);
    UserDefault* settings = UserDefault::getInstance();
    settings->setIntegerForKey(equipBallKey(ball->getBallType()), ball->getIndex());
    settings->flush();
    return true;
}
