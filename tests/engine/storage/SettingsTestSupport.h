#pragma once
// Helpers of the stored-settings tests: a fixture with a settings folder of its own,
// typed values as one variant (so one table can hold every type), and a second,
// independent connection that reads the file as SQLite sees it.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "support/EngineFixture.h"

namespace storage_test {

using Value = std::variant<int, bool, float, double, std::string>;

inline void store(frond::UserDefault* settings, const std::string& key, const Value& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) settings->setIntegerForKey(key, v);
            if constexpr (std::is_same_v<T, bool>) settings->setBoolForKey(key, v);
            if constexpr (std::is_same_v<T, float>) settings->setFloatForKey(key, v);
            if constexpr (std::is_same_v<T, double>) settings->setDoubleForKey(key, v);
            if constexpr (std::is_same_v<T, std::string>) settings->setStringForKey(key, v);
        },
        value);
}

// Reads `key` with the getter of the fallback's type.
inline Value load(frond::UserDefault* settings, const std::string& key, const Value& fallback) {
    return std::visit(
        [&](const auto& v) -> Value {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) return settings->getIntegerForKey(key, v);
            if constexpr (std::is_same_v<T, bool>) return settings->getBoolForKey(key, v);
            if constexpr (std::is_same_v<T, float>) return settings->getFloatForKey(key, v);
            if constexpr (std::is_same_v<T, double>) return settings->getDoubleForKey(key, v);
            if constexpr (std::is_same_v<T, std::string>) return settings->getStringForKey(key, v);
        },
        fallback);
}

// A default that cannot be mistaken for the value.
inline Value otherValueOfSameType(const Value& value) {
    return std::visit(
        [](const auto& v) -> Value {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) return !v;
            if constexpr (std::is_same_v<T, std::string>) return v + "?";
            if constexpr (!std::is_same_v<T, bool> && !std::is_same_v<T, std::string>) return T(v == T(42) ? 43 : 42);
        },
        value);
}

inline std::string describe(const Value& value) { return ::testing::PrintToString(value); }

// The first column of the first row, read through a connection of its own
// ("" when there is none); `parameter` is bound to ?1 when given.
inline std::string querySingle(const std::string& path, const std::string& sql, const char* parameter = nullptr) {
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
            if (parameter) sqlite3_bind_text(statement, 1, parameter, -1, SQLITE_TRANSIENT);
            if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0)) {
                result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

// Every key in the file, byte for byte, sorted.
inline std::vector<std::string> storedKeys(const std::string& path) {
    std::vector<std::string> keys;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key FROM settings", -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                                  sqlite3_column_bytes(statement, 0));
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Each test gets a settings folder of its own below the run's writable path; the
// store is closed before and after.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        frond::FileUtils* files = frond::FileUtils::getInstance();
        savedWritable_ = files->getWritablePath();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        directory_ = savedWritable_ + info->test_suite_name() + "." + info->name() + "/";
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
        files->setWritablePath(directory_);
        frond::UserDefault::destroyInstance();
    }
    void TearDown() override {
        frond::UserDefault::destroyInstance();
        frond::FileUtils::getInstance()->setWritablePath(savedWritable_);
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }

    frond::UserDefault* settings() { return frond::UserDefault::getInstance(); }
    // Closes the store; the next settings() opens the file again.
    void reopen() { frond::UserDefault::destroyInstance(); }
    const std::string& directory() const { return directory_; }
    std::string storePath() const { return directory_ + "settings.sqlite"; }

    testing_support::LogCapture log_;

private:
    std::string savedWritable_;
    std::string directory_;
};

}  // namespace storage_test
