#pragma once

#include "foundation/core/MonoSingleton.h"
#include "run/effects/HitEffectObjectPool.h"

/// Shows what happens to blocks: sparks, bursts and the two bonus texts. Each effect returns by itself.
class HitEffectController : public Generic::MonoSingleton<HitEffectController> {
public:
    void Init();

    /// Sparks that count as attached to their block while they last.
    void MakeHitParticle(Vec3 makingPos, Color color, EHitEffect effectSort, Obstacle& rootObstacle);
    void MakeParticle(Vec3 makingPos, Color color, EHitEffect effectSort);
    void MakeAllClearEffect(Vec3 makingPos, const std::string& clearInfo);
    void MakeClearStarEffect(Vec3 makingPos, const std::string& clearInfo);

    void ReleaseObject(HitEffect& effect);

private:
    HitEffect* Show(EHitEffect effectSort, Vec3 position);

    HitEffectObjectPool _hitEfectObjectPool;
};
