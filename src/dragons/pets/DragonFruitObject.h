#pragma once

#include "dragons/pets/DragonObjectBase.h"

/// The carousel's last entry: a dragon fruit, which has neither stats nor a price.
class DragonFruitObject : public DragonObjectBase {
public:
    const DragonProperty* Property() const override { return nullptr; }
    double PricePoint() const override { return 0; }
    std::string PayWithPointButtonText() const override { return {}; }

    void Preview() override
    {
        AllowSpinning(true);
        TriggerIdle();
    }

    void Clear() { AllowSpinning(false); }
};
