#pragma once
// ReplayStore: the replay records of finished matches in the data folder
// ("replays/replay-<milliseconds>.json"); only the newest kKept stay.

#include <string>
#include <vector>

struct ReplayRecord;

namespace replay_store {

constexpr std::size_t kKept = 20;

// The folder under the writable path.
std::string folder();
// Writes `record` as a new file there and drops the oldest beyond kKept; the
// file's path, or "" after a log line when it could not be written.
std::string saveRecord(const ReplayRecord& record);
// Writes `record` to `path` (atomically); false after a log line.
bool writeRecord(const ReplayRecord& record, const std::string& path);
// The record files in `dir`, oldest first.
std::vector<std::string> listRecords(const std::string& dir);

}  // namespace replay_store
