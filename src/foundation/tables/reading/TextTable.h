#pragma once

#include "foundation/tables/reading/KeyedRows.h"
#include "foundation/tables/reading/RowReader.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

/// Gives the text resource at a path, or nothing when there is none.
using LoadTextDel = std::function<std::optional<std::string>(const std::string& path)>;

/// The base that makes a row type its own table. `Row` supplies `NAME`, the key field `TID` and `Read(RowReader&)`;
/// a new table is also listed in TextTable.cpp and in the load order of `GameDataGenerator`.
///
/// A table file has four header lines, then a row a line, and ends every line with CR LF. Rows never change, and
/// pointers to them last until the table is unloaded or the game shuts down.
template <typename Row, typename Key = int>
class TextTable {
public:
    using Rows = KeyedRows<Row, Key>;
    using Tid = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

    /// The row with that TID, or null.
    static const Row* Get(Tid tid);

    /// Every row in file order: `for (const WeaponTable& gun : WeaponTable::dicTable())`.
    static const Rows& dicTable();

    /// Loads "Table/<NAME>". A missing or malformed file is named in one line on stderr, gives false and leaves the
    /// table as it was.
    static bool LoadFile(const LoadTextDel& loadTextDel);
    /// As LoadFile, but gives that line instead of printing it; nothing where the table loaded.
    static std::optional<std::string> TryLoadFile(const LoadTextDel& loadTextDel);
    static void UnloadFile();

    /// Reads a table's text without touching the loaded table. Throws `TableError`.
    static Rows Parse(std::string_view text);
};
