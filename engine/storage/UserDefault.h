#pragma once
// UserDefault: the player's stored settings, a typed key-value store.
//
// Backed by one SQLite file per user ("settings.sqlite" in the writable path),
// WAL journal with synchronous=FULL; every set commits before it returns, so a
// value survives a crash right after the call. Keys are always bound as SQL
// parameters. A corrupt store is moved aside under a new name (logged) and a fresh
// one is used; nothing is silently overwritten. A healthy store that this process
// may only read (read-only file, folder or file system) is never moved: the profile
// is read from it and every change of the run is kept in memory (one log line).
// While another process holds the write lock, a write waits a bounded time
// (setBusyWait), then is kept in memory, visible to reads, and written in order at
// the next write or flush (one log line).
//
// Reading a value stored by another setter converts it where the meaning is plain
// (SettingsValue.h), else gives the default:
//   integer  <- whole numbers that fit an int; fractions cut towards zero; number text
//               such as "12" or " -3 " (other text, or out of range: the default)
//   bool     <- any number (non-zero is true); text "true"/"false" (any case) or a number
//   float/double <- any number; number text
//   string   <- text as stored; numbers as their shortest exact text; booleans as
//               "true"/"false"
// NaN cannot be stored (SQLite keeps it as NULL) and reads back as the default.
// An empty key is refused with a log line. SQLite errors log one line naming the key
// and give the default; nothing throws.
//
// Main thread only.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace frond {

class UserDefault {
public:
    static UserDefault* getInstance();
    // Closes the store; the next getInstance() opens it again (tests, data-dir changes).
    static void destroyInstance();

    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    void setIntegerForKey(const std::string& key, int value);
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    void setBoolForKey(const std::string& key, bool value);
    float getFloatForKey(const std::string& key, float defaultValue = 0);
    void setFloatForKey(const std::string& key, float value);
    double getDoubleForKey(const std::string& key, double defaultValue = 0);
    void setDoubleForKey(const std::string& key, double value);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
    void setStringForKey(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key);
    void deleteValueForKey(const std::string& key);
    // Every set is already durable; flush checkpoints the journal into the main file.
    void flush();

    // Runs `writes` (sets and deletes) as one transaction: after a crash either all of
    // them are stored or none. For changes that belong together, such as paying gold
    // for an item and recording the item as owned. Returns false, storing nothing,
    // when any of them failed. A nested call joins the outer transaction.
    bool runInTransaction(const std::function<void()>& writes);

    // Called after every committed write or transaction (the browser copies the file
    // to its lasting storage then). One observer; an empty function removes it.
    static void setCommitObserver(std::function<void()> observer);

    // The file the store uses; "" when it could not open one and keeps the settings
    // of this run in memory only (logged).
    const std::string& getStorePath() const;
    // The file is read but not written; changes stay in memory for this run.
    bool isReadOnly() const;
    // Changes kept in memory that the file has not taken yet.
    std::size_t getPendingChangeCount() const;
    // How long a write waits for another process's lock (2 s by default; a negative
    // wait restores it). Tests shorten it.
    static void setBusyWait(std::chrono::milliseconds wait);

    ~UserDefault();
    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

private:
    explicit UserDefault(const std::string& path);
    static void notifyCommitted();
    struct Store;
    std::unique_ptr<Store> store_;
};

}  // namespace frond
