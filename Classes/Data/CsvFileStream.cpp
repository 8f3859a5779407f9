// CsvFileStream: loading and parsing of the data tables.

#include "Data/CsvFileStream.h"

#include <algorithm>

#include "Data/BackgroundData.h"
#include "Data/BallData.h"
#include "Data/CountryInfo.h"
#include "Data/RobotInfo.h"
#include "Data/RoomInfo.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/Utf8Text.h"

using namespace frond;

// The static's initialiser runs on the first call only, and nothing deletes the object, so the
// tables stay loaded until the process ends.
CsvFileStream* CsvFileStream::getInstance() {
    static CsvFileStream* instance = [] {
        auto* created = new CsvFileStream();
        created->init();
        return created;
    }();
    return instance;
}

void CsvFileStream::init() {
    // Clearing drops the lists' references to their records. Raw pointers handed out by getRecords
    // before a second init() can dangle unless their holder keeps a reference.
    tables_.clear();
    ReadCsvData<CountryInfo>("data/CountryInfo.csv");
    ReadCsvData<BallData>("data/BallInfo.csv");
    ReadCsvData<BackgroundData>("data/BackgroundInfo.csv");
    ReadCsvData<RobotInfo>("data/RobotInfo.csv");
    ReadCsvData<RoomInfo>("data/RoomInfo.csv");
}

std::string CsvFileStream::readTableText(const std::string& path) {
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(path);
    // An unresolved name is read as given, so the reader's log line names the file.
    return files->getStringFromFile(fullPath.empty() ? path : fullPath);
}

std::vector<std::string> CsvFileStream::splitString(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    // An empty separator is found at every position without moving forward, so the loop below
    // would never end.
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    // The added separator closes the last piece, so the loop needs no tail case: "a;b" is walked
    // as "a;b;" and gives "a" and "b". Empty text is walked as ";" and gives one empty piece.
    const std::string walked = text + separator;
    std::size_t position = 0;
    while (position < walked.size()) {
        const std::size_t at = walked.find(separator, position);
        if (at == std::string::npos) break;
        pieces.push_back(walked.substr(position, at - position));
        position = at + separator.size();
    }
    return pieces;
}

std::vector<CsvRow> CsvFileStream::parseRows(const std::string& text) {
    std::string cleaned = text;
    // Only carriage returns end rows, so "id;name\r\n1;Ann" becomes "id;name\r1;Ann": a header and
    // one row. Text broken by line feeds alone collapses into a single header line and yields no
    // rows.
    cleaned.erase(std::remove(cleaned.begin(), cleaned.end(), '\n'), cleaned.end());

    const std::vector<std::string> lines = splitString(cleaned, "\r");
    std::vector<CsvRow> rows;
    if (lines.empty()) return rows;
    const std::vector<std::string> columns = splitString(lines.front(), ";");
    rows.reserve(lines.size() - 1);
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string> cells = splitString(lines[line], ";");
        CsvRow row;
        // Cells beyond the header have no column name and are dropped. Columns beyond a short row
        // get no map entry, which the csvCell functions read as empty or 0.
        const std::size_t used = std::min(cells.size(), columns.size());
        for (std::size_t j = 0; j < used; ++j) row[columns[j]] = cells[j];  // a later duplicate column wins
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string CsvFileStream::describeTableProblem(const std::string& text) {
    if (text.empty()) return "";  // a missing file is reported by the file reader
    // A zero byte is valid UTF-8, so it needs a test of its own. The checks run in order and the
    // first problem found is the one returned.
    if (text.find('\0') != std::string::npos || utf8::sanitizeUtf8(text) != text) return "not UTF-8 text";
    std::string cleaned = text;
    cleaned.erase(std::remove(cleaned.begin(), cleaned.end(), '\n'), cleaned.end());
    const std::vector<std::string> lines = splitString(cleaned, "\r");
    // There is a first line even when the text held nothing but line feeds, because splitString
    // turns empty text into one empty piece.
    const std::vector<std::string> columns = splitString(lines.front(), ";");
    if (std::find(columns.begin(), columns.end(), "id") == columns.end()) return "the header has no \"id\" column";
    std::size_t shortRows = 0, firstShort = 0;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        if (splitString(lines[line], ";").size() >= columns.size()) continue;
        if (shortRows++ == 0) firstShort = line + 1;
    }
    if (shortRows == 0) return "";
    return std::to_string(shortRows) + " row" + (shortRows == 1 ? "" : "s") + " with fewer cells than the header (" +
           std::to_string(columns.size()) + "), the first on line " + std::to_string(firstShort) +
           ": cut short or malformed";
}

void CsvFileStream::reportTableProblem(const std::string& path, const std::string& text) {
    const std::string problem = describeTableProblem(text);
    if (!problem.empty()) log::error("CsvFileStream: %s: %s; its missing cells read as 0 or empty", path.c_str(), problem.c_str());
}

const CsvFileStream::RecordList& CsvFileStream::getData(const std::string& tableName) const {
    // Static, because the function returns a reference that must outlive the call. Looking up with
    // find also keeps an unknown name from being registered.
    static const RecordList kEmpty;
    const auto it = tables_.find(tableName);
    return it == tables_.end() ? kEmpty : it->second;
}
