#pragma once

#include "foundation/Prelude.h"

/// Hides its object again some seconds after it is shown.
class Deactivater : public Component {
public:
    static constexpr float DEFAULT_DURATION = 5;

    explicit Deactivater(float duration = DEFAULT_DURATION) : _duration(duration) {}

    /// Starts the wait anew.
    void Clear() { _elapsedTime = 0; }

private:
    void OnEnable() override { Clear(); }
    void Update() override;

    float _duration;
    float _elapsedTime = 0;
};
