#pragma once

#include "foundation/Prelude.h"

#include <functional>

namespace Content {

/// Decoration that plays from its start each time its object is shown, at any time scale. Unlike a tween it rests
/// while the object is hidden, and no code has to start it.
class Motion : public Component {
public:
    using Pose = std::function<void(SceneObject& object, float seconds)>;

    explicit Motion(Pose pose, float length = UNLIMITED) : _pose(std::move(pose)), _length(length) {}

private:
    void OnEnable() override { StartRoutine(Run()); }
    Routine Run();

    Pose _pose;
    float _length;
};

} // namespace Content
