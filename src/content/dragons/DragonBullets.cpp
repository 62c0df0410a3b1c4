#include "content/dragons/DragonBullets.h"

#include "content/models/Model.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Billboard.h"
#include "foundation/TagAndLayerInfo.h"
#include "run/bullets/Bullet.h"

namespace Content {

namespace {

constexpr float CRITICAL_SHOT_SCALE = 1.55F;

/// A critical shot is larger and glows, but hits with the same box.
void BuildDragonBullet(SceneObject& root, const DragonBreed& breed, bool isCritical)
{
    SceneObject& model =
        AddModel(root, "Model", CachedMesh("Dragon/Shot/" + breed.name, breed.shot), Material::Unlit());
    if (isCritical) {
        model.SetLocalScale(Vec3(CRITICAL_SHOT_SCALE));
        root.Add<Billboard>(Material::Additive(breed.glow, Resources::Load<Sprite>("UI/Fx/sparkle")), Vec2(0.8F));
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
