#pragma once

#include "foundation/tables/reading/TextTable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Loads the sixteen text tables at start-up.
struct GameDataGenerator {
    using LoadTextDel = ::LoadTextDel;

    /// The header lines at the top of every table. They document the columns and are never read.
    static constexpr int columnInfoMax = 4;

    /// Loads the tables in a fixed order. Stops at the first that fails, names it on stderr and returns false.
    static bool Initialize(const LoadTextDel& loadTextDel);
    /// As Initialize, but gives the line that names the failure instead of printing it; nothing where all loaded.
    static std::optional<std::string> Load(const LoadTextDel& loadTextDel);
    static void Unload();

    /// Cuts a line into fields. A comma outside double quotes ends a field and a CR always does; the quotes are
    /// dropped, and so is whatever follows the last field's end.
    static std::vector<std::string> SplitString(std::string_view line);
};
