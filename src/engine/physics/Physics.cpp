/*
 * Answers ray queries against the colliders and cuts frame time into physics steps.
 */
#include "engine/physics/Physics.h"

namespace Engine::Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask)
{
    const BoxCollider* nearest = nullptr;
    BoxCollider::ForEach(mask, [&](const BoxCollider& collider) {
        if (const std::optional<float> distance = collider.Raycast(ray, maxDistance)) {
            // Shortens the reach for the colliders still to come, so farther boxes drop out; at
            // equal distance the later one wins.
            maxDistance = *distance;
            nearest = &collider;
        }
    });
    if (!nearest)
        return std::nullopt;
    auto* body = nearest->Object().FindInParents<Rigidbody>();
    return RaycastHit{maxDistance, ray.At(maxDistance), body ? &body->Object() : &nearest->Object(), body};
}

void Simulate(float seconds)
{
    constexpr float LONGEST_STEP = 0.025F;
    // 0.06 seconds give 2.4 and hence 3 steps of 0.02; 0 seconds give none.
    const int steps = Truncate<int>(std::ceil(seconds / LONGEST_STEP));
    for (int step = 0; step < steps; ++step) {
        // Comes first, so that velocities set in it already move the bodies in this step.
        Component::RunPhase(EPhase::FixedUpdate);
        Rigidbody::StepAll(seconds / static_cast<float>(steps));
    }
}

} // namespace Engine::Physics
