#include "foundation/text/CustomStringInteger.h"

#include "foundation/GameFactor.h"

#include <fmt/format.h>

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
    return tenths < 100 * 10 ? tenths : tenths - tenths % 10;
}

std::string MakeBigNumString(int tenths, std::string_view letter)
{
    if (tenths % 10 == 0)
        return fmt::format("{}{}", tenths / 10, letter);
    return fmt::format("{}.{}{}", tenths / 10, tenths % 10, letter);
}

} // namespace

void CustomStringInteger::Init()
{
    _intStringDic = {};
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
    if (text.empty())
        text = MakeBigNumString(tenths, UNIT_LETTERS[unit]);
    return text;
}

} // namespace FrameWork
