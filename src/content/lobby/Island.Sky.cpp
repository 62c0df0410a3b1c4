/*
 * Builds the lobby's backdrop in the local space of the root it is given. The rainbow and the
 * clouds are flat cut-outs turned towards the camera and drawn unlit, while the islet and the
 * balloon are low-sided solids with the toon material. The rainbow stands still; the rest goes
 * through AddDrifter, which hands each object to Sway with its own place, reach and period.
 */
#include "content/lobby/Island.h"

#include "content/models/Model.h"
#include "content/models/Sway.h"
#include "content/models/Trimmings.h"

namespace Content {
namespace {

using namespace Palette;
using namespace Shape;

/// Paler, as things are in the distance.
constexpr Color Hazy(Color color)
{
    return Mix(color, ICE, 0.3F);
}

MeshBuilder Rainbow(float radius, float bandWidth)
{
    MeshBuilder rainbow;
    for (const Color color : {CORAL, SUN, MINT, VIOLET}) {
        // The radius shrinks by one band each pass: from 5.3 with bands of 0.36, coral spans 4.94
        // to 5.3 and violet 3.86 to 4.22.
        rainbow.Add(Ring(radius - bandWidth, radius, 36).Paint(Mix(color, ICE, 0.45F)));
        radius -= bandWidth;
    }
    // A Ring lies flat and faces up, so this turn stands it upright, facing -z, where the camera
    // is. The filter on y then leaves the arch.
    return rainbow.Turn(-90, 0, 0).Without([](Vec3 face) { return face.y < 0; });
}

/// A flat cut-out that faces the player, about two units wide.
MeshBuilder PaperCloud(Color underside)
{
    // Here z is a puff's radius, not its depth. The last puff would hang down to 0.1 - 0.25 =
    // -0.15, which flattenBase lifts to 0.
    const std::array<Vec3, 4> puffs{
        {{-0.7F, 0.14F, 0.3F}, {-0.22F, 0.32F, 0.5F}, {0.36F, 0.22F, 0.4F}, {0.76F, 0.1F, 0.25F}}};
    MeshBuilder cloud;
    for (const Vec3 puff : puffs)
        cloud.Add(Oval(puff.z, puff.z, 14).At(puff.x, puff.y, 0));
    const auto flattenBase = [](Vec3 point) { return Vec3(point.x, std::max(point.y, 0.0F), point.z); };
    return cloud.Warp(flattenBase).Gradient(underside, WHITE).Turn(0, 180, 0);
}

MeshBuilder Islet(Color leaves)
{
    return Group({
        Lathe({{0, -1.1F}, {0.55F, -0.55F}, {0.92F, -0.1F}}, 7).Faceted().Gradient(Hazy(VIOLET), Hazy(SAND)),
        Lathe({{0.9F, -0.14F}, {1.02F, -0.03F}, {0.8F, 0.1F}, {0, 0.16F}}, 9).Paint(Hazy(LEAF)),
        Lathe({{0.07F, 0.1F}, {0.06F, 0.5F}}, 4).Paint(Hazy(WOOD)).At(0.25F, 0, 0),
        Sphere(0.38F, 7).Paint(Hazy(leaves)).At(0.25F, 0.76F, 0),
        Lathe({{0.24F, 0.1F}, {0, 0.75F}}, 5).Paint(Hazy(MINT)).At(-0.42F, 0, 0),
    });
}

MeshBuilder Balloon()
{
    constexpr int GORES = 12;

    // The ropes run from y = -0.9 to -0.7, so they overlap both the basket's top at -0.87 and the
    // envelope's mouth at -0.72.
    return Group({
        Striped(Lathe({{0.12F, -0.72F}, {0.42F, -0.3F}, {0.52F, 0}, {0.45F, 0.28F}, {0.26F, 0.46F}, {0, 0.52F}}, GORES),
                GORES, CORAL, CREAM),
        Box({0.015F, 0.2F, 0.015F}).Paint(NIGHT).At(0.09F, -0.8F, 0).Mirrored(),
        Frustum(0.1F, 0.13F, 0.15F, 5).Paint(WOOD).At(0, -1.02F, 0),
    });
}

/// Something in the sky that goes to and fro by `drift`.
void AddDrifter(SceneObject& root, const MeshBuilder& model, const Material& material, Vec3 place, Vec3 drift,
                float seconds)
{
    // Each position is worked out afresh from the captured place, so errors can't add up over
    // time.
    Sway(AddModel(root, "Drifter", model.Build(), material).SetLocalPosition(place), seconds,
         [place, drift](SceneObject& object, float factor) { object.SetLocalPosition(place + drift * factor); });
}

void BuildClouds(SceneObject& root)
{
    struct Cloud {
        Vec3 place;
        float size;
        float drift;
    };
    // The low ones are a sea of cloud that hides the rainbow's feet and the horizon.
    const std::array<Cloud, 8> clouds{{{{-5.6F, -7.2F, 38}, 3.8F, 0.8F},
                                       {{5.8F, -7.0F, 37}, 3.6F, -0.8F},
                                       {{0.2F, -7.6F, 35}, 3.4F, 0.6F},
                                       {{-6.5F, 0.2F, 44}, 1.7F, 2.5F},
                                       {{7.2F, 2.4F, 45}, 2.0F, -3},
                                       {{-5.0F, 5.6F, 46}, 2.3F, 3},
                                       {{4.5F, 9.4F, 47}, 1.8F, -2.5F},
                                       {{-2.5F, 11.8F, 48}, 1.4F, 3}}};
    float seconds = 9;
    // Periods grow from 10.7 for the first cloud to 22.6 for the last, so no two move in step.
    for (const Cloud& cloud : clouds)
        AddDrifter(root, PaperCloud(Mix(ICE, SKY, 0.1F)).Scale(cloud.size), Material::Unlit(), cloud.place,
                   RIGHT * cloud.drift, seconds += 1.7F);
}

} // namespace

void BuildIslandSky(SceneObject& root)
{
    AddModel(root, "Rainbow", Rainbow(5.3F, 0.36F).At(0, -6.3F, 42).Build(), Material::Unlit());
    BuildClouds(root);
    AddDrifter(root, Islet(PINK).Scale(0.9F), Material::Toon(), {4.2F, 2.2F, 24}, UP * 0.2F, 3.4F);
    AddDrifter(root, Balloon().Scale(0.8F), Material::Toon(), {-3.7F, 2.8F, 20}, {0.2F, 0.4F, 0}, 4.6F);
}

} // namespace Content
