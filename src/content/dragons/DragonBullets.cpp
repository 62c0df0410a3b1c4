/*
 * Registers a normal and a critical bullet template for a breed, both filled in by one builder
 * that takes the critical flag. The registered callbacks hold a reference to the breed, not a
 * copy, and read its shot and glow when they run.
 */
#include "content/dragons/DragonBullets.h"

#include "content/models/Model.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Billboard.h"
#include "foundation/TagAndLayerInfo.h"
#include "run/bullets/Bullet.h"

namespace Content {

namespace {

constexpr float NORMAL_SHOT_SCALE = 1.25F;
constexpr float CRITICAL_SHOT_SCALE = 1.8F;

/// A critical shot is larger and glows, but hits with the same box.
void BuildDragonBullet(SceneObject& root, const DragonBreed& breed, bool isCritical)
{
    Material inked = Material::Unlit();
    inked.outlineWidth = INK_LINE * 0.8F;
    // Both kinds use one cache key, so the mesh itself must not depend on isCritical. The scale
    // goes on the model child, which leaves the root and its collider at the same size.
    AddModel(root, "Model", CachedMesh("Dragon/Shot/" + breed.name, breed.shot), inked)
        .SetLocalScale(Vec3(isCritical ? CRITICAL_SHOT_SCALE : NORMAL_SHOT_SCALE));
    if (isCritical) {
        const Material sparkle = Material::Additive(breed.glow, Resources::Load<Sprite>("UI/Fx/sparkle"));
        root.AddChild("Glint").SetLocalPosition(UP * -0.15F).Add<Billboard>(sparkle, Vec2(0.95F)).roll = 45;
    }
    root.Add<BoxCollider>(Vec3(0.16F, 0.16F, 0.3F));
    root.Add<Rigidbody>(MaskOf(TagAndLayerInfo::Obstacle));
    root.Add<Bullet>();
}

} // namespace

void RegisterDragonBullets(const DragonBreed& breed)
{
    for (const bool isCritical : {false, true}) {
        Resources::RegisterTemplate(
            "Obj/Bullet/" + breed.name + (isCritical ? "_Critical" : "_Normal"),
            [&breed, isCritical](SceneObject& root) { BuildDragonBullet(root, breed, isCritical); });
    }
}

} // namespace Content
