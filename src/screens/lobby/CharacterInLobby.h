#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"
#include "run/ship/GunHand.h"

class CharacterAttackPropertyBase;
class CharacterInGame;
struct WeaponData;

/// One character's model in the lobby's carousel. It shows whether the character is selected, owned or next to buy,
/// holds its equipped gun, and knows the ship and attack style that a run with it uses.
///
/// Its object carries an Animator with the parameters "Selected" and "Lock", a descendant tagged as the weapon hand,
/// and the child "Locker" with "Open", "Lock" and "IconBuyMark".
class CharacterInLobby : public Component {
public:
    struct Wiring {
        ECharacter CharacterSort = ECharacter::None;
        /// Its place in the carousel.
        int PosNum = 0;
    };

    explicit CharacterInLobby(const Wiring& wiring);
    ~CharacterInLobby() override;

    int PosNum;
    std::unique_ptr<CharacterAttackPropertyBase> CharacterAttackBase;
    Ref<CharacterInGame> InGameCharacter;
    /// Owned by the gun's shop cell; null until the shop has been built.
    const WeaponData* CurrentEquipWeapon = nullptr;

    void Init();
    /// Reads a replaced save. It leaves the model in its unselected look.
    void ReInit();

    ECharacter CharacterSort() const { return _characterSort; }
    bool LockFlag() const { return _lockFlag; }
    /// It is the next character to buy.
    bool BuyableFlag() const { return _buyableFlag; }
    /// It is owned from the start.
    bool CashCharFlag() const { return _cashCharFlag; }
    float CharObstaceStandardHPFactor() const { return _charObstaceStandardHPFactor; }

    /// A locked character never takes the selected look.
    void ChangeToSelectState();
    void ChangeToNonSelectState();
    void MakeLock();
    void MakeUnlock();
    void ProcessBuySucess();
    void SetBuyableState(bool buyable);
    /// Shows or hides the mark that says the player can afford the character.
    void UpdateCharBuableMarkState(bool affordable);
    /// Shows that gun and no other. `weaponData` must outlive the model.
    void ChangeWeaponModel(const WeaponData& weaponData);

private:
    void CollectToonRenderers();
    void LoadGameSaveData();
    void SetLook(Color color, bool selected);

    ECharacter _characterSort;
    Ref<Animator> _animator;
    std::vector<Ref<MeshRenderer>> _toonRenderers;
    GunHand _weaponHand;
    Ref<SceneObject> LockRepresenterRoot;
    Ref<SceneObject> _buyableRepresenter;
    Ref<SceneObject> _nonBuyableRepresenter;
    Ref<SceneObject> _buyableFlagObj;
    float _charObstaceStandardHPFactor = 0;
    bool _lockFlag = false;
    bool _buyableFlag = false;
    bool _cashCharFlag = false;
};
