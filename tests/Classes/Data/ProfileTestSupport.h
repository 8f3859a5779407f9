#pragma once
// A fresh player profile per test: an empty settings store in a new data folder, the
// small fixture tables of tests/fixtures/data/profile/ (or the shipped ones), and new
// profile singletons, so every test starts from a first start.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "Data/BackgroundDao.h"
#include "Data/BackgroundData.h"
#include "Data/BallData.h"
#include "Data/CountryInfo.h"
#include "Data/CsvFileStream.h"
#include "Data/RobotInfo.h"
#include "Data/RoomInfo.h"
#include "Data/UserDao.h"
#include "engine/events/NotificationCenter.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "support/EngineFixture.h"
#include "support/FirstStart.h"

class ProfileTest : public ::testing::Test {
protected:
    static std::string fixture(const std::string& name) {
        return std::string(BRACKENFOLD_TEST_FIXTURES) + "/data/profile/" + name;
    }

    // Loads the fixture tables in place of the shipped ones.
    static void loadFixtureTables() {
        CsvFileStream* tables = CsvFileStream::getInstance();
        tables->ReadCsvData<CountryInfo>(fixture("CountryInfo.csv"));
        tables->ReadCsvData<BallData>(fixture("BallInfo.csv"));
        tables->ReadCsvData<BackgroundData>(fixture("BackgroundInfo.csv"));
        tables->ReadCsvData<RobotInfo>(fixture("RobotInfo.csv"));
        tables->ReadCsvData<RoomInfo>(fixture("RoomInfo.csv"));
    }

    void SetUp() override {
        ASSERT_FALSE(dataDir_.empty()) << "no folder under /tmp";
        loadFixtureTables();
        frond::NotificationCenter::getInstance()->addObserver(
            this, [this](frond::Ref*) { ++goldPosts_; }, UserDao::kFlushGoldNotification);
    }

    void TearDown() override {
        frond::NotificationCenter::getInstance()->removeAllObservers(this);
    }

    // Closes and reopens the store and the profile, as a restart of the app would.
    void restart() {
        testing_support::FirstStart::restart();
        loadFixtureTables();
    }

    static frond::UserDefault* settings() { return frond::UserDefault::getInstance(); }

    // The analytics lines the desktop bridge wrote.
    std::string analytics() const {
        std::ifstream file(dataDir_ + "/analytics.jsonl");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    static BallData* ball(int ballType, int index) {
        for (BallData* b : BackgroundDao::getInstance()->getBallDataByType(ballType)) {
            if (b->getIndex() == index) return b;
        }
        return nullptr;
    }
    static BackgroundData* theme(int id) {
        for (BackgroundData* t : BackgroundDao::getInstance()->getAllBaskgroundData()) {
            if (t->getId() == id) return t;
        }
        return nullptr;
    }

    testing_support::FirstStart firstStart_{"profile"};
    const std::string dataDir_ = firstStart_.dataDir();
    int goldPosts_ = 0;
};
