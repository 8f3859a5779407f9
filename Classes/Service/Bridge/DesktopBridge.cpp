// DesktopBridge: analytics to a JSON-lines file, system answers for id and locale.

#include "Service/Bridge/DesktopBridge.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Service/JniService.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

using namespace frond;

namespace {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

// FNV-1a: a stable 64-bit digest, so the id does not reveal the machine id itself.
std::uint64_t fnv1a(const std::string& text) {
    // Each byte is XORed in before the multiplication, which wraps modulo 2^64. The loop reads
    // unsigned chars because a negative char would be sign-extended and flip the upper bits too.
    // Changing either constant changes every device id.
    std::uint64_t hash = 1469598103934665603ULL;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    return hash;
}

// Leaves the object open: the caller adds its own fields and must call EndObject before the buffer
// holds a complete line.
void beginEvent(JsonWriter& writer, const char* method) {
    writer.StartObject();
    writer.Key("time");
    writer.Int64(TimeUtil::currentTimeMillis());
    writer.Key("method");
    writer.String(method);
}

void writeText(JsonWriter& writer, const char* key, const std::string& text) {
    writer.Key(key);
    // Passing the length keeps text after an embedded zero byte, which a plain C string would
    // lose.
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

}  // namespace

// Takes the first line of the machine id file, or the host name if that is missing or empty, and
// hashes it with a fixed prefix. The same machine text therefore gives the same id on every run.
std::optional<std::string> DesktopBridge::getMyDeviceId() {
    std::string machine;
    std::ifstream file("/etc/machine-id");
    std::getline(file, machine);
    if (machine.empty()) {
        char host[256] = {};
        // One byte less than the buffer is offered, so the last zero remains and a truncated name
        // is still terminated.
        if (gethostname(host, sizeof host - 1) == 0) machine = host;
    }
    if (machine.empty()) return std::string();  // the bridge answers "Kestra" then
    char id[24];
    // Padding to 16 hex digits gives ids of equal length: a hash of 0x1a would print as
    // 000000000000001a. With the terminator that takes 17 of the 24 bytes.
    std::snprintf(id, sizeof id, "%016llx", static_cast<unsigned long long>(fnv1a("brackenfold:" + machine)));
    return std::string(id);
}

std::string DesktopBridge::currentLocale() {
    // The first variable that is set and not empty wins, so an empty LC_ALL falls through to
    // LC_MESSAGES and then LANG.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "C";
}

std::string DesktopBridge::languageFromLocale(const std::string& locale) {
    // Cuts at the first separator, or keeps the whole text if there is none: "de@euro" gives "de",
    // and "C.UTF-8" is cut to "C" and so becomes "en".
    const std::string language = locale.substr(0, locale.find_first_of("_.@"));
    if (language.empty() || language == "C" || language == "POSIX") return "en";
    return language;
}

std::string DesktopBridge::countryFromLocale(const std::string& locale) {
    const std::size_t underscore = locale.find('_');
    if (underscore == std::string::npos) return "";
    const std::size_t end = locale.find_first_of(".@", underscore);
    // For "en_GB.UTF-8" the underscore is at 2 and the dot at 5, so 5 - 2 - 1 = 2 characters are
    // taken: "GB". With no suffix the rest of the text is taken.
    return locale.substr(underscore + 1, end == std::string::npos ? std::string::npos : end - underscore - 1);
}

bool DesktopBridge::getLocalLanguage() {
    // The answer is delivered inside this call, so the receiver has run before true is returned.
    JniService::getInstance()->receiveLocalLanguage(languageFromLocale(currentLocale()));
    return true;
}

bool DesktopBridge::getLocalCountry() {
    JniService::getInstance()->receiveLocalCountry(countryFromLocale(currentLocale()));
    return true;
}

bool DesktopBridge::share(int kind, const std::string& a, const std::string& b, const std::string& c) {
    log::info("bridge: sharing is not available on desktop");
    // The failure callback also runs before share returns. The result is still true, because false
    // would mean a missing method and lead JniService to its fallback.
    JniService::getInstance()->shareFailCallback();
    return true;
}

bool DesktopBridge::onEventNew(int id, const std::string& text) {
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    beginEvent(writer, "onEventNew");
    writer.Key("id");
    writer.Int(id);
    writeText(writer, "text", text);
    writer.EndObject();
    // The finished line has the form {"time":...,"method":"onEventNew","id":7,"text":"..."}.
    appendEvent(buffer.GetString());
    return true;
}

bool DesktopBridge::onEventNewValue(int id, int value, const std::string& text) {
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    beginEvent(writer, "onEventNewValue");
    writer.Key("id");
    writer.Int(id);
    writer.Key("value");
    writer.Int(value);
    writeText(writer, "text", text);
    writer.EndObject();
    appendEvent(buffer.GetString());
    return true;
}

bool DesktopBridge::onEvent(float amount, const std::string& label, int kind) {
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    beginEvent(writer, "onEvent");
    writer.Key("amount");
    // Infinity and NaN both take the null branch; RapidJSON's Double refuses them by default,
    // which would leave the key without a value.
    if (std::isfinite(amount)) {
        // The float is widened to double, so 0.1f appears as about 0.1000000015.
        writer.Double(amount);
    } else {
        writer.Null();  // JSON has no infinities
    }
    writeText(writer, "label", label);
    writer.Key("kind");
    writer.Int(kind);
    writer.EndObject();
    appendEvent(buffer.GetString());
    return true;
}

bool DesktopBridge::onEventInt(int amount, const std::string& label, int kind) {
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    // Logged under the same method name as the float version; only the form of the amount differs,
    // 3 here against 3.0 there.
    beginEvent(writer, "onEvent");
    writer.Key("amount");
    writer.Int(amount);
    writeText(writer, "label", label);
    writer.Key("kind");
    writer.Int(kind);
    writer.EndObject();
    appendEvent(buffer.GetString());
    return true;
}

void DesktopBridge::appendEvent(const std::string& jsonLine) {
    // No separator is added, so the writable path has to end with one.
    const std::string path = FileUtils::getInstance()->getWritablePath() + kAnalyticsFile;
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (!file) {
        log::error("bridge: cannot open %s: %s", path.c_str(), std::strerror(errno));
        return;
    }
    // One write of the whole line, so lines of a crashed run are never interleaved.
    const std::string line = jsonLine + "\n";
    const bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size();
    // fclose comes first in the condition so that the file is closed even after a short write. Its
    // result matters too, because buffered data may fail to reach the disk only at that point.
    if (std::fclose(file) != 0 || !written) log::error("bridge: cannot write %s", path.c_str());
}
