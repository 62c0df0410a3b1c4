/*
 * Takes effects from one pool, places them and fills in a colour or a text. The public Make
 * methods go through Show, and an effect comes back through ReleaseObject, which HitEffect calls
 * when its life is over. Init must run before the first effect is asked for.
 */
#include "run/effects/HitEffectController.h"

void HitEffectController::Init()
{
    _hitEfectObjectPool.Initialize();
}

void HitEffectController::MakeHitParticle(Vec3 makingPos, Color color, EHitEffect effectSort, Obstacle& rootObstacle)
{
    if (HitEffect* effect = Show(effectSort, makingPos)) {
        effect->AttachTo(rootObstacle);
        effect->SetColor(color);
    }
}

void HitEffectController::MakeParticle(Vec3 makingPos, Color color, EHitEffect effectSort)
{
    if (HitEffect* effect = Show(effectSort, makingPos))
        effect->SetColor(color);
}

void HitEffectController::MakeAllClearEffect(Vec3 makingPos, const std::string& clearInfo)
{
    if (HitEffect* effect = Show(EHitEffect::Clear, makingPos))
        effect->SetText(clearInfo);
}

void HitEffectController::MakeClearStarEffect(Vec3 makingPos, const std::string& clearInfo)
{
    if (HitEffect* effect = Show(EHitEffect::ClearStar, makingPos))
        effect->SetText(clearInfo);
}

void HitEffectController::ReleaseObject(HitEffect& effect)
{
    _hitEfectObjectPool.Release(effect);
}

// Returns null when the pool yields no effect; the callers then skip the colour, text and
// attachment.
HitEffect* HitEffectController::Show(EHitEffect effectSort, Vec3 position)
{
    HitEffect* effect = _hitEfectObjectPool.Create(effectSort);
    if (effect)
        effect->Object().SetLocalPosition(position);
    return effect;
}
