#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// A sprite in the world, centred on its object: an icon, a glow or a round shadow.
class Billboard : public Renderer {
public:
    enum class EFacing {
        Camera,
        /// In the object's x-y plane; pitch the object by 90 degrees to lay it on the ground.
        Object,
    };

    /// The material is Transparent or Additive; without a texture the sprite is a soft dot. `size` is in local units.
    Billboard(const Material& material, Vec2 size, EFacing facing = EFacing::Camera)
        : _material(material), _size(size), _facing(facing)
    {
    }

    Material& GetMaterial() { return _material; }

    void Enqueue(const CameraView& view, RenderQueue& queue) override;
    void Draw(CameraView& view, int piece) override;

    /// Degrees anticlockwise within its plane.
    float roll = 0;

private:
    Material _material;
    Vec2 _size;
    EFacing _facing;
};

} // namespace Engine
