/*
 * Formats dates and times as fixed-width texts; each value is cut to its digits by modulo and
 * padded with zeros, so day 7 becomes "07".
 */
#include "core/common/date_text.h"

#include <cstdio>

std::string TodayText(const CalendarDate& today) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", today.Day % 100, today.Month % 100,
                  today.Year % 10000);
    return text;
}

std::string DateTimeText(const CalendarDate& date, const ClockTime& time) {
    char text[16];
    std::snprintf(text, sizeof text, " %02d:%02d", time.Hour % 100, time.Minute % 100);
    return TodayText(date) + text;
}
