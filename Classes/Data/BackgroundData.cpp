// BackgroundData: the columns read from the table, in field order.

#include "Data/BackgroundData.h"

void BackgroundData::setValue(const CsvRow& row) {
    setId(csvCellInt(row, "id"));
    setUnlockNum(csvCellInt(row, "unlockNum"));
}
