/*
 * Maps a character to its ship's name and to a function that makes its attack style, both held in
 * one row of a constant table. MakeAttackStyle builds a new object, tells it its character and
 * hands it to the caller.
 */
#include "run/attack/AttackStyles.h"

#include <array>

namespace {

struct Combatant {
    std::string_view shipName;
    std::unique_ptr<CharacterAttackPropertyBase> (*makeStyle)();
};

template <class Style>
std::unique_ptr<CharacterAttackPropertyBase> MakeStyle()
{
    return std::make_unique<Style>();
}

const Combatant& CombatantOf(ECharacter character)
{
    // In the order of ECharacter, which counts from 1.
    static constexpr std::array<Combatant, 8> COMBATANTS{{
        {"F01_Shering", MakeStyle<SheringAttack>},
        {"F02_Mingming", MakeStyle<MingMingAttack>},
        {"F03_Mimi", MakeStyle<MiMiAttack>},
        {"F04_Mingku", MakeStyle<MingKuAttack>},
        {"F05_Lucia", MakeStyle<LuciaAttack>},
        {"F06_Chacha", MakeStyle<ChaChaAttack>},
        {"F08_Aska", MakeStyle<AskaAttack>},
        {"F07_Arab", MakeStyle<ArabAttack>},
    }};
    // Character 1 takes row 0. A value of 0 wraps round to a huge index, so at throws for it as it
    // does for 9.
    return COMBATANTS.at(static_cast<std::size_t>(character) - 1);
}

} // namespace

std::unique_ptr<CharacterAttackPropertyBase> MakeAttackStyle(ECharacter character)
{
    auto style = CombatantOf(character).makeStyle();
    style->SetCharSort(character);
    return style;
}

std::string_view ShipNameOf(ECharacter character)
{
    return CombatantOf(character).shipName;
}
