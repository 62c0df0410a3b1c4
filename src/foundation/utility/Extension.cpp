#include "foundation/utility/Extension.h"

#include "engine/core/Application.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace Generic::Extension {
namespace {

constexpr std::string_view NO_BREAK_SPACE = "\u00A0";
constexpr std::string_view NARROW_NO_BREAK_SPACE = "\u202F";

/// How the language of a device locale such as "de_DE" or "pt-BR.UTF-8" groups digits, after its common convention.
std::string_view GroupSeparatorOf(std::string_view locale)
{
    struct Convention {
        std::string_view language;
        std::string_view separator;
    };
    static constexpr auto CONVENTIONS = std::to_array<Convention>({{"da", "."},
                                                                   {"de", "."},
                                                                   {"el", "."},
                                                                   {"es", "."},
                                                                   {"id", "."},
                                                                   {"it", "."},
                                                                   {"nl", "."},
                                                                   {"pt", "."},
                                                                   {"ro", "."},
                                                                   {"tr", "."},
                                                                   {"vi", "."},
                                                                   {"fr", NARROW_NO_BREAK_SPACE},
                                                                   {"cs", NO_BREAK_SPACE},
                                                                   {"fi", NO_BREAK_SPACE},
                                                                   {"hu", NO_BREAK_SPACE},
                                                                   {"nb", NO_BREAK_SPACE},
                                                                   {"pl", NO_BREAK_SPACE},
                                                                   {"ru", NO_BREAK_SPACE},
                                                                   {"sk", NO_BREAK_SPACE},
                                                                   {"sv", NO_BREAK_SPACE},
                                                                   {"uk", NO_BREAK_SPACE}});

    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    const auto* match = std::ranges::find(CONVENTIONS, language, &Convention::language);
    return match == CONVENTIONS.end() ? "," : match->separator;
}

} // namespace

std::string ToNumberString(int number)
{
    const std::string digits = fmt::format("{}", std::abs(std::int64_t{number}));
    const std::string_view separator = GroupSeparatorOf(Engine::Application::Locale());
    std::string text = number < 0 ? "-" : "";
    for (std::size_t index = 0; index < digits.size(); ++index) {
        if (index > 0 && (digits.size() - index) % 3 == 0)
            text += separator;
        text += digits[index];
    }
    return text;
}

} // namespace Generic::Extension
