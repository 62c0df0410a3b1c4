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
    if (_currentLifeTime >= (Type() == EHitEffect::Hit ? HIT_EFFECT_LIFE_TIME : DEATH_EFFECT_LIFE_TIME))
        HitEffectController::Instance().ReleaseObject(*this);
}
