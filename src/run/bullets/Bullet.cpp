/*
 * Carries one pooled bullet from launch to hit. Load looks up the ship, the controller and the
 * view's borders once; Launch then sets position, damage, size and velocity for each flight. The
 * controller checks the borders as it flies, and a touched block takes the damage before the
 * bullet goes back to the controller.
 */
#include "run/bullets/Bullet.h"

#include "engine/physics/Rigidbody.h"
#include "foundation/GameFactor.h"
#include "foundation/TagAndLayerInfo.h"
#include "run/attack/CharacterAttackPropertyBase.h"
#include "run/bullets/BulletController.h"
#include "run/camera/CameraHandler.h"
#include "run/flow/GameController.h"
#include "run/obstacles/Obstacle.h"
#include "run/obstacles/ObstacleController.h"
#include "run/ship/CharacterInGame.h"

void Bullet::Load(const std::string& path)
{
    PoolableComponent::Load(path);
    const GameController& game = GameController::Instance();
    _battleShip = game.BattleShip();
    _bulletController = _battleShip->EquippedCharacter().GetBulletController();
    Object().SetParent(_bulletController->BulletRoot);

    _rigidBody = Object().Get<Rigidbody>();
    _rigidBody->SetKinematic(false);

    const CameraHandler& camera = game.GetCameraHandler();
    // The borders are copied, not followed, so the camera must have its final place before a
    // bullet is loaded.
    _size = Object().LocalScale().x;
    _viewportLeftBorder = camera.WorldTopLeft.x;
    _viewportRightBorder = camera.WorldTopRight.x;
    _viewportTopBorder = camera.WorldTopRight.z;
}

void Bullet::Launch(Vec3 position, Quat rotation, Vec3 velocity, int damage)
{
    Object().SetLocalPosition(position).SetLocalRotation(rotation);
    _damage = damage;
    FitSizeToItemEffects();
    _rigidBody->SetVelocity(velocity);
}

bool Bullet::IsOutOfView() const
{
    // The lower border is not checked, because bullets fly up the field. With a top border of 10
    // and a size of 0.5, a bullet is disarmed beyond 9.5 and out of view beyond 10.5.
    const Vec3 position = Object().LocalPosition();
    return position.x < _viewportLeftBorder - _size || position.x > _viewportRightBorder + _size ||
           position.z > _viewportTopBorder + _size;
}

void Bullet::DisarmInTopBand()
{
    if (Object().LocalPosition().z > _viewportTopBorder - _size)
        _damage = 0;
}

void Bullet::OnTriggerEnter(BoxCollider& other)
{
    if (other.Object().Layer() != TagAndLayerInfo::Obstacle)
        return;
    if (Obstacle* block = ObstacleController::Instance().FindObstacle(other.Object())) {
        block->GetHit(_damage);
        _bulletController->ReleaseBullet(*this);
    }
}

/// Only a power-up enlarges a bullet, but it then stays large for as long as any effect runs.
void Bullet::FitSizeToItemEffects()
{
    // Runs at launch only, so bullets in flight keep their size. If a power-up ends while a
    // three-way effect still runs, an enlarged bullet stays large; its first launch after all
    // effects end sets it back to 1.
    const CharacterAttackPropertyBase& attack = _battleShip->EquippedCharacter();
    const bool enlarged = _scaleFlag ? !_battleShip->CurrentUsingItemEffectList.empty()
                                     : attack.PowerUpIttemUseFlag() || attack.PowerUpAndSpeedUpItemUseFlag();
    if (std::exchange(_scaleFlag, enlarged) != enlarged)
        Object().SetLocalScale(Vec3(enlarged ? GameFactor::PowerUpItemBulletSizeIncreaseValue : 1));
}
