/*
 * Sets up the generic pool for block effects by passing the folder's name to its constructor.
 */
#pragma once

#include "foundation/pools/TemplateObjectPool.h"
#include "run/effects/HitEffect.h"

/// The effects of blocks, by kind.
struct HitEffectObjectPool : FrameWork::TemplateObjectPool<EHitEffect, HitEffect> {
    static constexpr std::string_view FOLDER = "Obj/ParticleEffect";

    HitEffectObjectPool() : TemplateObjectPool(std::string(FOLDER)) {}
};
