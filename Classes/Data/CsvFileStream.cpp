// CsvFileStream: loading and parsing of the data tables.

#include "Data/CsvFileStream.h"

#include <algorithm>

#include "Data/BackgroundData.h"
#include "Data/BallData.h"
#include "Data/CountryInfo.h"
#include "Data/RobotInfo.h"
#include "Data/RoomInfo.h"
#include "engine/storage/FileUtils.h"

using namespace frond;

// Loads the data tables into reference-counted records and serves them by table name. The first
// getInstance() call runs init(), which sends each file through readTableText(), parseRows() and
// the record's setValue() into tables_. Callers get pointers to these shared records, so a flag
// set through one pointer is seen by all other users of that record.
CsvFileStream* CsvFileStream::getInstance() {
    static CsvFileStream* instance = [] {
        auto* created = new CsvFileStream();
        created->init();
        return created;
    }();
    return instance;
}

void CsvFileStream::init() {
    // Clearing drops the registry's references; a record from an earlier load survives only where
    // another RefPtr still holds it.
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
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    // The added separator lets the last piece end like the others: "a;b" is walked as "a;b;" and
    // gives "a" and "b".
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
    // Line feeds go first, so a row ending in "\r\n" splits at the carriage return and its
    // successor does not begin with a stray line feed.
    cleaned.erase(std::remove(cleaned.begin(), cleaned.end(), '\n'), cleaned.end());

    const std::vector<std::string> lines = splitString(cleaned, "\r");
    std::vector<CsvRow> rows;
    if (lines.empty()) return rows;
    const std::vector<std::string> columns = splitString(lines.front(), ";");
    rows.reserve(lines.size() - 1);
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string> cells = splitString(lines[line], ";");
        CsvRow row;
        // Surplus cells are ignored and missing ones stay out of the row. Under the header
        // "id;ballType;index", the line "7;2" stores id and ballType only, and index later reads
        // as 0.
        const std::size_t used = std::min(cells.size(), columns.size());
        for (std::size_t j = 0; j < used; ++j) row[columns[j]] = cells[j];  // a later duplicate column wins
        rows.push_back(std::move(row));
    }
    return rows;
}

const CsvFileStream::RecordList& CsvFileStream::getData(const std::string& tableName) const {
    // Static, because the method returns a reference that must outlive the call.
    static const RecordList kEmpty;
    const auto it = tables_.find(tableName);
    return it == tables_.end() ? kEmpty : it->second;
}
