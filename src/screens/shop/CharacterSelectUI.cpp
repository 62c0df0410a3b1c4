/*
 * Shows one character for sale with its price, and sorts it into owned, buyable or disabled from
 * the saved data. Init has to come first, since it stores the table row and the price box that the
 * other methods use.
 */
#include "screens/shop/CharacterSelectUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/save/GameSaveLoadManager.h"
#include "foundation/tables/CharacterTable.h"
#include "screens/ScreenHelpers.h"

void CharacterSelectUI::Init(const CharacterTable& characterTable, std::function<void()> onClick)
{
    // Kept by address, so the row must outlive this object. Cost already reads it for the price
    // below.
    _characterTable = &characterTable;

    auto& price = Object().GetInChildren<Text>("Coin_Box");
    price.SetText(Screens::PriceText(Cost()));
    _unlockPointMark = price.Object().Parent();
    Screens::Localise(Object(), "GunName", "FEATURED_TEXT_NEWCHARACTER");
    Screens::Localise(Object(), "Complete", "ui_done_buy");
    Object().Get<Button>().OnClick.AddListener(std::move(onClick));
}

double CharacterSelectUI::Cost() const
{
    return _characterTable->PlatformPrice();
}

void CharacterSelectUI::UpdateWithGameSaveData()
{
    const auto& saves = GameSaveLoadManager::Instance();
    const int tid = _characterTable->TID;
    const int nextToBuy = saves.SavedData.CurrentBuyableCharTid;
    // Ownership is tested first. Otherwise TID 3 is buyable when CurrentBuyableCharTid is 3 or -3,
    // and disabled when it is 5.
    if (saves.IsUnlockedCharacter(static_cast<ECharacter>(tid)))
        MakeOwned();
    else if (nextToBuy == tid || nextToBuy == -tid)
        MakeBuyable();
    else
        MakeDisable();
}

void CharacterSelectUI::SetStatus(EStatus status)
{
    Status = status;
    Object().Child("WeaponLock").SetActive(status == EStatus::Disable);
    Object().Child("Black").SetActive(status == EStatus::Disable);
    Object().Child("Complete").SetActive(status == EStatus::Owned);
    // The price stays visible on a disabled character and goes once it is owned.
    _unlockPointMark->SetActive(status != EStatus::Owned);
    Object().Get<Button>().SetInteractable(status == EStatus::Buyable);
}
