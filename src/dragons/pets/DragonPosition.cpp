/*
 * Parents dragons to slots by their place in the list.
 */
#include "dragons/pets/DragonPosition.h"

#include "dragons/pets/DragonObject.h"

void DragonPosition::AttachDragon(std::span<const Ref<DragonObject>> dragonList, bool includeUnlock) const
{
    if (_positionList.size() < dragonList.size())
        Log::Error("Dragon count can be lagger than the position count!");

    // The order advances for skipped dragons too, so ownership never shifts another's slot. With
    // three slots, the fifth dragon (order 4) gets index 2.
    for (std::size_t order = 0; DragonObject * dragon : dragonList) {
        if (includeUnlock || dragon->Property()->IsOnwed())
            dragon->AttachTo(*_positionList.at(std::min(order, _positionList.size() - 1)));
        ++order;
    }
}
