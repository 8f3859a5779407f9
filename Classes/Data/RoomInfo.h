#pragma once
// RoomInfo: one stake level of the online match (a row of "data/RoomInfo.csv").
// A plain reference-counted property holder, filled once by setValue() and shared by
// pointer for the rest of the process.

#include <string>

#include "Data/CsvRow.h"
#include "Data/RecordProperty.h"
#include "engine/base/Ref.h"

class RoomInfo : public frond::Ref {
public:
    // The name of the table these records are registered under.
    static constexpr const char* kTableName = "RoomInfo";

    RoomInfo() = default;
    ~RoomInfo() override = default;
    FROND_CREATE_FUNC(RoomInfo)
    bool init() { return true; }

    // row key
    RECORD_PROPERTY(int, id, Id)
    // players at the table (2 or 4)
    RECORD_PROPERTY(int, playerCount, PlayerCount)
    // stake level within that player count, from 1
    RECORD_PROPERTY(int, index, Index)
    // entry fee in gold
    RECORD_PROPERTY(int, cost, Cost)
    // gold paid for a win
    RECORD_PROPERTY(int, add, Add)

public:
    // Fills the fields read from the file (cells by column name; a missing column
    // reads as empty text, numbers as 0).
    void setValue(const CsvRow& row);
};
