/*
 * Tests date texts, time windows, percent draws, optional callbacks and code reserved for
 * developer builds. They share an engine fixture, which supplies the current time `now` and the
 * host settings. A changed host setting is followed by a restart before it is checked.
 */
#include "foundation/FoundationTest.h"
#include "foundation/utility/DateTimeManager.h"
#include "foundation/utility/DevVsService.h"
#include "foundation/utility/Helper.h"

#include <memory>

using namespace std::chrono_literals;

namespace {

class UtilityTest : public EngineTest {};

TEST_F(UtilityTest, DateTextsReadBackToTheSecond)
{
    const LocalTime day = std::chrono::local_days(2026y / 2 / 1);
    const LocalTime time = day + 13h + 45min + 1s;

    // Milliseconds are dropped, not rounded up to 13:45:02.
    EXPECT_EQ(DateTimeManager::MakeDateTimeToString(time + 999ms), "02/01/2026 13:45:01");
    EXPECT_EQ(DateTimeManager::MakeDateToString(time), "02/01/2026");
    EXPECT_EQ(DateTimeManager::MakeStringToDateTime("02/01/2026 13:45:01"), time);
    EXPECT_EQ(DateTimeManager::MakeStringToDate("02/01/2026"), day);
}

TEST_F(UtilityTest, OnlyTheExactDateFormsParse)
{
    // The month comes first, so "13/01/2026" has no valid month. Missing zeros, other separators,
    // trailing characters and days outside the calendar are refused too.
    for (const char* text :
         {"", "2/1/2026", "02/30/2026", "13/01/2026", "02-01-2026", "02/01/2026 ", "02/01/2026 13:45:01"})
        EXPECT_FALSE(DateTimeManager::MakeStringToDate(text)) << text;
    for (const char* text : {"02/01/2026", "02/01/2026 24:00:00", "02/01/2026 13:45", "02/01/99999 13:45:01"})
        EXPECT_FALSE(DateTimeManager::MakeStringToDateTime(text)) << text;
}

TEST_F(UtilityTest, TimeWindowsIncludeTheirEndAndAllEarlierTimes)
{
    // Three days are exactly 72 hours, and that limit still counts as inside. There is no lower
    // limit, so 500 hours ago passes.
    EXPECT_TRUE(DateTimeManager::CheckTimeWithinDays(now, now + 72h, 3));
    EXPECT_FALSE(DateTimeManager::CheckTimeWithinDays(now, now + 72h + 1s, 3));
    EXPECT_TRUE(DateTimeManager::CheckTimeWithinDays(now, now - 500h, 3));
    EXPECT_TRUE(DateTimeManager::CheckTimeWithinMinutes(now, now + 60min, 60));
    EXPECT_FALSE(DateTimeManager::CheckTimeWithinMinutes(now, now + 60min + 1s, 60));
    // The offsets fit a `now` of 09:00 local time: they reach from 00:00 to 23:59, and 15 hours on
    // is the next day.
    EXPECT_TRUE(DateTimeManager::CheckInputDatesIsSameDate(now - 9h, now + 14h + 59min));
    EXPECT_FALSE(DateTimeManager::CheckInputDatesIsSameDate(now + 14h + 59min, now + 15h));
}

TEST_F(UtilityTest, APercentDrawSucceedsForTheWholeNumbersBelowIt)
{
    const auto successesIn10000 = [](auto percent) {
        int successes = 0;
        for (int draw = 0; draw < 10'000; ++draw)
            successes += Generic::Helper::IsSuccessPercent(percent) ? 1 : 0;
        return successes;
    };
    // A draw is a whole number from 0 to 99 that must lie below the percentage. All of them are
    // below 99.5, and only 0 is below 0.1, which makes 1 in 100 or about 100 successes here. The
    // margin of 40 is about four standard deviations.
    EXPECT_EQ(successesIn10000(0), 0);
    EXPECT_EQ(successesIn10000(100), 10'000);
    EXPECT_EQ(successesIn10000(99.5F), 10'000);
    EXPECT_NEAR(successesIn10000(0.1F), 100, 40);
}

TEST_F(UtilityTest, AnOptionalActionMayBeUnsetOrClearItself)
{
    std::function<void(int)> action;
    Generic::Extension::SafeInvoke(action, 1);

    const auto captured = std::make_shared<int>(0);
    // Clearing `action` destroys the function it holds, yet the next statement still uses a
    // capture. SafeInvoke therefore has to keep the function alive until the call returns.
    action = [&action, captured](int value) {
        action = nullptr;
        *captured = value;
    };
    Generic::Extension::SafeInvoke(action, 7);
    EXPECT_EQ(*captured, 7);
}

TEST_F(UtilityTest, DeveloperVariantsRunOnlyInADeveloperBuild)
{
    for (const bool developerBuild : {false, true}) {
        host.developerBuild = developerBuild;
        Restart();
        bool ran = false;
        DevVsService::Do([&ran] { ran = true; });
        EXPECT_EQ(ran, developerBuild);
        EXPECT_EQ(DevVsService::Get<int>([] { return 5; }, {}), developerBuild ? 5 : 0);
    }
}

} // namespace
