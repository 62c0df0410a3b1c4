/*
 * Builds materials for each shader and gives access to some properties by name. The factories set
 * just the fields that they are given and leave the rest at the defaults of the struct. GetColor
 * and SetColor share one lookup, ColorProperty, so a name that can be read can also be written.
 */
#include "engine/render/Material.h"

#include <stdexcept>

namespace Engine {
namespace {

[[noreturn]] void ThrowUnknownProperty(std::string_view property)
{
    throw std::invalid_argument("no material property is called " + std::string(property));
}

// Gives a pointer to a member, not to a colour, so the same result serves const and mutable
// materials.
Color Material::*ColorProperty(std::string_view property)
{
    if (property == "_Color")
        return &Material::color;
    if (property == "_MainColor")
        return &Material::mainColor;
    if (property == "_FogColor")
        return &Material::fogColor;
    if (property == "_TopColor")
        return &Material::topColor;
    ThrowUnknownProperty(property);
}

} // namespace

Material Material::Toon(float outlineWidth, Color tint)
{
    // A white tint leaves the neutral colour, whereas SetColor("_Color") later replaces the whole
    // product, neutral factor included.
    return {.shader = EShader::Toon, .color = TOON_NEUTRAL * tint, .outlineWidth = outlineWidth};
}

Material Material::Block(Color main, float outlineWidth)
{
    return {.shader = EShader::Block, .mainColor = main, .outlineWidth = outlineWidth};
}

Material Material::Ground(Color top)
{
    return {.shader = EShader::Ground, .topColor = top};
}

Material Material::Unlit(Color main)
{
    return {.shader = EShader::Unlit, .mainColor = main};
}

Material Material::Transparent(Color main, const Sprite* texture)
{
    return {.shader = EShader::Transparent, .mainColor = main, .mainTexture = texture};
}

Material Material::Additive(Color main, const Sprite* texture)
{
    return {.shader = EShader::Additive, .mainColor = main, .mainTexture = texture};
}

Material Material::PlanarShadow(float planeHeight, Color main)
{
    return {.shader = EShader::PlanarShadow, .mainColor = main, .planeHeight = planeHeight};
}

Color Material::GetColor(std::string_view property) const
{
    return this->*ColorProperty(property);
}

void Material::SetColor(std::string_view property, Color value)
{
    this->*ColorProperty(property) = value;
}

void Material::SetFloat(std::string_view property, float value)
{
    // Unlike the colours' names, this one has no leading underscore. An unknown name throws before
    // anything is changed.
    if (property != "planeHeight")
        ThrowUnknownProperty(property);
    planeHeight = value;
}

} // namespace Engine
