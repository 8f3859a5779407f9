#pragma once
// UserDefault: the player's stored settings, a typed key-value store.
//
// Backed by one SQLite file per user ("settings.sqlite" in the writable path),
// WAL journal with synchronous=FULL; every set commits before it returns, so a
// value survives a crash right after the call. Keys are always bound as SQL
// parameters. A store that cannot be opened or is corrupt is moved aside under a
// new name (logged) and a fresh one is used; nothing is silently overwritten.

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

    // The file the store uses.
    const std::string& getStorePath() const;

    ~UserDefault();
    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

private:
    explicit UserDefault(const std::string& path);
    struct Store;
    std::unique_ptr<Store> store_;
};

}  // namespace frond
