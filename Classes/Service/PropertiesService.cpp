// PropertiesService: parsing of the properties text.

#include "Service/PropertiesService.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

using namespace frond;

PropertiesService* PropertiesService::getInstance() {
    // Never deleted, so it outlives other statics at exit. The constructor reads the file, so the
    // first caller pays for the disk access.
    static PropertiesService* instance = new PropertiesService();
    return instance;
}

PropertiesService::PropertiesService() { readFile(); }

void PropertiesService::readFile() {
    // Replaces the whole map, so another call also drops keys that have left the file. Names
    // already logged as missing stay recorded and are not logged again.
    properties = parseText(FileUtils::getInstance()->getStringFromFile(kFileName));
}

std::map<std::string, std::string> PropertiesService::parseText(const std::string& text) {
    std::map<std::string, std::string> parsed;
    // A zero byte ends the text, as it would end a C string.
    std::size_t length = std::min(text.find('\0'), text.size());
    if (length > kMaxTextLength) {
        log::error("PropertiesService: %s has %zu characters; only the first %zu are read", kFileName, length,
                   kMaxTextLength);
        length = kMaxTextLength;
    }
    // Borrows the caller's characters without copying, so it must not outlive this call; keys and
    // values are copied out below.
    const std::string_view content(text.data(), length);

    std::size_t lineStart = 0;
    while (lineStart < content.size()) {
        // CR and LF each end a line, so a CRLF pair leaves an empty line in between, which the
        // length check below skips.
        std::size_t lineEnd = content.find_first_of("\r\n", lineStart);
        if (lineEnd == std::string::npos) lineEnd = content.size();
        if (lineEnd > lineStart) {
            std::string key;
            std::string value;
            bool inValue = false;
            for (std::size_t i = lineStart; i < lineEnd; ++i) {
                const char c = content[i];
                if (c == '#') break;
                if (!inValue && c == '=') {
                    inValue = true;
                } else if (inValue) {
                    value += c;
                } else {
                    key += c;
                }
            }
            parsed.emplace(std::move(key), std::move(value));  // the first line of a key wins
        }
        lineStart = lineEnd + 1;
    }
    return parsed;
}

std::string PropertiesService::getDataForKey(const char* key) {
    const std::string name = key ? key : "";
    const auto it = properties.find(name);
    if (it != properties.end()) return it->second;
    // The insert succeeds only for a name not seen before, which keeps a key that is read
    // repeatedly from flooding the log.
    if (reportedMissing_.insert(name).second) {
        log::error("PropertiesService: %s defines no key \"%s\"; using \"\"", kFileName, name.c_str());
    }
    return "";
}

int PropertiesService::getIntDataForKey(const char* key) {
    // strtoll saturates at the long long limits, so even an overlong number reaches the clamps
    // below with the right sign: "3000000000" ends as 2147483647.
    const long long value = std::strtoll(getDataForKey(key).c_str(), nullptr, 10);
    if (value > 2147483647LL) return 2147483647;
    if (value < -2147483648LL) return -2147483648;
    return static_cast<int>(value);
}
