#pragma once
// TimeUtil: the wall clock, calendar arithmetic and time texts.
//
// Calendar records are the C library's broken-down local time with two changes:
// tm_year is the full year (1900 added) and tm_mon counts from 1. Stateless; every
// operation reads the clock or the time zone anew.

#include <cstdint>
#include <ctime>
#include <string>

#include "Util/DateString.h"

class TimeUtil {
public:
    // Milliseconds since the epoch from the wall clock.
    static std::int64_t currentTimeMillis();
    static std::tm currentTime();
    static DateString currentDate();
    // The local calendar record of epoch-seconds t.
    static std::tm currentNetTime(std::time_t t);
    static DateString computeAgoDate(int days);
    // Parses "year/month/day hour:minute:second"; missing fields count as 0, and the
    // result is normalised by the local-time conversion (so 2024/2/30 is March 1).
    static std::tm convert_string_to_tm(const std::string& text);

    static bool isLeap(int year);
    // Reads a "YYYY?MM?DD" text (any one separator character); true for a real date.
    static bool stringToDate(const std::string& text, int& year, int& month, int& day);
    static int dayInYear(int year, int month, int day);
    // Days between two dates, never negative.
    static int daysBetween2Date(int year1, int month1, int day1, int year2, int month2, int day2);
    // 1 = Monday … 7 = Sunday.
    static int dayInWeek(int year, int month, int day);
    // Seconds left until local midnight.
    static int getSecTime();

    // "H:MM:SS" with the hours unpadded.
    static std::string GetTime(int seconds);
    static std::string timeFormatToYYMMDD(std::time_t t);  // "YYYY-MM-DD hh:mm:ss", local time
    static std::string timeFormatToYMD(std::time_t t);     // "YYYYMMDD", local time
    static std::string timeFormatToMS(int seconds);        // "MM:SS"
    static std::string timeFormatToHMS(int seconds);       // "HH:MM:SS"
    static std::string timeFormatToHM(int seconds);        // "HH:MM"
    // Length of the current month.
    static int timeMonthMaxDay();

    // Days in a month of a year (0 for a month outside 1–12).
    static int daysInMonth(int year, int month);
};
