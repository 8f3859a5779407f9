// BallData: the columns read from the table, in field order.

#include "Data/BallData.h"

void BallData::setValue(const CsvRow& row) {
    setId(csvCellInt(row, "id"));
    setBallType(csvCellInt(row, "ballType"));
    setIndex(csvCellInt(row, "index"));
    setBallName(csvCellText(row, "ballName"));
    setPrice(csvCellInt(row, "price"));
}
