/*
 * Fills numbered placeholders by consuming the format from the front, taking either a whole
 * placeholder or a piece of plain text at each pass. Inserted arguments are not scanned again, so
 * braces within them stay.
 */
#include "foundation/text/TextFormat.h"

#include <fmt/format.h>

#include <charconv>
#include <cstddef>
#include <optional>

namespace {

struct Placeholder {
    std::size_t Index;
    std::size_t Length;
};

/// The "{n}" that `text` starts with, if it does.
std::optional<Placeholder> LeadingPlaceholder(std::string_view text)
{
    if (!text.starts_with('{'))
        return std::nullopt;

    std::size_t index = 0;
    const char* const end = text.data() + text.size();
    // An unsigned number takes no sign or blank, and one too large is an error, so "{}" and "{-1}"
    // are no placeholders. Testing for the end comes before reading the closing brace, for a text
    // such as "{0".
    const auto [stop, error] = std::from_chars(text.data() + 1, end, index);
    if (error != std::errc{} || stop == end || *stop != '}')
        return std::nullopt;
    return Placeholder{.Index = index, .Length = static_cast<std::size_t>(stop - text.data()) + 1};
}

} // namespace

std::string FloatText(float value)
{
    return fmt::format("{:.7G}", value);
}

std::string FillPlaceholders(std::string_view format, std::span<const std::string> arguments)
{
    std::string text;
    while (!format.empty()) {
        const std::optional<Placeholder> placeholder = LeadingPlaceholder(format);
        if (placeholder && placeholder->Index < arguments.size()) {
            text += arguments[placeholder->Index];
            format.remove_prefix(placeholder->Length);
        } else {
            text += format.front();
            // One brace of a pair has just been copied, and its twin is skipped: "{{0}}" becomes
            // "{0}".
            format.remove_prefix(format.starts_with("{{") || format.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}
