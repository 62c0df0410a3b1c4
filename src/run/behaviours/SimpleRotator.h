#pragma once

#include "foundation/Prelude.h"

/// Turns its object steadily about the world's up axis.
class SimpleRotator : public Component {
public:
    static constexpr float DEFAULT_SPEED = 10;

    /// In degrees a second.
    explicit SimpleRotator(float speed = DEFAULT_SPEED) : _speed(speed) {}

private:
    void Update() override;

    float _speed;
};
