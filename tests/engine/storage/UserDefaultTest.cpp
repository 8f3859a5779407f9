// The stored settings: typed values across a reopen, defaults, conversions between
// types, hostile keys, the file's schema, flush and transactions.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "SettingsTestSupport.h"

namespace fs = std::filesystem;
using frond::UserDefault;
using storage_test::SettingsTest;
using storage_test::Value;

namespace {

using UserDefaultTest = SettingsTest;

// Every value is stored before the single reopen and read back after it, so the reads have to come
// from the file and cannot be served from values remembered by the object that wrote them.
TEST_F(UserDefaultTest, TypedValuesSurviveAReopenAndAbsentKeysGiveTheDefault) {
    struct Case {
        const char* key;
        Value value;
    };
    // The rows sit on edges: both ends of int, zero, false and an empty text that must not be
    // taken for absent, and 0.1 as float and as double, which are different numbers once widened.
    // "embedded zero" passes its length of 3 because building the string from the literal alone
    // would stop after the "a".
    const Case cases[] = {
        {"gold", 0},
        {"winNum", 12},
        {"negative", -1},
        {"intMax", std::numeric_limits<int>::max()},
        {"intMin", std::numeric_limits<int>::min()},
        {"ball1_1", true},
        {"ball1_2", false},
        {"tenth float", 0.1f},
        {"tenth double", 0.1},
        {"huge double", 1e300},
        {"infinite", std::numeric_limits<double>::infinity()},
        {"name", std::string("Wren")},
        {"empty text", std::string()},
        {"unicode", std::string("Zoë 名前 🎲 Ωmega")},
        {"embedded zero", std::string("a\0b", 3)},
    };
    for (const Case& c : cases) storage_test::store(settings(), c.key, c.value);
    reopen();
    for (const Case& c : cases) {
        // The fallback has the stored value's type but differs from it, so a lost key fails here
        // instead of passing by way of its own default.
        EXPECT_EQ(storage_test::load(settings(), c.key, storage_test::otherValueOfSameType(c.value)), c.value)
            << c.key;
    }

    // One absent key is asked for through all five getters; each must hand back the fallback it
    // was given.
    const Value defaults[] = {7, true, 1.5f, 2.5, std::string("none")};
    for (const Value& fallback : defaults) {
        EXPECT_EQ(storage_test::load(settings(), "never stored", fallback), fallback);
    }
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(UserDefaultTest, AValueStoredUnderAnotherTypeConvertsOrGivesTheDefault) {
    struct Case {
        Value stored;
        Value fallback;  // also picks the getter
        Value expected;
    };
    // Text must be a number as a whole, though spaces around it and a plus sign are accepted: " -3
    // " gives -3 while "12abc" gives the fallback 99. Fractions are cut towards zero, so 3.7
    // becomes 3 and -3.7 becomes -3, not -4. A number outside int, such as 1e20, gives the
    // fallback instead of wrapping. A float turned into text reads "0.1", without the extra digits
    // that widening it to double would show.
    const Case cases[] = {
        {std::string("12"), 99, 12},
        {std::string(" -3 "), 99, -3},
        {std::string("+7"), 99, 7},
        {std::string("2.9"), 99, 2},
        {std::string("abc"), 99, 99},
        {std::string("12abc"), 99, 99},
        {std::string(""), 99, 99},
        {std::string("99999999999"), 99, 99},  // does not fit an int
        {3.7, 99, 3},
        {-3.7, 99, -3},
        {1e20, 99, 99},
        {true, 99, 1},
        {5, 0.0, 5.0},
        {std::string("2.5"), 0.0, 2.5},
        {std::string("2.5"), 0.0f, 2.5f},
        {std::string("many"), 4.0, 4.0},
        {0, true, false},
        {2, false, true},
        {0.5, false, true},
        {std::string("TRUE"), false, true},
        {std::string("false"), true, false},
        {std::string("1"), false, true},
        {std::string("yes"), false, false},
        {5, std::string("x"), std::string("5")},
        {true, std::string("x"), std::string("true")},
        {0.1f, std::string("x"), std::string("0.1")},
        {0.1, std::string("x"), std::string("0.1")},
        {-2.5, std::string("x"), std::string("-2.5")},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets a key of its own, so no case reads what an earlier one left behind. The
        // counter has already moved on when the message is built, hence the n - 1 there.
        const std::string key = "converted" + std::to_string(n++);
        storage_test::store(settings(), key, c.stored);
        EXPECT_EQ(storage_test::load(settings(), key, c.fallback), c.expected)
            << "case " << n - 1 << " stored " << storage_test::describe(c.stored);
    }
    // Falling back to the default is normal behaviour here and must not log an error.
    EXPECT_TRUE(log_.errors().empty());
}

// "gold" is overwritten with the same type and "head" with another. After the reopen "head" must
// read as 3 through both getters; the text "3" shows that the string getter converts the new
// integer and does not find the old file name.
TEST_F(UserDefaultTest, ASetReplacesTheValueEvenOfAnotherType) {
    settings()->setIntegerForKey("gold", 100);
    settings()->setIntegerForKey("gold", 40);
    settings()->setStringForKey("head", "head_1.png");
    settings()->setIntegerForKey("head", 3);
    reopen();
    EXPECT_EQ(settings()->getIntegerForKey("gold"), 40);
    EXPECT_EQ(settings()->getIntegerForKey("head"), 3);
    EXPECT_EQ(settings()->getStringForKey("head"), "3");
}

TEST_F(UserDefaultTest, DeletedKeysAreGone) {
    EXPECT_FALSE(settings()->hasKey("createGuest"));
    settings()->setIntegerForKey("createGuest", 1);
    settings()->setIntegerForKey("mode", 2);
    EXPECT_TRUE(settings()->hasKey("createGuest"));

    settings()->deleteValueForKey("createGuest");
    settings()->deleteValueForKey("never stored");  // harmless
    // The deletion has to show at once, through hasKey and through the default of 5, and again
    // after the reopen, which would bring the key back if only memory had been changed. "mode"
    // proves that the other row was left alone.
    EXPECT_FALSE(settings()->hasKey("createGuest"));
    EXPECT_EQ(settings()->getIntegerForKey("createGuest", 5), 5);
    reopen();
    EXPECT_FALSE(settings()->hasKey("createGuest"));
    EXPECT_EQ(settings()->getIntegerForKey("mode"), 2);
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(UserDefaultTest, KeysHoldingQuotesAndSqlAreJustKeys) {
    // The last key is given its length, 4 + 1 + 4 = 9 bytes, so that the zero byte and what
    // follows it belong to the key. A store that bound keys as C strings would cut it to "zero".
    const std::string keys[] = {
        "a'b",
        "x\"; DROP TABLE settings; --",
        "'); DELETE FROM settings; --",
        "k' OR '1'='1",
        "%s%n%d",
        "line\nbreak",
        "名前",
        std::string("zero\0byte", 9),
    };
    // This row is the witness: a DROP or DELETE that ran from one of the keys would take it away.
    settings()->setIntegerForKey("gold", 500);
    int n = 0;
    // The keys get the values 1 to 8, all different, so two keys that were mixed up would show as
    // a wrong number. The read loop restarts the counter to go through the same sequence.
    for (const std::string& key : keys) settings()->setIntegerForKey(key, ++n);
    reopen();
    n = 0;
    for (const std::string& key : keys) EXPECT_EQ(settings()->getIntegerForKey(key, -1), ++n) << key;
    EXPECT_EQ(settings()->getIntegerForKey("gold"), 500);
    EXPECT_EQ(settings()->getIntegerForKey("k' OR '1'='1 "), 0) << "a near miss matches nothing";

    // The file holds exactly those rows, keys byte for byte.
    const std::vector<std::string> stored = storage_test::storedKeys(storePath());
    std::vector<std::string> expected(std::begin(keys), std::end(keys));
    expected.push_back("gold");
    // The vectors are compared element by element, so the expected keys are put in byte order to
    // match the list read from the file. With "gold" there must be nine rows, no more and no
    // fewer.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(stored, expected);
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(UserDefaultTest, TheFileKeepsEachValueInItsNaturalSqlType) {
    settings()->setIntegerForKey("gold", 7);
    settings()->setBoolForKey("ball2_1", true);
    settings()->setFloatForKey("volume", 0.5f);
    settings()->setDoubleForKey("ratio", 0.25);
    settings()->setStringForKey("name", "Wren");
    const std::string path = storePath();
    // The store is torn down before the file is inspected, so the queries look at what it left on
    // disk.
    UserDefault::destroyInstance();

    // SQLite records WAL mode in the database file itself, which is why a fresh connection can
    // still see it.
    EXPECT_EQ(storage_test::querySingle(path, "PRAGMA journal_mode"), "wal");
    // Each row joins SQLite's storage class, the value and the type column. A bool is kept as the
    // integer 1, so only the type column tells it from an int. 0.5 and 0.25 are exact in binary
    // and print without stray digits.
    const std::pair<const char*, const char*> expected[] = {
        {"gold", "integer|7|integer"},   {"ball2_1", "integer|1|boolean"}, {"volume", "real|0.5|float"},
        {"ratio", "real|0.25|double"},   {"name", "text|Wren|text"},
    };
    for (const auto& [key, row] : expected) {
        EXPECT_EQ(storage_test::querySingle(
                      path, "SELECT typeof(value) || '|' || value || '|' || type FROM settings WHERE key = ?1", key),
                  row)
            << key;
    }
}

TEST_F(UserDefaultTest, EveryReturnedSetIsVisibleToAnotherConnectionAndFlushMovesItIntoTheMainFile) {
    // No flush or explicit transaction comes between this set and the query below, so the set must
    // have committed by itself.
    settings()->setIntegerForKey("gold", 300);
    // Committed: a second connection (another process, after a crash) sees it at once.
    EXPECT_EQ(storage_test::querySingle(storePath(), "SELECT value FROM settings WHERE key = ?1", "gold"), "300");

    // After the checkpoint the main file alone holds it, without its journal.
    settings()->flush();
    // Only the main file is copied. A value still waiting in the WAL file beside it would be
    // missing from the copy.
    const std::string copy = directory() + "copy.sqlite";
    fs::copy_file(storePath(), copy);
    EXPECT_EQ(storage_test::querySingle(copy, "SELECT value FROM settings WHERE key = ?1", "gold"), "300");
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(UserDefaultTest, BadKeysAndValuesAreRefusedWithALine) {
    settings()->setIntegerForKey("", 5);
    // The refusal is counted before the reads below, so the one line belongs to the set. Reading
    // an empty key simply finds nothing and gives the default.
    EXPECT_EQ(log_.count("UserDefault: cannot store a setting with an empty key"), 1);
    EXPECT_FALSE(settings()->hasKey(""));
    EXPECT_EQ(settings()->getIntegerForKey("", 9), 9);

    // NaN cannot be kept; it reads back as the default.
    settings()->setDoubleForKey("nan", std::nan(""));
    // NaN is unequal even to itself, so this comparison can pass only if the fallback comes back.
    EXPECT_EQ(settings()->getDoubleForKey("nan", 4.0), 4.0);
}

TEST_F(UserDefaultTest, ATransactionStoresAllOfItsWritesOrNone) {
    settings()->setIntegerForKey("gold", 100);

    // The read inside the transaction sees the stored 100, so 100 - 60 leaves 40. The inner
    // runInTransaction must work within the outer one, and its write has to be there when the
    // outer one ends.
    const bool bought = settings()->runInTransaction([this] {
        settings()->setIntegerForKey("gold", settings()->getIntegerForKey("gold") - 60);
        settings()->runInTransaction([this] { settings()->setBoolForKey("ball1_3", true); });
    });
    EXPECT_TRUE(bought);
    EXPECT_EQ(settings()->getIntegerForKey("gold"), 40);
    EXPECT_TRUE(settings()->getBoolForKey("ball1_3"));

    // The refused write stands between two good ones: the zero written before it has to be undone,
    // and the one after it must not slip through.
    const bool failed = settings()->runInTransaction([this] {
        settings()->setIntegerForKey("gold", 0);
        settings()->setBoolForKey("", true);  // refused: the whole transaction is dropped
        settings()->setBoolForKey("ball1_4", true);
    });
    EXPECT_FALSE(failed);
    // Reopening checks the rollback in the file and not only in memory. "gold" is still the 40
    // from the first transaction.
    reopen();
    EXPECT_EQ(settings()->getIntegerForKey("gold"), 40);
    EXPECT_FALSE(settings()->hasKey("ball1_4"));
    EXPECT_EQ(log_.count("UserDefault: a transaction failed"), 1);
}

}  // namespace
