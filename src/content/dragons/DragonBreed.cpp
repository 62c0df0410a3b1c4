/*
 * Describes four breeds of dragon as constants: their colours, and functions that model each body
 * part from a DragonSculpt. Shared helpers make the plump body, the muzzle, the webbed wing and
 * the curled tail, and the breeds differ in the sizes they pass and the ornaments they add. A
 * DragonPiece sorts its meshes by how they are coloured: skin and accent get no paint here, while
 * horns and flames that bring their own gradient go into painted. DragonBreeds hands out pointers
 * to the four.
 */
#include "content/dragons/DragonBreed.h"

#include "content/models/Palette.h"

namespace Content {

using namespace Palette;
using namespace Shape;

namespace {

DragonPiece PlumpDragonBody(const DragonSculpt& sculpt, Vec3 radii)
{
    // Feet and paws are placed by the body's radii, so they move apart on a wider body: the foot
    // is at x 0.089 on Ember and 0.109 on Frost. The foot's height is fixed, so a much taller or
    // flatter body would need another value.
    const MeshBuilder foot =
        sculpt.Blob({0.052F, 0.046F, 0.068F}, 5, 2).Turn(25, 15, 0).At(radii.x * 0.66F, -0.135F, 0.04F);
    const MeshBuilder paw =
        sculpt.Blob({0.032F, 0.032F, 0.055F}, 4, 2).Turn(35, -20, 0).At(radii.x * 0.72F, 0, radii.z * 0.8F);

    // Faces at the back of the belly lie hidden inside the body and are dropped. The test is in
    // the belly's own space, before it is moved forward.
    MeshBuilder belly =
        sculpt.Blob(radii * Vec3(0.74F, 0.8F, 0.6F), 6, 3).Without([](Vec3 centre) { return centre.z < -0.02F; });
    // The belly reaches 0.5 + 0.6 = 1.1 times the body's depth, so it stands out a little in
    // front. For Ember that is 0.154 against 0.14. Feet and paws are modelled on the +x side, and
    // Mirrored supplies the other.
    return {.skin = Group(
                {sculpt.Blob(radii, 7, 4), MeshBuilder(foot).Mirrored(), sculpt.Detail(MeshBuilder(paw).Mirrored())}),
            .painted = belly.At(0, -0.018F, radii.z * 0.5F)};
}

DragonPiece DragonMuzzle(const DragonSculpt& sculpt, Vec3 radii)
{
    // The same for all breeds, whatever the radii; the parts below are modelled about the muzzle's
    // middle and moved here at the end.
    const Vec3 centre{0, -0.068F, 0.128F};
    // These factors make a vector about 0.97 long, just under the surface of the ellipsoid, so the
    // little sphere sits half sunk in it.
    const MeshBuilder nostril = Sphere(0.0075F, 6).Paint(INK).At(radii * Vec3(0.28F, 0.46F, 0.81F));
    std::vector<TubePoint> smile;
    for (const float side : {-1.0F, -0.55F, 0.0F, 0.55F, 1.0F}) {
        // A unit direction times the radii is a point on the muzzle's surface, so the line follows
        // any shape of muzzle. Positive pitch looks down: the middle is 12 degrees below level and
        // the corners, at 12 - 15 = -3, are 3 above it, which makes the smile.
        const Vec3 direction = Euler(12 - 15 * side * side, 40 * side, 0) * FORWARD;
        smile.push_back({direction * radii, 0.0035F});
    }
    // Turned by 176 degrees to point down. Its place, 24 degrees to the side and 8 down, is close
    // to the smile's point at 0.55, which has 22 and about 7.5.
    const MeshBuilder fang = sculpt.Spike(0.009F, 0.021F).Turn(176, 0, 0).At(Euler(8, 24, 0) * FORWARD * radii);
    return {.skin = sculpt.Blob(radii, 6, 3).At(centre),
            .markings =
                sculpt.Detail(Group({Group({nostril, fang}).Mirrored(), sculpt.Tube(smile, 3).Paint(INK)}).At(centre))};
}

/// A membrane in the accent colour, under an arm of skin that runs through its first three points.
DragonPiece WebbedWing(const DragonSculpt& sculpt, const std::vector<Vec2>& outline,
                       const std::vector<Vec2>& fingerTips)
{
    // The outline needs at least three points, in this order: shoulder, wrist, tip of the arm. The
    // points after them form the trailing edge.
    const Vec3 wrist(outline[1], 0);
    DragonPiece wing{.skin = sculpt.Tube({{Vec3(outline[0], 0), 0.024F}, {wrist, 0.022F}, {Vec3(outline[2], 0), 0}}, 3),
                     .accent = Extrude(outline, 0.008F)};
    // Each finger runs from the wrist to a given tip. The breeds pass tips that are also points of
    // the outline, so that the fingers end at the membrane's corners.
    for (const Vec2 tip : fingerTips)
        wing.skin.Add(sculpt.Detail(Tube({{wrist, 0.013F}, {Vec3(tip, 0), 0.006F}}, 4)));
    return wing;
}

MeshBuilder CurledTail(const DragonSculpt& sculpt)
{
    // Starts inside the body, then bends back and towards -x while it gets thinner.
    return sculpt.Tube(
        {{{0, 0, 0.04F}, 0.085F}, {{-0.05F, -0.05F, -0.11F}, 0.052F}, {{-0.16F, -0.02F, -0.19F}, 0.018F}}, 4);
}

MeshBuilder AtTailTip(MeshBuilder ornament)
{
    // Fixed to the end of CurledTail and set slightly before it, so that the tail covers the
    // ornament's root. If the last point of that tail moves, this has to move too.
    return ornament.Along({-1, 0.8F, -0.5F}).At(-0.145F, -0.03F, -0.18F);
}

/// The classic: round, with leathery wings and a flame on its tail.
const DragonBreed EMBER_BREED{
    .name = "Ember",
    .skin = {Color::FromHex(0xFFA27E), Color::FromHex(0xFF6450), Color::FromHex(0xE02F4E)},
    .accent = {Color::FromHex(0xFFE9A8), Color::FromHex(0xFFB13B), SUN},
    .belly = CREAM,
    .iris = ORANGE,
    .glow = ORANGE,
    .body =
        [](const DragonSculpt& sculpt) {
            return PlumpDragonBody(sculpt, {0.135F, 0.155F, 0.14F});
        },
    .features =
        [](const DragonSculpt& sculpt) {
            DragonPiece features = DragonMuzzle(sculpt, {0.112F, 0.072F, 0.098F});
            // Two spikes for each side, pointing outwards and back. The group is mirrored as a
            // whole, after both are in place.
            features.accent =
                Group({sculpt.Spike(0.04F, 0.1F).Along({1, 0.35F, -0.5F}).At(0.17F, 0.02F, -0.03F),
                       sculpt.Detail(sculpt.Spike(0.03F, 0.07F).Along({1, -0.2F, -0.5F}).At(0.17F, -0.04F, -0.03F))})
                    .Mirrored();
            return features;
        },
    .horns = [](const DragonSculpt& sculpt) -> DragonPiece {
        // The path rises and sweeps back, and the last radius of 0 closes the horn in a point. A
        // braced result like this one needs the lambda's return type written out; lambdas that
        // return a DragonPiece variable or call do not.
        return {.painted = sculpt
                               .Tube({{{0.09F, 0.11F, -0.02F}, 0.046F},
                                      {{0.135F, 0.22F, -0.06F}, 0.033F},
                                      {{0.115F, 0.32F, -0.13F}, 0}},
                                     4)
                               .Gradient(SAND, WHITE)
                               .Mirrored()};
    },
    .wing =
        [](const DragonSculpt& sculpt) {
            // The two finger tips repeat the fifth and seventh points of the outline, so change
            // them together.
            return WebbedWing(sculpt,
                              {{0, 0},
                               {0.16F, 0.19F},
                               {0.39F, 0.15F},
                               {0.29F, 0.08F},
                               {0.3F, -0.03F},
                               {0.2F, -0.01F},
                               {0.15F, -0.09F}},
                              {{0.3F, -0.03F}, {0.15F, -0.09F}});
        },
    .tail = [](const DragonSculpt& sculpt) -> DragonPiece {
        // The flame goes into painted because it has its own gradient, while the tail stays plain
        // skin.
        return {.skin = CurledTail(sculpt),
                .painted = AtTailTip(FlameDrop(0.052F, 0.17F, sculpt.Sides(4)).Gradient(ORANGE, Lighter(SUN)))};
    },
    .ridge = [](const DragonSculpt& sculpt) -> DragonPiece {
        // Narrowed to 0.6 from side to side, which makes a blade of the cone.
        return {.accent = sculpt.Spike(0.045F, 0.08F).Scale(0.6F, 1, 1)};
    },
    .shot = [] { return FlameDrop(0.085F, 0.32F, 5).Gradient(SUN, CORAL).At(0, -0.12F, 0).Turn(-90, 0, 0); },
};

/// Chubby, and grown all over with ice.
const DragonBreed FROST_BREED{
    .name = "Frost",
    .skin = {Color::FromHex(0xA5E4FF), SKY, Color::FromHex(0x3C7DF5)},
    .accent = {WHITE, ICE, Color::FromHex(0xA6FFF0)},
    .belly = WHITE,
    .iris = Color::FromHex(0x2F9BFF),
    .glow = Color::FromHex(0x6FE0FF),
    .body =
        [](const DragonSculpt& sculpt) {
            return PlumpDragonBody(sculpt, {0.165F, 0.155F, 0.16F});
        },
    .features =
        [](const DragonSculpt& sculpt) {
            DragonPiece features = DragonMuzzle(sculpt, {0.092F, 0.06F, 0.075F});
            // A flat, jagged fin: the outline steps in to 0.07 between its points at 0.1 and 0.14.
            // The turn of 25 degrees sweeps its outer edge back.
            features.accent =
                Extrude({{0, -0.06F}, {0.1F, -0.06F}, {0.07F, -0.015F}, {0.14F, 0.08F}, {0, 0.06F}}, 0.016F)
                    .Turn(0, 25, 0)
                    .At(0.165F, 0, 0)
                    .Mirrored();
            return features;
        },
    .horns = [](const DragonSculpt& /*sculpt*/) -> DragonPiece {
        // The crystal in the middle leans forward and is not mirrored, since it already lies on
        // the dragon's midline; only the one at the side needs a twin. The ice ignores the sculpt,
        // so its shape is the same for every one.
        return {.accent = Group({CrystalShard(0.05F, 0.23F).Turn(32, 0, 0).At(0, 0.12F, 0.09F),
                                 CrystalShard(0.04F, 0.16F).Along({0.6F, 1, -0.1F}).At(0.1F, 0.12F, 0).Mirrored()})};
    },
    .wing = [](const DragonSculpt& /*sculpt*/) -> DragonPiece {
        // Flattens a crystal and rolls it outwards from upright, so -90 would be level.
        const auto feather = [](float length, float roll) {
            return CrystalShard(0.062F, length).Scale(1, 1, 0.35F).Turn(0, 0, roll);
        };
        // Three feathers fan out at steps of 26 degrees, from -52 to -104, and get shorter towards
        // the lowest, which points a little below level and takes the skin's colour.
        return {.skin = feather(0.24F, -104), .accent = Group({feather(0.4F, -52), feather(0.33F, -78)})};
    },
    .tail = [](const DragonSculpt& sculpt) -> DragonPiece {
        return {.skin = CurledTail(sculpt), .accent = AtTailTip(CrystalShard(0.055F, 0.16F))};
    },
    .ridge = [](const DragonSculpt& /*sculpt*/) -> DragonPiece { return {.accent = CrystalShard(0.035F, 0.11F)}; },
    .shot =
        [] {
            // A long crystal with four flat sides, widest off its middle, then laid along the z
            // axis.
            return Lathe({{0, -0.18F}, {0.08F, 0.04F}, {0, 0.18F}}, 4).Faceted().Gradient(SKY, WHITE).AlongZ();
        },
};

/// A whiskered serpent with antlers, carried by two flashes of lightning.
const DragonBreed STORM_BREED{
    .name = "Storm",
    .skin = {Color::FromHex(0xA9F0C0), MINT, Color::FromHex(0x14B39A)},
    .accent = {Color::FromHex(0xFFF3B0), Color::FromHex(0xFFE45C), Color::FromHex(0xFFC21F)},
    .belly = Color::FromHex(0xFFF3B8),
    .iris = Color::FromHex(0xFFB020),
    .glow = Color::FromHex(0xFFE84A),
    .body =
        [](const DragonSculpt& sculpt) {
            // The slimmest of the four bodies, which brings the feet in to x 0.066.
            return PlumpDragonBody(sculpt, {0.1F, 0.165F, 0.11F});
        },
    .features =
        [](const DragonSculpt& sculpt) {
            DragonPiece features = DragonMuzzle(sculpt, {0.1F, 0.062F, 0.135F});
            // Given in the head's space, not the muzzle's. The root lies inside the muzzle's
            // surface, so no gap shows where the whisker leaves it.
            const MeshBuilder whisker = sculpt.Tube(
                {{{0.075F, -0.06F, 0.19F}, 0.01F}, {{0.17F, -0.085F, 0.17F}, 0.009F}, {{0.2F, -0.19F, 0.16F}, 0}}, 3);
            features.accent = sculpt.Detail(whisker);
            // Here the spike is moved before it is turned. The 0.16 therefore runs along the
            // spike's own direction, and each one stands that far out from the head's middle.
            for (const float elevation : {-0.55F, 0.1F})
                features.accent.Add(sculpt.Spike(0.055F, 0.12F).At(0, 0.16F, 0).Along({1, elevation, -0.55F}));
            // Comes last, so that the whisker and both spikes get their twins in one go.
            features.accent.Mirrored();
            return features;
        },
    .horns = [](const DragonSculpt& sculpt) -> DragonPiece {
        // The beam bends at this point and the side tine grows from it. The tine's base of 0.022
        // fits inside the beam's 0.024 there.
        const Vec3 fork{0.12F, 0.23F, -0.04F};
        return {.painted =
                    Group({sculpt.Tube({{{0.08F, 0.12F, 0}, 0.028F}, {fork, 0.024F}, {{0.12F, 0.36F, -0.1F}, 0}}, 3),
                           sculpt.Spike(0.022F, 0.11F).Along({1, 0.6F, 0}).At(fork)})
                        .Gradient(WOOD, SAND)
                        .Mirrored()};
    },
    .wing = [](const DragonSculpt& /*sculpt*/) -> DragonPiece {
        // The bolt is the whole wing: it stays in the accent colour and there is no skin part.
        return {.accent = LightningBolt(0.42F, 0.022F).Turn(0, 0, -58)};
    },
    .tail = [](const DragonSculpt& sculpt) -> DragonPiece {
        // Longer than CurledTail, with a height that goes down and up in waves. AtTailTip would
        // miss its end, so the drop is turned and placed by hand, close to the last point.
        return {.skin = sculpt.Tube({{{0, 0, 0.08F}, 0.08F},
                                     {{-0.02F, -0.1F, -0.04F}, 0.072F},
                                     {{-0.11F, -0.04F, -0.14F}, 0.058F},
                                     {{-0.2F, -0.12F, -0.2F}, 0.042F},
                                     {{-0.29F, -0.08F, -0.26F}, 0.016F}},
                                    4),
                .accent = FlameDrop(0.048F, 0.15F, sculpt.Sides(4)).Along({-0.7F, 1, -0.4F}).At(-0.28F, -0.1F, -0.25F)};
    },
    .ridge = [](const DragonSculpt& sculpt) -> DragonPiece {
        // The turn of -25 degrees leans the spikes back.
        return {.accent = sculpt.Spike(0.06F, 0.1F).Scale(0.6F, 1, 1).Turn(-25, 0, 0)};
    },
    .shot = [] { return LightningBolt(0.42F, 0.04F).Gradient(SUN, WHITE).At(0, -0.2F, 0).AlongZ(); },
};

/// A night flier: all ears and wings, with a ram's horns and an arrow for a tail.
const DragonBreed SHADE_BREED{
    .name = "Shade",
    .skin = {Color::FromHex(0xC9B5FF), Color::FromHex(0x9A7BFF), Color::FromHex(0x7450E8)},
    .accent = {Color::FromHex(0xFFC4E4), PINK, Color::FromHex(0xFF5CB8)},
    .belly = Color::FromHex(0xE9DDFF),
    .iris = Color::FromHex(0xFF4FA8),
    .glow = Color::FromHex(0xD56BFF),
    .body =
        [](const DragonSculpt& sculpt) {
            return PlumpDragonBody(sculpt, {0.118F, 0.15F, 0.125F});
        },
    .features =
        [](const DragonSculpt& sculpt) {
            DragonPiece features = DragonMuzzle(sculpt, {0.08F, 0.055F, 0.072F});
            // One placement for the outer and the inner ear, so that they stay together when it is
            // changed. The roll of -30 leans them outwards.
            const auto asEars = [](MeshBuilder ear) { return ear.Turn(0, 0, -30).At(0.1F, 0.08F, -0.01F).Mirrored(); };
            features.skin.Add(asEars(FlameDrop(0.088F, 0.28F, sculpt.Sides(4)).Scale(1, 1, 0.45F)));
            // Moved forward by 0.028 before the shared placement, so that the inner ear shows on
            // the front of the outer one.
            features.accent =
                asEars(sculpt.Detail(FlameDrop(0.052F, 0.18F, 9).Scale(1, 1, 0.35F).At(0, 0.04F, 0.028F)));
            return features;
        },
    .horns = [](const DragonSculpt& sculpt) -> DragonPiece {
        // The path goes out, down and then forward, which curls the horn round the side of the
        // head.
        return {.painted = sculpt
                               .Tube({{{0.14F, 0.06F, -0.03F}, 0.046F},
                                      {{0.25F, 0.04F, -0.03F}, 0.04F},
                                      {{0.27F, -0.06F, 0.02F}, 0.028F},
                                      {{0.22F, -0.09F, 0.1F}, 0}},
                                     4)
                               .Gradient(WHITE, STEEL)
                               .Mirrored()};
    },
    .wing =
        [](const DragonSculpt& sculpt) {
            // Reaches out to 0.45 where Ember's wing ends at 0.39. Again the finger tips are the
            // outline's fifth and seventh points.
            return WebbedWing(sculpt,
                              {{0, 0},
                               {0.22F, 0.21F},
                               {0.45F, 0.03F},
                               {0.32F, 0.03F},
                               {0.29F, -0.13F},
                               {0.2F, -0.04F},
                               {0.11F, -0.14F}},
                              {{0.29F, -0.13F}, {0.11F, -0.14F}});
        },
    .tail = [](const DragonSculpt& sculpt) -> DragonPiece {
        // An arrowhead: the point is at 0.15, the barbs are 0.075 to either side, and the notch
        // between them at 0.02 sits on the tail.
        return {.skin = CurledTail(sculpt),
                .accent = AtTailTip(Extrude({{0, 0.02F}, {0.075F, -0.01F}, {0, 0.15F}, {-0.075F, -0.01F}}, 0.02F))};
    },
    .ridge = [](const DragonSculpt& sculpt) -> DragonPiece { return {.accent = sculpt.Spike(0.028F, 0.1F)}; },
    .shot = [] { return Star(0.16F, 0.06F, 0.08F, 4).Paint(Color::FromHex(0xE08BFF)).AlongZ(); },
};

} // namespace

// The pointers stay valid for the whole program, as the breeds are constants at namespace scope.
// The number of breeds is part of the return type, so a new breed changes the declaration as well
// as this list.
std::array<const DragonBreed*, 4> DragonBreeds()
{
    return {&EMBER_BREED, &FROST_BREED, &STORM_BREED, &SHADE_BREED};
}

} // namespace Content
