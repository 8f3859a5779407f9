#pragma once
// CountryInfo: one nation a player or a computer opponent can belong to (a row of "data/CountryInfo.csv").
// A plain reference-counted property holder, filled once by setValue() and shared by
// pointer for the rest of the process.

#include <string>

#include "Data/CsvRow.h"
#include "Data/RecordProperty.h"
#include "engine/base/Ref.h"

class CountryInfo : public frond::Ref {
public:
    // The name of the table these records are registered under.
    static constexpr const char* kTableName = "CountryInfo";

    CountryInfo() = default;
    ~CountryInfo() override = default;
    FROND_CREATE_FUNC(CountryInfo)
    bool init() { return true; }

    // nation key stored in the profile
    RECORD_PROPERTY(int, id, Id)
    // display name
    RECORD_PROPERTY(std::string, name, Name)
    // number of the flag picture "nation_%d.png"
    RECORD_PROPERTY(int, countryId, CountryId)

public:
    // Fills the fields read from the file (cells by column name; a missing column
    // reads as empty text, numbers as 0).
    void setValue(const CsvRow& row);
};
