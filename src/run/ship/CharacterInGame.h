#pragma once

#include "foundation/Enums.h"
#include "run/obstacles/FieldPiece.h"
#include "run/ship/GunHand.h"
#include "run/ship/ItemEffectData.h"

#include <array>

class CharacterAttackPropertyBase;
class DragonPosition;
class Obstacle;
struct WeaponData;

enum class EAnimState { Move, Shoot, Idle, Death };

/// The ship: the character that the player steers through a run. It fires by itself, follows the finger, wears the
/// effects of pick-ups, and dies when a block reaches it.
class CharacterInGame : public FieldPiece {
public:
    /// The child that holds one object for each timed pick-up, and their names in the order of EItem.
    static constexpr std::string_view ITEM_EFFECT_ROOT = "ItemEffectDummy";
    static constexpr std::array<std::string_view, 4> ITEM_EFFECT_NAMES{
        "KorvaniEquipPowerUp", "KorvaniEquipSpeedUp", "KorvaniEquipPowerAndSpeedUp", "KorvaniEquipTwoWay"};

    explicit CharacterInGame(float size) : Size(size) {}

    /// The edge of its square footprint.
    const float Size;
    /// The muzzle of the gun in its hand.
    Ref<SceneObject> FirePoint;
    /// The muzzles of its drone, orbs or second gun.
    std::vector<Ref<SceneObject>> SubFirePointList;
    /// Shots a second with the gun, before any pick-up.
    float OriginMakingBulletSpeedCharWithWeapon = 0;
    /// In the order in which they started.
    std::vector<ItemEffectData> CurrentUsingItemEffectList;

    /// Both must outlive the run. The gun may be null while the lobby is still being set up.
    void SetAttackProperty(CharacterAttackPropertyBase* attackBase, const WeaponData* weaponData);
    void InitForStart();
    void MakeAnim(EAnimState animState);
    /// Ends the run, unless it is over already.
    void ProcessDead();

    CharacterAttackPropertyBase& EquippedCharacter() const { return *_equippedCharacter; }
    /// The dragons' slots beside the ship.
    DragonPosition& GetDragonPosition() const;

    /// Units a second.
    float GetBulletSpeed() const { return _bulletMoveSpeed; }
    int GetBulletDamge() const { return _bulletDamge; }
    /// Shots a second.
    float MakingBulletSpeed() const { return _makingBulletSpeed; }
    /// The damage of the upgrade level alone.
    int OriginBulletDamage() const { return _originCharBulletDamage; }
    /// The damage from which the blocks' hit points are worked out.
    float GetObstacleReferenceBulletDamage() const;
    float GetWeaponCoefficient() const;

    /// Developer tuning.
    void SetMakingBulletSpeed(float shotsPerSecond) { _makingBulletSpeed = shotsPerSecond; }
    void SetBulletDamage(int damage) { _bulletDamge = damage; }

    Footprint Borders() const final { return Footprint::Around(Object().Position(), Size, Size); }
    /// A moving block shoves the ship; beyond the field's edge it dies.
    void PushBattleShip(EDirection pushDirection, float pushDiff);

    /// Applies a pick-up.
    void GetItemEffect(EItem itemType);

private:
    void LateUpdate() override;

    // CharacterInGame.cpp
    void SetUpOnce();
    void FindSubFirePoints();
    void ShowEquippedGun();
    void ComputeCombatNumbers();
    void ProcessFiring();

    // CharacterInGame.Movement.cpp
    void InitMoveHandler();
    void MeasureAgainstBlocks();
    void PlaceAtStart();
    void SetX(float x);
    void AnchorDragToShip();
    void ProcessMoveBeginAction();
    void ProcessMoveOnAction(Vec2 screenDelta);
    void ProcessMoveEndAction();
    void CollisionCheck();
    bool CheckBattleShipDead() const;
    const Obstacle* NearestBlockInTheWay() const;
    bool CheckBattleShipObstacleCollisionAndReviseItsPos();

    // CharacterInGame.Items.cpp
    void FindCharacterItemEffectDummy();
    void StartItemEffect(EItem kind);
    void ProcessItemEffect();
    void EndItemEffect(std::size_t index);
    void EndAllItemEffects();

    CharacterAttackPropertyBase* _equippedCharacter = nullptr;
    const WeaponData* _weaponData = nullptr;
    bool _fireEffectEnableFlag = true;
    /// It has been set up for its first run.
    bool _initFlag = false;

    int _originCharBulletDamage = 0;
    int _originBulletWithWeaponDamage = 0;
    int _bulletDamge = 0;
    float _bulletMoveSpeed = 0;
    float _makingBulletSpeed = 0;
    /// The most shot sounds and muzzle flashes a second.
    float _maxSoundSpeed = 0;
    float _maxFireEffectSpeed = 0;
    /// Seconds since the last shot, the last capped sound and the last capped flash.
    float _currentMakingBulletDelta = 0;
    float _currentDivisiedSoundDelta = 0;
    float _currentMakingFireEffectDelta = 0;

    /// The screen point that the finger drags, with the ship's depth from the camera as z.
    Vec3 _screenPointBase{0};
    Vec3 _initPosition{0};
    Vec3 _lastPosition{0};
    /// The distance along x from a block's centre within which the ship dies, and that at which their sides touch.
    float _reviseMoveStandardDiff = 0;
    float _conjugationStandardDiff = 0;

    Ref<Animator> _animator;
    GunHand _weaponHand;
    std::array<Ref<SceneObject>, ITEM_EFFECT_NAMES.size()> _itemEffectDictionary;
};
