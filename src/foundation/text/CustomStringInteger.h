#pragma once

#include "foundation/Enums.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace FrameWork {

/// Writes scores and prices in short form: 999, 1.5K, 12.3M, 123B, and "1000T" from the cap on. Digits are cut off,
/// never rounded up.
class CustomStringInteger {
public:
    /// Once, before the first text.
    void Init();

    /// The text stays valid as long as the formatter. Only the first request for a text allocates. Negative values show
    /// as 0.
    const std::string& GetStringInteger(std::int64_t integerValue);

private:
    void MakeBigNumString(int tenths);

    std::string _maxString = "1000T";
    /// The text being built.
    std::string _sb;

    /// For each unit, the texts by the number of tenths of that unit which they show.
    std::array<std::unordered_map<int, std::string>, static_cast<std::size_t>(EIntUnitSort::Count)> _intStringDic;
};

} // namespace FrameWork
