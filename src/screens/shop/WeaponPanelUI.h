#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"

#include <map>

class CharacterSelectUI;
class WeaponSelectUI;
struct WeaponTable;

/// The unit shop: the carousel's selected character with its buy button, and the list of its guns.
class WeaponPanelUI : Pinned {
public:
    using GunCells = std::vector<Ref<WeaponSelectUI>>;

    static constexpr std::string_view OFFER_CELL_TEMPLATE = "UI/Prefabs/Lobby/Shop_Character";
    /// The id of the tween that brings the attack pattern's picture in.
    static constexpr std::string_view WEAPON_INFO_TWEEN_ID = "77";

    /// Every gun's cell, by owner, in table order.
    std::map<ECharacter, GunCells> WeaponSelectUIDic;
    /// The offer of a new character, under the owner of the gun that leads to it.
    std::map<ECharacter, Ref<CharacterSelectUI>> CharacterSelectUIDic;
    /// The parents of the cells in the list, and of all the others.
    Ref<SceneObject> UsedScrollCellRoot;
    Ref<SceneObject> UnusedScrollCellRoot;

    /// Builds the cells and gives every character its gun. The carousel must be ready.
    void Init(SceneObject& weaponPanel);
    /// Fills the shop for the selected character and clears the stage for it.
    void Open();

    /// Fills the list for a character.
    void ChangeUnitBuyScroll(bool charLockFlag, ECharacter characterSort);
    /// Shows a character's name, and its price or that it is owned.
    void ChangeBuyableButtonState(ECharacter characterSort, bool lockFlag);
    /// Covers the shown guns that cannot be bought now, and uncovers the others.
    void UpdateBuyableStateOfWeaponCell();

    const GunCells& GetWeaponList(ECharacter owner) const { return WeaponSelectUIDic.at(owner); }
    /// Null for an unknown TID.
    WeaponSelectUI* GetSpecificWeaponSelectUIByTid(int weaponTid) const;

    void EnableShopWealthPanel();
    void DisableShopWealthPanel();
    /// Shows or hides the arrows and the list.
    void MakeRotateButtonEnable();
    void MakeRotateButtonDisable();
    /// The picture of the character's attack pattern.
    void ShowAndHideWeaponInfoPanel(bool show);
    void ChangeWeaponInfoObj(ECharacter character);

    /// Buys the shown character, or says why it cannot be bought.
    void PurchaseCharacter();
    /// Brings the points, the marks and the cells up to date once a purchase is in the save.
    void RefreshAfterPurchase();

private:
    void BuildCells(SceneObject& templateCell);
    void AddOfferCell(const WeaponTable& lastGun);
    void EquipBasicWeapon();
    void ListCell(SceneObject& cell, bool listed) const;
    void ShowSelectedCharacter();
    void ShowBrowsingWidgets(bool show);
    void Step(bool toTheRight);
    void Close();
    void AskToBuyCharacter();
    void ProcessBuySucess();

    ECharacter _charSort = ECharacter::Shering;
    Ref<SceneObject> _inGameShopScorePanel;
    Ref<Text> _inGameShopScoreText;
    Ref<ScrollView> _scrollRect;
    Ref<SceneObject> _weaponTypeRoot;
    Ref<TweenAnimation> _weaponInfoTween;
    Ref<Button> _characterBuyButton;
    Ref<Text> _characterBuyButtonText;
    Ref<Text> _characterName;
    Ref<Button> _leftButton;
    Ref<Button> _rightButton;
};
