// DateString: builds the compact date text once, at construction.

#include "Util/DateString.h"

#include <cstdio>

DateString::DateString(int yearValue, int monthValue, int dayValue)
    : year(yearValue), month(monthValue), day(dayValue) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", year, month, day);
    text = buffer;
}
