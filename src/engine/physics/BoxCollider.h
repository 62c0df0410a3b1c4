#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>

namespace Engine {

/// A box that rays hit and bodies touch, on its object's layer. In the world it is the smallest axis-aligned box
/// around its turned and scaled self. Set the object's layer before the collider becomes active.
class BoxCollider : public Component {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 centre = Vec3(0)) : _size(size), _centre(centre) {}

    /// In the object's local units.
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) { _size = size; }

    Bounds WorldBounds() const;
    /// The distance at which the ray enters this box; nothing when it misses or starts inside.
    std::optional<float> Raycast(const Ray& ray, float maxDistance = UNLIMITED) const;

    /// Visits the active colliders of the layers in the mask.
    template <class Visitor>
    static void ForEach(std::uint32_t layerMask, const Visitor& visit)
    {
        for (int layer = 0; layerMask != 0; ++layer, layerMask >>= 1U) {
            if ((layerMask & 1U) != 0)
                OnLayer(layer).ForEach(visit);
        }
    }

private:
    static Roster<BoxCollider>& OnLayer(int layer);

    void OnEnable() override;
    void OnDisable() override;

    Vec3 _size;
    Vec3 _centre;
    int _layer = 0;
    RosterSeat _seat;
};

} // namespace Engine
