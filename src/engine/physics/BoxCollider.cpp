/*
 * Keeps the active colliders in one roster per layer, so that a query walks only the layers it
 * asks for, and measures each box afresh from its object's matrix.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/GameLocal.h"
#include "engine/physics/Sweep.h"

namespace Engine {

Bounds BoxCollider::WorldBounds() const
{
    const Mat4& world = Object().WorldMatrix();
    const Vec3 centre(world * Vec4(_centre, 1));
    const Vec3 half = _size * 0.5F;
    // Sums what each local axis adds along the world axes: a half size of 1 turned by 45 degrees
    // about UP reaches 1.41 along x and z.
    const Vec3 reach(glm::abs(world[0]) * half.x + glm::abs(world[1]) * half.y + glm::abs(world[2]) * half.z);
    return {centre - reach, centre + reach};
}

std::optional<float> BoxCollider::Raycast(const Ray& ray, float maxDistance) const
{
    const std::optional<float> entry = EntryTime(ray.origin, ray.direction, WorldBounds(), maxDistance);
    return entry && *entry >= 0 ? entry : std::nullopt;
}

Roster<BoxCollider>& BoxCollider::OnLayer(int layer)
{
    constexpr std::size_t LAYER_COUNT = 32;
    return GameLocal<std::array<Roster<BoxCollider>, LAYER_COUNT>>().at(static_cast<std::size_t>(layer));
}

void BoxCollider::OnEnable()
{
    // Remembered, so that OnDisable leaves the same roster even if the object's layer has changed
    // meanwhile.
    _layer = Object().Layer();
    OnLayer(_layer).Add(*this, _seat);
}

void BoxCollider::OnDisable()
{
    OnLayer(_layer).Remove(_seat);
}

} // namespace Engine
