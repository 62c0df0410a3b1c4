#pragma once

#include "foundation/core/MonoSingleton.h"
#include "run/items/ItemObjectPool.h"

/// Chooses and places the pick-ups, and keeps the Extra mode's dwindling chance of a dragon fruit.
class ItemController : public Generic::MonoSingleton<ItemController> {
public:
    /// Once, before the first run: loads every kind.
    void Init();
    /// Draws the dragon-fruit chance for a run that starts from the lobby.
    void Clear();

    /// Places a pick-up at that z, somewhere across the field.
    void MakeItem(float standardVerticalPosForItemGen);
    void ReleaseObject(Item& item);
    void ReleaseAllObject();

    /// The pick-ups on the field.
    const std::vector<Item*>& Items() const { return _itemList; }

private:
    EItem ChooseKind();

    ItemObjectPool _itemObjectPool;
    std::vector<Item*> _itemList;
    float _leftBorder = 0;
    float _rightBorder = 0;
    int _dragonFruitsPercent = 0;
    /// The floor of that chance.
    int _dragonFruitsLower = 0;
};
