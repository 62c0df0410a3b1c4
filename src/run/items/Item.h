#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"
#include "foundation/pools/PoolableComponent.h"

/// A pick-up: it scrolls down the field and takes effect when the ship touches it. Its object needs a collider and a
/// body that looks for the ship's layer.
class Item : public FrameWork::PoolableComponent<EItem> {
public:
    void Load(EItem type) override;

    /// Its far edge.
    float MaxZ() const;

private:
    void Update() override;
    void OnTriggerEnter(BoxCollider& other) override;

    /// The z that its far edge must reach for it to be recycled.
    float _obstacleDisableDecisionHeight = 0;
};
