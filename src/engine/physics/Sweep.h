#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Engine {

/// The t at which `origin + t * motion` enters the box, if it is inside at some t from 0 to `limit`. It is negative
/// for a point that starts inside.
inline std::optional<float> EntryTime(Vec3 origin, Vec3 motion, const Bounds& box, float limit)
{
    float entry = -UNLIMITED;
    float exit = limit;
    for (int axis = 0; axis < 3; ++axis) {
        if (motion[axis] == 0) {
            if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis])
                return std::nullopt;
            continue;
        }
        const float atMin = (box.min[axis] - origin[axis]) / motion[axis];
        const float atMax = (box.max[axis] - origin[axis]) / motion[axis];
        entry = std::max(entry, std::min(atMin, atMax));
        exit = std::min(exit, std::max(atMin, atMax));
    }
    if (entry > exit || exit < 0)
        return std::nullopt;
    return entry;
}

} // namespace Engine
