#pragma once

#include "foundation/Prelude.h"
#include "foundation/pools/PoolableComponent.h"

class BulletController;
class CharacterInGame;

/// Flies in a straight line and damages the first block that it touches. Its object needs a collider and a body.
class Bullet : public FrameWork::PoolableComponent<std::string> {
public:
    void Load(const std::string& path) override;
    void Destroy() override { Object().Destroy(); }

    void Launch(Vec3 position, Quat rotation, Vec3 velocity, int damage);
    int Damage() const { return _damage; }

    bool IsOutOfView() const;
    /// At the top of the view it turns harmless, so that no block is destroyed before it has been seen.
    void DisarmInTopBand();

private:
    void OnTriggerEnter(BoxCollider& other) override;
    void FitSizeToItemEffects();

    Ref<CharacterInGame> _battleShip;
    Ref<BulletController> _bulletController;
    Ref<Rigidbody> _rigidBody;
    int _damage = 0;
    /// It wears a power-up's larger size.
    bool _scaleFlag = false;
    /// The margin of the view checks.
    float _size = 0;
    float _viewportLeftBorder = 0;
    float _viewportRightBorder = 0;
    float _viewportTopBorder = 0;
};
