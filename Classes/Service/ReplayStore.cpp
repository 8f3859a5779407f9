/*
 * Keeps replay records as JSON files in one folder under the writable path. saveRecord picks a
 * free name based on the time, writes through writeRecord, then lists the folder and removes the
 * oldest files. Age is judged by name alone, so the name format and the sort in listRecords depend
 * on each other.
 */
#include "Service/ReplayStore.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "Service/ReplayRecord.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace fs = std::filesystem;

namespace replay_store {

std::string folder() {
    std::string base = frond::FileUtils::getInstance()->getWritablePath();
    if (!base.empty() && base.back() != '/') base += '/';
    return base + "replays/";
}

bool writeRecord(const ReplayRecord& record, const std::string& path) {
    if (!frond::FileUtils::getInstance()->writeStringToFile(replayToJson(record) + "\n", path)) {
        frond::log::error("replay: could not write %s", path.c_str());
        return false;
    }
    return true;
}

std::vector<std::string> listRecords(const std::string& dir) {
    std::vector<std::string> files;
    std::error_code ec;
    // Opening with an error code makes a folder that does not exist yield an empty list instead of
    // an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(ec) && name.rfind("replay-", 0) == 0 && entry.path().extension() == ".json") {
            files.push_back(entry.path().string());
        }
    }
    // Names carry zero-padded milliseconds: name order is age order.
    std::sort(files.begin(), files.end());
    return files;
}

std::string saveRecord(const ReplayRecord& record) {
    const std::string dir = folder();
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    std::string path;
    // A name already taken moves on to the next millisecond, so two saves in the same instant get
    // separate files in the right order.
    for (int extra = 0; extra < 1000; ++extra) {
        char name[64];
        std::snprintf(name, sizeof name, "replay-%015lld.json", static_cast<long long>(now + extra));
        path = dir + name;
        std::error_code ec;
        if (!fs::exists(path, ec)) break;
    }
    if (!writeRecord(record, path)) return "";
    std::vector<std::string> files = listRecords(dir);
    // Adding to `i` avoids the unsigned wrap of size - kKept in a short list. With 23 files,
    // indexes 0, 1 and 2 go.
    for (std::size_t i = 0; i + kKept < files.size(); ++i) {
        std::error_code ec;
        fs::remove(files[i], ec);
    }
    return path;
}

}  // namespace replay_store
