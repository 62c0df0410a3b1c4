/*
 * Keeps at most one flash out: the previous one goes back to the pool before the next is created
 * and placed.
 */
#include "run/effects/FireEffectController.h"

void FireEffectController::Init()
{
    _fireEffectObjectPool.Initialize();
}

void FireEffectController::MakeFireEffect(Vec3 spawnPosition, EFireEffect fireEffectSort)
{
    if (_lastEffect)
        _fireEffectObjectPool.Release(*_lastEffect);
    _lastEffect = _fireEffectObjectPool.Create(fireEffectSort);
    if (_lastEffect)
        _lastEffect->Object().SetLocalPosition(spawnPosition);
}
