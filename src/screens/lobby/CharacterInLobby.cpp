/*
 * Drives one character's model in the lobby. Init gathers the scene parts, the ship and the attack
 * style, then ReInit derives the locked and buyable state from the table and the save. The lock
 * state limits the look: a locked model can be dimmed but not lit. Init must run before the other
 * methods, since they use the references it fills.
 */
#include "screens/lobby/CharacterInLobby.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/save/GameSaveLoadManager.h"
#include "foundation/tables/CharacterTable.h"
#include "run/attack/AttackStyles.h"
#include "run/flow/GameController.h"
#include "run/flow/SceneLoader.h"
#include "run/ship/CharacterInGame.h"
#include "run/ship/WeaponData.h"

namespace {

constexpr Color selectedColor = Color::FromBytes(182, 182, 182);
constexpr Color unSelectedColor = Color::FromBytes(58, 58, 58);
constexpr std::string_view SELECT_TRIGGER = "Selected";
constexpr std::string_view LOCK_PARAMETER = "Lock";

} // namespace

CharacterInLobby::CharacterInLobby(const Wiring& wiring) : PosNum(wiring.PosNum), _characterSort(wiring.CharacterSort)
{
}

// Defined here because the header only forward-declares CharacterAttackPropertyBase, and deleting
// it through the unique_ptr needs the full type.
CharacterInLobby::~CharacterInLobby() = default;

void CharacterInLobby::Init()
{
    CharacterAttackBase = MakeAttackStyle(_characterSort);
    InGameCharacter = GameController::Instance().InGameRoot->Get<CharacterInGame>(ShipNameOf(_characterSort));

    const CharacterTable& row = *CharacterTable::Get(_characterSort);
    // A negative price sets this flag, and LoadGameSaveData then counts the character as buyable
    // whatever id the save holds. A price of 0 does not set it.
    _cashCharFlag = row.UnlockPrice < 0;
    _charObstaceStandardHPFactor = row.BalanceFactor_StandardHP;

    _animator = Object().Get<Animator>();
    LockRepresenterRoot = Object().Child("Locker");
    _buyableRepresenter = LockRepresenterRoot->Child("Open");
    _nonBuyableRepresenter = LockRepresenterRoot->Child("Lock");
    _buyableFlagObj = LockRepresenterRoot->Child("IconBuyMark");

    // The guns are mounted before the renderers are collected, or they would be missing from the
    // list and keep their colour. ReInit comes last because it already changes the look.
    _weaponHand.Mount(Object(), SceneLoader::Instance().OutGamecharWeaponDic, _characterSort);
    CollectToonRenderers();
    ReInit();
}

void CharacterInLobby::ReInit()
{
    UpdateCharBuableMarkState(false);
    LoadGameSaveData();
    // MakeUnlock leaves the look alone, so an owned character is dimmed here.
    ChangeToNonSelectState();
}

/// The guns dim with their owner. The padlock does not: it is there to be seen.
void CharacterInLobby::CollectToonRenderers()
{
    for (SceneObject* part : Object().Children()) {
        if (part == LockRepresenterRoot)
            continue;
        // Inactive renderers count too, so a gun that is hidden now has the right colour when it
        // is shown later.
        for (MeshRenderer* renderer : part->FindAllInChildren<MeshRenderer>(ESearch::IncludeInactive))
            _toonRenderers.emplace_back(renderer);
    }
}

void CharacterInLobby::LoadGameSaveData()
{
    const auto& saves = GameSaveLoadManager::Instance();
    // Set before the lock state, because MakeLock passes it on to choose the sign on the padlock.
    _buyableFlag = _cashCharFlag || saves.SavedData.CurrentBuyableCharTid == static_cast<int>(_characterSort);
    // The save matters only for rows with IsLocked at 1; other characters are unlocked whatever it
    // says.
    if (CharacterTable::Get(_characterSort)->IsLocked == 1 && !saves.IsUnlockedCharacter(_characterSort))
        MakeLock();
    else
        MakeUnlock();
    Log::Info("현재 구매가능한 캐릭터 id : {}", saves.SavedData.CurrentBuyableCharTid);
}

void CharacterInLobby::ChangeToSelectState()
{
    if (!_lockFlag)
        SetLook(selectedColor, true);
}

void CharacterInLobby::ChangeToNonSelectState()
{
    SetLook(unSelectedColor, false);
}

void CharacterInLobby::SetLook(Color color, bool selected)
{
    _animator->SetBool(SELECT_TRIGGER, selected);
    for (MeshRenderer* renderer : _toonRenderers) {
        for (int slot = 0; slot < renderer->SlotCount(); ++slot) {
            // The colour is written straight into the material, and materials with another shader
            // keep theirs.
            if (Material& material = renderer->GetMaterial(slot); material.shader == EShader::Toon)
                material.color = color;
        }
    }
}

void CharacterInLobby::MakeLock()
{
    _animator->SetBool(LOCK_PARAMETER, true);
    // Dimmed explicitly, since a locked model ignores ChangeToSelectState and would otherwise keep
    // a lit look.
    ChangeToNonSelectState();
    _lockFlag = true;
    LockRepresenterRoot->SetActive(true);
    SetBuyableState(_buyableFlag);
}

void CharacterInLobby::MakeUnlock()
{
    _animator->SetBool(LOCK_PARAMETER, false);
    _lockFlag = false;
    LockRepresenterRoot->SetActive(false);
}

void CharacterInLobby::ProcessBuySucess()
{
    // Unlocking has to come first, because ChangeToSelectState does nothing while the lock flag is
    // set.
    MakeUnlock();
    ChangeToSelectState();
}

void CharacterInLobby::SetBuyableState(bool buyable)
{
    _buyableFlag = buyable;
    _buyableRepresenter->SetActive(buyable);
    _nonBuyableRepresenter->SetActive(!buyable);
}

void CharacterInLobby::UpdateCharBuableMarkState(bool affordable)
{
    // The mark hangs under the padlock's root, so it is not seen on an unlocked character even
    // when switched on.
    _buyableFlagObj->SetActive(affordable);
}

void CharacterInLobby::ChangeWeaponModel(const WeaponData& weaponData)
{
    // CurrentEquipWeapon changes only if the hand reports that it shows the gun, so the two stay
    // in step.
    if (_weaponHand.Show(weaponData.WeaponTid))
        CurrentEquipWeapon = &weaponData;
}
