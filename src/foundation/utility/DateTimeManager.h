#pragma once

#include "engine/core/Clock.h"
#include "foundation/core/Singleton.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The date texts and calendar numbers that the save holds, and the tests on them. All times are wall-clock times
/// without a zone, and no text depends on the locale.
class DateTimeManager : public Generic::Singleton<DateTimeManager> {
public:
    using LocalTime = Engine::LocalTime;

    /// "MM/dd/yyyy HH:mm:ss".
    static std::string MakeDateTimeToString(LocalTime dateTime);

    /// "MM/dd/yyyy".
    static std::string MakeDateToString(LocalTime dateTime);

    /// Accept exactly those forms, and give nothing for any other.
    static std::optional<LocalTime> MakeStringToDateTime(std::string_view text);
    static std::optional<LocalTime> MakeStringToDate(std::string_view text);

    /// Whether the second time is at most that long after the first. An earlier one is within any window.
    static bool CheckTimeWithinDays(LocalTime inputDate1, LocalTime inputDate2, int days);
    static bool CheckTimeWithinMinutes(LocalTime inputDateTime1, LocalTime inputDateTime2, double minutes);

    static bool CheckInputDatesIsSameDate(LocalTime inputDateTime1, LocalTime inputDateTime2);

    /// The local clock in 100-nanosecond ticks since 1 January of the year 1.
    static std::int64_t NowTicks();

    /// The day number of the local date: 1 January of the year 1 is day 0.
    static std::int64_t Today();
};
