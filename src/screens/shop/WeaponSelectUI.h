#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"

struct WeaponData;
class WeaponPanelUI;
struct WeaponTable;

/// One gun's cell in the unit shop. Guns are bought one after another along a chain; a touch buys the next in line, or
/// equips one that is owned. The cell also keeps the gun's record for the lobby and the run.
class WeaponSelectUI : public Component {
public:
    WeaponSelectUI();
    ~WeaponSelectUI() override;

    /// This is the gun that the save wants its owner to hold.
    bool BasicWeaponFlag = false;

    void Init(WeaponPanelUI& shop, const WeaponTable& weaponTable);
    /// Reads a replaced save, and equips the gun if that save has it equipped.
    void ReInit();

    const WeaponTable& Table() const { return *_weaponTable; }
    int TidAboundWeaponTable() const;
    bool UnlockFlag() const { return _unlockFlag; }
    /// It is the next gun of its line.
    bool BuyableFlag() const { return _buyableFlag; }
    /// It is owned from the start.
    bool CashWeaponFlag() const { return _unlockCost <= 0; }
    /// It is the gun that its owner comes with.
    bool IsBasicGun() const { return _unlockCost == 0; }
    /// It is owned from the start, or next in line and affordable.
    bool GetBuyableState() const;

    /// Uncovers the cell and lets it react.
    void MakeEnable();
    /// Covers the cell, unless the gun is owned.
    void MakeDisable();

    void EquipWeapon();
    void UnequipWeapon() { _equippedMark->SetActive(false); }
    /// Makes the gun or the character that follows this gun the next to buy.
    void UnlockNextProduct();
    void ProcessBuySucess();
    /// Shows the gun's badge, if it has one.
    void UpdateUI();

private:
    void OnEnable() override { UpdateUI(); }

    void FillWeaponData();
    void FillWidgets();
    void LoadGameSaveData();
    bool IsNextInLine() const;
    void SetCovered(bool covered);
    void ProcessClickEvent();
    void PrintBuyPopup();
    void ProcessBuyRoutine();
    void UnequipWeaponOtherWeapon() const;
    void UnlockNextGun(int weaponTid);
    void UnlockNextCharacter(ECharacter character);

    WeaponPanelUI* _shop = nullptr;
    const WeaponTable* _weaponTable = nullptr;
    std::unique_ptr<WeaponData> _weaponData;
    ECharacter _weaponOwner = ECharacter::None;
    double _unlockCost = 0;
    bool _unlockFlag = false;
    bool _buyableFlag = false;

    Ref<Button> _buyButton;
    Ref<SceneObject> _equippedMark;
    Ref<SceneObject> _unlockPointMark;
    Ref<SceneObject> _blockDummy;
    Ref<SceneObject> _weaponLockRepresentObjForNonBuyable;
};
