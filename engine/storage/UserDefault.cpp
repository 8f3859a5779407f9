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
#include <vector>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsValue.h"

namespace fs = std::filesystem;

namespace frond {

using namespace settings;

namespace {

constexpr const char* kStoreFileName = "settings.sqlite";
// Long enough to ride out another process holding the file for a moment.
constexpr int kDefaultBusyWaitMs = 2000;
int busyWaitMs = kDefaultBusyWaitMs;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value, type TEXT NOT NULL)";
constexpr const char* kSelectSql = "SELECT value, type FROM settings WHERE key = ?1";
constexpr const char* kUpsertSql =
    "INSERT INTO settings (key, value, type) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value, type = excluded.type";
constexpr const char* kDeleteSql = "DELETE FROM settings WHERE key = ?1";

// Errors that say the file itself is unusable (as opposed to busy, locked, read-only,
// unreadable, full or failing hardware, where the file is left alone).
bool isDamage(int resultCode) {
    switch (resultCode & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_ERROR: return true;  // the fixed statements fail only on a foreign schema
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

namespace {
// One change the file has not taken yet: a value, or none for a deletion.
struct PendingWrite {
    std::string key;
    std::optional<StoredValue> value;
};
// Changes that belong together (one transaction) are written together.
using PendingBatch = std::vector<PendingWrite>;
}  // namespace

struct UserDefault::Store {
    enum class Outcome { Ready, Damaged, Failed };

    std::string path;  // "" while the settings live in memory only
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    int transactionDepth = 0;
    bool transactionFailed = false;  // a write inside the open transaction failed
    // The file is read but never written: every change of this run stays in `pending`.
    bool readOnly = false;
    // Changes not yet in the file, oldest first; reads see them. While another process
    // holds the write lock they wait here and are written at the next write or flush.
    std::vector<PendingBatch> pending;
    // Inside runInTransaction while the file cannot take writes: the writes gather here.
    PendingBatch* gathering = nullptr;
    bool toldLocked = false;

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

    // A read-only connection. A journal that needs a shared-memory file nobody may
    // create (a read-only folder) is read as an unchanging file instead.
    int openForReading(const std::string& file) {
        int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        std::string probe;
        if (rc == SQLITE_OK) rc = queryText("SELECT count(*) FROM sqlite_master", probe);
        if ((rc & 0xff) == SQLITE_CANTOPEN || (rc & 0xff) == SQLITE_READONLY) {
            close();
            const std::string uri = "file:" + file + "?immutable=1";
            rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
            if (rc == SQLITE_OK) rc = queryText("SELECT count(*) FROM sqlite_master", probe);
        }
        if (db) sqlite3_busy_timeout(db, busyWaitMs);
        return rc;
    }

    // Checks an existing file without changing it: a read-only connection can neither
    // rewrite the header nor delete the journal files, so a damaged store is moved
    // aside exactly as it was found. Only a damaged file gives Damaged; anything else
    // (busy, unreadable, a journal it may not roll back) leaves the verdict to the real open.
    Outcome checkExistingFile(const std::string& file, std::string& reason) {
        std::error_code error;
        if (!pathExists(file)) return Outcome::Ready;
        if (fs::is_directory(file, error)) {
            reason = "a folder is in the way";
            return Outcome::Damaged;
        }
        int rc = openForReading(file);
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
        // A file the process may read but not write: not damage (see openReadOnly).
        if (sqlite3_db_readonly(db, "main") == 1) return failWith(SQLITE_READONLY, reason);
        sqlite3_busy_timeout(db, busyWaitMs);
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

    // A healthy file this process may not write (read-only file, folder or file
    // system): the profile is read from it and the changes of this run stay in memory.
    bool openReadOnly(const std::string& file, const std::string& why) {
        close();
        if (!pathExists(file) || openForReading(file) != SQLITE_OK) {
            close();
            return false;
        }
        // No table yet: nothing stored, so every read comes from memory.
        if (sqlite3_prepare_v3(db, kSelectSql, -1, SQLITE_PREPARE_PERSISTENT, &select, nullptr) != SQLITE_OK) {
            sqlite3_finalize(select);
            select = nullptr;
        }
        path = file;
        readOnly = true;
        log::error("UserDefault: settings store %s cannot be written (%s); the stored profile is shown and "
                   "the changes of this run are kept in memory only",
                   file.c_str(), why.c_str());
        return true;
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
        if (outcome == Outcome::Failed && openReadOnly(file, reason)) return;
        log::error("UserDefault: cannot open settings store %s (%s); settings are kept in memory only", file.c_str(),
                   reason.c_str());
        openInMemory();
    }

    void logFailure(const char* what, const std::string& key) {
        log::error("UserDefault: cannot %s \"%s\": %s", what, key.c_str(), db ? sqlite3_errmsg(db) : "no store");
    }

    bool usableKey(const char* what, const std::string& key) {
        if (!key.empty()) return true;
        log::error("UserDefault: cannot %s a setting with an empty key", what);
        return false;
    }

    static bool isBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

    // Runs one write statement for `change`; the SQLite result code.
    int step(const PendingWrite& change) {
        sqlite3_stmt* statement = change.value ? upsert : remove;
        sqlite3_bind_text(statement, 1, change.key.data(), static_cast<int>(change.key.size()), SQLITE_TRANSIENT);
        if (const std::optional<StoredValue>& v = change.value) {
            switch (v->storage) {
                case Storage::Integer: sqlite3_bind_int64(statement, 2, v->integer); break;
                case Storage::Real: sqlite3_bind_double(statement, 2, v->real); break;
                case Storage::Text:
                    sqlite3_bind_text(statement, 2, v->text.data(), static_cast<int>(v->text.size()), SQLITE_TRANSIENT);
                    break;
                default: sqlite3_bind_null(statement, 2); break;
            }
            sqlite3_bind_text(statement, 3, v->type.c_str(), -1, SQLITE_TRANSIENT);
        }
        const int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    void keepForLater(PendingWrite change) {
        if (!readOnly && !toldLocked) {
            toldLocked = true;
            log::error("UserDefault: settings store %s is locked by another process; changes are kept and written "
                       "when it is free",
                       path.c_str());
        }
        pending.push_back(PendingBatch{std::move(change)});
    }

    // Writes the waiting changes, oldest first, in one transaction. True when none is
    // left. A lock still held keeps them for the next try.
    bool writePending() {
        if (pending.empty()) return true;
        if (readOnly || !db || transactionDepth > 0) return false;
        int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const PendingBatch& batch : pending) {
            for (const PendingWrite& change : batch) {
                if (rc == SQLITE_OK) rc = step(change);
            }
        }
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) {
            pending.clear();
            notifyCommitted();
            if (toldLocked) log::info("UserDefault: the changes kept while %s was locked are stored", path.c_str());
            toldLocked = false;
            return true;
        }
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        if (!isBusy(rc)) {
            log::error("UserDefault: cannot store the kept changes: %s; they are dropped", sqlite3_errstr(rc));
            pending.clear();
            return true;
        }
        return false;
    }

    void write(const std::string& key, std::optional<StoredValue> value) {
        const char* what = value ? "store" : "delete";
        if (!usableKey(what, key)) {
            if (transactionDepth > 0) transactionFailed = true;
            return;
        }
        PendingWrite change{key, std::move(value)};
        if (gathering) {
            gathering->push_back(std::move(change));
            return;
        }
        if (readOnly) {
            pending.push_back(PendingBatch{std::move(change)});
            return;
        }
        if (!db) {
            logFailure(what, key);
            if (transactionDepth > 0) transactionFailed = true;
            return;
        }
        // Order is kept: a change never overtakes one that is still waiting.
        if (!writePending()) {
            pending.push_back(PendingBatch{std::move(change)});
            return;
        }
        const int rc = step(change);
        if (rc == SQLITE_OK) {
            if (transactionDepth == 0) notifyCommitted();
            return;
        }
        if (isBusy(rc) && transactionDepth == 0) {
            keepForLater(std::move(change));
            return;
        }
        logFailure(what, key);
        if (transactionDepth > 0) transactionFailed = true;
    }

    // The newest change of `key` still waiting: a value, a deletion, or nothing.
    const PendingWrite* findPending(const std::string& key) const {
        for (auto batch = pending.rbegin(); batch != pending.rend(); ++batch) {
            for (auto change = batch->rbegin(); change != batch->rend(); ++change) {
                if (change->key == key) return &*change;
            }
        }
        if (gathering) {
            for (auto change = gathering->rbegin(); change != gathering->rend(); ++change) {
                if (change->key == key) return &*change;
            }
        }
        return nullptr;
    }

    // The stored value, or none when absent or unreadable (logged).
    std::optional<StoredValue> read(const std::string& key) {
        if (!usableKey("read", key)) return std::nullopt;
        if (const PendingWrite* change = findPending(key)) return change->value;
        if (!select) {
            if (!db) logFailure("read", key);
            return std::nullopt;
        }
        sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        std::optional<StoredValue> value;
        const int rc = sqlite3_step(select);
        if (rc == SQLITE_ROW) {
            StoredValue v;
            const int storage = sqlite3_column_type(select, 0);
            v.storage = storage == SQLITE_INTEGER ? Storage::Integer
                        : storage == SQLITE_FLOAT ? Storage::Real
                        : storage == SQLITE_TEXT  ? Storage::Text
                        : storage == SQLITE_BLOB  ? Storage::Blob
                                                  : Storage::Null;
            if (storage == SQLITE_INTEGER) v.integer = sqlite3_column_int64(select, 0);
            if (storage == SQLITE_FLOAT) v.real = sqlite3_column_double(select, 0);
            if (storage == SQLITE_TEXT) {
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

namespace {

StoredValue integerValue(long long value, const char* type) {
    StoredValue v;
    v.storage = Storage::Integer;
    v.integer = value;
    v.type = type;
    return v;
}

// SQLite keeps NaN as NULL; a value waiting in memory does the same.
StoredValue realValue(double value, const char* type) {
    StoredValue v;
    v.storage = std::isnan(value) ? Storage::Null : Storage::Real;
    v.real = value;
    v.type = type;
    return v;
}

StoredValue textValue(const std::string& value) {
    StoredValue v;
    v.storage = Storage::Text;
    v.text = value;
    v.type = "text";
    return v;
}

}  // namespace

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

void UserDefault::setBusyWait(std::chrono::milliseconds wait) {
    busyWaitMs = wait.count() < 0 ? kDefaultBusyWaitMs : static_cast<int>(wait.count());
    if (UserDefault* open = instanceSlot().get(); open && open->store_->db) sqlite3_busy_timeout(open->store_->db, busyWaitMs);
}

UserDefault::UserDefault(const std::string& path) : store_(std::make_unique<Store>()) { store_->open(path); }

UserDefault::~UserDefault() {
    if (!store_->readOnly && !store_->writePending()) {
        log::error("UserDefault: settings store %s is still locked; %zu kept changes are lost", store_->path.c_str(),
                   store_->pending.size());
    }
}

const std::string& UserDefault::getStorePath() const { return store_->path; }

bool UserDefault::isReadOnly() const { return store_->readOnly; }

std::size_t UserDefault::getPendingChangeCount() const {
    std::size_t count = 0;
    for (const PendingBatch& batch : store_->pending) count += batch.size();
    return count;
}

// ---- Typed access ---------------------------------------------------------------

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    const std::optional<StoredValue> v = store_->read(key);
    return v ? toInteger(*v).value_or(defaultValue) : defaultValue;
}

void UserDefault::setIntegerForKey(const std::string& key, int value) { store_->write(key, integerValue(value, "integer")); }

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    const std::optional<StoredValue> v = store_->read(key);
    return v ? toBool(*v).value_or(defaultValue) : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { store_->write(key, integerValue(value ? 1 : 0, "boolean")); }

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    const std::optional<StoredValue> v = store_->read(key);
    const std::optional<double> number = v ? toDouble(*v) : std::nullopt;
    return number ? static_cast<float>(*number) : defaultValue;
}

void UserDefault::setFloatForKey(const std::string& key, float value) { store_->write(key, realValue(value, "float")); }

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    const std::optional<StoredValue> v = store_->read(key);
    return v ? toDouble(*v).value_or(defaultValue) : defaultValue;
}

void UserDefault::setDoubleForKey(const std::string& key, double value) { store_->write(key, realValue(value, "double")); }

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    const std::optional<StoredValue> v = store_->read(key);
    return v ? toText(*v).value_or(defaultValue) : defaultValue;
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) { store_->write(key, textValue(value)); }

bool UserDefault::hasKey(const std::string& key) { return store_->read(key).has_value(); }

void UserDefault::deleteValueForKey(const std::string& key) { store_->write(key, std::nullopt); }

void UserDefault::flush() {
    // Inside a transaction the commit does the work; a checkpoint would be refused.
    if (!store_->db || store_->path.empty() || store_->readOnly || store_->transactionDepth > 0) return;
    if (!store_->writePending()) return;  // still locked: the next write or flush tries again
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
    // Gathers the writes in memory, to be written later as one batch.
    auto gather = [&](bool readOnly) {
        PendingBatch batch;
        s.gathering = &batch;
        s.transactionDepth = 1;
        s.transactionFailed = false;
        writes();
        s.transactionDepth = 0;
        s.gathering = nullptr;
        if (s.transactionFailed) return false;
        if (!readOnly && !s.toldLocked) {
            s.toldLocked = true;
            log::error("UserDefault: settings store %s is locked by another process; changes are kept and written "
                       "when it is free",
                       s.path.c_str());
        }
        if (!batch.empty()) s.pending.push_back(std::move(batch));
        return true;
    };
    if (s.readOnly) return gather(true);
    if (!s.db) {
        log::error("UserDefault: cannot start a transaction: no store");
        return false;
    }
    if (!s.writePending()) return gather(false);
    const int begun = sqlite3_exec(s.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (Store::isBusy(begun)) return gather(false);
    if (begun != SQLITE_OK) {
        log::error("UserDefault: cannot start a transaction: %s", sqlite3_errmsg(s.db));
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
