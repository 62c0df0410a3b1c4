#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Fades its object together with everything below it. What is faded out still takes input.
class CanvasGroup : public Component {
public:
    explicit CanvasGroup(float opacity = 1) : _opacity(opacity) {}

    float Opacity() const { return _opacity; }
    void SetOpacity(float opacity) { _opacity = Clamp01(opacity); }

private:
    float _opacity;
};

} // namespace Engine
