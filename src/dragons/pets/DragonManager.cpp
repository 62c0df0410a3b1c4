/*
 * Builds one dragon object per usable table row and keeps them in a single ordered list, on which
 * lookups and group actions work. Initialize has to come first, as until then the list is empty
 * and lookups return null. For a change of state, dragons are first attached to their slots and
 * then each told to act.
 */
#include "dragons/pets/DragonManager.h"

#include "dragons/pets/DragonPosition.h"
#include "foundation/core/ResourceLoader.h"

void DragonManager::Initialize(std::span<const int> dragonDBIndexList)
{
    for (const int dbIndex : dragonDBIndexList) {
        const Dragon* row = Dragon::Get(dbIndex);
        // Skipping a dragon that already exists means a repeated id, or a second call, makes no
        // duplicate.
        if (!row || GetDragonWithDBIndex(dbIndex))
            continue;
        if (auto* dragon = FrameWork::ResourceLoader::CreatePrefab<DragonObject>("Dragon/" + row->ModelPrefabPath)) {
            // The row is set before the dragon joins the list, because lookups by id read it from
            // the dragon's property.
            dragon->Initialize(*row);
            _dragonObjectList.emplace_back(dragon);
        }
    }
}

DragonObject* DragonManager::GetDragonWithOrder(int order) const
{
    // Any order outside the list gives null. FirstValidDragon relies on this when the list is
    // empty, as no index is then in range.
    return order >= 0 && order < Count() ? _dragonObjectList[static_cast<std::size_t>(order)].Get() : nullptr;
}

DragonObject* DragonManager::GetDragonWithDBIndex(int dragonDBIndex) const
{
    const auto indexOf = [](const DragonObject* dragon) { return dragon->Property()->DragonDBIndex; };
    const auto match = std::ranges::find(_dragonObjectList, dragonDBIndex, indexOf);
    return match != _dragonObjectList.end() ? match->Get() : nullptr;
}

bool DragonManager::HasDragon() const
{
    const DragonObject* first = FirstValidDragon();
    return first && first->Property()->IsOnwed();
}

void DragonManager::MakeAllDefaultState(const DragonPosition& dragonPosition) const
{
    dragonPosition.AttachDragon(_dragonObjectList, true);
    DoForAllOwnDragon(&DragonObject::MakeDefaultState);
}

void DragonManager::MakeAllRun(const DragonPosition& dragonPosition, BulletController& bulletController) const
{
    // Only owned dragons move to these slots; the others keep their parent, and their Run returns
    // at once.
    dragonPosition.AttachDragon(_dragonObjectList, false);
    DoForAllOwnDragon([&](DragonObject& dragon) { dragon.Run(bulletController); });
}

void DragonManager::MakeAllDead() const
{
    DoForAllOwnDragon(&DragonObject::Die);
}

void DragonManager::DoForAllOwnDragon(const std::function<void(DragonObject&)>& action) const
{
    for (const Ref<DragonObject>& dragon : _dragonObjectList)
        action(*dragon);
}
