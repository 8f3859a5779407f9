#pragma once
// BallData: one pawn ("ball") skin of a theme's set (a row of "data/BallInfo.csv").
// A plain reference-counted property holder, filled once by setValue() and shared by
// pointer for the rest of the process. Only the run-time flags change after loading.

#include <string>

#include "Data/CsvRow.h"
#include "Data/RecordProperty.h"
#include "engine/base/Ref.h"

class BallData : public frond::Ref {
public:
    // The name of the table these records are registered under.
    static constexpr const char* kTableName = "BallData";

    BallData() = default;
    ~BallData() override = default;
    FROND_CREATE_FUNC(BallData)
    bool init() { return true; }

    // skin number, unique over the table
    RECORD_PROPERTY(int, id, Id)
    // the set: id of the board theme it goes with
    RECORD_PROPERTY(int, ballType, BallType)
    // position within its set, from 1; skin 1 is free
    RECORD_PROPERTY(int, index, Index)
    // display name in the shop
    RECORD_PROPERTY(std::string, ballName, BallName)
    // price in gold
    RECORD_PROPERTY(int, price, Price)
    // run-time flag (0/1): the player owns it
    RECORD_PROPERTY(int, isOwn, IsOwn)
    // run-time flag (0/1): the skin in use for its set
    RECORD_PROPERTY(int, isEquip, IsEquip)

public:
    // Fills the fields read from the file (cells by column name; a missing column
    // reads as empty text, numbers as 0).
    void setValue(const CsvRow& row);
};
