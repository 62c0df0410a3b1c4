/*
 * Builds the scene of the dragon screen: a camera that carries the perch, clouds, islands and
 * lights, and a separate carousel with one slot above the perch. The mesh functions only shape
 * geometry, and the functions after them place it. Camera, scenery and carousel are all set from
 * DRAGON_STAGE_ORIGIN, so they stay aligned when it moves. The fruit entry is built into the slot
 * and then handed to DragonSelection.
 */
#include "content/dragons/DragonStage.h"

#include "content/dragons/DragonCanvas.h"
#include "content/dragons/DragonSculpt.h"
#include "content/models/Model.h"
#include "content/ui/Motion.h"
#include "dragons/pets/DragonFruitObject.h"
#include "dragons/screen/DragonSelection.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Ease.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/TagAndLayerInfo.h"
#include "run/behaviours/TouchObjectRotator.h"

namespace Content {

using namespace Palette;
using namespace Shape;

namespace {

/// The top of the perch: far from the lobby and from the run's field, so that no camera sees another's scene.
const Vec3 DRAGON_STAGE_ORIGIN{-500, 0, 0};
const Vec3 PERCH_SLOT{0, 0.78F, 0};
constexpr float PERCH_SLOT_SCALE = 2;
/// Turned a little, so that the tail shows.
constexpr float PERCH_SLOT_YAW = 196;

constexpr Color DUSK_TOP = Color::FromHex(0x4632A8);
constexpr Color DUSK_BOTTOM = Color::FromHex(0xFFA6C9);
constexpr Color DUSK_ROCK = Color::FromHex(0x8A6FD1);

MeshBuilder CrystalCluster(Color color)
{
    return Group({CrystalShard(0.13F, 0.62F), CrystalShard(0.1F, 0.4F).Along({0.55F, 1, -0.2F}).At(0.08F, 0, 0),
                  CrystalShard(0.08F, 0.3F).Along({-0.6F, 1, -0.3F}).At(-0.08F, 0, 0)})
        .Gradient(color, Lighter(color, 0.7F));
}

/// A rock of radius 1 that floats with its lawn at y = 0.
MeshBuilder SkyIsland(int sides)
{
    // The lawn's lip begins against the side of the rock, bulges out to 1 and closes over it. That
    // hides the rock's open top and the mismatch with its sides, which are half as many.
    return Group({Lathe({{0, -1.25F}, {0.45F, -0.85F}, {0.6F, -0.5F}, {0.93F, -0.12F}}, sides / 2)
                      .Faceted()
                      .Gradient(NIGHT, DUSK_ROCK),
                  Lathe({{0.9F, -0.16F}, {1, -0.11F}, {0.98F, -0.03F}, {0.9F, 0}, {0, 0}}, sides)
                      .Gradient(Darker(MINT, 0.2F), MINT)});
}

MeshBuilder DragonPerch()
{
    const MeshBuilder dais = Group({Frustum(0.86F, 0.8F, 0.13F, 20).Paint(Lighter(VIOLET, 0.55F)).At(0, -0.13F, 0),
                                    Torus(0.8F, 0.035F, 20, 5).Paint(SUN)});
    // The clusters stand 0.02 below the lawn, which lies at y = -0.12, so no gap shows at their
    // feet. The negative scale mirrors one of the two front clusters, so that they lean opposite
    // ways.
    return Group({SkyIsland(20).Scale(1.28F).At(0, -0.12F, 0.1F), dais,
                  CrystalCluster(SKY).Scale(0.85F).At(-0.72F, -0.14F, 0.85F),
                  CrystalCluster(PINK).Scale(-0.7F, 0.7F, 0.7F).At(0.76F, -0.14F, 0.8F),
                  CrystalCluster(PINK).Scale(0.35F).At(-0.85F, -0.14F, -0.5F),
                  CrystalCluster(SKY).Scale(0.3F).At(0.95F, -0.14F, -0.35F)});
}

MeshBuilder DistantIslands()
{
    const auto island = [](Color crystal) { return Group({SkyIsland(10), CrystalCluster(crystal).Scale(1.7F)}); };
    // With the camera at z = -8.8 these lie some 18 to 23 away, between the fog's start at 11 and
    // its end at 26.
    return Group({island(PINK).Scale(0.62F).At(-2.5F, 0.8F, 9), island(SKY).Scale(0.5F).At(2.75F, 1.5F, 11),
                  island(SUN).Scale(0.6F).At(3.1F, -2.1F, 14)});
}

/// Rows of flat puffs, each paler than the one behind it.
MeshBuilder CloudBank()
{
    constexpr int ROWS = 4;
    constexpr int PUFFS_EACH_WAY = 3;
    MeshBuilder bank;
    for (int row = 0; row < ROWS; ++row) {
        const auto nearness = static_cast<float>(row);
        const Color color = Lighter(Mix(DUSK_BOTTOM, VIOLET, 0.3F - 0.1F * nearness), 0.15F + 0.16F * nearness);
        // Odd rows shift by 0.4, half the spacing of the puffs, so their bumps fall between those
        // of the row behind.
        const Vec3 middle{0.4F * static_cast<float>(row % 2), -1.9F - 1.05F * nearness, 7 - nearness};
        // A slab of 1.5 reaches down behind the next row, which starts 1.05 lower. The last row
        // has nothing in front of it and goes deeper.
        const float depth = row + 1 < ROWS ? 1.5F : 3;
        bank.Add(
            Polygon({{-3.2F, 0}, {3.2F, 0}, {3.2F, -depth}, {-3.2F, -depth}}).Turn(0, 180, 0).Paint(color).At(middle));
        for (int puff = -PUFFS_EACH_WAY; puff <= PUFFS_EACH_WAY; ++puff) {
            const auto place = static_cast<float>(puff);
            // The sine gives uneven sizes that are the same on every build: in row 0, puff 0 has a
            // radius of 0.52 and puff 3 about 0.77.
            const float radius = 0.52F + 0.13F * std::sin(2.4F * place + nearness) + 0.05F * std::abs(place);
            // A disc faces up, so it is pitched by -90 to face the camera, which looks along +z.
            bank.Add(Disc(radius, 20).Turn(-90, 0, 0).Paint(color).At(middle + RIGHT * 0.8F * place));
        }
    }
    return bank;
}

void AddDuskLights(SceneObject& scenery)
{
    SceneObject& rays = scenery.AddChild("Rays").SetLocalPosition({0, 0.75F, 2.5F});
    auto& sunburst = rays.Add<Billboard>(
        Material::Transparent(Lighter(PINK, 0.6F).WithAlpha(0.6F), Resources::Load<Sprite>("UI/Fx/rays")), Vec2(4.2F));
    // The motion holds a reference to the billboard, so keep both on the same object, where they
    // live and end together.
    rays.Add<Motion>([&sunburst](SceneObject& /*object*/, float seconds) { sunburst.roll = 8 * seconds; });

    scenery.AddChild("Stars")
        .SetLocalPosition({0, 1.6F, 5})
        .Add<ParticleSystem>(
            ParticleSystem::Setup{.burst = 14,
                                  .rate = 8,
                                  .lifetime = {2, 4},
                                  .area = {2.2F, 2.4F, 0.5F},
                                  .spread = 20,
                                  .speed = {0.02F, 0.08F},
                                  .size = {0.07F, 0.2F},
                                  .endScale = 0.2F,
                                  .material = Material::Transparent(CREAM, Resources::Load<Sprite>("UI/Fx/sparkle"))});
}

void BuildDragonCamera()
{
    SceneObject& camera = Scene::Create("DragonCamera").SetTag(TagAndLayerInfo::DragonCamera);
    // Over a distance of 8.8 a pitch of 12 degrees drops the view by 1.87, so its centre crosses
    // the middle of the stage at y = 0.18, below the slot at 0.78.
    camera.SetLocalPosition(DRAGON_STAGE_ORIGIN + Vec3(0, 2.05F, -8.8F)).SetLocalRotation(Euler(12, 0, 0));
    camera.Add<Camera>(Camera::Setup{.fieldOfView = 30,
                                     .nearPlane = 2,
                                     .farPlane = 40,
                                     .skyTop = DUSK_TOP,
                                     .skyBottom = DUSK_BOTTOM,
                                     .fogStart = 11,
                                     .fogEnd = 26,
                                     .fogColor = Mix(DUSK_TOP, DUSK_BOTTOM, 0.4F).WithAlpha(0.85F),
                                     .lightDirection = {0.4F, -0.6F, 0.7F}});

    // The scenery belongs to the camera, so that it rests whenever the screen is closed.
    SceneObject& scenery = Scene::Create("Scenery").SetLocalPosition(DRAGON_STAGE_ORIGIN);
    // The scenery was placed while it had no parent, so its position is in the world. The camera
    // is offset and tilted, so this counts on SetParent keeping the world pose.
    scenery.SetParent(&camera);
    AddModel(scenery, "Perch", DragonPerch().Build(), Material::Toon(INK_LINE));
    AddModel(scenery, "Clouds", CloudBank().Build(), Material::Unlit());
    AddModel(scenery, "Islands", DistantIslands().Build(), Material::Toon())
        .Add<Motion>([](SceneObject& islands, float seconds) {
            // Replaces the local position outright, so an offset for the islands has to go into
            // the mesh or into this line.
            islands.SetLocalPosition(UP * 0.08F * std::sin(0.8F * seconds));
        });
    AddDuskLights(scenery);
}

MeshBuilder DragonFruitModel()
{
    constexpr Color RIND = Color::FromHex(0xFF4F9A);
    // Makes one ring of scales. The colour depends on the height within a single scale, from rind
    // at 0 to leaf at about 0.07, so painting has to come before Turn and At.
    const auto scales = [&](int count, float radius, float height, float flare) {
        const MeshBuilder scale = DragonSculpt{true}.Tube({{{0, -0.1F, -0.08F}, 0.02F},
                                                           {{0, -0.05F, -0.02F}, 0.062F},
                                                           {{0, 0.03F, 0.02F}, 0.046F},
                                                           {{0, 0.12F, 0.07F}, 0}},
                                                          3);
        return MeshBuilder(scale)
            .Scale(1, 1, 0.7F)
            .PaintBy([&](Vec3 point) { return Mix(RIND, LEAF, point.y * 14); })
            .Turn(flare, 0, 0)
            .At(0, height, radius)
            .Around(count);
    };
    // The second and the last ring are turned by half their spacing, 30 degrees for six scales and
    // 60 for three, so that they cover the gaps between scales.
    return Group({Ellipsoid({0.22F, 0.27F, 0.22F}, 16, 10).Gradient(Darker(RIND, 0.1F), Lighter(RIND, 0.15F)),
                  scales(6, 0.19F, -0.12F, 22), scales(6, 0.21F, 0.03F, 2).Turn(0, 30, 0), scales(5, 0.15F, 0.18F, -14),
                  scales(3, 0.03F, 0.3F, -4).Turn(0, 60, 0)});
}

void AddPerchShadow(SceneObject& entry)
{
    SceneObject& shadow = entry.AddChild("Shadow").SetLocalRotation(AngleAxis(90, RIGHT));
    // Undoes the slot's height: 0.01 - 0.78 / 2 = -0.38, which the slot's scale doubles, so the
    // shadow ends up 0.02 above the stage origin.
    shadow.SetLocalPosition(UP * (0.01F - PERCH_SLOT.y / PERCH_SLOT_SCALE));
    shadow.Add<Billboard>(Material::Transparent(INK.WithAlpha(0.4F)), Vec2(0.6F), Billboard::EFacing::Object);
}

DragonFruitObject& AddFruitEntry(SceneObject& slot)
{
    SceneObject& entry = slot.AddChild("DragonFruit");
    SceneObject& fruit = AddModel(entry, "Model", DragonFruitModel().Build(), Material::Toon(INK_LINE * 1.4F));
    AddPerchShadow(entry);
    // Moves only the model, so the shadow stays put and the entry's own transform is left alone.
    // The argument for the size reaches 1 after 0.27 seconds.
    const auto hover = [&fruit](float seconds) {
        fruit.SetLocalPosition(UP * (0.06F + 0.025F * std::sin(2.4F * seconds)))
            .SetLocalRotation(Euler(0, 35 * seconds, 10));
        fruit.SetLocalScale(Vec3(Ease::OutBack(Clamp01(0.2F + 3 * seconds))));
    };
    const std::string idle(DragonFruitObject::ANITRIGGER_IDLE);
    entry.Add<Animator>().AddState({.name = idle, .pose = hover}).AddTransition({.to = idle, .trigger = idle});
    entry.Add<TouchObjectRotator>();
    auto& fruitObject = entry.Add<DragonFruitObject>();
    AddDragonFruitHint(entry);
    entry.SetActive(false);
    return fruitObject;
}

} // namespace

void BuildDragonStage()
{
    BuildDragonCamera();

    SceneObject& carousel = Scene::Create("DragonSelection").SetTag(TagAndLayerInfo::DragonSelection);
    carousel.SetLocalPosition(DRAGON_STAGE_ORIGIN);
    SceneObject& slot = carousel.AddChild("Slot").SetLocalPosition(PERCH_SLOT);
    // Dragons face +z and so does the camera, so a half turn would show the face squarely; the yaw
    // goes 16 degrees past it.
    slot.SetLocalRotation(AngleAxis(PERCH_SLOT_YAW, UP)).SetLocalScale(Vec3(PERCH_SLOT_SCALE));
    carousel.Add<DragonSelection>(
        DragonSelection::Wiring{.dragonTransList = {slot}, .dragonFruitObj = AddFruitEntry(slot)});
}

} // namespace Content
