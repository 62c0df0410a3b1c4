#pragma once

#include "foundation/Prelude.h"

/// Hides its object when it first appears, and shows it some seconds later, whatever the time scale.
class DelayActive : public Component {
public:
    explicit DelayActive(float delay = 1) : _delay(delay) {}

private:
    void Awake() override;

    float _delay;
};
