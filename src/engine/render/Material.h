#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/resources/Assets.h"

#include <string_view>

namespace Engine {

/// How a surface is coloured. Light and fog are worked out at the vertices, so a large surface needs a few of them.
enum class EShader {
    /// Vertex colour times "_Color" in soft-edged bands: a tinted shade, the colour itself and a highlight.
    /// Below TOON_NEUTRAL it dims into a violet dusk.
    Toon,
    /// Vertex colour times "_MainColor", lit evenly, fading into "_FogColor" with distance.
    Block,
    /// Vertex colour, times "_TopColor" as far as the vertex's alpha says (1 wholly, 0 not at all). Lit as a block is,
    /// level faces in full, and fading into "_TopColor" with distance.
    Ground,
    /// Vertex colour times "_MainColor": solid, blended by alpha, or added as light. The last two show both faces.
    Unlit,
    Transparent,
    Additive,
    /// The mesh flattened along the light onto the world height "planeHeight", in "_MainColor". Overlapping shadows
    /// do not darken each other.
    PlanarShadow,
};

/// A shader and its properties. It is a plain value: every renderer has its own.
struct Material {
    /// The "_Color" at which a toon surface shows its vertex colours as they are.
    static constexpr Color TOON_NEUTRAL = Color::FromBytes(182, 182, 182);
    static constexpr Color INK = Color::FromHex(0x2B2250);

    /// `outlineWidth` is in canvas units at any distance; 1.5 to 2.5 suits a character.
    static Material Toon(float outlineWidth = 0, Color tint = {});
    static Material Block(Color main = {}, float outlineWidth = 0);
    static Material Ground(Color top);
    static Material Unlit(Color main = {});
    static Material Transparent(Color main = {}, const Sprite* texture = nullptr);
    static Material Additive(Color main = {}, const Sprite* texture = nullptr);
    static Material PlanarShadow(float planeHeight = 0, Color main = INK.WithAlpha(0.3F));

    /// By name: "_Color", "_MainColor", "_FogColor" or "_TopColor". Any other throws std::invalid_argument.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    /// By name: "planeHeight". Any other throws std::invalid_argument.
    void SetFloat(std::string_view property, float value);

    EShader shader = EShader::Toon;
    Color color = TOON_NEUTRAL;
    Color mainColor;
    Color fogColor;
    Color topColor;
    float planeHeight = 0;

    /// For the solid shaders.
    float outlineWidth = 0;
    Color outlineColor = INK;

    /// For lines, particles and billboards, which are soft glows without one; meshes are never textured.
    const Sprite* mainTexture = nullptr;
    /// Along a line the texture's x runs from the offset to the offset plus the scale, repeating.
    Vec2 mainTextureOffset{0};
    Vec2 mainTextureScale{1};
};

} // namespace Engine
