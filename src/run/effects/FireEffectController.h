#pragma once

#include "foundation/core/MonoSingleton.h"
#include "run/effects/FireEffectObjectPool.h"

/// Shows the muzzle flash; each one replaces the last.
class FireEffectController : public Generic::MonoSingleton<FireEffectController> {
public:
    void Init();
    void MakeFireEffect(Vec3 spawnPosition, EFireEffect fireEffectSort);

private:
    FireEffectObjectPool _fireEffectObjectPool;
    Ref<FireEffect> _lastEffect;
};
