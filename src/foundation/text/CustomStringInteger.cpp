/*
 * Shortens a number by picking the largest unit that fits, cutting the value to tenths of that
 * unit and looking up the text by unit and tenths. A text not yet cached is built in the shared
 * buffer from the digit characters that Init prepares, so Init has to run first.
 */
#include "foundation/text/CustomStringInteger.h"

#include "foundation/GameFactor.h"
#include "foundation/text/StringToIntDic.h"

#include <algorithm>
#include <string_view>

namespace FrameWork {
namespace {

constexpr std::int64_t UNIT_STEP = 1000;
constexpr std::array<std::string_view, static_cast<std::size_t>(EIntUnitSort::Count)> UNIT_LETTERS{"", "K", "M", "B",
                                                                                                   "T"};

/// The tenths of the unit that the text shows: three-digit numbers go without their decimal.
int ShownTenths(std::int64_t value, std::int64_t unitSize)
{
    const auto tenths = static_cast<int>(value * 10 / unitSize);
    // Below 100 units the tenth stays: 12,345 gives 123 tenths, shown as 12.3K. From 100 units on
    // it is cleared: 123,456 gives 1234, then 1230, so all values shown as 123K share one cached
    // text.
    return tenths < 100 * 10 ? tenths : tenths - tenths % 10;
}

} // namespace

void CustomStringInteger::Init()
{
    StringToIntDic::Instance().Init();
}

const std::string& CustomStringInteger::GetStringInteger(std::int64_t integerValue)
{
    if (integerValue >= GameFactor::MaxNum)
        return _maxString;

    const std::int64_t value = std::max<std::int64_t>(integerValue, 0);
    std::size_t unit = 0;
    std::int64_t unitSize = 1;
    for (; value >= unitSize * UNIT_STEP; unitSize *= UNIT_STEP)
        ++unit;

    const int tenths = ShownTenths(value, unitSize);
    std::string& text = _intStringDic[unit][tenths];
    if (text.empty()) {
        _sb.clear();
        MakeBigNumString(tenths);
        text = _sb.append(UNIT_LETTERS[unit]);
    }
    return text;
}

/// Appends the whole part, and the decimal unless it is 0.
void CustomStringInteger::MakeBigNumString(int tenths)
{
    const auto& digits = StringToIntDic::Instance().StringToIntDIc;
    const int whole = tenths / 10;
    // Leading zeros are skipped, but the ones place is written even when it is 0, so that 0 itself
    // has a text.
    for (const int place : {100, 10, 1}) {
        if (whole >= place || place == 1)
            _sb += digits[whole / place % 10];
    }
    if (tenths % 10 != 0)
        _sb += {'.', digits[tenths % 10]};
}

} // namespace FrameWork
