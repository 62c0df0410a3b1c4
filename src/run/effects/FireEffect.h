#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"
#include "foundation/pools/PoolableComponent.h"

/// A muzzle flash; its particles start over each time that it leaves the pool.
class FireEffect : public FrameWork::PoolableComponent<EFireEffect> {
public:
    void Load(EFireEffect type) override;
};
