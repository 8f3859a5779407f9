// RobotInfo: the columns read from the table, in field order.

#include "Data/RobotInfo.h"

void RobotInfo::setValue(const CsvRow& row) {
    setId(csvCellInt(row, "id"));
    setName(csvCellText(row, "name"));
    setHead(csvCellInt(row, "head"));
    setCountryId(csvCellInt(row, "countryId"));
}
