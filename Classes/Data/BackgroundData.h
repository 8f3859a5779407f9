#pragma once
// BackgroundData: one board theme (a row of "data/BackgroundInfo.csv").
// A plain reference-counted property holder, filled once by setValue() and shared by
// pointer for the rest of the process. Only the run-time flags change after loading.

#include <string>

#include "Data/CsvRow.h"
#include "Data/RecordProperty.h"
#include "engine/base/Ref.h"

class BackgroundData : public frond::Ref {
public:
    // The name of the table these records are registered under.
    static constexpr const char* kTableName = "BackgroundData";

    BackgroundData() = default;
    ~BackgroundData() override = default;
    FROND_CREATE_FUNC(BackgroundData)
    bool init() { return true; }

    // theme number; also the ballType of its skin set
    RECORD_PROPERTY(int, id, Id)
    // won games at which it becomes owned; 0 = owned from the start
    RECORD_PROPERTY(int, unlockNum, UnlockNum)
    // run-time flag (0/1): unlocked
    RECORD_PROPERTY(int, isOwn, IsOwn)
    // run-time flag (0/1): the theme in use
    RECORD_PROPERTY(int, isEquip, IsEquip)

public:
    // Fills the fields read from the file (cells by column name; a missing column
    // reads as empty text, numbers as 0).
    void setValue(const CsvRow& row);
};
