#pragma once
// RobotInfo: one computer opponent of the simulated online match (a row of "data/RobotInfo.csv").
// A plain reference-counted property holder, filled once by setValue() and shared by
// pointer for the rest of the process.

#include <string>

#include "Data/CsvRow.h"
#include "Data/RecordProperty.h"
#include "engine/base/Ref.h"

class RobotInfo : public frond::Ref {
public:
    // The name of the table these records are registered under.
    static constexpr const char* kTableName = "RobotInfo";

    RobotInfo() = default;
    ~RobotInfo() override = default;
    FROND_CREATE_FUNC(RobotInfo)
    bool init() { return true; }

    // row key
    RECORD_PROPERTY(int, id, Id)
    // display name
    RECORD_PROPERTY(std::string, name, Name)
    // number of the avatar picture "AvatarHead_%d.png"
    RECORD_PROPERTY(int, head, Head)
    // number of the flag picture "nation_%d.png"
    RECORD_PROPERTY(int, countryId, CountryId)

public:
    // Fills the fields read from the file (cells by column name; a missing column
    // reads as empty text, numbers as 0).
    void setValue(const CsvRow& row);
};
