/*
 * Turns the text fields of one row into typed values. Each `ReadField` takes the next field
 * through `NextField`, and the numeric ones pass it to `RequireNumber`, which accepts the whole
 * field or throws through `Fail`. The shared counter `_fieldsRead` is both the reading position
 * and the column named in an error.
 */
#include "foundation/tables/reading/RowReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace {

std::string_view WithoutBlanks(std::string_view text)
{
    constexpr std::string_view BLANKS = " \t";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

/// A finite decimal number that fills the whole field, whatever the process's locale.
template <typename Number>
std::optional<Number> ParseField(std::string_view field)
{
    field = WithoutBlanks(field);
    // `std::from_chars` takes a minus but no plus, so a plus is dropped first. `+-5` keeps its
    // plus and is thereby refused, not read as -5.
    if (field.starts_with('+') && !field.starts_with("+-"))
        field.remove_prefix(1);

    Number number{};
    const char* const end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, number);
    // The end check refuses `12abc`, and `1.5` as a whole number; the last check refuses `inf` and
    // `nan`, which `std::from_chars` accepts.
    if (error != std::errc{} || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

template <typename Number>
Number RequireNumber(const RowReader& row, std::string_view field, std::string_view expected)
{
    const std::optional<Number> number = ParseField<Number>(field);
    if (!number)
        row.Fail(fmt::format("\"{}\" is not {}", field, expected));
    // `Fail` throws, so this line is reached only with a value.
    return *number;
}

} // namespace

TableError::TableError(std::size_t line, std::size_t column, const std::string& reason)
    : std::runtime_error(fmt::format("line {}, column {}: {}", line, column, reason))
{
}

RowReader::RowReader(std::vector<std::string> fields, std::size_t line) : _fields(std::move(fields)), _line(line) {}

void RowReader::Skip(int count)
{
    for (int skipped = 0; skipped < count; ++skipped)
        NextField();
}

void RowReader::Fail(const std::string& reason) const
{
    throw TableError(_line, _fieldsRead, reason);
}

const std::string& RowReader::NextField()
{
    // Counts before the check, so that the error names the missing column.
    if (++_fieldsRead > _fields.size())
        Fail("the row is too short (every line must end with CR LF)");
    return _fields[_fieldsRead - 1];
}

void RowReader::ReadField(std::string& value)
{
    // Text keeps its outer blanks, unlike numbers.
    value = NextField();
}

void RowReader::ReadField(int& value)
{
    value = RequireNumber<int>(*this, NextField(), "a whole number");
}

void RowReader::ReadField(float& value)
{
    value = RequireNumber<float>(*this, NextField(), "a number");
}

void RowReader::ReadField(double& value)
{
    value = RequireNumber<double>(*this, NextField(), "a number");
}

void RowReader::ReadField(bool& value)
{
    // The 8-bit type makes 256, -1 and `true` errors; any number from 1 to 255 is true.
    value = RequireNumber<std::uint8_t>(*this, NextField(), "a flag from 0 to 255") != 0;
}

void RowReader::ReadField(std::vector<int>& values)
{
    const std::string_view field = NextField();
    values.clear();
    // An empty field gives an empty list. `start` may equal the size so that a trailing bar is
    // noticed: `4|` leaves an empty second piece, which is refused as a number.
    for (std::size_t start = 0; !field.empty() && start <= field.size();) {
        const std::size_t end = std::min(field.find('|', start), field.size());
        values.push_back(RequireNumber<int>(*this, field.substr(start, end - start), "a whole number"));
        start = end + 1;
    }
}
