#pragma once

#include "dragons/pets/DragonObject.h"
#include "dragons/screen/DragonSelection.h"
#include "foundation/InvalidDefine.h"
#include "foundation/core/Singleton.h"

class DragonPosition;

/// Makes the dragon objects, once, and moves them all between the lobby and the run.
class DragonManager : public Generic::Singleton<DragonManager>, public DragonSelection::IDragonContainer {
public:
    static constexpr int InvalidDragonIndex = InvalidDefine::InvalidOrder;

    /// Makes a dragon for each TID, in this order. One without a table row or a model gets none.
    void Initialize(std::span<const int> dragonDBIndexList);

    std::span<const Ref<DragonObject>> Enumerator() const override { return _dragonObjectList; }
    int Count() const override { return static_cast<int>(_dragonObjectList.size()); }
    DragonObject* GetDragonWithOrder(int order) const override;
    DragonObject* GetDragonWithDBIndex(int dragonDBIndex) const override;

    int FirstValidDragonIndex() const { return _dragonObjectList.empty() ? InvalidDragonIndex : 0; }
    DragonObject* FirstValidDragon() const { return GetDragonWithOrder(FirstValidDragonIndex()); }
    /// Whether the first dragon is owned, which opens the way to the others.
    bool HasDragon() const;

    void MakeAllDefaultState(const DragonPosition& dragonPosition) const;
    void MakeAllRun(const DragonPosition& dragonPosition, BulletController& bulletController) const;
    void MakeAllDead() const;
    /// Visits every dragon, owned or not: the action decides what applies.
    void DoForAllOwnDragon(const std::function<void(DragonObject&)>& action) const;

private:
    std::vector<Ref<DragonObject>> _dragonObjectList;
};
