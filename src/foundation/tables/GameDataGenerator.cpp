/*
 * Runs one load or unload over the whole list of table types in `AllTables`, and cuts the lines of
 * their files into fields. `Initialize` adds only the report to what `Load` does. A new table
 * takes part once its type is in that list.
 */
#include "foundation/tables/GameDataGenerator.h"

#include "engine/core/Log.h"
#include "foundation/tables/Tables.h"

#include <optional>
#include <string>
#include <utility>

namespace {

template <typename... Tables>
struct TableLoadOrder {
    static std::optional<std::string> Load(const LoadTextDel& loadTextDel)
    {
        std::optional<std::string> failure;
        // The fold over `||` stops at the first load that returns a failure text, since a filled
        // optional counts as true. The tables loaded before it keep their rows.
        static_cast<void>(((failure = LoadOne<Tables>(loadTextDel)) || ...));
        return failure;
    }
    static void Unload() { (Tables::UnloadFile(), ...); }

    template <typename Table>
    static std::optional<std::string> LoadOne(const LoadTextDel& loadTextDel)
    {
        std::optional<std::string> failure = Table::TryLoadFile(loadTextDel);
        if (failure)
            Engine::Log::Error("{} Load Fail", Table::NAME);
        return failure;
    }
};

using AllTables =
    TableLoadOrder<WeaponTable, CharacterTable, BGMSoundTable, EffectSoundTable, BalanceTable, GameText,
                   AchivementTable, LeaderboardTable, Extra_BalanceTable, ExtraStageAdmissionTable, Dragon_AttackSpeed,
                   Dragon_CriticalRate, DragonLevelUpRate, Dragon_Power, Dragon, Constant>;

} // namespace

bool GameDataGenerator::Initialize(const LoadTextDel& loadTextDel)
{
    const std::optional<std::string> failure = Load(loadTextDel);
    if (failure)
        Engine::Log::Report(*failure);
    return !failure;
}

std::optional<std::string> GameDataGenerator::Load(const LoadTextDel& loadTextDel)
{
    return AllTables::Load(loadTextDel);
}

void GameDataGenerator::Unload()
{
    AllTables::Unload();
}

std::vector<std::string> GameDataGenerator::SplitString(std::string_view line)
{
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    // A field is stored only when its comma or CR comes: `1,"a,b",3` gives `1`, `a,b` and `3` with
    // a CR at the end, but loses the `3` without one. A doubled quote switches twice and leaves no
    // character.
    for (const char character : line) {
        if (character == '"') {
            quoted = !quoted;
        } else if (character == '\r' || (character == ',' && !quoted)) {
            fields.push_back(std::exchange(field, {}));
            quoted = false;
        } else {
            field += character;
        }
    }
    return fields;
}
