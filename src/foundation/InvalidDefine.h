#pragma once

#include <limits>

/// The numbers that stand for "none".
namespace InvalidDefine {

inline constexpr int InvalidDBIndex = 0;
inline constexpr int InvalidOrder = std::numeric_limits<int>::min();
inline constexpr int InvalidValue = std::numeric_limits<int>::min();

} // namespace InvalidDefine
