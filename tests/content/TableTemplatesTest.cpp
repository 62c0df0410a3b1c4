/*
 * Collects the template paths that the weapon, character, dragon and balance tables lead to, and
 * checks that each has a registered template. The tables must be loaded and the content registered
 * before the paths are looked up.
 */
#include "content/Content.h"
#include "foundation/Prelude.h"
#include "foundation/tables/GameDataGenerator.h"
#include "foundation/tables/Tables.h"
#include "support/EngineTest.h"

#include <set>
#include <string>

namespace {

class TableTemplatesTest : public EngineTest {};

TEST_F(TableTemplatesTest, EveryTemplateThatATableNamesIsRegistered)
{
    ASSERT_TRUE(GameDataGenerator::Initialize(Resources::LoadText));
    Content::Register();

    // Rows often share a template; the set keeps one entry for each path, so a gap is reported
    // once.
    std::set<std::string> paths;
    for (const WeaponTable& gun : WeaponTable::dicTable()) {
        paths.insert(gun.Weapon_Model);
        // The table holds a number, and the template is named after the enumerator with that
        // value.
        paths.insert("Obj/ParticleEffect/" + std::string(NameOf(static_cast<EFireEffect>(gun.Bullet_Dummy_Effect))));
    }
    for (const CharacterTable& character : CharacterTable::dicTable())
        paths.insert(character.CharacterShotPrefab);
    for (const Dragon& dragon : Dragon::dicTable())
        paths.insert({"Dragon/" + dragon.ModelPrefabPath, "Obj/Bullet/" + dragon.ShotNormalPrefab,
                      "Obj/Bullet/" + dragon.ShotCriticalPrefab});

    const auto addRowsOf = [&paths](const BalanceLevel& level) {
        for (const int kind : level.GenBlockList)
            paths.insert("Obj/Obstacle/" + std::string(NameOf(static_cast<EObstacle>(kind))));
    };
    // Both balance tables have rows of the same base type, so one lambda serves them.
    std::ranges::for_each(BalanceTable::dicTable(), addRowsOf);
    std::ranges::for_each(Extra_BalanceTable::dicTable(), addRowsOf);

    for (const std::string& path : paths)
        EXPECT_TRUE(Resources::HasTemplate(path)) << path;
}

} // namespace
