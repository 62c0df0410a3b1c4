/*
 * Builds the figure of each playable character out of simple shapes, and DesignOf picks the
 * builder that matches an enum value. A builder first models the pieces that need several steps as
 * constants, then returns a FigureDesign that combines them with the shared heads, faces and limbs
 * from Anatomy. Head pieces are placed round the head's centre and body pieces from the ground, so
 * the same height means different things in the two. Transforms apply in the order they are
 * chained, which is why pieces are turned about their own origin first, then moved, then mirrored.
 * Nothing is kept between calls.
 */
#include "content/characters/Anatomy.h"

#include <stdexcept>

namespace Content {
namespace {

using namespace Anatomy;
using namespace Palette;
using namespace Shape;

// These four colours are each used by more than one figure. A colour that belongs to a single
// figure, such as the auburn of ChaCha, is a local in its function instead.
constexpr Color DENIM = Color::FromHex(0x2E94EA);
constexpr Color LEATHER = Color::FromHex(0x8E5430);
constexpr Color CRIMSON = Color::FromHex(0xF0384F);
constexpr Color RAVEN = Color::FromHex(0x463A8C);
// The height at which companions hover on a run. Their muzzle offsets all have y = 0, so this is
// also the height their shots start from.
constexpr float MUZZLE_HEIGHT = 0.4F;

/// Bodies are a little flatter from front to back than they are wide.
MeshBuilder Torso(const std::vector<Seam>& seams)
{
    // Only z shrinks, so trimmings on the chest must be placed by the reduced depth. Shering's
    // belt has a radius of about 0.149 at y = 0.33, which leaves a depth of 0.131, and her buckle
    // at z = 0.142 sits just in front of it.
    return Banded(seams, 12).Scale(1, 1, 0.88F);
}

// The ring bulges from radius 0.1 to 0.155 and back, and ends at NECK_HEIGHT. Its lower edge at y
// = 0.455 lies inside the torsos that wear it, which are about 0.13 wide there, so the open edge
// stays hidden. A much slimmer torso would expose it.
MeshBuilder Neckerchief(Color color)
{
    return Lathe({{0.1F, 0.455F}, {0.155F, 0.495F}, {0.1F, 0.55F}}, 8).Paint(color);
}

// Modelled upright with the base of the crown near y = 0, so that the caller can tilt it about
// that base before lifting it onto the head.
MeshBuilder SheriffHat()
{
    const Color felt = Lighter(WOOD, 0.08F);
    // Bends the brim up at the sides and leaves it flat in front and behind, since only x counts.
    // At the rim, x = 0.5, the lift is 1.7 * 0.25 * 0.25, or about 0.106.
    const auto curlBrim = [](Vec3 point) {
        // The clamp keeps everything within 0.25 of the middle flat. Without it the square would
        // lift the centre of the brim as high as its sides.
        const float beyondCrown = std::max(0.0F, std::abs(point.x) - 0.25F);
        return point + UP * (1.7F * beyondCrown * beyondCrown);
    };
    // Presses a crease into the top from front to back. The middle sinks by 0.06, from 0.3 to
    // 0.24, and the dent fades to nothing at x = 0.2. Points at or below y = 0.25 stay put, so the
    // wall of the crown keeps its shape.
    const auto dentCrown = [](Vec3 point) {
        return point - UP * (point.y > 0.25F ? 0.06F - 0.3F * std::abs(point.x) : 0);
    };
    return Group({
        Banded({{0.25F, -0.03F, LEATHER},
                {0.5F, -0.015F, Lighter(felt, 0.3F)},
                {0.47F, 0.02F, felt},
                {0.24F, 0.02F, felt}},
               20)
            .Scale(1, 1, 0.8F)
            .Warp(curlBrim),
        Banded(
            {{0.27F, 0.01F, CORAL}, {0.26F, 0.085F, felt}, {0.22F, 0.26F, felt}, {0.13F, 0.31F, felt}, {0, 0.3F, felt}},
            12)
            .Warp(dentCrown),
        Star(0.1F, 0.048F, 0.06F).Paint(SUN).Turn(-10, 0, 0).At(0, 0.15F, 0.265F),
    });
}

FigureDesign Shering()
{
    // The right braid only, in head coordinates; it ends in radius 0 to close in a point. Builder
    // calls such as Mirrored change the builder they are called on, so this constant is copied
    // before it is mirrored.
    const MeshBuilder braid = Tube({{{0.26F, -0.04F, -0.08F}, 0.04F},
                                    {{0.33F, -0.12F, -0.1F}, 0.078F},
                                    {{0.365F, -0.2F, -0.11F}, 0.088F},
                                    {{0.375F, -0.29F, -0.12F}, 0.058F},
                                    {{0.44F, -0.38F, -0.12F}, 0}},
                                   7)
                                  .Gradient(Mix(ORANGE, SUN, 0.5F), SUN);
    // The designated initialisers have to follow the order in which FigureDesign declares its
    // fields, and a field left out keeps its default, here a shoulderWidth of 0.13. The eleven
    // hairline values make ten steps of 18 degrees from the brow at 60 to the nape at 136. Both
    // braids form one dangler and swing together, so their pivot lies on the middle axis.
    return {
        .head = {Group({
                     Skull(FAIR_SKIN),
                     Hair({60, 78, 72, 86, 113, 124, 132, 126, 134, 128, 136}, SUN).Without([](Vec3 face) {
                         // Drops the top of the hair, which would otherwise poke through the crown
                         // of the hat. The limit lies above the lower edge of the hat, at about
                         // 0.12 before its tilt, so hair still runs up inside it and no gap shows.
                         return face.y > 0.23F;
                     }),
                     SheriffHat().Scale(1.08F, 1, 1.1F).Turn(-13, 0, -4).At(0, 0.15F, -0.02F),
                 }),
                 Group({Cheeks(FAIR_SKIN), Laugh()})},
        .openEyes = LashedEyes(SKY),
        .body = {Group({
                     Torso({{0, 0.19F, CREAM},
                            {0.21F, 0.18F, CREAM},
                            {0.198F, 0.21F, DENIM},
                            {0.15F, 0.31F, LEATHER},
                            {0.148F, 0.35F, WHITE},
                            {0.12F, 0.52F, WHITE}}),
                     Neckerchief(CORAL),
                 }),
                 Group({
                     Polygon({{-0.085F, 0.49F}, {0.085F, 0.49F}, {0, 0.385F}}).Paint(CORAL).At(0, 0, 0.142F),
                     Oval(0.036F, 0.028F, 6).Paint(SUN).At(0, 0.33F, 0.142F),
                 })},
        .arm = Arm(WHITE, FAIR_SKIN),
        .leg = Leg(FAIR_SKIN, LEATHER),
        .shadowRadius = 0.44F,
        .danglers = {{true, {0, 0, -0.1F}, MeshBuilder(braid).Mirrored()}},
    };
}

FigureDesign MingMing()
{
    // Modelled upright on its own axis, with the crimson tie at the bottom. On the head it is
    // tipped 44 degrees outwards, moved to the right and only then mirrored; mirroring it earlier
    // would leave both buns on one side.
    const MeshBuilder bun = Banded({{0.1F, -0.03F, CRIMSON},
                                    {0.125F, 0.02F, CRIMSON},
                                    {0.105F, 0.055F, RAVEN},
                                    {0.14F, 0.11F, RAVEN},
                                    {0.13F, 0.19F, RAVEN},
                                    {0.08F, 0.245F, RAVEN},
                                    {0, 0.265F, RAVEN}},
                                   12);
    // Turned by -162 degrees, the ribbon hangs almost straight down and slightly outwards. Its
    // root shares the height and depth of the dangler's pivot, so it swings from where it is tied.
    // Move the two together.
    const MeshBuilder ribbon = Feather(0.36F, 0.06F, CRIMSON, SUN).Turn(14, 0, -162).At(0.33F, 0.16F, -0.05F);
    // Already mirrored here, unlike the ribbon and the bun, so it goes into the body as it is. It
    // lies behind the back, whose surface is at about z = -0.13 at this height.
    const MeshBuilder bow = Feather(0.22F, 0.085F, SUN, SUN).Turn(0, 0, -78).At(0, 0.33F, -0.16F).Mirrored();
    // The star is wrapped onto an ellipsoid 13 percent larger than the head, about 0.322 deep
    // instead of 0.285, so that it stands clear of the face.
    return {
        .head = {Group({
                     Skull(FAIR_SKIN),
                     Hair({62, 74, 78, 84, 118, 113, 118, 122, 124, 126, 128}, RAVEN),
                     MeshBuilder(bun).Turn(0, 0, -44).At(0.215F, 0.205F, -0.02F).Mirrored(),
                 }),
                 Group({
                     Cheeks(FAIR_SKIN),
                     Smile(),
                     Decal(Polygon(StarOutline(0.05F, 0.032F)).Paint(SUN).At(-0.17F, 0.14F, 0), 1, HEAD_RADII * 1.13F),
                 })},
        .openEyes = LashedEyes(ORANGE),
        .body = {Group({
                     Torso({{0, 0.17F, SUN},
                            {0.195F, 0.16F, SUN},
                            {0.187F, 0.19F, CRIMSON},
                            {0.148F, 0.31F, SUN},
                            {0.146F, 0.35F, CRIMSON},
                            {0.135F, 0.47F, CRIMSON},
                            {0.09F, 0.5F, SUN},
                            {0.095F, 0.55F, SUN}}),
                     bow,
                 }),
                 Group({
                     Oval(0.04F, 0.011F, 4).Paint(SUN).At(0, 0.44F, 0.13F),
                     Oval(0.04F, 0.011F, 4).Paint(SUN).At(0, 0.395F, 0.134F),
                 })},
        .arm = Arm(CRIMSON, FAIR_SKIN),
        .leg = Leg(WHITE, RAVEN),
        .shadowRadius = 0.36F,
        .danglers = {{true, {0, 0.16F, -0.05F}, MeshBuilder(ribbon).Mirrored()}},
    };
}

/// A pointed right ear whose front shows its lining.
FigurePart PointedEar(Color fur, Color lining, float height, Vec3 root)
{
    // Both the ear and its lining go through this one placement, which keeps them aligned whatever
    // the root. The tilt comes first so that it turns about the ear's base, and the mirroring last
    // so that it yields the left ear.
    const auto place = [&](MeshBuilder piece) { return piece.Turn(0, 0, -24).At(root).Mirrored(); };
    return {
        place(Lathe({{0.13F, -0.05F}, {0.105F, height * 0.42F}, {0, height}}, 6)
                  .Turn(0, 30, 0)
                  .Scale(1, 1, 0.6F)
                  .Paint(fur)),
        place(
            Polygon({{-0.06F, 0}, {0.06F, 0}, {0, height * 0.7F}}).Paint(lining).Turn(-11, 0, 0).At(0, 0.02F, 0.078F)),
    };
}

FigureDesign MiMi()
{
    const Color rose = Color::FromHex(0xEA5FB0);
    // The two halves go to different places below: the fur to the head's solid, where it gets an
    // ink line, and the lining to the trim, where it does not.
    const FigurePart ears = PointedEar(PINK, Lighter(PINK, 0.6F), 0.25F, {0.2F, 0.25F, 0});
    // Three tufts, one in the middle and a slanted one mirrored to both sides. They are drawn
    // flat, and Decal bends them round the forehead on a high layer.
    const MeshBuilder fringe = Group({Oval(0.075F, 0.08F, 10).At(0, 0.15F, 0),
                                      Oval(0.06F, 0.09F, 10).Turn(0, 0, 35).At(0.125F, 0.125F, 0).Mirrored()});
    // Drawn as if for the front. Decal wraps them onto the hood's own radii, and a half turn about
    // y then carries them to the back.
    const MeshBuilder stripes =
        Group({Stroke(0.13F, 0.02F, 0.04F).At(0, 0.16F, 0), Stroke(0.16F, 0.02F, 0.04F).At(0, 0.06F, 0)});
    // Shared by the hood and the stripes on it. Changing only one of them would sink the stripes
    // into the hood or leave them floating.
    const Vec3 hood{0.37F, 0.335F, 0.34F};
    // The root of the tail is also the dangler's pivot. The cream tip begins at the last point of
    // the tube with radius 0.054 against 0.052, so it covers the end of the pink part.
    const MeshBuilder tail = Group({
        Tube({{{0, 0.24F, -0.12F}, 0.035F},
              {{0.1F, 0.2F, -0.3F}, 0.042F},
              {{0.27F, 0.27F, -0.38F}, 0.05F},
              {{0.34F, 0.4F, -0.38F}, 0.052F}})
            .Paint(PINK),
        Limb({0.34F, 0.4F, -0.38F}, {0.35F, 0.46F, -0.37F}, 0.054F, 0.056F).Paint(CREAM),
    });
    return {
        .head = {Group({Skull(FAIR_SKIN), Hood(hood, PINK, rose), ears.solid}),
                 Group({
                     Cheeks(FAIR_SKIN),
                     CatMouth(),
                     ears.trim,
                     Decal(MeshBuilder(fringe).Paint(VIOLET), 4),
                     Decal(MeshBuilder(stripes).Paint(rose), 2, hood).Turn(-8, 180, 0),
                 })},
        .openEyes = LashedEyes(MINT),
        .body = {Group({
                     Torso({{0, 0.16F, rose},
                            {0.165F, 0.17F, rose},
                            {0.185F, 0.215F, PINK},
                            {0.18F, 0.34F, PINK},
                            {0.11F, 0.52F, PINK}}),
                     Sphere(0.045F, 6).Paint(SUN).At(0, 0.43F, 0.155F),
                 }),
                 Oval(0.085F, 0.07F).Paint(CREAM).At(0, 0.3F, 0.168F)},
        .arm = Arm(PINK, CREAM, 1.1F),
        .leg = Leg(VIOLET, CREAM, 1.05F),
        .shadowRadius = 0.36F,
        .danglers = {{false, {0, 0.24F, -0.12F}, tail}},
    };
}

FigureDesign MingKu()
{
    // Used for the helmet, the star on its back and the width of the face drawn on top, so that
    // all three fit together.
    const Vec3 helmet{0.39F, 0.36F, 0.35F};
    // Wraps a drawing onto a sphere, widens it to the helmet and tips it 47 degrees up from the
    // brow. A sphere is used because it keeps its shape when turned about x; 0.355 is midway
    // between the helmet's height of 0.36 and depth of 0.35, so the drawing strays from the
    // surface by 0.005 at most. The width grows by 0.39 / 0.355, about 1.1.
    const auto onHelmet = [&](const MeshBuilder& drawing, int layer) {
        return Decal(drawing, layer + 2, Vec3(0.355F)).Scale(helmet.x / 0.355F, 1, 1).Turn(-47, 0, 0);
    };
    // Starts and ends at radius 0, which closes it at both ends. The pair stands 0.085 to either
    // side with a radius of at most 0.075, which leaves a gap of 0.02 between them.
    const MeshBuilder booster = Banded(
        {{0, 0.22F, SKY}, {0.05F, 0.22F, STEEL}, {0.075F, 0.28F, CORAL}, {0.075F, 0.44F, CORAL}, {0, 0.52F, CORAL}}, 6);
    // The two discs on the chest lie at z = 0.202 and 0.207, in front of a torso about 0.196 deep.
    // The small step keeps the flat shapes from sharing a plane, where they would flicker. The
    // broad suit and thick arms need wider shoulders than the default.
    return {
        .head = {Group({
                     Skull(FAIR_SKIN),
                     Hood(helmet, WHITE, STEEL),
                     Ellipsoid({0.13F, 0.075F, 0.13F}, 12, 3).AlongZ().Paint(NIGHT).At(0.27F, 0.3F, -0.02F).Mirrored(),
                 }),
                 Group({
                     Cheeks(FAIR_SKIN),
                     Laugh(),
                     Decal(Group({Oval(0.05F, 0.085F).Turn(0, 0, -25).At(-0.03F, 0.15F, 0),
                                  Oval(0.045F, 0.07F).Turn(0, 0, 20).At(0.055F, 0.16F, 0)})
                               .Paint(LEATHER),
                           3),
                     Decal(Polygon(StarOutline(0.085F, 0.045F)).Paint(MINT), 3, helmet).Turn(-15, 180, 0),
                     onHelmet(Oval(0.075F, 0.056F, 10).Paint(NIGHT).Turn(0, 0, -28).At(0.135F, 0.02F, 0).Mirrored(), 1),
                     onHelmet(Oval(0.021F, 0.024F, 6).At(0.122F, 0.024F, 0).Mirrored(), 2),
                     onHelmet(Oval(0.036F, 0.024F, 6).Paint(NIGHT).At(0, -0.03F, 0), 1),
                 })},
        .openEyes = OpenEyes(WOOD),
        .body = {Group({
                     Torso({{0, 0.13F, WHITE},
                            {0.16F, 0.16F, WHITE},
                            {0.225F, 0.28F, WHITE},
                            {0.21F, 0.39F, NIGHT},
                            {0.14F, 0.52F, NIGHT}}),
                     MeshBuilder(booster).At(0.085F, -0.03F, -0.25F).Mirrored(),
                 }),
                 Group({
                     Oval(0.066F, 0.066F).Paint(STEEL).At(0, 0.3F, 0.202F),
                     Oval(0.045F, 0.045F).Gradient(CORAL, Lighter(CORAL)).At(0, 0.3F, 0.207F),
                 })},
        .arm = Arm(NIGHT, STEEL, 1.35F),
        .leg = Leg(NIGHT, NIGHT, 1.25F),
        .shoulderWidth = 0.18F,
        .shadowRadius = 0.39F,
    };
}

MeshBuilder WitchHat()
{
    // The square lowers both sides alike, while the sine, being odd, raises one and lowers the
    // other. The rim therefore ends up uneven: about 0.042 lower at x = 0.5 but only 0.018 lower
    // at x = -0.5.
    const auto droopBrim = [](Vec3 point) {
        return point + UP * (0.035F * std::sin(7 * point.x) - 0.12F * point.x * point.x);
    };
    // The cone starts at y = 0.1, just below the upper edge of the yellow band at 0.115 and
    // slightly inside it, which hides the joint. The star hangs near the bent tip at (-0.29,
    // 0.42), so it has to move along with the last point of the tube.
    return Group({
        Banded({{0.25F, -0.03F, NIGHT}, {0.5F, -0.01F, VIOLET}, {0.24F, 0.05F, VIOLET}}, 20)
            .Scale(1, 1, 0.9F)
            .Warp(droopBrim),
        Lathe({{0.32F, 0}, {0.245F, 0.115F}}, 10).Paint(SUN),
        Tube({{{0, 0.1F, 0}, 0.245F},
              {{0, 0.24F, 0}, 0.155F},
              {{-0.03F, 0.37F, -0.01F}, 0.105F},
              {{-0.1F, 0.455F, -0.02F}, 0.07F},
              {{-0.2F, 0.47F, -0.03F}, 0.042F},
              {{-0.29F, 0.42F, -0.04F}, 0}},
             10)
            .Gradient(VIOLET, Lighter(VIOLET, 0.25F)),
        Star(0.07F, 0.034F, 0.05F).Paint(SUN).Turn(0, 0, 20).At(-0.31F, 0.37F, -0.04F),
    });
}

FigureDesign Lucia()
{
    const Color silver = Mix(ICE, SKY, 0.3F);
    // Two side locks and one broad lock at the back. The back one is a round tube stretched 2.2
    // times in x, from a radius of 0.11 to 0.242; as it is centred on x = 0, this widens it
    // without shifting it.
    const MeshBuilder tresses =
        Group({
                  Tube({{{0.27F, 0, 0}, 0.05F}, {{0.3F, -0.2F, -0.02F}, 0.08F}, {{0.25F, -0.42F, -0.04F}, 0}}, 5)
                      .Mirrored(),
                  Tube({{{0, -0.05F, -0.2F}, 0.1F}, {{0, -0.27F, -0.24F}, 0.11F}, {{0, -0.52F, -0.3F}, 0}})
                      .Scale(2.2F, 1, 1),
              })
            .Gradient(SKY, silver);
    // Tipped 60 degrees forwards and mirrored into a pair. The crystals stand at x = 0.25 and
    // -0.25, and the companion's two muzzles use the same values so that each crystal fires its
    // own shots.
    const MeshBuilder crystals = Gem(0.06F, 0.24F, SKY).Turn(60, 0, 0).At(0.25F, 0, 0).Mirrored();
    // The crystals form a single companion with two muzzles, so they move as one. It has no
    // lobbyPosition and so appears on runs only.
    return {
        .head = {Group({
                     Skull(FAIR_SKIN),
                     Hair({84, 68, 78, 86, 113, 126, 130, 132, 132, 132, 132}, silver).Without([](Vec3 face) {
                         // The hair has to be cut before the hat joins the group, or the same test
                         // would remove the hat as well.
                         return face.y > 0.23F;
                     }),
                     WitchHat().Turn(-14, 0, 5).At(0, 0.165F, -0.025F),
                 }),
                 Group({Cheeks(FAIR_SKIN), Smile()})},
        .openEyes = LashedEyes(VIOLET),
        .body = {Group({
                     Torso({{0, 0.13F, SUN},
                            {0.24F, 0.11F, SUN},
                            {0.225F, 0.145F, VIOLET},
                            {0.145F, 0.33F, VIOLET},
                            {0.12F, 0.45F, VIOLET}}),
                     Lathe({{0.12F, 0.41F}, {0.2F, 0.41F}, {0.09F, 0.54F}}, 8).Paint(NIGHT),
                 }),
                 Star(0.05F, 0.024F, 0.03F).Paint(SUN).At(0, 0.44F, 0.21F)},
        .arm = Arm(VIOLET, FAIR_SKIN),
        .leg = Leg(WHITE, NIGHT),
        .shadowRadius = 0.42F,
        .danglers = {{true, {0, 0, -0.1F}, tresses}},
        .companions = {{.name = "SubGun",
                        .part = {crystals},
                        .runPosition = {0, MUZZLE_HEIGHT, 0.5F},

                        .muzzles = {{"Fire_Point1", {-0.25F, 0, 0.1F}}, {"Fire_Point2", {0.25F, 0, 0.1F}}}}},
    };
}

/// Feathers spread over a fan, the longest in the middle.
MeshBuilder FeatherFan(const std::vector<Color>& outwards, float length, float width, float degreesApart)
{
    // Each colour after the first gives a pair, so n colours make 2n - 1 feathers, and an empty
    // list gives an empty fan. With three colours, a length of 0.5 and 30 degrees, the feathers
    // stand at 0, 30 and 60 degrees to either side and measure 0.5, 0.465 and 0.43.
    MeshBuilder fan;
    float place = 0;
    for (const Color color : outwards) {
        MeshBuilder feather = Feather(length * (1 - 0.07F * place), width, color, Lighter(color, 0.45F));
        // Each pair lies 0.015 further back than the one before, so that overlapping feathers do
        // not share a plane and the inner ones cover the outer.
        feather.Turn(0, 0, place * degreesApart).At(0, 0, -0.015F * place);
        // The middle feather is symmetrical about the axis, so mirroring it would only lay a
        // second one over the first.
        fan.Add(place == 0 ? feather : feather.Mirrored());
        ++place;
    }
    return fan;
}

// Modelled round its own origin and facing +z; the two positions then place it, to the right on a
// run and to the left in the lobby. The wing is not mirrored here, since the field holds the right
// one of a pair. Its two turns are separate to fix their order: the first twists the feather about
// its length, the second lays it out sideways.
Companion Parrot()
{
    return {
        .name = "Sub",
        .part = {Group({
                     Limb({0, -0.04F, -0.04F}, {0, 0.05F, 0.02F}, 0.075F, 0.09F, 7).Gradient(SUN, LEAF),
                     Lathe({{0.04F, 0}, {0, 0.09F}}, 4).Paint(ORANGE).Turn(110, 0, 0).At(0, 0.04F, 0.09F),
                     Feather(0.2F, 0.05F, CORAL, SKY).Turn(-115, 0, 0).At(0, -0.05F, -0.07F),
                 }),
                 Group({
                     Oval(0.018F, 0.024F, 6).Paint(INK).Turn(-15, 32, 0).At(0.05F, 0.08F, 0.097F).Mirrored(),
                     Lathe({{0.03F, 0}, {0, 0.09F}}, 3).Paint(CORAL).Turn(-20, 0, 0).At(0, 0.125F, 0.02F),
                 })},
        .wing = Feather(0.2F, 0.06F, LEAF, SKY).Turn(0, 50, 0).Turn(0, 0, -90).At(0.04F, 0, 0),
        .runPosition = {0.62F, MUZZLE_HEIGHT, 0.2F},
        .lobbyPosition = Vec3(-0.55F, 0.6F, 0.05F),
        .muzzles = {{"Fire_Point1", {0, 0, 0.2F}}},
    };
}

FigureDesign ChaCha()
{
    const Color auburn = Color::FromHex(0xEC6B22);
    // Waves the hem up and down six times round the skirt. The height grows with the distance from
    // the axis, up to 0.027 at the hem's radius of 0.27, so the waist hardly moves. The skirt's 12
    // sides put neighbouring corners half a wave apart, which makes them move in opposite
    // directions; with 6 sides all corners would move alike and the ruffle would vanish.
    const auto ruffle = [](Vec3 point) {
        return point + UP * (0.1F * glm::length(Vec2(point.x, point.z)) * std::cos(6 * std::atan2(point.x, point.z)));
    };
    // The torso starts at y = 0.3, inside a skirt that reaches up to 0.335, so its open lower end
    // is hidden. The same fan serves twice, upright as a headdress and tipped back by 78 degrees
    // as a tail.
    return {
        .head = {Group({
                     Skull(TAN_SKIN),
                     Hair({60, 68, 78, 90, 112, 120, 124, 126, 128, 128, 128}, auburn),
                     FeatherFan({CORAL, MINT, SKY}, 0.5F, 0.1F, 30).Turn(-12, 0, 0).At(0, 0.13F, 0.04F),
                 }),
                 Group({
                     Cheeks(TAN_SKIN),
                     Laugh(),
                     Lathe({{0.325F, 0.11F}, {0.29F, 0.18F}}, 16).Paint(SUN).Scale(1.06F, 1, 1).Turn(-10, 0, 0),
                     Gem(0.05F, 0.13F, MINT).At(0, 0.205F, 0.28F),
                     Sphere(0.036F, 5, 3).Paint(SUN).At(0.3F, -0.17F, 0.07F).Mirrored(),
                 })},
        .openEyes = LashedEyes(LEAF),
        .body = {Group({
            Torso({{0.13F, 0.3F, TAN_SKIN}, {0.12F, 0.37F, SUN}, {0.135F, 0.45F, TAN_SKIN}, {0.08F, 0.54F, TAN_SKIN}}),
            Banded({{0, 0.2F, MINT}, {0.27F, 0.18F, MINT}, {0.22F, 0.245F, ORANGE}, {0.11F, 0.335F, ORANGE}}, 12)
                .Warp(ruffle),
        })},
        .arm = Arm(TAN_SKIN, TAN_SKIN, 0.9F),
        .leg = Leg(TAN_SKIN, SUN, 0.92F),
        .shadowRadius = 0.35F,
        .danglers = {{false,
                      {0, 0.28F, -0.12F},
                      FeatherFan({SUN, CORAL}, 0.36F, 0.075F, 36).Turn(-78, 0, 0).At(0, 0.28F, -0.1F)}},
        .companions = {Parrot()},
    };
}

// Expects -1 for the left or 1 for the right as side, which only flips x: the run position becomes
// -0.62 or 0.62 and the lobby position -0.5 or 0.5. The flame itself is round and needs no
// mirroring.
Companion FoxFire(std::string name, std::string muzzle, float side)
{
    return {
        .name = std::move(name),
        .part = {Lathe({{0, -0.09F}, {0.06F, -0.07F}, {0.092F, -0.01F}, {0.07F, 0.06F}, {0.025F, 0.11F}, {0, 0.17F}}, 8)
                     .Gradient(CRIMSON, ORANGE)},
        .runPosition = {0.62F * side, MUZZLE_HEIGHT, 0.25F},
        .lobbyPosition = Vec3(0.5F * side, 1.05F, -0.05F),
        .muzzles = {{std::move(muzzle), {0, 0, 0.1F}}},
    };
}

FigureDesign Aska()
{
    const FigurePart ears = PointedEar(WHITE, CRIMSON, 0.3F, {0.19F, 0.21F, 0.07F});
    // Gives an eye its slant, its place and its twin. Every layer of the eye and the brow passes
    // through it, so their own offsets are measured from the middle of an untilted eye and they
    // stay aligned. It works on flat drawings and must therefore run before Decal bends them.
    const auto slant = [](MeshBuilder drawing) { return drawing.Turn(0, 0, 18).At(0.125F, -0.02F, 0).Mirrored(); };
    // One right whisker, copied to two heights and then mirrored, which makes four.
    const MeshBuilder whisker = Polygon({{0, 0}, {0.1F, 0.026F}, {0.095F, -0.004F}}).Paint(CRIMSON);
    // Its first point is the dangler's pivot, and a crimson ring on the head covers the joint. It
    // stays unmirrored, as there is only one and it sweeps to the right.
    const MeshBuilder ponytail = Tube({{{0, 0.22F, -0.18F}, 0.05F},
                                       {{0.03F, 0.34F, -0.3F}, 0.11F},
                                       {{0.16F, 0.26F, -0.44F}, 0.135F},
                                       {{0.3F, 0, -0.48F}, 0.11F},
                                       {{0.36F, -0.24F, -0.46F}, 0.06F},
                                       {{0.48F, -0.4F, -0.48F}, 0}},
                                      7)
                                     .Gradient(VIOLET, RAVEN);
    // Measured from the ground, as it hangs from the body, whereas the ponytail is measured from
    // the head's centre. The ponytail's pivot at 0.22 thus lies at about 1.01 on the standing
    // figure, well above this one at 0.49.
    const MeshBuilder scarf = Feather(0.42F, 0.07F, CRIMSON, CORAL).Turn(-105, 38, 0).At(-0.03F, 0.49F, -0.09F);
    return {
        .head = {Group({
                     Skull(WHITE),
                     Hair({46, 48, 54, 68, 108, 120, 124, 126, 130, 130, 130}, RAVEN),
                     ears.solid,
                     Lathe({{0.085F, 0}, {0.04F, 0.09F}, {0, 0.11F}}, 6)
                         .Scale(1.1F, 1, 0.75F)
                         .Turn(98, 0, 0)
                         .At(0, -0.11F, 0.235F),
                 }),
                 Group({
                     ears.trim,
                     Sphere(0.024F, 5, 3).Paint(INK).At(0, -0.115F, 0.345F),
                     Decal(Oval(0.024F, 0.055F, 4).Paint(CRIMSON).At(0, 0.1F, 0), 1),
                     Decal(slant(Stroke(0.06F, 0.02F, 0.022F).Paint(CRIMSON).At(0.01F, 0.062F, 0)), 1),
                     Decal(
                         Group({MeshBuilder(whisker).At(0.14F, -0.11F, 0), MeshBuilder(whisker).At(0.115F, -0.155F, 0)})
                             .Mirrored(),
                         1),
                     Lathe({{0.07F, 0}, {0.09F, 0.03F}, {0.08F, 0.06F}}, 6)
                         .Paint(CRIMSON)
                         .Turn(-45, 0, 0)
                         .At(0, 0.235F, -0.195F),
                 })},
        .openEyes = Group({
            Decal(slant(Stroke(0.072F, 0.006F, 0.066F).Paint(INK)), 1),
            Decal(slant(Oval(0.02F, 0.024F, 6).Paint(SUN).At(-0.006F, 0.005F, 0)), 2),
            Decal(slant(Oval(0.009F, 0.009F, 4).At(0, 0.016F, 0)), 3),
        }),
        .body = {Group({
            Torso({{0, 0.19F, RAVEN},
                   {0.18F, 0.19F, RAVEN},
                   {0.145F, 0.29F, CRIMSON},
                   {0.145F, 0.35F, RAVEN},
                   {0.125F, 0.5F, RAVEN}}),
            Neckerchief(CRIMSON),
        })},
        .arm = Arm(RAVEN, WHITE),
        .leg = Leg(WHITE, NIGHT),
        .shadowRadius = 0.33F,
        .danglers = {{true, {0, 0.22F, -0.18F}, ponytail}, {false, {0, 0.49F, -0.09F}, scarf}},
        .companions = {FoxFire("Sub", "Fire_Point1", -1), FoxFire("Sub2", "Fire_Point2", 1)},
    };
}

FigureDesign BoomShaka()
{
    const MeshBuilder turban = Banded({{0.27F, -0.03F, VIOLET},
                                       {0.355F, 0.03F, CREAM},
                                       {0.385F, 0.13F, CREAM},
                                       {0.335F, 0.195F, VIOLET},
                                       {0.29F, 0.245F, CREAM},
                                       {0.19F, 0.32F, CREAM},
                                       {0.07F, 0.345F, SUN},
                                       {0, 0.44F, SUN}},
                                      16);
    const MeshBuilder beard = Tube({{{0, -0.17F, 0.09F}, 0.17F},
                                    {{0, -0.25F, 0.15F}, 0.14F},
                                    {{0, -0.33F, 0.22F}, 0.06F},
                                    {{0, -0.34F, 0.33F}, 0}},
                                   8);
    // The right half only. It starts at x = 0 so that the two halves meet under the nose once
    // mirrored.
    const MeshBuilder moustache = Tube({{{0, -0.11F, 0.29F}, 0.02F},
                                        {{0.08F, -0.14F, 0.295F}, 0.042F},
                                        {{0.17F, -0.135F, 0.27F}, 0.032F},
                                        {{0.25F, -0.06F, 0.24F}, 0}},
                                       5);
    // Takes the place of legs, which this design leaves out. It starts at y = 0.3, overlapping the
    // body's lower edge at 0.25, so that no gap opens as it swings about its pivot at 0.29.
    const MeshBuilder smoke = Tube({{{0, 0.3F, 0}, 0.15F},
                                    {{0.02F, 0.2F, 0}, 0.165F},
                                    {{-0.03F, 0.11F, -0.04F}, 0.115F},
                                    {{-0.16F, 0.06F, -0.12F}, 0.075F},
                                    {{-0.3F, 0.09F, -0.2F}, 0.048F},
                                    {{-0.37F, 0.2F, -0.24F}, 0}},
                                   8);
    // Colours the body face by face: a sash below, then bare skin in a strip down the front and a
    // waistcoat elsewhere. The limit of 0.33 matches a ring of the body's profile, so the colours
    // part along an edge; moving the ring means moving the limit. The test on z keeps the strip
    // off the back.
    const auto outfit = [](Vec3 face) {
        if (face.y < 0.33F)
            return SUN;
        return face.z > 0 && std::abs(face.x) < 0.11F ? SKY : CRIMSON;
    };
    // The head is a full ellipsoid instead of a Skull, because the turban leaves its lower back in
    // view; only the top under the turban is cut away. The arm is built by hand but still puts its
    // hand near ARM_LENGTH, and the shoulders are set 0.27 apart from the middle to suit a chest
    // 0.29 wide at that height.
    return {
        .head = {Group({
                     Ellipsoid(HEAD_RADII, 14, 8).Paint(SKY).Without([](Vec3 face) { return face.y > 0.17F; }),
                     MeshBuilder(turban).Turn(-12, 0, 0).At(0, 0.1F, -0.02F),
                     MeshBuilder(beard).Scale(1.35F, 1, 1).Paint(RAVEN),
                     Feather(0.3F, 0.06F, CORAL, PINK).Turn(-12, 0, 0).At(0, 0.28F, 0.33F),
                 }),
                 Group({
                     MeshBuilder(moustache).Paint(INK).Mirrored(),
                     Decal(Stroke(0.06F, 0.012F, 0.03F).Paint(INK).Turn(0, 0, 14).At(0.115F, 0.062F, 0).Mirrored(), 2),
                     Stroke(0.06F, -0.016F, 0.034F).At(0, -0.19F, 0.3F),
                     Sphere(0.04F, 5, 3).Paint(DENIM).At(0, -0.07F, 0.285F),
                     Oval(0.07F, 0.085F).Paint(SUN).Turn(-12, 0, 0).At(0, 0.275F, 0.345F),
                     Gem(0.05F, 0.125F, MINT).Scale(1, 1, 0.6F).At(0, 0.275F, 0.355F),
                     Torus(0.05F, 0.015F, 6, 3).Paint(SUN).AlongZ().At(0.32F, -0.11F, 0.02F).Mirrored(),
                 })},
        .openEyes = OpenEyes(MINT),
        .body = {Lathe({{0.15F, 0.25F}, {0.2F, 0.28F}, {0.2F, 0.33F}, {0.29F, 0.47F}, {0.22F, 0.57F}, {0, 0.6F}}, 12)
                     .Scale(1, 1, 0.72F)
                     .PaintFaces(outfit)},
        .arm = Group({
            Banded({{0, -0.08F, SKY},
                    {0.085F, -0.03F, SKY},
                    {0.09F, 0.05F, SKY},
                    {0.066F, 0.12F, SUN},
                    {0.075F, 0.175F, SUN},
                    {0, 0.18F, SUN}},
                   6),
            Sphere(0.078F, 6, 4).Paint(SKY).At(0, ARM_LENGTH + 0.01F, 0),
        }),
        .shoulderWidth = 0.27F,
        .shadowRadius = 0.38F,
        .danglers = {{false, {0, 0.29F, 0}, MeshBuilder(smoke).Gradient(ICE, DENIM)}},
    };
}

} // namespace

// Builds the whole design anew on each call, so a caller that needs it often should keep the
// result. A new character needs a case here as well as its own builder.
FigureDesign DesignOf(ECharacter character)
{
    switch (character) {
    case ECharacter::Shering: return Shering();
    case ECharacter::MingMing: return MingMing();
    case ECharacter::MiMi: return MiMi();
    case ECharacter::MingKu: return MingKu();
    case ECharacter::Lucia: return Lucia();
    case ECharacter::ChaCha: return ChaCha();
    case ECharacter::Aska: return Aska();
    case ECharacter::BoomShaka: return BoomShaka();
    case ECharacter::None: break;
    }
    // Reached for None and for any value without a case, so a caller gets an exception and never
    // an empty figure.
    throw std::invalid_argument("There is no figure for this character");
}

} // namespace Content
