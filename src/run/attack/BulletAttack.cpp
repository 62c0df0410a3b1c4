/*
 * Turns one shot into a set of bullets: one for each offset of the pattern, perhaps one from the
 * sub muzzle, and two slanted ones under the three-way pick-up. All go through Fire, which hands
 * them to the bullet controller with the ship's speed and damage.
 */
#include "run/attack/BulletAttack.h"

#include "run/bullets/BulletController.h"
#include "run/obstacles/ObstacleController.h"
#include "run/ship/CharacterInGame.h"

BulletAttack::bulletInitInfo BulletAttack::bulletInitInfo::Turned(float degrees)
{
    const Quat rotation = AngleAxis(degrees, UP);
    return {rotation * FORWARD, rotation};
}

void BulletAttack::MakeBullet(const std::string& path)
{
    const Vec3 muzzle = Ship().FirePoint->Position();
    const bulletInitInfo straight{FORWARD, NO_ROTATION};
    const float unit = ObstacleController::Instance().ObstacleUnitBaseScale;
    // With the offset 0.1 and alternation, shots leave at +0.1 and -0.1 block units in turn.
    // Without alternation the flag stays true and the offsets hold as given.
    for (const float offset : _pattern.offsets)
        Fire(path, muzzle + RIGHT * ((_rightFlag ? offset : -offset) * unit), straight);
    if (_pattern.usesSubMuzzle)
        Fire(path, Ship().SubFirePointList.front()->Position(), straight);
    if (_pattern.alternates)
        _rightFlag = !_rightFlag;
    MakeItemBullet(path);
}

void BulletAttack::MakeItemBullet(const std::string& path) const
{
    if (!ThreeWayItemUseFlag())
        return;
    for (const bulletInitInfo& info : _threeWayInitInfoList)
        Fire(path, Ship().FirePoint->Position(), info);
}

void BulletAttack::Fire(const std::string& path, Vec3 position, const bulletInitInfo& info) const
{
    const CharacterInGame& ship = Ship();
    GetBulletController().MakeNewBullet(
        position, info.initRotation, info.moveDirection, path, [&ship] { return ship.GetBulletSpeed(); },
        [&ship] { return ship.GetBulletDamge(); });
}
