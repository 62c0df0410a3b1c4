/*
 * Registers a template for each pick-up in TOKENS: a floating, swaying token with an icon, above a
 * shadow and turning rays. RegisterPickUps prepares the icon and stores a builder, and BuildPickUp
 * later assembles the object from the same table row. Collider, body and Item sit on the root
 * while only its children move, so the bobbing does not shift what the ship touches.
 */
#include "content/models/Model.h"
#include "content/run/ItemColors.h"
#include "content/run/RunTemplates.h"
#include "content/run/RunView.h"
#include "content/run/Sprites.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/TagAndLayerInfo.h"
#include "run/items/ItemObjectPool.h"

namespace Content {
namespace {

constexpr float TOKEN_DEPTH = 0.14F;
/// From a pick-up's centre to just above the ground.
const Vec3 UNDER_PICK_UP{0, -0.46F, 0};

/// A token's outline has `points` tips, with dents of the inner radius between them.
struct TokenLook {
    EItem kind;
    int points;
    float outerRadius;
    float innerRadius;
    std::string_view icon;
    float iconSize = 0.62F;
};

// Equal radii leave no dents: 3 points at 0.58 make a regular hexagon, and 10 at 0.54 a near
// circle.
constexpr std::array<TokenLook, 5> TOKENS{{
    {EItem::PowerUp, 3, 0.58F, 0.58F, "UI/Icon/power"},
    {EItem::SpeedUp, 2, 0.68F, 0.62F, "UI/Icon/speed", 0.6F},
    {EItem::PowerAndSpeedUp, 9, 0.62F, 0.49F, "Fx/icon_power_speed", 0.7F},
    {EItem::TwoWay, 5, 0.6F, 0.486F, "Fx/icon_three_way", 0.82F},
    {EItem::DragonFruit, 10, 0.54F, 0.54F, "UI/Icon/fruit", 0.8F},
}};

MeshBuilder TokenMesh(const TokenLook& look)
{
    using namespace Shape;
    const std::vector<Vec2> outline = StarOutline(look.outerRadius, look.innerRadius, look.points);
    const Color color = ColorOfItem(look.kind);
    // The pale inner plate is turned round to face the icon's side. It lies at 0.14 * 0.6 = 0.084
    // and the icon at 0.14, so the icon stays clear in front.
    return Group({
        Extrude(outline, TOKEN_DEPTH).Gradient(Palette::Darker(color, 0.1F), Palette::Lighter(color, 0.2F)),
        Polygon(outline)
            .Scale(0.78F)
            .Turn(0, 180, 0)
            .At(0, 0, -TOKEN_DEPTH * 0.6F)
            .Gradient(Palette::Lighter(color, 0.7F), Palette::WHITE),
    });
}

void BuildPickUp(SceneObject& item, const TokenLook& look)
{
    item.Add<BoxCollider>();
    item.Add<Rigidbody>(MaskOf(TagAndLayerInfo::BattleShip));
    item.Add<Item>();
    AddDecal(item, "Shadow", SpriteMaterial(FxSprite::GLOW, Palette::INK.WithAlpha(0.5F)), Vec2(1.2F), UNDER_PICK_UP)
        .order = -2;

    // The kind is part of the cache's key, because tokens under one key would share one shape.
    const SharedMesh mesh = CachedMesh(fmt::format("Token{}", NameOf(look.kind)), [&look] { return TokenMesh(look); });
    Material material = Material::Unlit();
    material.outlineWidth = INK_LINE;
    SceneObject& token = AddModel(item, "Token", mesh, material);
    // Facing with its object, the icon sways with the token instead of turning to the camera by
    // itself.
    token.AddChild("Icon")
        .SetLocalPosition(FORWARD * -TOKEN_DEPTH)
        .Add<Billboard>(SpriteMaterial(look.icon), Vec2(look.iconSize), Billboard::EFacing::Object);

    Billboard& rays =
        AddDecal(item, "Rays", SpriteMaterial(FxSprite::RAYS), Vec2(2.5F), UNDER_PICK_UP + FORWARD * 0.5F);
    // Below the shadow's -2, so that the shadow is drawn over the rays.
    rays.order = -3;
    AnimateWhileShown(item, [&token, &rays](float seconds) {
        token.SetLocalPosition(UP * (0.22F + 0.09F * std::sin(seconds * 5)));
        // FACING comes first in the product, so the tilt and the sway of up to 24 degrees happen
        // about a token that already faces the camera.
        token.SetLocalRotation(RunView::FACING * Euler(-12, 24 * std::sin(seconds * 3.2F), 0));
        rays.roll = seconds * 50;
    });
}

} // namespace

void RegisterPickUps()
{
    // The builders keep a reference to the row, which is valid after the loop because TOKENS has
    // static lifetime.
    for (const TokenLook& look : TOKENS) {
        PrepareSprite(look.icon);
        Resources::RegisterTemplate(fmt::format("{}/{}", ItemObjectPool::FOLDER, NameOf(look.kind)),
                                    [&look](SceneObject& item) { BuildPickUp(item, look); });
    }
}

} // namespace Content
