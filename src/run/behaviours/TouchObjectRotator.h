#pragma once

#include "foundation/Prelude.h"

/// Lets a drag that starts beside the interface spin a previewed model: two turns for the screen's width.
class TouchObjectRotator : public Component {
public:
    /// Whether drags spin the model; off at first.
    bool Enabled = false;

    bool IsRotating() const { return _isRotating; }

private:
    void OnEnable() override { _isRotating = false; }
    void Update() override;

    bool _isRotating = false;
    Vec2 _prevPoint{0};
};
