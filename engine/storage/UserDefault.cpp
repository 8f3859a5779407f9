// UserDefault: the stored settings on SQLite.
//
// Owns the one connection to "<writable path>settings.sqlite" and its prepared
// statements. Layout: table settings(key TEXT PRIMARY KEY, value, type), where value
// holds an INTEGER (integers, booleans 0/1), a REAL (floats, doubles) or a TEXT, and
// type names the setter that wrote it ("integer", "boolean", "float", "double",
// "text"). SQL text is fixed; keys and values only ever travel as bound parameters.

#include "engine/storage/UserDefault.h"

#include <sqlite3.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>
#include <type_traits>

#include "engine/base/NumberChars.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace fs = std::filesystem;

namespace frond {

namespace {

constexpr const char* kStoreFileName = "settings.sqlite";
// Long enough to ride out another process holding the file for a moment.
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value, type TEXT NOT NULL)";
constexpr const char* kSelectSql = "SELECT value, type FROM settings WHERE key = ?1";
constexpr const char* kUpsertSql =
    "INSERT INTO settings (key, value, type) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value, type = excluded.type";
constexpr const char* kDeleteSql = "DELETE FROM settings WHERE key = ?1";

// One stored value as SQLite returned it.
struct StoredValue {
    int storage = SQLITE_NULL;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, ...
    long long integer = 0;
    double real = 0;
    std::string text;
    std::string type;
};

// A number written as text ("12", " -3 ", "2.5", "+7"), with nothing else around it
// but spaces. Whole numbers keep their exact value.
struct ParsedNumber {
    double real = 0;
    std::optional<long long> exact;
};

std::optional<ParsedNumber> parseNumber(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    if (begin < end && text[begin] == '+') ++begin;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    if (first == last) return std::nullopt;
    ParsedNumber number;
    long long integer = 0;
    auto [intEnd, intError] = std::from_chars(first, last, integer);
    if (intError == std::errc() && intEnd == last) {
        number.exact = integer;
        number.real = static_cast<double>(integer);
        return number;
    }
    auto [realEnd, realError] = charsToNumber(first, last, number.real);
    if (realError != std::errc() || realEnd != last || !std::isfinite(number.real)) return std::nullopt;
    return number;
}

// Whole numbers must fit an int; fractions are cut towards zero.
std::optional<int> toInteger(const StoredValue& v) {
    ParsedNumber number;
    if (v.storage == SQLITE_INTEGER) {
        number.exact = v.integer;
    } else if (v.storage == SQLITE_FLOAT) {
        number.real = v.real;
    } else if (v.storage == SQLITE_TEXT) {
        std::optional<ParsedNumber> parsed = parseNumber(v.text);
        if (!parsed) return std::nullopt;
        number = *parsed;
    } else {
        return std::nullopt;
    }
    constexpr long long lowest = std::numeric_limits<int>::min();
    constexpr long long highest = std::numeric_limits<int>::max();
    if (number.exact) {
        if (*number.exact < lowest || *number.exact > highest) return std::nullopt;
        return static_cast<int>(*number.exact);
    }
    const double whole = std::trunc(number.real);
    if (!std::isfinite(whole) || whole < lowest || whole > highest) return std::nullopt;
    return static_cast<int>(whole);
}

std::optional<double> toDouble(const StoredValue& v) {
    switch (v.storage) {
        case SQLITE_INTEGER: return static_cast<double>(v.integer);
        case SQLITE_FLOAT: return v.real;
        case SQLITE_TEXT: {
            const std::optional<ParsedNumber> parsed = parseNumber(v.text);
            return parsed ? std::optional<double>(parsed->real) : std::nullopt;
        }
        default: return std::nullopt;
    }
}

bool equalsIgnoringCase(const std::string& a, const char* b) {
    if (a.size() != std::strlen(b)) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    }
    return true;
}

std::optional<bool> toBool(const StoredValue& v) {
    if (v.storage == SQLITE_TEXT) {
        if (equalsIgnoringCase(v.text, "true")) return true;
        if (equalsIgnoringCase(v.text, "false")) return false;
    }
    const std::optional<double> number = toDouble(v);
    if (!number) return std::nullopt;
    return *number != 0;
}

// The shortest text that reads back as the same number.
template <typename T>
std::string formatNumber(T value) {
    char buffer[64];
    std::to_chars_result result;
    if constexpr (std::is_floating_point_v<T>) {
        result = numberToChars(buffer, buffer + sizeof buffer, value);
    } else {
        result = std::to_chars(buffer, buffer + sizeof buffer, value);
    }
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string();
}

std::optional<std::string> toText(const StoredValue& v) {
    switch (v.storage) {
        case SQLITE_TEXT: return v.text;
        case SQLITE_INTEGER:
            if (v.type == "boolean") return std::string(v.integer != 0 ? "true" : "false");
            return formatNumber(v.integer);
        case SQLITE_FLOAT:
            if (v.type == "float") return formatNumber(static_cast<float>(v.real));
            return formatNumber(v.real);
        default: return std::nullopt;
    }
}

// Errors that say the file itself is unusable (as opposed to busy, full or failing
// hardware, where the file is left alone).
bool isDamage(int resultCode) {
    switch (resultCode & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_CANTOPEN:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:  // the fixed statements fail only on a foreign schema
        case SQLITE_READONLY: return true;
        default: return false;
    }
}

bool pathExists(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

// Renames a damaged store and its journal files to "<path>.corrupt-<timestamp>" (with
// "-2", "-3" … added when that name is taken), never replacing an existing file.
// Returns the new name, or "" and the reason.
std::string moveAside(const std::string& path, std::string& whyNot) {
    const std::string base = path + ".corrupt-" + timestamp();
    std::string aside = base;
    for (int n = 2; pathExists(aside) || pathExists(aside + "-wal") || pathExists(aside + "-shm"); ++n) {
        aside = base + "-" + std::to_string(n);
    }
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        whyNot = error.message();
        return "";
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        if (pathExists(path + suffix)) fs::rename(path + suffix, aside + suffix, error);
    }
    return aside;
}

}  // namespace

// ---- The connection -------------------------------------------------------------

struct UserDefault::Store {
    enum class Outcome { Ready, Damaged, Failed };

    std::string path;  // "" while the settings live in memory only
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    int transactionDepth = 0;
    bool transactionFailed = false;  // a write inside the open transaction failed

    ~Store() { close(); }

    void close() {
        for (sqlite3_stmt** statement : {&select, &upsert, &remove}) {
            sqlite3_finalize(*statement);
            *statement = nullptr;
        }
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    Outcome failWith(int resultCode, std::string& reason) {
        reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(resultCode);
        close();
        return isDamage(resultCode) ? Outcome::Damaged : Outcome::Failed;
    }

    // The first column of the first row of a statement without parameters.
    int queryText(const char* sql, std::string& result) {
        sqlite3_stmt* statement = nullptr;
        int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(statement);
            if (rc == SQLITE_ROW) {
                const unsigned char* text = sqlite3_column_text(statement, 0);
                result = text ? reinterpret_cast<const char*>(text) : "";
                rc = SQLITE_OK;
            } else if (rc == SQLITE_DONE) {
                rc = SQLITE_OK;
            }
        }
        sqlite3_finalize(statement);
        return rc;
    }

    int prepareStatements() {
        int rc = sqlite3_prepare_v3(db, kSelectSql, -1, SQLITE_PREPARE_PERSISTENT, &select, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_prepare_v3(db, kUpsertSql, -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_prepare_v3(db, kDeleteSql, -1, SQLITE_PREPARE_PERSISTENT, &remove, nullptr);
        return rc;
    }

    int createTableAndStatements() {
        const int rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
        return rc == SQLITE_OK ? prepareStatements() : rc;
    }

    // Checks an existing file without changing it: a read-only connection can neither
    // rewrite the header nor delete the journal files, so a damaged store is moved
    // aside exactly as it was found. Only a damaged file gives Damaged; anything else
    // (busy, a journal it may not roll back) leaves the verdict to the real open.
    Outcome checkExistingFile(const std::string& file, std::string& reason) {
        std::error_code error;
        if (!pathExists(file)) return Outcome::Ready;
        if (fs::is_directory(file, error)) {
            reason = "a folder is in the way";
            return Outcome::Damaged;
        }
        int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        std::string check = "ok";
        if (rc == SQLITE_OK) rc = queryText("PRAGMA quick_check", check);
        std::string hasTable;
        if (rc == SQLITE_OK && check == "ok") {
            rc = queryText("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'settings'", hasTable);
        }
        // A table of that name must take the statements of this store.
        if (rc == SQLITE_OK && hasTable == "1") rc = prepareStatements();
        Outcome outcome = Outcome::Ready;
        if (rc != SQLITE_OK) {
            outcome = failWith(rc, reason);
        } else if (check != "ok") {
            reason = "quick_check: " + check;
            outcome = Outcome::Damaged;
        }
        close();
        return outcome == Outcome::Damaged ? outcome : Outcome::Ready;
    }

    Outcome openFile(const std::string& file, std::string& reason) {
        path = file;
        const Outcome checked = checkExistingFile(file, reason);
        if (checked != Outcome::Ready) return checked;

        int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return failWith(rc, reason);
        if (sqlite3_db_readonly(db, "main") == 1) return failWith(SQLITE_READONLY, reason);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        std::string journal;
        rc = queryText("PRAGMA journal_mode=WAL", journal);
        if (rc != SQLITE_OK) return failWith(rc, reason);
        // Without WAL (a file system without shared memory) commits are still durable.
        if (journal != "wal") log::info("UserDefault: %s keeps journal mode %s", file.c_str(), journal.c_str());
        rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = createTableAndStatements();
        if (rc != SQLITE_OK) return failWith(rc, reason);
        return Outcome::Ready;
    }

    // Last resort, so the game runs on: nothing of this run is saved.
    void openInMemory() {
        close();
        path.clear();
        if (sqlite3_open(":memory:", &db) != SQLITE_OK || createTableAndStatements() != SQLITE_OK) {
            log::error("UserDefault: cannot even keep settings in memory: %s", db ? sqlite3_errmsg(db) : "no memory");
            close();
        }
    }

    void open(const std::string& file) {
        std::string reason;
        Outcome outcome = openFile(file, reason);
        if (outcome == Outcome::Ready) return;
        if (outcome == Outcome::Damaged && pathExists(file)) {
            std::string whyNot;
            const std::string aside = moveAside(file, whyNot);
            if (aside.empty()) {
                log::error("UserDefault: settings store %s is unusable (%s) and cannot be moved aside (%s); "
                           "settings are kept in memory only",
                           file.c_str(), reason.c_str(), whyNot.c_str());
                openInMemory();
                return;
            }
            log::error("UserDefault: settings store %s is unusable (%s); moved it to %s and started a fresh one",
                       file.c_str(), reason.c_str(), aside.c_str());
            outcome = openFile(file, reason);
            if (outcome == Outcome::Ready) return;
        }
        log::error("UserDefault: cannot open settings store %s (%s); settings are kept in memory only", file.c_str(),
                   reason.c_str());
        openInMemory();
    }

    void logFailure(const char* what, const std::string& key) {
        log::error("UserDefault: cannot %s \"%s\": %s", what, key.c_str(), db ? sqlite3_errmsg(db) : "no store");
    }

    bool usable(const char* what, const std::string& key) {
        if (db && !key.empty()) return true;
        if (key.empty()) {
            log::error("UserDefault: cannot %s a setting with an empty key", what);
        } else {
            logFailure(what, key);
        }
        return false;
    }

    // Runs one bound write statement; in autocommit it is committed (and synced) on return.
    void runWrite(sqlite3_stmt* statement, const char* what, const std::string& key) {
        if (sqlite3_step(statement) != SQLITE_DONE) {
            logFailure(what, key);
            if (transactionDepth > 0) transactionFailed = true;
        } else if (transactionDepth == 0) {
            notifyCommitted();
        }
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }

    template <typename BindValue>
    void write(const std::string& key, const char* type, BindValue bindValue) {
        if (!usable("store", key)) {
            if (transactionDepth > 0) transactionFailed = true;
            return;
        }
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        bindValue(upsert, 2);
        sqlite3_bind_text(upsert, 3, type, -1, SQLITE_STATIC);
        runWrite(upsert, "store", key);
    }

    // The stored value, or none when absent or unreadable (logged).
    std::optional<StoredValue> read(const std::string& key) {
        if (!usable("read", key)) return std::nullopt;
        sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        std::optional<StoredValue> value;
        const int rc = sqlite3_step(select);
        if (rc == SQLITE_ROW) {
            StoredValue v;
            v.storage = sqlite3_column_type(select, 0);
            if (v.storage == SQLITE_INTEGER) v.integer = sqlite3_column_int64(select, 0);
            if (v.storage == SQLITE_FLOAT) v.real = sqlite3_column_double(select, 0);
            if (v.storage == SQLITE_TEXT) {
                const unsigned char* text = sqlite3_column_text(select, 0);
                if (text) v.text.assign(reinterpret_cast<const char*>(text), sqlite3_column_bytes(select, 0));
            }
            const unsigned char* type = sqlite3_column_text(select, 1);
            if (type) v.type = reinterpret_cast<const char*>(type);
            value = std::move(v);
        } else if (rc != SQLITE_DONE) {
            logFailure("read", key);
        }
        sqlite3_reset(select);
        sqlite3_clear_bindings(select);
        return value;
    }
};

// ---- The singleton --------------------------------------------------------------

namespace {
std::function<void()>& commitObserver() {
    static std::function<void()> observer;
    return observer;
}
}  // namespace

void UserDefault::setCommitObserver(std::function<void()> observer) { commitObserver() = std::move(observer); }

void UserDefault::notifyCommitted() {
    if (commitObserver()) commitObserver()();
}

namespace {
std::unique_ptr<UserDefault>& instanceSlot() {
    static std::unique_ptr<UserDefault> instance;
    return instance;
}
}  // namespace

UserDefault* UserDefault::getInstance() {
    std::unique_ptr<UserDefault>& slot = instanceSlot();
    if (!slot) slot.reset(new UserDefault(FileUtils::getInstance()->getWritablePath() + kStoreFileName));
    return slot.get();
}

void UserDefault::destroyInstance() { instanceSlot().reset(); }

UserDefault::UserDefault(const std::string& path) : store_(std::make_unique<Store>()) { store_->open(path); }

UserDefault::~UserDefault() = default;

const std::string& UserDefault::getStorePath() const { return store_->path; }

// ---- Typed access ---------------------------------------------------------------

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    const std::optional<StoredValue> v = store_->read(key);
    return v ? toInteger(*v).value_or(defaultValue) : defaultValue;
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    store_->write(key, "integer", [value](sqlite3_stmt* s, int i) { sqlite3_bind_int64(s, i, value); });
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    const std::optional<StoredValue> v = store_->read(key);
    return v ? toBool(*v).value_or(defaultValue) : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    store_->write(key, "boolean", [value](sqlite3_stmt* s, int i) { sqlite3_bind_int(s, i, value ? 1 : 0); });
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    const std::optional<StoredValue> v = store_->read(key);
    const std::optional<double> number = v ? toDouble(*v) : std::nullopt;
    return number ? static_cast<float>(*number) : defaultValue;
}

void UserDefault::setFloatForKey(const std::string& key, float value) {
    store_->write(key, "float", [value](sqlite3_stmt* s, int i) { sqlite3_bind_double(s, i, value); });
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    const std::optional<StoredValue> v = store_->read(key);
    return v ? toDouble(*v).value_or(defaultValue) : defaultValue;
}

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    store_->write(key, "double", [value](sqlite3_stmt* s, int i) { sqlite3_bind_double(s, i, value); });
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    const std::optional<StoredValue> v = store_->read(key);
    return v ? toText(*v).value_or(defaultValue) : defaultValue;
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    store_->write(key, "text", [&value](sqlite3_stmt* s, int i) {
        sqlite3_bind_text(s, i, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

bool UserDefault::hasKey(const std::string& key) { return store_->read(key).has_value(); }

void UserDefault::deleteValueForKey(const std::string& key) {
    if (!store_->usable("delete", key)) return;
    sqlite3_bind_text(store_->remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    store_->runWrite(store_->remove, "delete", key);
}

void UserDefault::flush() {
    // Inside a transaction the commit does the work; a checkpoint would be refused.
    if (!store_->db || store_->path.empty() || store_->transactionDepth > 0) return;
    const int rc = sqlite3_wal_checkpoint_v2(store_->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // Busy only means another connection is checkpointing right now.
    if (rc != SQLITE_OK && rc != SQLITE_BUSY) {
        log::error("UserDefault: cannot checkpoint %s: %s", store_->path.c_str(), sqlite3_errmsg(store_->db));
    }
}

bool UserDefault::runInTransaction(const std::function<void()>& writes) {
    Store& s = *store_;
    if (s.transactionDepth > 0) {
        // Joins the open transaction: the outermost one decides.
        writes();
        return !s.transactionFailed;
    }
    if (!s.db || sqlite3_exec(s.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        log::error("UserDefault: cannot start a transaction: %s", s.db ? sqlite3_errmsg(s.db) : "no store");
        return false;
    }
    s.transactionDepth = 1;
    s.transactionFailed = false;
    writes();
    s.transactionDepth = 0;
    if (!s.transactionFailed && sqlite3_exec(s.db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
        notifyCommitted();
        return true;
    }
    if (!s.transactionFailed) log::error("UserDefault: cannot commit a transaction: %s", sqlite3_errmsg(s.db));
    if (!sqlite3_get_autocommit(s.db)) sqlite3_exec(s.db, "ROLLBACK", nullptr, nullptr, nullptr);
    log::error("UserDefault: a transaction failed; none of its settings were stored");
    return false;
}

}  // namespace frond
