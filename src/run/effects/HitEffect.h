#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"
#include "foundation/pools/PoolableComponent.h"

class Obstacle;

/// The sparks or the burst of a block, or a bonus text. It returns to its pool by itself, also during a pause.
class HitEffect : public FrameWork::PoolableComponent<EHitEffect> {
public:
    /// In seconds: the sparks', the burst's and the two bonus texts'.
    static constexpr float HIT_EFFECT_LIFE_TIME = 0.4F;
    static constexpr float DEATH_EFFECT_LIFE_TIME = 1;
    static constexpr float ALL_CLEAR_EFFECT_LIFE_TIME = 1;

    void Load(EHitEffect type) override;
    void OnActivated() override { _currentLifeTime = 0; }
    void OnDeactivated() override;

    /// Colours its first particle system.
    void SetColor(Color color);
    /// Fills its first text.
    void SetText(const std::string& text);
    void AttachTo(Obstacle& rootObstacle);

private:
    void Update() override;
    float LifeTime() const;

    Ref<ParticleSystem> _particleSystem;
    Ref<TextMesh> _effectText;
    Ref<Obstacle> _rootObstacle;
    float _currentLifeTime = 0;
};
