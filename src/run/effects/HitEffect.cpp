/*
 * Runs a pooled effect from loading to release. Loading caches the child particle system and text
 * that the setters use, and a timer, reset on activation, makes the effect ask the controller for
 * its release. AttachTo links effect and obstacle in both directions, and deactivation undoes both
 * ends.
 */
#include "run/effects/HitEffect.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "run/effects/HitEffectController.h"
#include "run/obstacles/Obstacle.h"

void HitEffect::Load(EHitEffect type)
{
    PoolableComponent::Load(type);
    _particleSystem = Object().FindInChildren<ParticleSystem>();
    _effectText = Object().FindInChildren<TextMesh>();
    Object().SetParent(&FrameWork::GetPoolTrans());
}

void HitEffect::OnDeactivated()
{
    // The link is emptied before the obstacle is told, so it is reported once.
    if (Obstacle* block = std::exchange(_rootObstacle, nullptr))
        block->RemoveAttachedHitEffect(*this);
}

void HitEffect::SetColor(Color color)
{
    _particleSystem->GetMaterial().SetColor("_MainColor", color);
}

void HitEffect::SetText(const std::string& text)
{
    _effectText->SetText(text);
}

void HitEffect::AttachTo(Obstacle& rootObstacle)
{
    _rootObstacle = rootObstacle;
    rootObstacle.AddHitEffect(*this);
}

void HitEffect::Update()
{
    _currentLifeTime += Time::Delta();
    if (_currentLifeTime >= LifeTime())
        HitEffectController::Instance().ReleaseObject(*this);
}

float HitEffect::LifeTime() const
{
    switch (Type()) {
    case EHitEffect::Hit: return HIT_EFFECT_LIFE_TIME;
    case EHitEffect::Death: return DEATH_EFFECT_LIFE_TIME;
    default: return ALL_CLEAR_EFFECT_LIFE_TIME;
    }
}
