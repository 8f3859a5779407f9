// TimeUtil: clock reads go through gettimeofday/localtime_r; the calendar arithmetic is
// pure integer work on the Gregorian rules.

#include "Util/TimeUtil.h"

#include <sys/time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "Util/FormatText.h"

namespace {

// The local record of t with the full year and a month counted from 1.
std::tm localRecord(std::time_t t) {
    // Callers get a record that is ready for display and for daysInMonth. It no longer follows the
    // C library's conventions, so it must not go to strftime or mktime.
    std::tm record{};
    localtime_r(&t, &record);
    record.tm_year += 1900;
    record.tm_mon += 1;
    return record;
}

// Works on the untouched localtime_r record because strftime adds 1900 and the month offset
// itself. Text that would not fit the 64 bytes gives length 0 and so an empty string.
std::string formatLocal(std::time_t t, const char* format) {
    std::tm record{};
    localtime_r(&t, &record);
    char buffer[64];
    const std::size_t length = std::strftime(buffer, sizeof buffer, format, &record);
    return std::string(buffer, length);
}

// Number of leap years in 1 … year (year ≥ 0), by floor division so that any int works.
long long leapYearsUpTo(long long year) {
    // C++ division rounds towards zero, so -1 / 4 is 0; the correction lowers it to -1, keeping
    // differences of two counts right across year 0.
    auto floorDiv = [](long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); };
    return floorDiv(year, 4) - floorDiv(year, 100) + floorDiv(year, 400);
}

}  // namespace

std::int64_t TimeUtil::currentTimeMillis() {
    timeval now{};
    gettimeofday(&now, nullptr);
    // The seconds are widened to 64 bits before the multiplication, which would overflow a 32-bit
    // time_t.
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_usec / 1000;
}

std::tm TimeUtil::currentTime() { return localRecord(std::time(nullptr)); }

DateString TimeUtil::currentDate() {
    const std::tm now = currentTime();
    return DateString(now.tm_year, now.tm_mon, now.tm_mday);
}

std::tm TimeUtil::currentNetTime(std::time_t t) { return localRecord(t); }

DateString TimeUtil::computeAgoDate(int days) {
    // Steps back in whole blocks of 86400 seconds from the present moment; a negative count gives
    // a later date.
    const std::tm then = localRecord(std::time(nullptr) - static_cast<std::time_t>(days) * 86400);
    return DateString(then.tm_year, then.tm_mon, then.tm_mday);
}

std::tm TimeUtil::convert_string_to_tm(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // sscanf stops at the first mismatch and leaves the remaining fields at 0. "2024/3" therefore
    // has day 0, which mktime turns into the last day of February, 2024/2/29.
    std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second);
    std::tm record{};
    record.tm_year = year - 1900;
    record.tm_mon = month - 1;
    record.tm_mday = day;
    record.tm_hour = hour;
    record.tm_min = minute;
    record.tm_sec = second;
    record.tm_isdst = -1;  // let the library decide daylight saving
    const std::time_t t = std::mktime(&record);
    if (t == static_cast<std::time_t>(-1)) {
        // Out of the library's range: keep the fields as parsed, in the record's conventions.
        record.tm_year = year;
        record.tm_mon = month;
        return record;
    }
    return localRecord(t);
}

bool TimeUtil::isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int TimeUtil::daysInMonth(int year, int month) {
    static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Must come before the table lookup, which would otherwise read outside the twelve entries.
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeap(year) ? 29 : kLengths[month - 1];
}

bool TimeUtil::stringToDate(const std::string& text, int& year, int& month, int& day) {
    // Fixed character positions: 0–3 year, 5–6 month, 8–9 day.
    auto field = [&text](std::size_t from, std::size_t count) {
        // The position check keeps substr from throwing on a short text; a missing field reads as
        // 0, and a month or day of 0 is then refused.
        return from < text.size() ? std::atoi(text.substr(from, count).c_str()) : 0;
    };
    year = field(0, 4);
    month = field(5, 2);
    day = field(8, 2);
    // The three outputs are already written when this fails. "2023-02-29" leaves 2023, 2 and 29 in
    // them and returns false, since that February has 28 days.
    return year >= 0 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

// Counts from 1 for January 1: 2024-3-1 gives 1 + 31 + 29 = 61.
int TimeUtil::dayInYear(int year, int month, int day) {
    int total = day;
    for (int m = 1; m < month && m <= 12; ++m) total += daysInMonth(year, m);
    return total;
}

int TimeUtil::daysBetween2Date(int year1, int month1, int day1, int year2, int month2, int day2) {
    if (year1 == year2 && month1 == month2) return std::abs(day2 - day1);
    if (year1 == year2) return std::abs(dayInYear(year2, month2, day2) - dayInYear(year1, month1, day1));
    int ya = year1, ma = month1, da = day1, yb = year2, mb = month2, db = day2;
    // Putting the earlier year first keeps the sum below from going negative.
    if (ya > yb) {
        std::swap(ya, yb);
        std::swap(ma, mb);
        std::swap(da, db);
    }
    const long long firstYearLength = isLeap(ya) ? 366 : 365;
    // Whole years strictly between the two, counted in closed form.
    const long long between = 365LL * (static_cast<long long>(yb) - ya - 1) + leapYearsUpTo(yb - 1LL) - leapYearsUpTo(ya);
    // Rest of the first year, whole years between, then days into the last year. From 2023-12-30
    // to 2025-1-2: (365 - 364) + 366 + 2 = 369.
    const long long total = firstYearLength - dayInYear(ya, ma, da) + between + dayInYear(yb, mb, db);
    return static_cast<int>(total);
}

int TimeUtil::dayInWeek(int year, int month, int day) {
    // Zeller's congruence, shifted so that Monday is 1.
    if (month == 1 || month == 2) {
        // January and February count as months 13 and 14 of the year before, so a leap day falls
        // at the end of the counted year.
        month += 12;
        year -= 1;
    }
    const int century = year / 100;
    const int y = year % 100;
    // For 2024-2-29 the month is 14 and the year 2023: 29 + 23 + 5 + 5 + 39 - 40 - 1 = 60, and 60
    // % 7 = 4, a Thursday.
    const int w = day + y + y / 4 + century / 4 + (26 * (month + 1)) / 10 - 2 * century - 1;
    // The remainder of a negative number is negative or 0 in C++, hence the added 7; both 0 and 7
    // end up as Sunday.
    const int weekday = w < 0 ? w % 7 + 7 : w % 7;
    return weekday == 0 ? 7 : weekday;
}

int TimeUtil::getSecTime() {
    const std::tm now = currentTime();
    // Ranges from 86400 at exactly midnight down to 1 at 23:59:59 and never reaches 0 on a normal
    // clock reading.
    return 86400 - now.tm_hour * 3600 - now.tm_min * 60 - now.tm_sec;
}

// 3725 seconds give "1:02:05".
std::string TimeUtil::GetTime(int seconds) {
    const int minutes = (seconds / 60) % 60;
    const int rest = seconds % 60;
    std::string text = std::to_string(seconds / 3600);
    text += formatText(minutes < 10 ? ":0%d" : ":%d", minutes);
    text += formatText(rest < 10 ? ":0%d" : ":%d", rest);
    return text;
}

std::string TimeUtil::timeFormatToYYMMDD(std::time_t t) { return formatLocal(t, "%Y-%m-%d %H:%M:%S"); }

std::string TimeUtil::timeFormatToYMD(std::time_t t) { return formatLocal(t, "%Y%m%d"); }

// Minutes are not wrapped at 60, so 3725 seconds give "62:05".
std::string TimeUtil::timeFormatToMS(int seconds) { return formatText("%.2d:%.2d", seconds / 60, seconds % 60); }

std::string TimeUtil::timeFormatToHMS(int seconds) {
    return formatText("%.2d:%.2d:%.2d", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
}

// Leftover seconds are dropped, not rounded: 3725 gives "01:02".
std::string TimeUtil::timeFormatToHM(int seconds) {
    return formatText("%.2d:%.2d", seconds / 3600, (seconds % 3600) / 60);
}

int TimeUtil::timeMonthMaxDay() {
    const std::tm now = currentTime();
    return daysInMonth(now.tm_year, now.tm_mon);
}
