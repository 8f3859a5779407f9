#pragma once
// A first start of the player's profile while alive: the writable path moved to
// a new folder under /tmp, an empty settings store there, the shipped tables
// read afresh (no run-time flags) and no profile singletons. When it goes, the
// store and the profile are closed, the shipped tables read afresh and the
// writable path put back, before the folder is removed.
//
// A fixture keeps it as a member, so it goes after the fixture's TearDown: the
// screens of a test are torn down while the profile they write is still open.

#include <string>

#include "Data/BackgroundDao.h"
#include "Data/CsvFileStream.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "support/TempFolder.h"

namespace testing_support {

class FirstStart {
public:
    // `tag` names the folder (see TempFolder).
    explicit FirstStart(const std::string& tag) : folder_(tag), dataDir_(folder_.path().string()) {
        previousDataDir_ = frond::FileUtils::getInstance()->getWritablePath();
        frond::FileUtils::getInstance()->setWritablePath(dataDir_);
        restart();
    }
    ~FirstStart() {
        restart();
        frond::FileUtils::getInstance()->setWritablePath(previousDataDir_);
    }
    FirstStart(const FirstStart&) = delete;
    FirstStart& operator=(const FirstStart&) = delete;

    // Closes the store and the profile and reads the shipped tables again, as
    // the next start of the app would; what was stored stays.
    static void restart() {
        BackgroundDao::destroyInstance();
        frond::UserDefault::destroyInstance();
        CsvFileStream::getInstance()->init();
    }

    // The data folder; empty when no folder could be made under /tmp.
    const std::string& dataDir() const { return dataDir_; }

private:
    TempFolder folder_;
    std::string dataDir_;
    std::string previousDataDir_;
};

}  // namespace testing_support
