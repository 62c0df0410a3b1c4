#pragma once

#include "content/models/Palette.h"
#include "engine/animation/Animator.h"
#include "engine/render/Billboard.h"
#include "engine/render/TextureAtlas.h"
#include "foundation/Prelude.h"

/// Pictures in the field: icons, glows and decals.
namespace Content {

namespace FxSprite {
inline constexpr std::string_view GLOW = "UI/Fx/glow";
inline constexpr std::string_view RAYS = "UI/Fx/rays";
inline constexpr std::string_view SPARKLE = "UI/Fx/sparkle";
inline constexpr std::string_view FLASH = "Fx/flash";
inline constexpr std::string_view PUFF = "Fx/puff";
inline constexpr std::string_view RING = "Fx/ring";
inline constexpr std::string_view AURA = "Fx/aura";
inline constexpr std::string_view FAN = "Fx/fan";
inline constexpr std::array ALL{GLOW, RAYS, SPARKLE, FLASH, PUFF, RING, AURA, FAN};
} // namespace FxSprite

/// Has the picture decoded while the game is starting, and not when it first shows in a run.
inline void PrepareSprite(std::string_view path)
{
    if (const Sprite* sprite = Resources::Load<Sprite>(path))
        TextureAtlas::Current().Prepare([sprite] { TextureAtlas::Current().RegionOf(*sprite); });
}

inline Material SpriteMaterial(std::string_view sprite, Color tint = {})
{
    return Material::Transparent(tint, Resources::Load<Sprite>(sprite));
}

/// A child that shows a square picture to the camera.
inline Billboard& AddSprite(SceneObject& parent, std::string name, std::string_view sprite, float size, Color tint = {})
{
    return parent.AddChild(std::move(name)).Add<Billboard>(SpriteMaterial(sprite, tint), Vec2(size));
}

/// A child that lies level, with the picture's top pointing up the field.
inline Billboard& AddDecal(SceneObject& parent, std::string name, const Material& material, Vec2 size, Vec3 position)
{
    SceneObject& decal = parent.AddChild(std::move(name));
    decal.SetLocalPosition(position).SetLocalRotation(AngleAxis(90, RIGHT));
    return decal.Add<Billboard>(material, size, Billboard::EFacing::Object);
}

/// Poses something by the seconds since `object` was last shown.
inline void AnimateWhileShown(SceneObject& object, std::function<void(float seconds)> pose)
{
    object.Add<Animator>().AddState({.name = "Shown", .pose = std::move(pose)});
}

} // namespace Content
