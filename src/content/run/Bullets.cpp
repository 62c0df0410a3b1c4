#include "content/run/RunTemplates.h"
#include "content/run/Sprites.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/Enums.h"
#include "foundation/TagAndLayerInfo.h"
#include "run/bullets/Bullet.h"

namespace Content {
namespace {

struct ShipBulletLook {
    ECharacter owner;
    std::string_view sprite;
    Color tint{};
};

/// Those who shine beams never fire theirs, but every run makes its ship's bullets ready.
constexpr std::array<ShipBulletLook, 8> SHIP_BULLETS{{
    {ECharacter::Shering, "Fx/bullet_gold"},
    {ECharacter::MingMing, "Fx/bullet_firecracker"},
    {ECharacter::MiMi, "Fx/bullet_candy"},
    {ECharacter::ChaCha, "Fx/bullet_note"},
    {ECharacter::MingKu, FxSprite::SPARKLE, Palette::ORANGE},
    {ECharacter::Lucia, FxSprite::SPARKLE, Palette::SKY},
    {ECharacter::Aska, FxSprite::SPARKLE, Palette::CORAL},
    {ECharacter::BoomShaka, FxSprite::SPARKLE, Palette::MINT},
}};

/// One picture each, because hundreds can be in flight. Its head is at the bullet and its trail behind.
void BuildShipBullet(SceneObject& bullet, const ShipBulletLook& look)
{
    bullet.Add<BoxCollider>(Vec3(0.16F, 0.2F, 0.3F));
    bullet.Add<Rigidbody>(MaskOf(TagAndLayerInfo::Obstacle));
    bullet.Add<Bullet>();
    AddDecal(bullet, "Picture", SpriteMaterial(look.sprite, look.tint), {0.3F, 1.0F}, FORWARD * -0.25F);
}

} // namespace

void RegisterBullets()
{
    for (const ShipBulletLook& look : SHIP_BULLETS) {
        PrepareSprite(look.sprite);
        Resources::RegisterTemplate(fmt::format("Obj/Bullet/Bullet_{}", NameOf(look.owner)),
                                    [&look](SceneObject& bullet) { BuildShipBullet(bullet, look); });
    }
}

} // namespace Content
