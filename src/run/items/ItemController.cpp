/*
 * Hands out pick-ups from a pool and keeps a list of those on the field. Init has to run first,
 * since MakeItem needs the borders and the filled pool. In Extra mode each dragon fruit lowers the
 * chance of the next, down to a floor that Clear draws together with the starting chance.
 */
#include "run/items/ItemController.h"

#include "foundation/GameFactor.h"
#include "foundation/utility/Helper.h"
#include "run/camera/CameraHandler.h"
#include "run/flow/GameController.h"

namespace {

int DrawPercentBetween(int min, int max)
{
    // The integer range leaves out its upper end, so 3 and 5 can give 3, 4 or 5.
    return Random::Range(min, max + 1);
}

} // namespace

void ItemController::Init()
{
    const CameraHandler& camera = GameController::Instance().GetCameraHandler();
    _leftBorder = camera.WorldLeft.x;
    _rightBorder = camera.WorldRight.x;

    _itemObjectPool.Initialize();
    for (int kind = 0; kind < static_cast<int>(EItem::Count); ++kind)
        _itemObjectPool.Release(_itemObjectPool.Create(static_cast<EItem>(kind)));
}

void ItemController::Clear()
{
    const Constant& tuning = *GameFactor::ConstantTable();
    _dragonFruitsPercent =
        DrawPercentBetween(tuning.Extra_Fruit_BaseGenPercent_MIN, tuning.Extra_Fruit_BaseGenPercent_MAX);
    _dragonFruitsLower =
        DrawPercentBetween(tuning.Extra_Fruit_LimitGenPercent_MIN, tuning.Extra_Fruit_LimitGenPercent_MAX);
}

void ItemController::MakeItem(float standardVerticalPosForItemGen)
{
    Item* item = _itemObjectPool.Create(ChooseKind());
    if (!item)
        return;
    // The centre stays a whole ItemSize inside each border, which leaves a gap of half an item at
    // the edge.
    const float x = Random::Range(_leftBorder + GameFactor::ItemSize, _rightBorder - GameFactor::ItemSize);
    item->Object().SetLocalPosition({x, GameFactor::ItemSize * 0.5F, standardVerticalPosForItemGen});
    _itemList.push_back(item);
}

void ItemController::ReleaseObject(Item& item)
{
    // An item that is no longer listed is ignored, so releasing it twice cannot put it in the pool
    // twice.
    if (std::erase(_itemList, &item) > 0)
        _itemObjectPool.Release(item);
}

void ItemController::ReleaseAllObject()
{
    // Each release erases from this list, which would invalidate the iterators of a plain loop.
    while (!_itemList.empty())
        ReleaseObject(*_itemList.back());
}

EItem ItemController::ChooseKind()
{
    const bool isExtra = GameController::Instance().GameMode() == EGameMode::Extra;
    if (!isExtra || !Generic::Helper::IsSuccessPercent(_dragonFruitsPercent))
        return static_cast<EItem>(Random::Range(0, static_cast<int>(EItem::DragonFruit)));

    const Constant& tuning = *GameFactor::ConstantTable();
    const int drop =
        DrawPercentBetween(tuning.Extra_Fruit_SubtractGenPercent_MIN, tuning.Extra_Fruit_SubtractGenPercent_MAX);
    // With a chance of 30, a drop of 8 and a floor of 25, the result is 25, not 22.
    _dragonFruitsPercent = std::max(_dragonFruitsPercent - drop, _dragonFruitsLower);
    return EItem::DragonFruit;
}
