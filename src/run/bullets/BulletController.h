#pragma once

#include "run/bullets/BulletObjectPool.h"

/// Fires the bullets of one ship and its dragons, and takes them back when they hit or leave the view.
class BulletController : public Component {
public:
    /// Every bullet flies at this height, whatever its muzzle's.
    static constexpr float BULLET_HEIGHT = 0.4F;

    /// The bullets in flight.
    std::vector<Bullet*> AllBulletList;
    /// The parent of every bullet.
    Ref<SceneObject> BulletRoot;

    void Init();
    /// Makes two seconds' worth of bullets ahead of a run.
    void MakePreAllocBullet(const std::string& path);

    /// Fires the bullet at `path`. Its speed and damage are read once, now.
    void MakeNewBullet(Vec3 initPosition, Quat initRotation, Vec3 moveDirection, const std::string& path,
                       const std::function<float()>& speedFunc, const std::function<int()>& attackFunc);
    /// Takes back a bullet, if it is still in flight.
    void ReleaseBullet(Bullet& bullet);
    /// Destroys every bullet, those in flight included.
    void MakeAllBulletRelease();

private:
    void FixedUpdate() override;
    void ReleaseBulletsInFlight();

    BulletObjectPool _objectPool;
};
