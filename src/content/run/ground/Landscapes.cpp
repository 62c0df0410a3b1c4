/*
 * Models the roadside scenery from simple solids and lists which pieces belong to which landscape.
 * Small helpers, mostly built on Turned, give the basic forms; the prop functions group these
 * round the y axis with their feet at or near y = 0 and their fronts towards -z. The table in
 * Landscapes holds pointers to those functions, so filling it works out colours but models
 * nothing. The shapes are made when PropsMesh in the ground code calls the pointers, and only
 * there are they scaled and moved to their plots.
 */
#include "content/run/ground/Landscapes.h"

#include "content/models/Palette.h"

namespace Content {
namespace {

using namespace Palette;
using namespace Shape;

constexpr Color FIR = Color::FromHex(0x23A57A);
constexpr Color CLAY = Color::FromHex(0xE0703F);
constexpr Color BASALT = Color::FromHex(0x4A3A66);
constexpr Color LAVA = Color::FromHex(0xFF6A2B);
constexpr Color COCOA = Color::FromHex(0x8A5238);

/// Closes a profile at both ends: only a closed shape gets an unbroken ink line.
MeshBuilder Turned(std::vector<Vec2> profile, int sides)
{
    // The foot is copied because insert may move the vector's storage. The profile must not be
    // empty. An end already on the axis is left alone; otherwise an axis point is added and the
    // rim point is doubled, so {r, 0}, {0.8r, h} becomes {0, 0}, {r, 0}, {r, 0}, {0.8r, h}, {0.8r,
    // h}, {0, h}.
    if (const Vec2 foot = profile.front(); foot.x > 0)
        profile.insert(profile.begin(), {{0, foot.y}, foot});
    if (const Vec2 head = profile.back(); head.x > 0)
        profile.insert(profile.end(), {head, {0, head.y}});
    return Lathe(profile, sides);
}

// A dome as high as its radius, standing on y = 0. The two middle points lie about 1.02 radii from
// the centre, which keeps the outline close to a half circle with few rings. It is left unpainted
// for the caller to colour.
MeshBuilder Mound(float radius, int sides)
{
    return Turned({{radius, 0}, {radius * 0.9F, radius * 0.48F}, {radius * 0.55F, radius * 0.86F}, {0, radius}}, sides);
}

// Narrows to 0.8 of its radius at the top. Parts set on a stem have to cover that smaller rim.
MeshBuilder Stem(float radius, float height, Color color, int sides = 5)
{
    return Turned({{radius, 0}, {radius * 0.8F, height}}, sides).Paint(color);
}

MeshBuilder Spire(float radius, float height, int sides = 8)
{
    return Turned({{radius, 0}, {0, height}}, sides);
}

/// Colours the wedges round the y axis in turn.
MeshBuilder Segmented(MeshBuilder shape, int sides, Color first, Color second)
{
    return shape.PaintFaces([=](Vec3 centre) {
        // The angle's share of a full turn lies between -0.5 and 0.5. Adding 1 keeps it positive,
        // since the cast rounds towards zero and would merge the two wedges on either side of 0.
        // With 8 sides, a face at 22.5 degrees gives 1.0625 * 8 = 8.5, so 8 and the first colour;
        // one at -22.5 degrees gives 7.5, so 7 and the second. An odd number of sides would break
        // the alternation. Angles are taken about the origin's y axis, so shapes are coloured
        // before being tilted or moved.
        const float turns = std::atan2(centre.x, centre.z) / (2 * PI) + 1;
        return static_cast<int>(turns * static_cast<float>(sides)) % 2 == 0 ? first : second;
    });
}

// A five-sided mound, flattened and drawn out along z so that it looks less regular.
MeshBuilder Boulder(float radius, Color color)
{
    return Mound(radius, 5).Scale(1, 0.85F, 1.15F).Faceted().Gradient(Darker(color, 0.15F), Lighter(color, 0.2F));
}

// Widest at 68 percent of its height and pointed at the top. With a radius of 0.26 and a height of
// 1.4, the foot is 0.156 wide from the axis and the broadest ring sits at 0.952.
MeshBuilder Shard(float radius, float height, Color color)
{
    return Turned({{radius * 0.6F, 0}, {radius, height * 0.68F}, {0, height}}, 5)
        .Faceted()
        .Gradient(color, Lighter(color, 0.6F));
}

// The cap's radius of 0.16 overhangs the shaft, which has narrowed to 0.12, and keeps the post to
// about a third of a unit in width.
MeshBuilder Stake(Color shaft, Color cap)
{
    return Group({Stem(0.15F, 0.55F, shaft, 6), Cylinder(0.16F, 0.07F, 7).Paint(cap).At(0, 0.55F, 0)});
}

// The ball reaches from 0.42 to 0.74 and so swallows the shaft's top at 0.52.
MeshBuilder Bollard(Color shaft, Color cap)
{
    return Group({Stem(0.12F, 0.52F, shaft), Sphere(0.16F, 8, 4).Paint(cap).At(0, 0.58F, 0)});
}

// The crown's lowest point is 0.98 - 0.52 = 0.46, below the trunk's top at 0.6, which hides the
// join.
MeshBuilder RoundTree(Color leaves)
{
    return Group({Stem(0.14F, 0.6F, WOOD), Ellipsoid({0.58F, 0.52F, 0.58F}, 10, 6)
                                               .Gradient(Darker(leaves, 0.2F), Lighter(leaves, 0.2F))
                                               .At(0, 0.98F, 0)});
}

/// Something flat on the ground, such as a flower or a starfish.
MeshBuilder Rosette(int petals, float inner, Color color)
{
    // The outline is drawn upright and then laid on its back, facing up. The lift of 0.05 clears
    // the patches and shadows painted at 0.01 and 0.02, and still does at the smallest trifle
    // scale: 0.05 * 0.8 = 0.04.
    return Polygon(StarOutline(0.24F, inner, petals)).Paint(color).Turn(-90, 0, 0).At(0, 0.05F, 0);
}

MeshBuilder Daisy()
{
    // The centre lies 0.02 above the petals so that the two flat shapes do not share a plane.
    return Group({Rosette(6, 0.13F, WHITE), Disc(0.08F, 6).Paint(SUN).At(0, 0.07F, 0)});
}

MeshBuilder Bush()
{
    // The smaller mound sits in front, on the -z side, and runs into the larger one.
    return Group({Mound(0.42F, 9).Gradient(FIR, LEAF), Mound(0.3F, 8).Gradient(FIR, LEAF).At(0.1F, 0, -0.42F)});
}

MeshBuilder Toadstool(Color cap)
{
    // The spots begin at the top of a ball of radius 0.5, are tilted down its side and repeated
    // four times. Only then is the ball's shape squashed to the cap's: 0.5 * 1.1 = 0.55 across and
    // 0.5 * 0.78 = 0.39 high, against the cap's 0.56 and 0.392. The extra 0.01 of lift brings them
    // to the surface. Change the cap and these figures must follow.
    return Group(
        {Stem(0.2F, 0.6F, CREAM), Mound(0.56F, 10).Scale(1, 0.7F, 1).Paint(cap).At(0, 0.55F, 0),
         Disc(0.1F, 6).Paint(WHITE).At(0, 0.5F, 0).Turn(38, 20, 0).Around(4).Scale(1.1F, 0.78F, 1.1F).At(0, 0.56F, 0)});
}

MeshBuilder Palm()
{
    // The leaf is modelled upright, so the gradient runs from root to tip and must be laid on
    // before the turn. At 100 degrees the leaf passes the level by 10 and its tip hangs: with the
    // scale of 0.85 below, about 0.13 lower than its root.
    const MeshBuilder frond =
        Turned({{0, 0}, {0.2F, 0.4F}, {0, 0.85F}}, 4).Scale(1, 1, 0.25F).Gradient(FIR, LEAF).Turn(100, 0, 0);
    return Group({Stem(0.13F, 1.3F, WOOD), MeshBuilder(frond).Around(6).Scale(0.85F).At(0, 1.32F, 0)});
}

MeshBuilder Parasol()
{
    // The canopy starts at 0.75, below the pole's end at 0.8, which therefore stays hidden inside.
    // The whole is then leant 8 degrees towards -z.
    return Group({Stem(0.04F, 0.8F, WHITE, 4), Segmented(Spire(0.58F, 0.3F, 8), 8, CORAL, WHITE).At(0, 0.75F, 0)})
        .Turn(-8, 0, 0);
}

MeshBuilder Lollipop()
{
    // A flat lens, widest at y = 0. It is striped while its axis is still upright, and then tipped
    // 55 degrees to show its face towards -z and upwards.
    const MeshBuilder sweet = Turned({{0, -0.06F}, {0.46F, 0}, {0, 0.1F}}, 10);
    return Group({Stem(0.05F, 0.8F, WHITE, 4), Segmented(sweet, 10, CORAL, WHITE).Turn(-55, 0, 0).At(0, 1.05F, 0.15F)});
}

MeshBuilder Cupcake()
{
    // Each tier starts inside the one below: the icing at 0.34 under the case's rim at 0.36, and
    // the ball's underside at 0.76 under the icing's peak at 0.82.
    return Group({Turned({{0.3F, 0}, {0.42F, 0.36F}}, 8).Paint(SKY),
                  Turned({{0.48F, 0.34F}, {0.36F, 0.6F}, {0, 0.82F}}, 8).Gradient(PINK, WHITE),
                  Sphere(0.12F, 5, 3).Paint(CORAL).At(0, 0.88F, 0)});
}

MeshBuilder Cactus()
{
    // Each entry is a point and the tube's radius there. The arm starts on the axis, where the
    // trunk's 0.19 hides its open end, and closes to a point with the final radius of 0. The sign
    // of x picks the side.
    const auto arm = [](float x, float y) {
        return Tube({{{0, y, 0}, 0.1F}, {{x, y + 0.06F, 0}, 0.12F}, {{x, y + 0.42F, 0}, 0.11F}, {{x, y + 0.52F, 0}, 0}},
                    5);
    };
    return Group({Turned({{0.19F, 0}, {0.2F, 1.25F}, {0, 1.45F}}, 6), arm(-0.38F, 0.45F), arm(0.38F, 0.68F)})
        .Gradient(FIR, LEAF);
}

MeshBuilder Mesa()
{
    // Every layer begins with the radius and height at which the one below ends, so the bands meet
    // without a step. Move one of these rings in both layers.
    return Group({Turned({{0.58F, 0}, {0.46F, 0.4F}}, 6).Paint(CLAY),
                  Turned({{0.46F, 0.4F}, {0.43F, 0.56F}}, 6).Paint(SAND),
                  Turned({{0.43F, 0.56F}, {0.36F, 0.9F}, {0, 0.92F}}, 6).Paint(Lighter(CLAY, 0.15F))})
        .Faceted();
}

MeshBuilder SnowyFir()
{
    // Each cone starts below the tip of the one beneath: 0.58 against 0.9, and 1.02 against 1.28.
    return Group({Spire(0.56F, 0.8F).Paint(FIR).At(0, 0.1F, 0), Spire(0.42F, 0.7F).Gradient(FIR, WHITE).At(0, 0.58F, 0),
                  Spire(0.27F, 0.55F).Paint(WHITE).At(0, 1.02F, 0)});
}

MeshBuilder Snowman()
{
    // Body and head stay unpainted and keep the builder's default colour. The head's underside at
    // 0.41 sinks into the body, whose top is at 0.4 * 1.3 = 0.52. The nose starts inside the head
    // and points towards -z.
    return Group({Mound(0.4F, 9).Scale(1, 1.3F, 1), Sphere(0.27F, 9, 5).At(0, 0.68F, 0),
                  Spire(0.06F, 0.26F, 4).Paint(ORANGE).Turn(-80, 0, 0).At(0, 0.68F, -0.22F),
                  Spire(0.19F, 0.4F, 6).Paint(CORAL).Turn(20, 0, 0).At(0, 0.86F, 0.06F)});
}

MeshBuilder Crystals(Color color)
{
    // The side shards lean away from the middle one, and the third also leans towards -z. That
    // lopsidedness is why the cave's second landmark, mirrored by its negative x scale, looks
    // different from the first.
    return Group({Shard(0.26F, 1.4F, color), Shard(0.18F, 0.85F, color).Turn(0, 0, 28).At(-0.1F, 0, -0.1F),
                  Shard(0.17F, 0.7F, color).Turn(-25, 0, -28).At(0.1F, 0, -0.12F)});
}

MeshBuilder SailingBoat()
{
    // Turned closes the hull at 0.24, so the deck is laid just above it at 0.26. The scale along z
    // draws the round shapes out into a boat.
    return Group({Turned({{0.24F, 0}, {0.36F, 0.24F}}, 6).Scale(1, 1, 1.9F).Paint(CORAL),
                  Disc(0.28F, 6).Scale(1, 1, 2).Paint(SAND).At(0, 0.26F, 0),
                  Extrude({{-0.36F, 0}, {0.3F, 0}, {0.12F, 1.1F}}, 0.05F).Turn(0, 20, 0).At(0, 0.36F, 0.05F)});
}

MeshBuilder Lighthouse()
{
    // Successive bands nearly share a rim: a step of 0.38 in y takes 0.13 * 0.38 = 0.049 off the
    // radius, and each band narrows by 0.05. The second therefore starts at 0.331, where the first
    // ends at 0.33. Another band height needs another slope.
    const auto band = [](float y, Color color) {
        return Turned({{0.38F - y * 0.13F, y}, {0.33F - y * 0.13F, y + 0.38F}}, 7).Paint(color);
    };
    return Group({band(0, CORAL), band(0.38F, WHITE), band(0.76F, CORAL), Stem(0.2F, 0.3F, SUN, 6).At(0, 1.14F, 0),
                  Spire(0.28F, 0.26F).Paint(NIGHT).At(0, 1.44F, 0)});
}

MeshBuilder Tower()
{
    // The door is given a half turn to face -z, and at -0.45 it stands just clear of the wall,
    // whose radius is 0.44 at the foot. The roof's 0.5 overhangs the wall's top, which has
    // narrowed to 0.352.
    return Group({Stem(0.44F, 1.0F, Lighter(STEEL, 0.5F), 8),
                  Spire(0.5F, 0.85F, 8).Gradient(CORAL, Lighter(CORAL)).At(0, 1.0F, 0),
                  Polygon({{-0.1F, 0}, {0.1F, 0}, {0.1F, 0.26F}, {0, 0.36F}, {-0.1F, 0.26F}})
                      .Paint(INK)
                      .Turn(0, 180, 0)
                      .At(0, 0.05F, -0.45F)});
}

MeshBuilder Banner()
{
    // The cloth hangs from y = 0 downwards, with a notch at -0.72 between tails at -0.95. Turning
    // it about that upper edge swings the tails out towards -z, clear of the pole.
    return Group({Stem(0.05F, 1.5F, WOOD, 4), Spire(0.1F, 0.2F, 4).Paint(SUN).At(0, 1.5F, 0),
                  Extrude({{-0.3F, 0}, {-0.3F, -0.95F}, {0, -0.72F}, {0.3F, -0.95F}, {0.3F, 0}}, 0.04F)
                      .Gradient(ORANGE, SUN)
                      .Turn(18, 0, 0)
                      .At(0, 1.45F, -0.08F)});
}

MeshBuilder Volcano()
{
    // The glowing part takes over at the lower cone's rim, 0.36 at a height of 0.6, and the disc
    // matches the crater's radius of 0.28.
    return Group({Turned({{0.62F, 0}, {0.36F, 0.6F}}, 7).Faceted().Paint(BASALT),
                  Turned({{0.36F, 0.6F}, {0.28F, 0.9F}}, 7).Faceted().Gradient(BASALT, LAVA),
                  Disc(0.28F, 7).Paint(SUN).At(0, 0.9F, 0)});
}

MeshBuilder FruitTree()
{
    // Moving the fruit out before Around sets the radius of the ring. At 0.47 out and 1.24 up its
    // middle is just inside the crown, so that most of each fruit shows.
    return Group({RoundTree(MINT), Sphere(0.14F, 6, 3).Paint(CORAL).At(0, 1.24F, -0.47F).Around(5)});
}

MeshBuilder DragonNest()
{
    // The last profile point turns back inwards and down, which leaves a raised rim round a floor
    // at 0.16. The egg starts at 0.1 and so sits in the floor without a gap.
    return Group(
        {Turned({{0.4F, 0}, {0.52F, 0.2F}, {0.3F, 0.16F}}, 7).Paint(WOOD),
         Turned({{0.28F, 0.1F}, {0.35F, 0.38F}, {0.24F, 0.72F}, {0, 0.88F}}, 9).Gradient(ORANGE, Lighter(SUN))});
}

} // namespace

// The table is filled on the first call and lives as long as the program, so the span may be kept.
// Props are plain function pointers, and a lambda with captures would not convert. The array's
// size must match its entries: any left over would have null props, which PropsMesh calls without
// a test. Rail names have to differ, and "0" must stay among them because it is the one AddRail
// shows at first.
std::span<const Landscape> Landscapes()
{
    // clang-format off
    static const std::array<Landscape, 11> LANDSCAPES{{
        // A meadow.
        {"0", Lighter(LEAF, 0.1F), Mix(LEAF, SUN, 0.35F), {CREAM, SAND}, [] { return Stake(WOOD, SAND); },
         {[] { return RoundTree(Mix(LEAF, FIR, 0.4F)); }, Bush}, Daisy},
        // A wood of toadstools.
        {"1", Darker(FIR, 0.2F), FIR, {WOOD, Lighter(WOOD, 0.2F)}, [] { return Bollard(CREAM, ORANGE); },
         {[] { return Toadstool(CORAL); }, [] { return Toadstool(SKY).Scale(0.8F); }}, [] { return Rosette(4, 0.07F, SUN); }},
        // A beach.
        {"2", Lighter(SAND, 0.25F), SAND, {WHITE, SKY}, [] { return Bollard(WOOD, WHITE); },
         {Palm, Parasol}, [] { return Rosette(5, 0.1F, ORANGE); }},
        // Sweets on chocolate.
        {"3", COCOA, Lighter(COCOA, 0.18F), {WHITE, CORAL}, [] { return Mound(0.18F, 7).Scale(1, 2.2F, 1).Paint(MINT); },
         {Lollipop, Cupcake}, [] { return Mound(0.17F, 7).Paint(SUN); }},
        // A desert.
        {"4", Mix(ORANGE, SAND, 0.5F), Mix(ORANGE, SAND, 0.75F), {CLAY, Lighter(CLAY, 0.25F)}, [] { return Stake(CLAY, SAND); },
         {Cactus, Mesa}, [] { return Boulder(0.2F, CLAY); }},
        // Snow.
        {"5", Mix(ICE, SKY, 0.12F), WHITE, {SKY, Lighter(SKY, 0.4F)}, [] { return Shard(0.16F, 0.75F, Mix(SKY, VIOLET, 0.3F)); },
         {SnowyFir, Snowman}, [] { return Mound(0.19F, 7); }},
        // A crystal cave.
        {"6", NIGHT, Mix(NIGHT, VIOLET, 0.35F), {STEEL, Darker(STEEL)}, [] { return Shard(0.14F, 0.58F, SUN); },
         {[] { return Crystals(SKY); }, [] { return Crystals(PINK).Scale(-0.85F, 0.85F, 0.85F); }}, [] { return Shard(0.12F, 0.36F, MINT); }},
        // A pier out at sea.
        {"7", Color::FromHex(0x2563D9), Color::FromHex(0x4C8DF2), {WOOD, SAND}, [] { return Bollard(COCOA, SAND); },
         {SailingBoat, Lighthouse}, [] { return Segmented(Torus(0.17F, 0.07F, 8, 3), 4, CORAL, WHITE).At(0, 0.05F, 0); }},
        // A castle.
        {"8", STEEL, Lighter(STEEL, 0.25F), {Lighter(STEEL, 0.6F), Lighter(STEEL, 0.3F)},
         [] { return Box({0.32F, 0.5F, 0.6F}).Paint(Lighter(STEEL, 0.6F)).At(0, 0.25F, 0); },
         {Tower, Banner}, [] { return Mound(0.22F, 7).Paint(FIR); }},
        // A lake of lava.
        {"9", LAVA, Mix(LAVA, SUN, 0.6F), {BASALT, INK}, [] { return Shard(0.15F, 0.6F, CORAL); },
         {Volcano, [] { return Crystals(INK); }}, [] { return Boulder(0.24F, BASALT); }},
        // The dragons' orchard, on the clouds.
        {"_Extra", Lighter(PINK, 0.3F), Lighter(PINK, 0.6F), {SUN, ORANGE}, [] { return Bollard(CREAM, VIOLET); },
         {FruitTree, DragonNest}, [] { return Rosette(5, 0.11F, SUN); }},
    }};
    // clang-format on
    return LANDSCAPES;
}

} // namespace Content
