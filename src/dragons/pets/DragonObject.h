#pragma once

#include "dragons/pets/DragonLooks.h"
#include "dragons/pets/DragonObjectBase.h"
#include "dragons/pets/DragonProperty.h"

class BulletController;

/// One pet dragon. It sleeps or idles in the lobby, poses on the dragon screen, and shoots beside the ship in a run.
class DragonObject : public DragonObjectBase {
public:
    enum class EStatus { None = -1, Preview, Idle, Sleeping, Running, Dead, Count };

    struct Wiring {
        Ref<SceneObject> firePoint;
        DragonLooks::Wiring looks;
    };

    explicit DragonObject(Wiring wiring);

    /// Makes this the dragon of that row.
    void Initialize(const Dragon& row);

    const DragonProperty* Property() const override { return &_dragonProperty; }
    double PricePoint() const override { return _dragonProperty.Table().Price_Point; }
    std::string PayWithPointButtonText() const override;
    Action PayWithPointAction() override;

    EStatus Status() const { return _status; }
    /// Leaves whichever state it is in.
    void Clear();
    /// For the lobby: an owned dragon idles, the free one sleeps until it is owned, any other is hidden.
    void MakeDefaultState();
    void Idle();
    void Sleep();
    void Preview() override;
    /// Only an owned dragon runs, dies and shoots.
    void Run(BulletController& bulletController);
    void Die();
    void StartShooting();
    void EndShooting() { _shootingRoutine.Stop(); }

    /// Offers the dragon to the player if its sleep is over, and otherwise asks for patience.
    void Own();

    void Awake() override;
    void Update() override;

private:
    void Enter(EStatus status);
    bool IsTapped();
    void Unlock();
    void PayWithPoint();
    Routine Shoot();
    void MakeBullet();

    EStatus _status = EStatus::None;
    DragonProperty _dragonProperty;
    DragonLooks _looks;
    Ref<BoxCollider> _collider;
    bool _pressBeganOnWidget = false;

    std::string _bulletPrefab;
    std::string _criticalBulletPrefab;
    Ref<SceneObject> _firePoint;
    Ref<BulletController> _bulletController;
    RoutineHandle _shootingRoutine;
};
