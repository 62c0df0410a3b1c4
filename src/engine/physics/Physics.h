#pragma once

#include "engine/physics/Rigidbody.h"

namespace Engine {

struct RaycastHit {
    float distance = 0;
    Vec3 point{0};
    /// The object of `body` when there is one, else the collider's own.
    SceneObject* object = nullptr;
    /// The nearest body on or above the collider's object, or null.
    Rigidbody* body = nullptr;
};

namespace Physics {

/// The nearest active box of the mask's layers that the ray enters.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask);

/// Covers the frame with equal steps, one at 60 frames a second, so that motion never beats against the display.
/// Called by the Runtime.
void Simulate(float seconds);

} // namespace Physics
} // namespace Engine
