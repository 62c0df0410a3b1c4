/*
 * Writes an integer with its digits grouped in threes, using a separator chosen by the device's
 * locale. The locale's name is first brought to one spelling, then matched against a table in
 * which the first fitting entry wins. The digits are copied from the left, and the separator goes
 * in wherever a multiple of three remains.
 */
#include "foundation/utility/Extension.h"

#include "engine/core/Application.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace Generic::Extension {
namespace {

// These characters take more than one byte in UTF-8, which is why separators are string views and
// not single chars.
constexpr std::string_view NO_BREAK_SPACE = "\u00A0";
constexpr std::string_view NARROW_NO_BREAK_SPACE = "\u202F";
constexpr std::string_view APOSTROPHE = "\u2019";

/// The locale names "de_CH" or "de", and `name` is that locale or one of its regions.
bool IsOrWithin(std::string_view name, std::string_view locale)
{
    // The underscore keeps a short code from matching a longer one: "fi" fits "fi" and "fi_FI",
    // but not "fil_PH". Sizes are compared first, so the index is within the name.
    return name.starts_with(locale) && (name.size() == locale.size() || name[locale.size()] == '_');
}

/// How a device locale such as "de_DE" or "pt-BR.UTF-8" groups digits, after the common convention of its region,
/// else of its language.
std::string_view GroupSeparatorOf(std::string_view locale)
{
    struct Convention {
        std::string_view locale;
        std::string_view separator;
    };
    // Regions first, where they differ from their language.
    static constexpr auto CONVENTIONS = std::to_array<Convention>({{"de_CH", APOSTROPHE},
                                                                   {"it_CH", APOSTROPHE},
                                                                   {"es_MX", ","},
                                                                   {"es_US", ","},
                                                                   {"pt_PT", NO_BREAK_SPACE},
                                                                   {"ca", "."},
                                                                   {"da", "."},
                                                                   {"de", "."},
                                                                   {"el", "."},
                                                                   {"es", "."},
                                                                   {"hr", "."},
                                                                   {"id", "."},
                                                                   {"it", "."},
                                                                   {"nl", "."},
                                                                   {"pt", "."},
                                                                   {"ro", "."},
                                                                   {"sl", "."},
                                                                   {"sr", "."},
                                                                   {"tr", "."},
                                                                   {"vi", "."},
                                                                   {"fr", NARROW_NO_BREAK_SPACE},
                                                                   {"bg", NO_BREAK_SPACE},
                                                                   {"cs", NO_BREAK_SPACE},
                                                                   {"et", NO_BREAK_SPACE},
                                                                   {"fi", NO_BREAK_SPACE},
                                                                   {"hu", NO_BREAK_SPACE},
                                                                   {"lt", NO_BREAK_SPACE},
                                                                   {"lv", NO_BREAK_SPACE},
                                                                   {"nb", NO_BREAK_SPACE},
                                                                   {"pl", NO_BREAK_SPACE},
                                                                   {"ru", NO_BREAK_SPACE},
                                                                   {"sk", NO_BREAK_SPACE},
                                                                   {"sv", NO_BREAK_SPACE},
                                                                   {"uk", NO_BREAK_SPACE}});

    // Cuts off an encoding or modifier, then unifies the hyphen: "pt-BR.UTF-8" becomes "pt-BR" and
    // then "pt_BR". A name with neither mark is kept whole, since the search then gives npos.
    std::string name(locale.substr(0, locale.find_first_of(".@")));
    std::ranges::replace(name, '-', '_');
    // The search stops at the first fit, so the order of the table matters. "pt_PT" stops at its
    // own entry and gets a no-break space, while "pt_BR" passes that one and gets the point of
    // "pt".
    const auto* match =
        std::ranges::find_if(CONVENTIONS, [&name](const Convention& each) { return IsOrWithin(name, each.locale); });
    // A name that fits no entry, such as "en_US" or an empty one, gets the comma. The view points
    // to a literal, so it outlives the local name.
    return match == CONVENTIONS.end() ? "," : match->separator;
}

} // namespace

std::string ToNumberString(int number)
{
    // Widening comes before the sign is dropped, because the smallest int, -2147483648, has no
    // positive counterpart in 32 bits. The minus is added separately below, so that it is not
    // counted as a digit.
    const std::string digits = fmt::format("{}", std::abs(std::int64_t{number}));
    const std::string_view separator = GroupSeparatorOf(Engine::Application::Locale());
    std::string text = number < 0 ? "-" : "";
    for (std::size_t index = 0; index < digits.size(); ++index) {
        // The digits still to be written, this one included, decide: 1234567 gets a separator at
        // index 1, with six left, and at index 4, with three left. Index 0 is excluded, or 123456
        // would begin with a separator.
        if (index > 0 && (digits.size() - index) % 3 == 0)
            text += separator;
        text += digits[index];
    }
    return text;
}

} // namespace Generic::Extension
