#pragma once
// CsvFileStream: the five data tables, read once and kept in memory in file order.
//
// Table format: the text's line feeds are dropped, rows end at carriage returns, cells
// are separated by ";" and the first row names the columns. Records are registered
// under their class name ("CountryInfo", "BallData", "BackgroundData", "RobotInfo",
// "RoomInfo"); a missing or empty file gives an empty table. The asset files are never
// written: the line feeds are dropped from the text in memory only.

#include <map>
#include <string>
#include <vector>

#include "Data/CsvRow.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class CsvFileStream {
public:
    using RecordList = std::vector<frond::RefPtr<frond::Ref>>;

    // The single instance; the first call loads all five tables.
    static CsvFileStream* getInstance();

    // Empties the registry and loads every table from its asset file.
    void init();
    // Reads one table file (a full path or an asset name) and registers its records
    // under T::kTableName, replacing that table. Always true.
    template <class T>
    bool ReadCsvData(const std::string& path);
    // Parses table text into records of T and registers them under T::kTableName.
    template <class T>
    void loadTableText(const std::string& text);

    // The pieces between separators; consecutive separators give empty pieces, a
    // trailing one adds none, and an empty text gives one empty piece.
    static std::vector<std::string> splitString(const std::string& text, const std::string& separator);
    // The data rows of table text (the first row is the header).
    static std::vector<CsvRow> parseRows(const std::string& text);
    // What looks wrong with a table's text (not text, no "id" column, rows cut short),
    // or "" when nothing does. The table is loaded all the same.
    static std::string describeTableProblem(const std::string& text);

    // The records of a table, in file order; an empty list for a name never registered.
    const RecordList& getData(const std::string& tableName) const;
    // The same records typed, for callers that know the class.
    template <class T>
    std::vector<T*> getRecords() const;

private:
    CsvFileStream() = default;
    static std::string readTableText(const std::string& path);
    // One log line naming the table when describeTableProblem finds something.
    static void reportTableProblem(const std::string& path, const std::string& text);

    std::map<std::string, RecordList> tables_;
};

template <class T>
bool CsvFileStream::ReadCsvData(const std::string& path) {
    const std::string text = readTableText(path);
    reportTableProblem(path, text);
    loadTableText<T>(text);
    return true;
}

template <class T>
void CsvFileStream::loadTableText(const std::string& text) {
    RecordList records;
    for (const CsvRow& row : parseRows(text)) {
        T* record = new T();
        record->setValue(row);
        records.emplace_back(record);
        record->release();  // the list holds the one reference
    }
    tables_[T::kTableName] = std::move(records);
}

template <class T>
std::vector<T*> CsvFileStream::getRecords() const {
    std::vector<T*> typed;
    for (const auto& record : getData(T::kTableName)) {
        if (auto* item = dynamic_cast<T*>(record.get())) typed.push_back(item);
    }
    return typed;
}
