#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

/// A table's text is not well formed. Lines and columns count from 1, as an editor shows them.
class TableError : public std::runtime_error {
public:
    TableError(std::size_t line, std::size_t column, const std::string& reason);
};

/// Converts the fields of one table row from left to right. A missing or malformed field throws `TableError`.
class RowReader {
public:
    RowReader(std::vector<std::string> fields, std::size_t line);

    template <typename... Values>
    void Read(Values&... values)
    {
        (ReadField(values), ...);
    }

    /// Passes over columns that the game has no use for.
    void Skip(int count);

    /// Refuses the field that was read last.
    [[noreturn]] void Fail(const std::string& reason) const;

private:
    const std::string& NextField();
    void ReadField(std::string& value);
    void ReadField(int& value);
    void ReadField(float& value);
    void ReadField(double& value);
    void ReadField(bool& value);
    void ReadField(std::vector<int>& values); ///< Written as `4|5|19`.

    std::vector<std::string> _fields;
    std::size_t _line;
    std::size_t _fieldsRead = 0;
};
