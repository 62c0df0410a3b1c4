#include "foundation/utility/Extension.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>

namespace Generic::Extension {

std::string ToNumberString(int number)
{
    const auto magnitude = static_cast<std::uint64_t>(std::abs(std::int64_t{number}));
    return fmt::format("{}{}", number < 0 ? "-" : "", fmt::group_digits(magnitude));
}

} // namespace Generic::Extension
