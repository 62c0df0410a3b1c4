#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <array>

namespace Engine {

struct TextureRegion;

/// A straight ribbon between two points of its object's space, turned to face the camera. The material's texture runs
/// along it and repeats; without one it is a glow in "_MainColor" with bright pulses along a white core.
class LineRenderer : public Renderer {
public:
    /// The material is Transparent or Additive. The width is in world units and includes the glow.
    explicit LineRenderer(const Material& material = Material::Transparent(), float width = 1)
        : _material(material), _startWidth(width), _endWidth(width)
    {
    }

    Material& GetMaterial() { return _material; }

    float StartWidth() const { return _startWidth; }
    void SetWidth(float start, float end);

    /// Point 0 is the start and point 1 the end; both begin at the origin.
    Vec3 Position(int point) const { return _points.at(static_cast<std::size_t>(point)); }
    void SetPosition(int point, Vec3 position) { _points.at(static_cast<std::size_t>(point)) = position; }

    void Enqueue(const CameraView& view, RenderQueue& queue) override;
    void Draw(CameraView& view, int piece) override;

    /// The drawn width per unit of width.
    float widthMultiplier = 1;

private:
    Vec3 WorldPoint(int point) const;
    void DrawRibbon(CameraView& view, const TextureRegion& texture, Color color, float widthShare) const;

    Material _material;
    float _startWidth;
    float _endWidth;
    std::array<Vec3, 2> _points{Vec3(0), Vec3(0)};
};

} // namespace Engine
