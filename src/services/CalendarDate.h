#pragma once

#include "engine/core/Clock.h"

/// A date's three numbers, for the texts that the services write.
struct CalendarDate {
    int year;
    unsigned month;
    unsigned day;

    static CalendarDate Today()
    {
        const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(Engine::Clock::Now()));
        return {static_cast<int>(date.year()), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day())};
    }
};
