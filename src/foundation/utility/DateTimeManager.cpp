/*
 * Converts wall-clock times to fixed date texts and back, and compares and counts them. Reading
 * relies on writing: ParseTime writes its result out again and compares it with the input. The
 * calendar numbers are taken from the distance to the first day of year 1.
 */
#include "foundation/utility/DateTimeManager.h"

#include <date/date.h>

#include <chrono>
#include <locale>
#include <sstream>

using Engine::LocalTime;

namespace {

constexpr const char* STRING_DATE_TIME_FORMAT = "%m/%d/%Y %H:%M:%S";
constexpr const char* STRING_DATE_FORMAT = "%m/%d/%Y";
constexpr std::chrono::local_days FIRST_DAY_OF_CALENDAR{std::chrono::year(1) / 1 / 1};

std::string WriteTime(LocalTime time, const char* format)
{
    // Whole seconds are needed because %S would otherwise write the fraction as well. Rounding
    // down also holds for times before the epoch.
    const date::local_seconds seconds(std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()));
    return date::format(std::locale::classic(), format, seconds);
}

// For example, "1/2/2024" can be parsed but is written back as "01/02/2024", and so is refused. A
// date without a time gives midnight.
std::optional<LocalTime> ParseTime(std::string_view text, const char* format)
{
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    date::local_seconds seconds{};
    if (!date::from_stream(stream, format, seconds))
        return std::nullopt;

    // The parser forgives missing zeros and trailing text; only what reads back the same is the exact form.
    const LocalTime time(seconds.time_since_epoch());
    return WriteTime(time, format) == text ? std::optional(time) : std::nullopt;
}

} // namespace

std::string DateTimeManager::MakeDateTimeToString(LocalTime dateTime)
{
    return WriteTime(dateTime, STRING_DATE_TIME_FORMAT);
}

std::string DateTimeManager::MakeDateToString(LocalTime dateTime)
{
    return WriteTime(dateTime, STRING_DATE_FORMAT);
}

std::optional<LocalTime> DateTimeManager::MakeStringToDateTime(std::string_view text)
{
    return ParseTime(text, STRING_DATE_TIME_FORMAT);
}

std::optional<LocalTime> DateTimeManager::MakeStringToDate(std::string_view text)
{
    return ParseTime(text, STRING_DATE_FORMAT);
}

bool DateTimeManager::CheckTimeWithinDays(LocalTime inputDate1, LocalTime inputDate2, int days)
{
    // Measures elapsed time, not calendar dates: with one day, exactly 24 hours still pass and
    // anything longer does not.
    return inputDate2 - inputDate1 <= std::chrono::days(days);
}

bool DateTimeManager::CheckTimeWithinMinutes(LocalTime inputDateTime1, LocalTime inputDateTime2, double minutes)
{
    // The floating-point duration keeps fractions of a minute, so 0.5 allows 30 seconds.
    return inputDateTime2 - inputDateTime1 <= std::chrono::duration<double, std::chrono::minutes::period>(minutes);
}

bool DateTimeManager::CheckInputDatesIsSameDate(LocalTime inputDateTime1, LocalTime inputDateTime2)
{
    // Both times are cut to their midnight, so 23:59 and 00:01 of the next day differ although
    // they are two minutes apart.
    return std::chrono::floor<std::chrono::days>(inputDateTime1) ==
           std::chrono::floor<std::chrono::days>(inputDateTime2);
}

std::int64_t DateTimeManager::NowTicks()
{
    return (Engine::Clock::Now() - FIRST_DAY_OF_CALENDAR).count();
}

std::int64_t DateTimeManager::Today()
{
    // Rounds down to whole days, so the number changes at local midnight: 36 hours after the start
    // of the calendar gives 1.
    return std::chrono::floor<std::chrono::days>(Engine::Ticks(NowTicks())).count();
}
