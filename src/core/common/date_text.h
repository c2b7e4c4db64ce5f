#pragma once
// The date as the program keeps it for the whole run.

#include "core/common/ports.h"

#include <string>

// Today as "dd-mm-yyyy".
std::string TodayText(const CalendarDate& today);

// A moment as files note when they were written: "dd-mm-yyyy hh:mm".
std::string DateTimeText(const CalendarDate& date, const ClockTime& time);
