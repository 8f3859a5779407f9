#pragma once
// PropertiesService: the app's read-only configuration, "property_game.properties",
// read once on first use and answered by key.
//
// Format: lines end at any run of CR/LF; the key is the text before the first "=",
// the value everything after it (later "=" included); "#" ends a line anywhere; spaces
// stay as written; a line without "=" is a key with an empty value; the first line of a
// key wins. Only the first 10,239 characters of the file are read (the rest is dropped
// with a log line). A key the file does not define reads as "" (and 0), with one log
// line per key.

#include <cstddef>
#include <map>
#include <set>
#include <string>

class PropertiesService {
public:
    static constexpr const char* kFileName = "property_game.properties";
    static constexpr std::size_t kMaxTextLength = 10239;

    static PropertiesService* getInstance();

    // A copy of the value of `key`; "" when the file does not define it.
    std::string getDataForKey(const char* key);
    // The value read like atoi (leading white space, optional sign, digits); 0 when the
    // value has no leading number or the key is not defined.
    int getIntDataForKey(const char* key);

    // Reads the file into the map; called once by the constructor.
    void readFile();
    // The key/value pairs of a properties text (exposed for tests and fuzzing). The
    // text ends at its first zero byte or after kMaxTextLength characters.
    static std::map<std::string, std::string> parseText(const std::string& text);

private:
    PropertiesService();
    std::map<std::string, std::string> properties;
    std::set<std::string> reportedMissing_;  // keys already logged as missing
};
