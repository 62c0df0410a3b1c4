/*
 * Sets up the generic pool for muzzle flashes by passing the folder's name to its constructor.
 */
#pragma once

#include "foundation/pools/TemplateObjectPool.h"
#include "run/effects/FireEffect.h"

/// The muzzle flashes, by kind.
struct FireEffectObjectPool : FrameWork::TemplateObjectPool<EFireEffect, FireEffect> {
    static constexpr std::string_view FOLDER = "Obj/ParticleEffect";

    FireEffectObjectPool() : TemplateObjectPool(std::string(FOLDER)) {}
};
