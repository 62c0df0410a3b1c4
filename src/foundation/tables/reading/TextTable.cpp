/*
 * Loads a table's text into rows and keeps them in one `Rows` object that `Get` and `dicTable`
 * read. `TryLoadFile` fetches the text, `Parse` cuts it into lines and lets each `Row` read its
 * own fields, and a `TableError` on the way becomes a failure text. `LoadFile` does the same but
 * reports that text. Loading again or unloading replaces the rows, so pointers from `Get` do not
 * outlive either.
 */
#include "foundation/tables/reading/TextTable.h"

#include "engine/core/GameLocal.h"
#include "engine/core/Log.h"
#include "foundation/tables/GameDataGenerator.h"
#include "foundation/tables/Tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>

namespace {

/// Calls `visit(line, lineNumber)` for every line below the header that is not empty.
void ForEachTableRow(std::string_view text, const std::function<void(std::string_view, std::size_t)>& visit)
{
    for (std::size_t start = 0, lineNumber = 1; start < text.size(); ++lineNumber) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        // A CR before the line feed stays in the line, because `SplitString` needs it to end the
        // last field. A line of a lone CR is therefore visited as a row.
        if (lineNumber > GameDataGenerator::columnInfoMax && end > start)
            visit(text.substr(start, end - start), lineNumber);
        start = end + 1;
    }
}

std::string TableFailure(const std::string& path, std::string_view reason)
{
    return fmt::format("cannot load {}: {}", path, reason);
}

} // namespace

template <typename Row, typename Key>
const Row* TextTable<Row, Key>::Get(Tid tid)
{
    return dicTable().Find(tid);
}

template <typename Row, typename Key>
auto TextTable<Row, Key>::dicTable() -> const Rows&
{
    return Engine::GameLocal<Rows>();
}

/// The debug log is off in a shipped game, and whoever edits a table must still learn what is wrong with it.
template <typename Row, typename Key>
bool TextTable<Row, Key>::LoadFile(const LoadTextDel& loadTextDel)
{
    const std::optional<std::string> failure = TryLoadFile(loadTextDel);
    if (failure)
        Engine::Log::Report(*failure);
    return !failure;
}

template <typename Row, typename Key>
std::optional<std::string> TextTable<Row, Key>::TryLoadFile(const LoadTextDel& loadTextDel)
{
    const std::string path = fmt::format("Table/{}", Row::NAME);
    const std::optional<std::string> text = loadTextDel(path);
    if (!text)
        return TableFailure(path, "the file is missing");

    try {
        // `Parse` finishes before the assignment, so a malformed file leaves the earlier rows in
        // place.
        Engine::GameLocal<Rows>() = Parse(*text);
        return std::nullopt;
    } catch (const TableError& error) {
        return TableFailure(path, error.what());
    }
}

template <typename Row, typename Key>
void TextTable<Row, Key>::UnloadFile()
{
    Engine::GameLocal<Rows>() = {};
}

template <typename Row, typename Key>
auto TextTable<Row, Key>::Parse(std::string_view text) -> Rows
{
    Rows rows;
    ForEachTableRow(text, [&rows](std::string_view line, std::size_t lineNumber) {
        // Fields beyond those that the row's `Read` asks for are ignored.
        RowReader reader(GameDataGenerator::SplitString(line), lineNumber);
        Row row;
        row.Read(reader);
        // Column 1 is named because each table's `Read` takes the TID first.
        if (!rows.Add(std::move(row)))
            throw TableError(lineNumber, 1, "an earlier row has the same TID");
    });
    return rows;
}

// The member templates are defined in this file, so each table needs its line here, with the same
// key type as in its base class; otherwise its calls do not link.
template class TextTable<AchivementTable>;
template class TextTable<BalanceTable>;
template class TextTable<BGMSoundTable, std::string>;
template class TextTable<CharacterTable>;
template class TextTable<Constant>;
template class TextTable<Dragon>;
template class TextTable<Dragon_AttackSpeed>;
template class TextTable<Dragon_CriticalRate>;
template class TextTable<Dragon_Power>;
template class TextTable<DragonLevelUpRate>;
template class TextTable<EffectSoundTable, std::string>;
template class TextTable<Extra_BalanceTable>;
template class TextTable<ExtraStageAdmissionTable>;
template class TextTable<GameText, std::string>;
template class TextTable<LeaderboardTable>;
template class TextTable<WeaponTable>;
