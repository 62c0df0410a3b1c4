/*
 * Turns a dragon's saved levels into battle figures. Each stat getter fetches the record through
 * Data(), takes one level from it and looks up that level's row in the stat's own table. Bullet
 * speed and the time between shots build on AttackSpeed(), while damage also needs the ship in
 * battle.
 */
#include "dragons/pets/DragonProperty.h"

#include "foundation/GameFactor.h"
#include "foundation/save/GameSaveLoadManager.h"
#include "foundation/tables/DataTableExtension.h"
#include "foundation/tables/Tables.h"
#include "run/flow/GameController.h"
#include "run/ship/CharacterInGame.h"

namespace {

/// Level 0 has no row, and is worth nothing.
template <typename Row>
float StatAtLevel(int level, float Row::*column)
{
    const Row* row = Row::Get(level);
    return row ? row->*column : 0;
}

} // namespace

DragonData& DragonProperty::Data() const
{
    // Validation gives every row of the table a record.
    return *GameSaveLoadManager::Instance().SavedData.GetDraonData(DragonDBIndex);
}

float DragonProperty::AttackSpeed() const
{
    return StatAtLevel(Data().GetStatus(EDragonStatus::Speed), &Dragon_AttackSpeed::AttackSpeed);
}

float DragonProperty::BulletSpeed() const
{
    // The speed stat quickens the bullets' flight as well as the rate of fire.
    return GameFactor::ConstantTable()->DragonShotMoveSpd + AttackSpeed();
}

int DragonProperty::AttackDamage() const
{
    const CharacterInGame* ship = GameController::Instance().BattleShip();
    if (!ship)
        return 0;
    const float weighting = StatAtLevel(Data().GetStatus(EDragonStatus::Power), &Dragon_Power::AttackPowerWeighting);
    // The ship's damage becomes a float first, so that the weighting's fraction counts: 0.5 of 30
    // gives 15.
    return Truncate<int>(weighting * static_cast<float>(ship->GetBulletDamge()));
}

float DragonProperty::CriticalPercent() const
{
    return StatAtLevel(Data().GetStatus(EDragonStatus::Critical), &Dragon_CriticalRate::CriticalRate);
}

float DragonProperty::BulletMakingTime() const
{
    const float shotsPerSecond = AttackSpeed();
    // A rate of 2 gives 0.5 seconds. A rate of 0, as at level 0, must not be divided by, and
    // yields a wait that never ends in practice.
    return shotsPerSecond > 0 ? 1 / shotsPerSecond : std::numeric_limits<float>::max();
}

bool DragonProperty::IsVisiable() const
{
    return DataTableExtension::IsFreeOwned(Table()) || IsOnwed();
}
