#include "run/attack/BulletAttack.h"

#include "run/bullets/BulletController.h"
#include "run/ship/CharacterInGame.h"

void BulletAttack::MakeBullet(const std::string& path)
{
    const Vec3 muzzle = Ship().FirePoint->Position();
    for (const float offset : _pattern.offsets)
        Fire(path, muzzle + RIGHT * (_rightFlag ? offset : -offset));
    if (_pattern.usesSubMuzzle)
        Fire(path, Ship().SubFirePointList.front()->Position());
    if (_pattern.alternates)
        _rightFlag = !_rightFlag;
    MakeItemBullet(path);
}

void BulletAttack::MakeItemBullet(const std::string& path) const
{
    if (!ThreeWayItemUseFlag())
        return;
    for (const float degrees : {-THREE_WAY_ANGLE, THREE_WAY_ANGLE})
        Fire(path, Ship().FirePoint->Position(), AngleAxis(degrees, UP));
}

void BulletAttack::Fire(const std::string& path, Vec3 position, Quat rotation) const
{
    const CharacterInGame& ship = Ship();
    GetBulletController().MakeNewBullet(
        position, rotation, rotation * FORWARD, path, [&ship] { return ship.GetBulletSpeed(); },
        [&ship] { return ship.GetBulletDamge(); });
}
