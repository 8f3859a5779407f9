#pragma once
// DateString: a calendar date and its compact text "YYYYMMDD" (year zero-padded to
// four digits, month and day to two). A plain value; it validates nothing.

#include <string>

class DateString {
public:
    DateString(int yearValue, int monthValue, int dayValue);

    std::string text;  // "%04d%02d%02d" of year, month, day
    int year;
    int month;
    int day;
};
