/*
 * Runs one gun's cell in the shop: it fills the cell from the gun's table row, derives its state
 * from the save, and answers a click by equipping an owned gun or offering an unowned one. The
 * state is whether the gun is owned, whether it may be bought, and BasicWeaponFlag, which records
 * that the save has it equipped. A purchase pays, opens the next link of the chain, marks the gun
 * owned, saves it, refreshes the shop and then equips it. Cells reach one another through the
 * shop, so its lists have to be filled before anything is equipped or bought.
 */
#include "screens/shop/WeaponSelectUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/save/GameSaveLoadManager.h"
#include "foundation/tables/CharacterTable.h"
#include "foundation/tables/WeaponTable.h"
#include "foundation/text/TextFormat.h"
#include "run/flow/GameController.h"
#include "run/ship/WeaponData.h"
#include "screens/ScreenHelpers.h"
#include "screens/lobby/CharacterChangeUI.h"
#include "screens/lobby/CharacterInLobby.h"
#include "screens/popups/PopupController.h"
#include "screens/shop/CharacterSelectUI.h"
#include "screens/shop/Points.h"
#include "screens/shop/WeaponPanelUI.h"
#include "services/statistics/StatisticsToolManager.h"

namespace {

constexpr int EASY_GUN = 1;
constexpr int RISKY_GUN = 2;

/// A validated save names a gun that the character owns, or none, which means the basic gun.
bool IsGunEquippedIn(const SaveData& save, const WeaponTable& gun)
{
    const int equipped = save.GetCharacter(gun.Owner())->EquipWeapon;
    // With no gun named in the save, the one priced at zero is taken as equipped.
    return equipped == Character::NO_WEAPON ? gun.PlatformPrice() == 0 : equipped == gun.TID;
}

/// Cut off in single precision, so a coefficient of 1.15 reads "14%".
std::string DamageBonusText(float coefficient)
{
    constexpr float PERCENT = 100;
    return std::to_string(Truncate<std::int64_t>((coefficient - 1) * PERCENT)) + "%";
}

CharacterInLobby& LobbyModelOf(ECharacter character)
{
    return *GameController::Instance().GetCharacterChangeUI().GetSpecificCharacterInLobby(character);
}

} // namespace

WeaponSelectUI::WeaponSelectUI() = default;

WeaponSelectUI::~WeaponSelectUI() = default;

void WeaponSelectUI::Init(WeaponPanelUI& shop, const WeaponTable& weaponTable)
{
    _shop = &shop;
    _weaponTable = &weaponTable;
    _weaponOwner = weaponTable.Owner();
    _unlockCost = weaponTable.PlatformPrice();

    // The order matters: the widgets show values from the weapon data, and loading the save
    // switches marks that FillWidgets has looked up.
    FillWeaponData();
    FillWidgets();
    LoadGameSaveData();
    UpdateUI();
}

void WeaponSelectUI::ReInit()
{
    LoadGameSaveData();
    // Only the equipped cell acts, and EquipWeapon clears the mark on the owner's other cells.
    if (BasicWeaponFlag)
        EquipWeapon();
}

void WeaponSelectUI::FillWeaponData()
{
    // The bullet prefab comes from the owner's row, so all guns of a character share it; the other
    // values come from the gun's own row.
    const WeaponTable& gun = *_weaponTable;
    _weaponData = std::make_unique<WeaponData>(WeaponData{
        .WeaponTid = gun.TID,
        .AttackSpeed = gun.BulletBaseCooltime,
        .IconSprite = Resources::Load<Sprite>(gun.Weapon_icon),
        .bulletPrefab = CharacterTable::Get(_weaponOwner)->CharacterShotPrefab,
        .FireEffect = static_cast<EFireEffect>(gun.Bullet_Dummy_Effect),
        .EffectSoundKey = gun.Bullet_ShootingSound,
        .BasicAttackCoefficient = gun.AccountPowerFactor,
        .ObstacleConstructReferenceCoefficient = gun.AccountPowerFactorCtrl,
    });
}

void WeaponSelectUI::FillWidgets()
{
    const SceneObject& cell = Object();
    cell.GetInChildren<Image>("Gun").SetSprite(_weaponData->IconSprite);
    cell.GetInChildren<Text>("GunName").SetText(_weaponTable->Weapon_UI_Name);
    cell.GetInChildren<Text>("Number1").SetText(DamageBonusText(_weaponData->BasicAttackCoefficient));
    cell.GetInChildren<Text>("Number2").SetText(FloatText(_weaponData->AttackSpeed));
    Screens::Localise(cell, "Attack_Damage_Info", "MainUI_TXT_Dmg");
    Screens::Localise(cell, "Attack_Speed_Info", "MainUI_TXT_AtkSpd");
    Screens::Localise(cell, "Select_Box", "ui_equip");

    auto& price = cell.GetInChildren<Text>("Coin_Box");
    price.SetText(Screens::PriceText(_unlockCost));
    // The mark is the price text's parent, so hiding it hides the price as well.
    _unlockPointMark = price.Object().Parent();
    _equippedMark = cell.Child("Select_Box");
    _blockDummy = cell.Child("Black");
    _weaponLockRepresentObjForNonBuyable = cell.Child("WeaponLock");

    _buyButton = cell.Get<Button>();
    _buyButton->OnClick.AddListener([this] { ProcessClickEvent(); });
}

void WeaponSelectUI::LoadGameSaveData()
{
    const SaveData& save = GameSaveLoadManager::Instance().SavedData;
    _unlockFlag = save.OwnsGun(*_weaponTable);
    // A cash gun may be bought at any point of the chain. Any other gun has to be unowned and the
    // very one that the save names as next for its owner.
    _buyableFlag = CashWeaponFlag() || (!_unlockFlag && IsNextInLine());
    BasicWeaponFlag = IsGunEquippedIn(save, *_weaponTable);

    _unlockPointMark->SetActive(!_unlockFlag);
    _equippedMark->SetActive(BasicWeaponFlag);
    // Points play no part here. A next gun that costs too much is uncovered for now, and the
    // shop's UpdateBuyableStateOfWeaponCell covers it.
    if (_unlockFlag || _buyableFlag)
        MakeEnable();
    else
        MakeDisable();
}

int WeaponSelectUI::TidAboundWeaponTable() const
{
    return _weaponTable->TID;
}

bool WeaponSelectUI::IsNextInLine() const
{
    return GameSaveLoadManager::Instance().SavedData.GetCurrentBuyableWeapon(_weaponOwner) == _weaponTable->TID;
}

bool WeaponSelectUI::GetBuyableState() const
{
    // For a cash gun the balance does not matter. Otherwise being next is not enough: at a cost of
    // 300, a balance of 250 gives false.
    return CashWeaponFlag() || (_buyableFlag && Points::CanAfford(_unlockCost));
}

void WeaponSelectUI::MakeEnable()
{
    // The flag can only be raised here, never cleared; LoadGameSaveData is what works it out anew
    // from the save.
    _buyableFlag = _buyableFlag || IsNextInLine();
    SetCovered(false);
}

void WeaponSelectUI::MakeDisable()
{
    // An owned gun is never covered, since the cover also blocks the click that equips it.
    if (!_unlockFlag)
        SetCovered(true);
}

void WeaponSelectUI::SetCovered(bool covered)
{
    _blockDummy->SetActive(covered);
    _buyButton->SetInteractable(!covered);
    // The lock follows the flags and not the cover: a next gun that is merely too expensive is
    // covered but shows no lock.
    _weaponLockRepresentObjForNonBuyable->SetActive(!_unlockFlag && !_buyableFlag);
}

void WeaponSelectUI::UpdateUI()
{
    if (!_weaponTable)
        return;
    const auto showBadge = [this](std::string_view child, std::string_view textKey) {
        Object().Child(child).SetActive(true).GetInChildren<Text>().SetText(Screens::Localised(textKey));
    };
    if (_weaponTable->SpecialGun == EASY_GUN)
        showBadge("Easy", "FEATURED_TEXT_EASYMODE");
    else if (_weaponTable->SpecialGun == RISKY_GUN)
        showBadge("Risk", "FEATURED_TEXT_HARDMODE");
}

void WeaponSelectUI::ProcessClickEvent()
{
    if (_unlockFlag)
        EquipWeapon();
    else
        PrintBuyPopup();
}

void WeaponSelectUI::PrintBuyPopup()
{
    PopupController::Instance().AskToBuy(_weaponTable->Weapon_UI_Name, _unlockCost, [this] { ProcessBuyRoutine(); });
}

void WeaponSelectUI::ProcessBuyRoutine()
{
    // A restored save may have changed the gun's state under the question.
    if (_unlockFlag || !_buyableFlag)
        return;
    if (!Points::TryPay(_unlockCost))
        return;

    StatisticsToolManager::Instance().UpdatePlayStatistics(EEventKey::UnlockGun, _weaponTable->TID, true);
    // Runs after the payment, so the next gun is measured against what is left: 500 points less
    // 300 leave 200, and a next gun at 250 stays covered.
    UnlockNextProduct();
    ProcessBuySucess();
    GameSaveLoadManager::Instance().PurchaseWeapon(_weaponOwner, _weaponTable->TID);
    _shop->RefreshAfterPurchase();
    // Comes after PurchaseWeapon, so that the save does not name an equipped gun which it does not
    // yet list as owned.
    EquipWeapon();
}

void WeaponSelectUI::ProcessBuySucess()
{
    _unlockFlag = true;
    _unlockPointMark->SetActive(false);
}

void WeaponSelectUI::UnlockNextProduct()
{
    // The sign tells what follows: 105 puts gun 105 on sale, -2 puts character 2 on sale, and 0
    // ends the chain.
    const int next = _weaponTable->NEXT_Unlock_TID;
    if (next > 0)
        UnlockNextGun(next);
    else if (next < 0)
        UnlockNextCharacter(static_cast<ECharacter>(-next));
}

void WeaponSelectUI::UnlockNextGun(int weaponTid)
{
    // The save goes first because MakeEnable asks it, through IsNextInLine, whether the gun is
    // next.
    GameSaveLoadManager::Instance().UpdateCurrentBuyableWeapon(weaponTid, _weaponOwner);
    WeaponSelectUI& next = *_shop->GetSpecificWeaponSelectUIByTid(weaponTid);
    next.MakeEnable();
    // Covers the gun again if the points do not suffice. Its buyable flag stays set, so it shows
    // no lock and can be uncovered once they do.
    if (!next.GetBuyableState())
        next.MakeDisable();
}

void WeaponSelectUI::UnlockNextCharacter(ECharacter character)
{
    GameSaveLoadManager::Instance().UpdateCurrentBuyableChar(static_cast<int>(character));
    LobbyModelOf(character).SetBuyableState(true);
    // The buy button belongs to the character on show, so it is redrawn only if that is the one
    // just put on sale.
    if (GameController::Instance().SelectedCharacter().CharacterSort() == character)
        _shop->ChangeBuyableButtonState(character, true);
    // The offers are filed under the owner of the gun that leads to them, and an owner whose chain
    // ends without a character has none.
    if (const auto offer = _shop->CharacterSelectUIDic.find(_weaponOwner); offer != _shop->CharacterSelectUIDic.end())
        offer->second->UpdateWithGameSaveData();
    Log::Info("{} 언락 시도", NameOf(character));
}

void WeaponSelectUI::EquipWeapon()
{
    _equippedMark->SetActive(true);
    // Leaves the owner with a single marked cell, as this cell skips itself in the loop.
    UnequipWeaponOtherWeapon();
    LobbyModelOf(_weaponOwner).ChangeWeaponModel(*_weaponData);
    GameSaveLoadManager::Instance().EquipWeapon(_weaponOwner, _weaponTable->TID);

    GameController::Instance().UpdateAttackDamageTextForSpecificChar(_weaponOwner);
    GameController::Instance().UpdateAttackSpeedTextForSpecificChar(_weaponOwner);
}

void WeaponSelectUI::UnequipWeaponOtherWeapon() const
{
    for (WeaponSelectUI* cell : _shop->GetWeaponList(_weaponOwner)) {
        if (cell != this)
            cell->UnequipWeapon();
    }
}
