#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"

class BulletController;
class CharacterInGame;

/// A character's way of shooting. Its lobby character owns it; its ship calls it for every shot, and switches its
/// states as pick-ups start and end.
class CharacterAttackPropertyBase : Pinned {
public:
    /// How far the two extra shots of the three-way pick-up turn aside, in degrees.
    static constexpr float THREE_WAY_ANGLE = 5;

    virtual ~CharacterAttackPropertyBase() = default;

    ECharacter CharSort() const { return _charSort; }
    void SetCharSort(ECharacter charSort) { _charSort = charSort; }
    /// From Init on. The dragons fire through it too.
    BulletController& GetBulletController() const { return *_bulletController; }

    bool PowerUpIttemUseFlag() const { return _powerupItemUseFlag; }
    bool PowerUpAndSpeedUpItemUseFlag() const { return _powerUpAndSpeedUpItemUseFlag; }
    virtual void SetThreeWayItemUseState(bool usingFlag) { _threewayItemUseFlag = usingFlag; }
    virtual void SetPoweUpItemUseState(bool usingFlag) { _powerupItemUseFlag = usingFlag; }
    virtual void SetSpeedUpItemUseState(bool /*usingFlag*/) {}
    virtual void SetPowerUpAndSpeedUpItemUseState(bool usingFlag) { _powerUpAndSpeedUpItemUseFlag = usingFlag; }

    /// At the ship's first run, while it is the battle ship.
    virtual void Init();
    /// At each of its later runs.
    virtual void InitForRestart() {}
    virtual void ProcessDead() {}

    void MakePreAllocBullet(const std::string& path) const;
    void ReleaseAllBullet() const;
    /// Fires one shot.
    virtual void MakeBullet(const std::string& path) = 0;

protected:
    CharacterInGame& Ship() const { return *_charModel; }
    bool ThreeWayItemUseFlag() const { return _threewayItemUseFlag; }

private:
    ECharacter _charSort = ECharacter::None;
    Ref<BulletController> _bulletController;
    Ref<CharacterInGame> _charModel;
    bool _threewayItemUseFlag = false;
    bool _powerupItemUseFlag = false;
    bool _powerUpAndSpeedUpItemUseFlag = false;
};
