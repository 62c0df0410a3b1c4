/*
 * Builds the ground the lobby's characters stand on and the things around them, with podium tops
 * at y = 0 and the lawn a little lower. Small functions each return a MeshBuilder, and BuildIsland
 * merges those that share a material into one mesh. Flat pieces are unlit and solid ones use the
 * toon material. Whatever lies on the grass gets its height from OnLawn, so its layers must stay
 * distinct wherever two flat pieces overlap.
 */
#include "content/lobby/Island.h"

#include "content/models/Model.h"
#include "content/models/Sway.h"
#include "content/models/Trimmings.h"
#include "engine/render/TextMesh.h"

namespace Content {
namespace {

using namespace Palette;
using namespace Shape;

// Podium walls, numbered blocks and OnLawn all measure from this height, so changing it moves the
// lawn and what stands on it together.
constexpr float LAWN_HEIGHT = -0.2F;
constexpr float SCENERY_LINE = 1.4F;
constexpr Color LAWN_LIGHT = Mix(LEAF, Color::FromHex(0xA5E868), 0.7F);
constexpr Color LAWN_DARK = Mix(LEAF, Color::FromHex(0xA5E868), 0.35F);
constexpr Color LAWN_SHADE = Mix(LEAF, Color::FromHex(0x1F9A62), 0.4F);

/// Flat things on the lawn lie in layers, lest they flicker.
Vec3 OnLawn(float x, float z, int layer = 0)
{
    return {x, LAWN_HEIGHT + 0.004F * static_cast<float>(layer), z};
}

/// Mown rings round a paved circle. No two overlap, so each pixel is painted once.
MeshBuilder Lawn()
{
    constexpr int SIDES = 24;

    // The paving starts at 0.5, not at the centre: the middle podium, 0.67 wide in radius at its
    // foot, covers the hole.
    MeshBuilder lawn = Group({
        Striped(Ring(0.5F, 1.25F, SIDES), SIDES, Mix(CREAM, SAND, 0.25F), Mix(CREAM, SAND, 0.75F)),
        Ring(1.25F, 1.33F, SIDES).Paint(Mix(SAND, WOOD, 0.35F)),
    });
    // Must equal the outer radius of the paving's border. As every ring has the same number of
    // sides, neighbouring edges coincide without gaps.
    float inner = 1.33F;
    bool light = true;
    for (const float outer : {1.9F, 2.6F, 3.4F, 4.3F, 5.3F, 6.6F}) {
        lawn.Add(Ring(inner, outer, SIDES).Paint(light ? LAWN_LIGHT : LAWN_DARK));
        inner = outer;
        light = !light;
    }
    return lawn.At(OnLawn(0, 0));
}

MeshBuilder Daisies()
{
    const std::array<Vec2, 6> places{
        {{-0.55F, 3.2F}, {0.62F, 3.6F}, {0.85F, 1.9F}, {-0.8F, 2.1F}, {0.2F, -1.65F}, {-0.15F, -3.7F}}};
    const std::array petals{WHITE, PINK, WHITE};
    MeshBuilder daisies;
    for (std::size_t index = 0; index < places.size(); ++index) {
        // The second coordinate is z. It also sets the yaw, so that the flowers don't all point
        // the same way: z = 3.2 gives 224 degrees.
        const Vec2 place = places[index];
        daisies.Add(Polygon(StarOutline(0.07F, 0.045F))
                        .Paint(petals[index % petals.size()])
                        .Turn(-90, 70 * place.y, 0)
                        .At(OnLawn(place.x, place.y, 1)));
        daisies.Add(Disc(0.026F, 5).Paint(SUN).At(OnLawn(place.x, place.y, 2)));
    }
    return daisies;
}

MeshBuilder Podium(float radius, Color color, int sides)
{
    // For a radius of 0.62 the foot is 0.67, the wall's top 0.62, the band 0.64 and the rim 0.57.
    // Disc and Lathe put their corners at the same angles, so the top meets the band exactly if
    // both get the same sides.
    const float rim = radius - 0.05F;
    return Group({
        Striped(Lathe({{radius + 0.05F, LAWN_HEIGHT}, {radius, -0.06F}}, sides), sides, color, Lighter(color, 0.8F)),
        Lathe({{radius + 0.02F, -0.065F}, {radius + 0.02F, -0.02F}, {rim, 0}}, sides).Paint(SUN),
        Disc(rim, sides).Paint(Lighter(color, 0.55F)),
    });
}

MeshBuilder LawnTree(Color leaves)
{
    // The crown is grouped before it is painted, so one gradient runs over all its spheres.
    return Group({
        Lathe({{0.13F, 0}, {0.07F, 0.25F}, {0.07F, 0.7F}}, 5).Paint(WOOD),
        Group({Sphere(0.46F, 12).At(0, 1.05F, 0), Sphere(0.3F, 10).At(0.3F, 0.8F, -0.16F).Mirrored()})
            .Gradient(Darker(leaves, 0.08F), Lighter(leaves, 0.35F)),
    });
}

MeshBuilder LawnBush()
{
    // Domes are open underneath, so a bush has to rest on the ground.
    return Group({Dome(0.3F, 10, 3), Dome(0.21F, 8, 3).At(0.3F, 0, -0.05F).Mirrored()}).Gradient(LAWN_SHADE, LEAF);
}

MeshBuilder Fence()
{
    constexpr float RADIUS = 6.3F;
    constexpr int PICKETS_A_SIDE = 13;
    // At a radius of 6.3 this puts pickets about 0.209 apart. The rail pieces are 0.22 wide and so
    // overlap into one rail; a wider angle needs longer pieces.
    constexpr float DEGREES_APART = 1.9F;
    const MeshBuilder picket = Polygon({{-0.055F, 0}, {0.055F, 0}, {0.055F, 0.27F}, {0, 0.34F}, {-0.055F, 0.27F}})
                                   .Gradient(Mix(CREAM, STEEL, 0.3F), WHITE);
    const MeshBuilder rail =
        Polygon({{-0.11F, 0.13F}, {0.11F, 0.13F}, {0.11F, 0.19F}, {-0.11F, 0.19F}}).Paint(SAND).At(0, 0, -0.02F);
    // The section is moved out to the radius first, so that each later turn about the origin
    // carries it along the arc.
    const MeshBuilder section = Group({picket, rail}).Turn(0, 180, 0).At(OnLawn(0, RADIUS));
    MeshBuilder fence;
    for (int place = -PICKETS_A_SIDE; place <= PICKETS_A_SIDE; ++place)
        fence.Add(MeshBuilder(section).Turn(0, static_cast<float>(place) * DEGREES_APART, 0));
    return fence;
}

/// Hangs from y = 0 between x = -halfSpan and halfSpan.
MeshBuilder Bunting(float halfSpan, float sag)
{
    constexpr int FLAGS = 18;
    const std::array colors{CORAL, SUN, MINT, VIOLET, WHITE};
    const float width = 2 * halfSpan / FLAGS;
    MeshBuilder bunting;
    for (int flag = 0; flag < FLAGS; ++flag) {
        bunting.Add(Group({
                              Polygon({{0, 0}, {width, 0}, {width, 0.016F}, {0, 0.016F}}).Paint(NIGHT),
                              Polygon({{width * 0.08F, 0}, {width * 0.92F, 0}, {width / 2, -width}})
                                  .Paint(colors[flag % colors.size()]),
                          })
                        .At(static_cast<float>(flag) * width - halfSpan, 0, 0));
    }
    // The sag is a parabola: nothing at the ends, the full sag in the middle and three quarters of
    // it halfway out. It depends on x, so the flags must already be in their places.
    return bunting.Warp([&](Vec3 point) { return point - UP * sag * (1 - point.x * point.x / (halfSpan * halfSpan)); })
        .Turn(0, 180, 0);
}

struct NumberedBlock {
    Vec3 place;
    float yaw;
    Color color;
    const char* number;
};

void AddNumberedBlock(SceneObject& root, const NumberedBlock& block)
{
    constexpr float EDGE = 0.25F;
    // All blocks share this cached mesh, so nothing in it may depend on the block; the colour
    // comes from the material.
    const SharedMesh mesh = CachedMesh("Lobby/Block", [] { return BevelledBox(Vec3(EDGE), 0.03F); });
    SceneObject& object = AddModel(root, "Block", mesh, Material::Toon(SCENERY_LINE, block.color));
    object.SetLocalPosition(block.place + UP * (LAWN_HEIGHT + EDGE / 2)).SetLocalRotation(AngleAxis(block.yaw, UP));
    SceneObject& label = object.AddChild("Number").SetLocalPosition({0, 0, -EDGE / 2 - 0.01F});
    label.Add<TextMesh>(TextStyle{.size = 30, .outlineWidth = 2.5F, .outlineColor = INK}, 0.005F, block.number);
}

void BuildPlants(SceneObject& root)
{
    MeshBuilder plants;
    MeshBuilder shade;
    const auto plant = [&](MeshBuilder model, float x, float z, float size) {
        // Scaling comes before placing, or the position would be scaled too.
        plants.Add(model.Scale(size).At(OnLawn(x, z)));
        shade.Add(Disc(0.5F * size, 10).Paint(LAWN_SHADE).At(OnLawn(x + 0.1F, z, 1)));
    };
    plant(LawnTree(PINK), -2.15F, 5.7F, 1.3F);
    plant(LawnTree(LEAF), 2.2F, 5.7F, 1.25F);
    plant(LawnBush(), -0.72F, 6.0F, 0.9F);
    plant(LawnBush(), 0.78F, 6.0F, 0.8F);

    AddModel(root, "Plants", plants.Build(), Material::Toon(SCENERY_LINE));
    AddModel(root, "Shade", shade.Build(), Material::Unlit());
}

} // namespace

void BuildIsland(SceneObject& root)
{
    AddModel(root, "Lawn", Group({Lawn(), Daisies(), Fence()}).Build(), Material::Unlit());
    // NEIGHBOUR_PLACE also places the carousel's figures, which keeps them on these podiums.
    const MeshBuilder podiums =
        Group({Podium(0.62F, CORAL, 28), Podium(0.46F, VIOLET, 18).At(NEIGHBOUR_PLACE).Mirrored()});
    AddModel(root, "Podiums", podiums.Build(), Material::Toon(SCENERY_LINE));
    BuildPlants(root);

    for (const NumberedBlock& block :
         {NumberedBlock{{-1.2F, 0, 1.0F}, -24, SKY, "8"}, NumberedBlock{{1.2F, 0, 1.0F}, 24, ORANGE, "25"}})
        AddNumberedBlock(root, block);

    SceneObject& bunting = AddModel(root, "Bunting", Bunting(2.6F, 0.5F).Build(), Material::Unlit());
    bunting.SetLocalPosition({0, 1.82F, 5.4F});
    // The bunting swings about the line through its ends: a factor of 0 gives -12 degrees, 0.5
    // gives 0 and 1 gives 12.
    Sway(bunting, 1.8F,
         [](SceneObject& object, float factor) { object.SetLocalRotation(AngleAxis(24 * factor - 12, RIGHT)); });
}

} // namespace Content
