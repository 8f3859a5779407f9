// RoomInfo: the columns read from the table, in field order.

#include "Data/RoomInfo.h"

void RoomInfo::setValue(const CsvRow& row) {
    setId(csvCellInt(row, "id"));
    setPlayerCount(csvCellInt(row, "playerCount"));
    setIndex(csvCellInt(row, "index"));
    setCost(csvCellInt(row, "cost"));
    setAdd(csvCellInt(row, "add"));
}
