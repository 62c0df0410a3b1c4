#include "foundation/tables/Tables.h"
#include "foundation/tables/reading/RowReader.h"

#include <cstdlib>

namespace {

template <class Table>
void ReadAs(std::string_view text)
try {
    const auto rows = Table::Parse(text);
    for (const Table& row : rows) {
        if (rows.Find(row.TID) != &row)
            std::abort();
    }
} catch (const TableError&) {
    // Refusing the text is a right answer too.
}

} // namespace

/// Between them these tables have every type of column and both types of key.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    const std::string_view text(data, size);
    ReadAs<WeaponTable>(text);
    ReadAs<BalanceTable>(text);
    ReadAs<EffectSoundTable>(text);
    ReadAs<GameText>(text);
    ReadAs<Dragon>(text);
    return 0;
}
