// Calendar arithmetic, parsing and time texts. Clock-dependent operations are checked
// against the C library on the same instant, with the time zone fixed to UTC.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "Util/DateString.h"
#include "Util/TimeUtil.h"

namespace {

// Checks the date helpers against worked examples, and the ones that read the clock against the C
// library. The fixture switches the process to UTC before each test and puts the old zone back
// afterwards, because the expected calendar texts of an instant depend on it. Dates use full years
// and months from 1 to 12 throughout, also inside std::tm, where the C library counts from 1900
// and from 0.
class TimeUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* zone = std::getenv("TZ");
        // Copied at once, because the pointer from getenv may no longer be valid after setenv.
        savedZone_ = zone ? zone : "";
        // Tells a variable that was not set from one set to empty text, so that TearDown can
        // restore either state exactly.
        hadZone_ = zone != nullptr;
        setenv("TZ", "UTC", 1);
        // Makes the C library read the changed variable; the same is needed after restoring it.
        tzset();
    }
    void TearDown() override {
        if (hadZone_) {
            setenv("TZ", savedZone_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::string savedZone_;
    bool hadZone_ = false;
};

// 1900 and 2100 divide by 100 but not by 400, so they are not leap years; 2000 and 2400 are.
TEST_F(TimeUtilTest, LeapYearsFollowTheGregorianRule) {
    struct Case { int year; bool leap; };
    for (const Case& c : {Case{2000, true}, Case{2024, true}, Case{1900, false}, Case{2023, false}, Case{2100, false},
                          Case{2400, true}}) {
        EXPECT_EQ(TimeUtil::isLeap(c.year), c.leap) << c.year;
    }
}

TEST_F(TimeUtilTest, StringToDateChecksTheDayAgainstTheMonth) {
    struct Case { const char* text; bool valid; int year, month, day; };
    const Case cases[] = {
        {"2023-02-29", false, 2023, 2, 29}, {"2024-02-29", true, 2024, 2, 29}, {"2024-12-31", true, 2024, 12, 31},
        {"2024-04-31", false, 2024, 4, 31}, {"2024-13-01", false, 2024, 13, 1}, {"2024-00-10", false, 2024, 0, 10},
        {"2024/06/15", true, 2024, 6, 15},  {"2024-06", false, 2024, 6, 0},     {"", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The -1 start values show that the parts are written even when the date is refused:
        // "2024-06" leaves 2024, 6 and 0, and empty text leaves three zeros.
        int year = -1, month = -1, day = -1;
        EXPECT_EQ(TimeUtil::stringToDate(c.text, year, month, day), c.valid) << c.text;
        EXPECT_EQ(year, c.year) << c.text;
        EXPECT_EQ(month, c.month) << c.text;
        EXPECT_EQ(day, c.day) << c.text;
    }
}

TEST_F(TimeUtilTest, DayArithmetic) {
    // 31 + 29 + 1 = 61 in a leap year, against 31 + 28 + 1 = 60 in the line below. January 1 is
    // day 1.
    EXPECT_EQ(TimeUtil::dayInYear(2024, 3, 1), 61);
    EXPECT_EQ(TimeUtil::dayInYear(2023, 3, 1), 60);
    EXPECT_EQ(TimeUtil::dayInYear(2023, 12, 31), 365);

    // The result is a distance without sign, so swapping the two dates gives the same number. From
    // 2000 to 2024 it is 24 x 365 = 8760 plus the 6 leap days of 2000 to 2020, which makes 8766.
    struct Case { int y1, m1, d1, y2, m2, d2, days; };
    const Case cases[] = {
        {2023, 12, 31, 2024, 1, 1, 1},   {2024, 1, 1, 2023, 12, 31, 1}, {2024, 5, 20, 2024, 5, 3, 17},
        {2024, 1, 1, 2024, 12, 31, 365}, {2000, 1, 1, 2024, 1, 1, 8766}, {2023, 3, 1, 2023, 2, 1, 28},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeUtil::daysBetween2Date(c.y1, c.m1, c.d1, c.y2, c.m2, c.d2), c.days)
            << c.y1 << "-" << c.m1 << "-" << c.d1 << " to " << c.y2 << "-" << c.m2 << "-" << c.d2;
    }
}

// Monday is 1 and Sunday is 7, so 0 does not occur as it would with tm_wday.
TEST_F(TimeUtilTest, DayInWeekCountsFromMonday) {
    struct Case { int year, month, day, weekday; };
    const Case cases[] = {
        {2024, 1, 1, 1}, {2023, 12, 31, 7}, {2024, 2, 29, 4}, {2000, 1, 1, 6}, {1970, 1, 1, 4}, {2024, 3, 10, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeUtil::dayInWeek(c.year, c.month, c.day), c.weekday) << c.year << "-" << c.month << "-" << c.day;
    }
}

// 3723 is 1 x 3600 + 2 x 60 + 3. The HM form leaves the seconds out without rounding, and GetTime
// pads minutes and seconds but not the hour.
TEST_F(TimeUtilTest, DurationTexts) {
    EXPECT_EQ(TimeUtil::timeFormatToMS(125), "02:05");
    EXPECT_EQ(TimeUtil::timeFormatToMS(0), "00:00");
    EXPECT_EQ(TimeUtil::timeFormatToHMS(3723), "01:02:03");
    EXPECT_EQ(TimeUtil::timeFormatToHM(3723), "01:02");
    EXPECT_EQ(TimeUtil::GetTime(3723), "1:02:03");
    EXPECT_EQ(TimeUtil::GetTime(36610), "10:10:10");
    EXPECT_EQ(TimeUtil::GetTime(59), "0:00:59");
}

TEST_F(TimeUtilTest, CalendarTextsOfAnInstant) {
    const std::time_t instant = 1709210096;  // 2024-02-29 12:34:56 UTC
    EXPECT_EQ(TimeUtil::timeFormatToYYMMDD(instant), "2024-02-29 12:34:56");
    EXPECT_EQ(TimeUtil::timeFormatToYMD(instant), "20240229");
    const std::tm record = TimeUtil::currentNetTime(instant);
    EXPECT_EQ(record.tm_year, 2024);
    EXPECT_EQ(record.tm_mon, 2);
    EXPECT_EQ(record.tm_mday, 29);
}

TEST_F(TimeUtilTest, ParsedTimesAreNormalised) {
    std::tm record = TimeUtil::convert_string_to_tm("2024/2/29 23:59:59");
    EXPECT_EQ(record.tm_year, 2024);
    EXPECT_EQ(record.tm_mon, 2);
    EXPECT_EQ(record.tm_mday, 29);
    EXPECT_EQ(record.tm_hour, 23);
    EXPECT_EQ(record.tm_sec, 59);

    // February 29 rolls over to March 1 in 2023, and hour 24 adds one more day, which gives March
    // 2 at 0 hours.
    record = TimeUtil::convert_string_to_tm("2023/2/29 24:00:00");  // no such day, nor hour: rolls over
    EXPECT_EQ(record.tm_year, 2023);
    EXPECT_EQ(record.tm_mon, 3);
    EXPECT_EQ(record.tm_mday, 2);
    EXPECT_EQ(record.tm_hour, 0);
}

TEST_F(TimeUtilTest, DateStringPadsItsParts) {
    EXPECT_EQ(DateString(2024, 3, 7).text, "20240307");
    // A year of three digits is filled up to four, so the text has eight characters here as well.
    EXPECT_EQ(DateString(987, 12, 31).text, "09871231");
}

TEST_F(TimeUtilTest, ClockReadsAgreeWithTheLibrary) {
    // The clock is read before and after the call, so the result has to fall between the two
    // readings even if a second passes meanwhile.
    const std::time_t before = std::time(nullptr);
    const std::int64_t millis = TimeUtil::currentTimeMillis();
    const std::time_t after = std::time(nullptr);
    EXPECT_GE(millis / 1000, before);
    EXPECT_LE(millis / 1000, after);

    const std::tm now = TimeUtil::currentTime();
    EXPECT_GE(now.tm_year, 2024);
    EXPECT_GE(now.tm_mon, 1);
    EXPECT_LE(now.tm_mon, 12);
    EXPECT_EQ(TimeUtil::timeMonthMaxDay(), TimeUtil::daysInMonth(now.tm_year, now.tm_mon));

    const DateString today = TimeUtil::currentDate();
    // The distance has no sign, so this shows that the dates are one day apart, also across the
    // end of a month or year.
    const DateString yesterday = TimeUtil::computeAgoDate(1);
    EXPECT_EQ(TimeUtil::daysBetween2Date(yesterday.year, yesterday.month, yesterday.day, today.year, today.month,
                                         today.day),
              1);
    const int left = TimeUtil::getSecTime();
    // The accepted range is 1 to 86400, the seconds of one day; zero is not allowed.
    EXPECT_GT(left, 0);
    EXPECT_LE(left, 86400);
}

}  // namespace
