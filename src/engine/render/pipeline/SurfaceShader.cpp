#include "engine/render/pipeline/SurfaceShader.h"

namespace Engine {
namespace {

/// What multiplies an evenly lit face that the sun does not reach.
constexpr Color EVEN_SHADE{0.68F, 0.62F, 0.78F};
/// How far a face that gets more sun than a level one turns white: the glint of a bevel.
constexpr float BEVEL_GLINT = 0.9F;
constexpr float LEAST_LEVEL_SUNLIGHT = 0.5F;

/// A dimmed toon surface sinks into this rather than into black, which would turn its colours muddy.
constexpr Color DUSK{0.16F, 0.15F, 0.5F, 0};

Color DuskOf(const Material& material)
{
    const float brightness = std::max({material.color.r, material.color.g, material.color.b});
    return DUSK * Clamp01(1 - brightness / Material::TOON_NEUTRAL.r);
}

Color FogOf(const Material& material, const Camera::Setup& camera)
{
    if (material.shader == EShader::Block)
        return material.fogColor.WithAlpha(1);
    return material.shader == EShader::Ground ? material.topColor.WithAlpha(1) : camera.fogColor;
}

} // namespace

SurfaceShader::SurfaceShader(const CameraView& view, const Material& material, const glm::mat3& normalMatrix)
    : _view(view), _material(material), _normalMatrix(normalMatrix), _fog(FogOf(material, view.setup)),
      _dusk(DuskOf(material))
{
}

DrawVertex::Bytes SurfaceShader::Shade(const MeshVertex& vertex, float depth) const
{
    switch (_material.shader) {
    case EShader::Toon:
        return Fogged(vertex.color * _material.color * (1 / Material::TOON_NEUTRAL.r) + _dusk,
                      Sunlight(vertex.normal) * 0.5F + 0.5F, depth);
    case EShader::Block:
        return Fogged(EvenlyLit(vertex.color * _material.mainColor, vertex.normal), DrawVertex::PLAIN_LIGHT, depth);
    case EShader::Ground:
        return Fogged(EvenlyLit(vertex.color * Lerp(Color{}, _material.topColor, vertex.color.a), vertex.normal),
                      DrawVertex::PLAIN_LIGHT, depth);
    case EShader::Unlit:
        return DrawVertex::Pack((vertex.color * _material.mainColor).WithAlpha(DrawVertex::PLAIN_LIGHT));
    case EShader::Transparent:
    case EShader::Additive:
        return DrawVertex::PackBlended(vertex.color * _material.mainColor, _material.shader == EShader::Additive);
    case EShader::PlanarShadow: break;
    }
    return DrawVertex::PackBlended(_material.mainColor, false);
}

DrawVertex::Bytes SurfaceShader::ShadeOutline(float depth) const
{
    return Fogged(_material.outlineColor, DrawVertex::PLAIN_LIGHT, depth);
}

float SurfaceShader::Sunlight(Vec3 normal) const
{
    const Vec3 inWorld = _normalMatrix * normal;
    const float length = glm::length(inWorld);
    return length > 0 ? glm::dot(inWorld, _view.sun) / length : 0;
}

Color SurfaceShader::EvenlyLit(Color color, Vec3 normal) const
{
    const float share = Sunlight(normal) / std::max(_view.sun.y, LEAST_LEVEL_SUNLIGHT);
    if (share > 1)
        return Lerp(color, Color{}, (share - 1) * BEVEL_GLINT);
    // Squared, so that a side in the sun still stands apart from the top.
    return color * Lerp(EVEN_SHADE, Color{}, share * std::abs(share));
}

DrawVertex::Bytes SurfaceShader::Fogged(Color color, float light, float depth) const
{
    const float fog = _view.FogAt(depth) * _fog.a;
    return DrawVertex::Pack(Lerp(color.WithAlpha(light), _fog.WithAlpha(DrawVertex::PLAIN_LIGHT), fog));
}

} // namespace Engine
