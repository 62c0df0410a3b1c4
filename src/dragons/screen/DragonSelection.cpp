/*
 * Moves through a row of entries numbered from 0, where the number just past the last dragon
 * stands for the fruit. Show hangs the dragons on their slots, hides them all and selects the
 * first entry; Select swaps the visible object and reports the new one to the listener. Initialize
 * must come before Show, since the dragons are read from its container.
 */
#include "dragons/screen/DragonSelection.h"

#include "dragons/pets/DragonFruitObject.h"
#include "dragons/pets/DragonObject.h"
#include "foundation/TagAndLayerInfo.h"
#include "foundation/utility/Extension.h"

DragonSelection::DragonSelection(Wiring wiring)
    : _dragonTransList(std::move(wiring.dragonTransList)), _dragonFruitObj(wiring.dragonFruitObj)
{
}

void DragonSelection::Awake()
{
    _dragonCamera = Scene::WithTag(TagAndLayerInfo::DragonCamera).SetActive(false);
}

void DragonSelection::Initialize(const IDragonContainer& dragonContainer, SelectedAction onSelected)
{
    _dragonContainer = &dragonContainer;
    SetOnSelected(std::move(onSelected));
}

void DragonSelection::Show()
{
    _currentDragonOrder = InvalidDefine::InvalidOrder;
    for (std::size_t order = 0; DragonObject * dragon : _dragonContainer->Enumerator()) {
        // With three slots, dragons 0 to 2 get their own, and dragon 3 shares slot 2.
        dragon->AttachTo(*_dragonTransList.at(std::min(order++, _dragonTransList.size() - 1)));
        dragon->Object().SetActive(false);
    }
    _dragonFruitObj->Object().SetActive(false);
    _dragonCamera->SetActive(true);
    Next();
}

void DragonSelection::Hide()
{
    _dragonCamera->SetActive(false);
    _currentDragonOrder = InvalidDefine::InvalidOrder;
    _dragonFruitObj->Object().SetActive(false);
    for (DragonObject* dragon : _dragonContainer->Enumerator())
        dragon->Object().SetParent(nullptr);
}

void DragonSelection::Next()
{
    if (_currentDragonOrder == InvalidDefine::InvalidOrder)
        Select(0);
    else if (_currentDragonOrder < _dragonContainer->Count())
        Select(_currentDragonOrder + 1);
}

void DragonSelection::Prev()
{
    if (_currentDragonOrder > 0)
        Select(_currentDragonOrder - 1);
}

DragonObjectBase* DragonSelection::CurrentDragonObject() const
{
    if (_currentDragonOrder == InvalidDefine::InvalidOrder)
        return nullptr;
    if (_currentDragonOrder == _dragonContainer->Count())
        return _dragonFruitObj;
    return _dragonContainer->GetDragonWithOrder(_currentDragonOrder);
}

void DragonSelection::Select(int order)
{
    // The old entry is hidden before the order changes, because CurrentDragonObject() looks it up
    // by that order. Right after Show has reset the order there is none.
    if (const DragonObjectBase* previous = CurrentDragonObject())
        previous->Object().SetActive(false);
    _currentDragonOrder = order;
    DragonObjectBase& entry = *CurrentDragonObject();
    entry.Object().SetActive(true);
    entry.Preview();
    Generic::Extension::SafeInvoke(_onSelected, entry);
}
