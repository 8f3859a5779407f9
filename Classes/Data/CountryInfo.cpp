// CountryInfo: the columns read from the table, in field order.

#include "Data/CountryInfo.h"

void CountryInfo::setValue(const CsvRow& row) {
    setId(csvCellInt(row, "id"));
    setName(csvCellText(row, "name"));
    setCountryId(csvCellInt(row, "countryId"));
}
