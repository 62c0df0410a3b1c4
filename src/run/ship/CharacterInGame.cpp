/*
 * Prepares the ship for a run and then, in LateUpdate, lets it fire, checks it against the blocks
 * and runs its pick-up effects. SetAttackProperty must come before InitForStart, which uses both
 * of its pointers. The first start looks up the model's parts and mounts the guns; a later one
 * ends the old effects and restarts the attack. Both then work out the combat numbers, from which
 * ProcessFiring takes its rates and caps. Death hands its clean-up to GameController as a
 * callback.
 */
#include "run/ship/CharacterInGame.h"

#include "dragons/pets/DragonPosition.h"
#include "engine/animation/Animator.h"
#include "foundation/GameFactor.h"
#include "foundation/save/PlayerData.h"
#include "foundation/sound/SoundController.h"
#include "run/attack/BeamAttack.h"
#include "run/camera/CameraHandler.h"
#include "run/effects/FireEffectController.h"
#include "run/flow/GameController.h"
#include "run/flow/SceneLoader.h"
#include "run/obstacles/ObstacleController.h"
#include "run/ship/MoveHandler.h"
#include "run/ship/WeaponData.h"

namespace {

/// The fraction of the view's height at which the ship runs.
constexpr float SHIP_VIEW_HEIGHT = 0.12F;

// The paths must match the children of the character's model. A character without extra muzzles
// gets an empty list, so FindSubFirePoints adds nothing for it.
std::vector<std::string_view> SubFirePointPathsOf(ECharacter character)
{
    switch (character) {
    case ECharacter::Lucia: return {"SubGun/Fire_Point1", "SubGun/Fire_Point2"};
    case ECharacter::Aska: return {"Sub/Fire_Point1", "Sub2/Fire_Point2"};
    case ECharacter::ChaCha: return {"Sub/Fire_Point1"};
    default: return {};
    }
}

/// Restarts a timer that has reached the interval of that rate. What it had left over is dropped.
bool TakeTurn(float& timer, float perSecond)
{
    // At 8 a second the interval is 0.125 s. With frames of 0.02 s the timer is first seen past it
    // at 0.14 s, so a shot falls on every seventh frame.
    if (timer < 1 / perSecond)
        return false;
    timer = 0;
    return true;
}

} // namespace

void CharacterInGame::SetAttackProperty(CharacterAttackPropertyBase* attackBase, const WeaponData* weaponData)
{
    _equippedCharacter = attackBase;
    _weaponData = weaponData;
    // A beam shows no muzzle flash. The cast gives null for other attacks, which leaves the flash
    // on.
    _fireEffectEnableFlag = dynamic_cast<BeamAttack*>(attackBase) == nullptr;
}

void CharacterInGame::InitForStart()
{
    InitMoveHandler();
    // With the timers at zero the first shot waits a full interval and takes over no time from the
    // last run.
    _currentMakingBulletDelta = _currentDivisiedSoundDelta = _currentMakingFireEffectDelta = 0;
    if (_initFlag) {
        EndAllItemEffects();
        _equippedCharacter->InitForRestart();
    } else {
        SetUpOnce();
    }
    // Opens LateUpdate, which must not run before the model's parts have been found, and sends
    // later starts down the restart branch.
    _initFlag = true;

    // Comes after the old effects have ended, so the run begins with the gun's own rate and damage
    // whatever those effects had set.
    ComputeCombatNumbers();
    PlaceAtStart();
    MakeAnim(EAnimState::Move);
    ShowEquippedGun();
    _equippedCharacter->MakePreAllocBullet(_weaponData->bulletPrefab);
    MakeAnim(EAnimState::Shoot);
}

void CharacterInGame::MakeAnim(EAnimState animState)
{
    Animator& animator = *_animator;
    switch (animState) {
    case EAnimState::Move:
        animator.SetBool("IsWalking", true);
        animator.SetInteger("Walk", 1);
        break;
    case EAnimState::Shoot: animator.SetTrigger("Shoot"); break;
    case EAnimState::Idle:
        animator.SetInteger("Walk", 0);
        animator.SetTrigger("Reset");
        animator.SetTrigger("Shoot");
        break;
    case EAnimState::Death:
        animator.SetBool("IsWalking", false);
        // Takes back a shot that is still pending, so that it cannot compete with the death
        // animation.
        animator.ResetTrigger("Shoot");
        animator.SetTrigger("Die");
        animator.SetInteger("Walk", 0);
        break;
    }
}

void CharacterInGame::ProcessDead()
{
    GameController& game = GameController::Instance();
    // Several causes may report the same death; without this check each would hand GameEnd another
    // callback.
    if (game.GameEndingFlag())
        return;

    Log::Info("dead");
    _equippedCharacter->ProcessDead();
    // The callback captures the ship, which must therefore live until GameEnd has run it.
    game.GameEnd([this] {
        FrameWork::SoundController::Instance().StopLoopEffectSound();
        MoveHandler::Instance().MakeMoveHandlerDisable();
        MakeAnim(EAnimState::Death);
        ObstacleController::Instance().DestroyAllObstacleRootForInGame();
    });
}

DragonPosition& CharacterInGame::GetDragonPosition() const
{
    return Object().GetInChildren<DragonPosition>();
}

float CharacterInGame::GetObstacleReferenceBulletDamage() const
{
    // Starts from the upgrade level's damage and leaves out the gun's BasicAttackCoefficient: a
    // level damage of 100 and a block coefficient of 1.5 give 150, however hard the gun itself
    // hits.
    return static_cast<float>(_originCharBulletDamage) * GetWeaponCoefficient();
}

float CharacterInGame::GetWeaponCoefficient() const
{
    return _weaponData->ObstacleConstructReferenceCoefficient;
}

void CharacterInGame::LateUpdate()
{
    if (!_initFlag || GameController::Instance().GameEndingFlag())
        return;
    // Firing goes first, so this frame's shot still uses the rate that stood before the pick-up
    // effects are processed.
    ProcessFiring();
    CollisionCheck();
    ProcessItemEffect();
}

// Must run once per ship, because FindSubFirePoints appends to its list and a second run would
// double the muzzles. The guns are mounted for one character here; which of them is shown is
// decided anew at every start.
void CharacterInGame::SetUpOnce()
{
    const CameraHandler& camera = GameController::Instance().GetCameraHandler();
    FindCharacterItemEffectDummy();
    FindSubFirePoints();
    MeasureAgainstBlocks();
    _weaponHand.Mount(Object(), SceneLoader::Instance().InGameCharWeaponDic, _equippedCharacter->CharSort());
    _animator = Object().Get<Animator>();
    _initPosition = camera.GetWorldPosLocatedInMiddleCenterAboutViewportRatioHeight(SHIP_VIEW_HEIGHT);
    _equippedCharacter->Init();
}

void CharacterInGame::FindSubFirePoints()
{
    for (const std::string_view path : SubFirePointPathsOf(_equippedCharacter->CharSort()))
        SubFirePointList.emplace_back(Object().Child(path));
}

/// Without a gun model the shots leave the ship itself.
void CharacterInGame::ShowEquippedGun()
{
    SceneObject* muzzle = _weaponHand.Show(_weaponData->WeaponTid);
    FirePoint = muzzle ? muzzle : &Object();
}

void CharacterInGame::ComputeCombatNumbers()
{
    const PlayerData& player = PlayerData::Instance();
    const float speedBonus = _weaponData->AttackSpeed;

    _originCharBulletDamage = Truncate<int>(player.FinalAttackDamage());
    // Both steps drop the fraction: 10.7 becomes 10, and with a coefficient of 1.25 the 12.5
    // becomes 12.
    _originBulletWithWeaponDamage =
        Truncate<int>(static_cast<float>(_originCharBulletDamage) * _weaponData->BasicAttackCoefficient);
    _bulletDamge = _originBulletWithWeaponDamage;

    // The player's speed loses its fraction but the gun's bonus keeps it: 6.8 and 0.5 make 6.5
    // shots a second. The same bonus raises both caps below, so a faster gun does not reach them
    // any sooner.
    OriginMakingBulletSpeedCharWithWeapon = std::trunc(player.FinalAttackSpeed()) + speedBonus;
    _makingBulletSpeed = OriginMakingBulletSpeedCharWithWeapon;
    _bulletMoveSpeed = GameFactor::ConstantTable()->CharacterShotMoveSpd + speedBonus;
    _maxSoundSpeed = player.MaxAttackSoundSpeed() + speedBonus;
    _maxFireEffectSpeed = player.MaxFireEffectSpeed() + speedBonus;
}

/// Below its cap a sound or a flash comes with every shot; from the cap on it keeps the cap's own beat.
void CharacterInGame::ProcessFiring()
{
    const bool shot = TakeTurn(_currentMakingBulletDelta, _makingBulletSpeed);
    // With a cap of 10, a rate of 6 gives a sound for each shot, while a rate of 15 gives one
    // every 0.1 s or so from its own timer. Below the cap that timer is not reset, so it is
    // usually due at once when a pick-up lifts the rate past the cap.
    const auto isDue = [&](float& timer, float cap) { return _makingBulletSpeed < cap ? shot : TakeTurn(timer, cap); };

    if (shot) {
        MakeAnim(EAnimState::Shoot);
        _equippedCharacter->MakeBullet(_weaponData->bulletPrefab);
    }
    if (_fireEffectEnableFlag && isDue(_currentMakingFireEffectDelta, _maxFireEffectSpeed))
        FireEffectController::Instance().MakeFireEffect(FirePoint->Position(), _weaponData->FireEffect);
    if (isDue(_currentDivisiedSoundDelta, _maxSoundSpeed))
        FrameWork::SoundController::Instance().PlaySoundEffect(_weaponData->EffectSoundKey);

    // Time is added after the checks, so an interval that fills up now is noticed in the next
    // frame.
    _currentDivisiedSoundDelta += Time::Delta();
    _currentMakingFireEffectDelta += Time::Delta();
    _currentMakingBulletDelta += Time::Delta();
}
