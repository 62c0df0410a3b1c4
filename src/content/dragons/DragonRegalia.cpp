/*
 * Models what all breeds share: the eyes and blush, and the things worn at certain visual levels.
 * Face parts are laid on the head through DragonSculpt::OnHead, while the scarf and armour are
 * scaled to a trunk's girth passed in by the caller. The coat that a piece fills decides its
 * colouring: accent follows the breed's level colours, and painted keeps the colours given here.
 * The sculpt sets how much detail a mesh gets.
 */
#include "content/dragons/DragonRegalia.h"

#include "content/models/Palette.h"

namespace Content::DragonRegalia {

using namespace Palette;
using namespace Shape;

namespace {

constexpr float EYE_YAW = 31;
constexpr float EYE_ELEVATION = 9;

MeshBuilder Face(const DragonSculpt& sculpt, const MeshBuilder& eye, const MeshBuilder& glints)
{
    const MeshBuilder blush =
        DragonSculpt::OnHead(sculpt.Spot(0.028F, 0.017F).Paint(Lighter(CORAL, 0.4F)), 52, -14, 0.002F);
    // Eye and blush are made for one side and mirrored together, so a change to either reaches
    // both sides of the face.
    MeshBuilder face = Group({DragonSculpt::OnHead(eye, EYE_YAW, EYE_ELEVATION, 0.002F), blush}).Mirrored();
    // The light comes from one side, so the glints are not mirrored.
    for (const float yaw : {-EYE_YAW, EYE_YAW})
        face.Add(DragonSculpt::OnHead(glints, yaw, EYE_ELEVATION, 0.009F));
    return face;
}

/// A ring whose lower edge is cut into teeth.
MeshBuilder Toothed(MeshBuilder piece, float edgeHeight, float toothLength, int teeth)
{
    return piece.Warp([=](Vec3 point) {
        // Moves just the vertices that lie on the given edge, so it works for the shell's rim at 0
        // and the crown's at RIM. The ring needs twice as many sides as teeth: with 5 teeth and 10
        // sides, neighbours are 36 degrees apart, which the cosine sees as 180, so they shift in
        // opposite directions and form points.
        if (std::abs(point.y - edgeHeight) < 0.001F)
            point.y += toothLength * std::cos(static_cast<float>(teeth) * std::atan2(point.x, point.z));
        return point;
    });
}

MeshBuilder Gem(float size, Color color)
{
    // A four-sided pyramid, turned so that its tip points along z and narrowed to 0.8 of its
    // width.
    return Lathe({{size, 0}, {0, size * 0.7F}}, 4).Faceted().Paint(Lighter(color, 0.15F)).AlongZ().Scale(0.8F, 1, 1);
}

} // namespace

MeshBuilder OpenEyes(const DragonSculpt& sculpt, Color iris)
{
    // The layers are stepped forward, iris by 0.002 and pupil by 0.004, so that they do not fight
    // for the same depth. With the eye's own 0.002 the pupil reaches 0.006, still behind the
    // glints at 0.009.
    const MeshBuilder eye = Group(
        {sculpt.Spot(0.046F, 0.058F).Paint(INK),
         sculpt.Detail(Group({sculpt.Spot(0.036F, 0.045F).Gradient(Lighter(iris, 0.2F), INK).At(0, -0.005F, 0.002F),
                              sculpt.Spot(0.021F, 0.028F).Paint(INK).At(0, 0.004F, 0.004F)}))});
    return Face(sculpt, eye,
                Group({sculpt.Spot(0.016F, 0.018F).At(0.012F, 0.024F, 0),
                       sculpt.Detail(sculpt.Spot(0.007F, 0.007F).At(-0.016F, -0.02F, 0))}));
}

MeshBuilder ShutEyes(const DragonSculpt& sculpt)
{
    // Traces a sagging crescent, first along its lower edge from left to right, then back along
    // the upper one. It is thickest in the middle, from -0.034 to -0.013, and tapers to a point at
    // each end.
    const MeshBuilder lashes = Polygon({{-0.05F, 0.008F},
                                        {-0.028F, -0.026F},
                                        {0, -0.034F},
                                        {0.028F, -0.026F},
                                        {0.05F, 0.008F},
                                        {0.024F, -0.008F},
                                        {0, -0.013F},
                                        {-0.024F, -0.008F}});
    return Face(sculpt, MeshBuilder(lashes).Paint(INK), {});
}

DragonPiece Eggshell(const DragonSculpt& sculpt)
{
    const int teeth = sculpt.isFine ? 8 : 5;
    const MeshBuilder shell = Lathe({{0.152F, 0}, {0.135F, 0.06F}, {0.085F, 0.115F}, {0, 0.14F}}, teeth * 2);
    return {.painted = Toothed(shell, 0, 0.022F, teeth).Gradient(CREAM, WHITE).At(0, 0.125F, 0).Turn(-10, 0, -10)};
}

DragonPiece BrowGem(Color gem)
{
    return {.painted = DragonSculpt::OnHead(Gem(0.034F, gem), 0, 29, -0.004F)};
}

DragonPiece Crown(const DragonSculpt& sculpt)
{
    constexpr int POINTS = 5;
    constexpr float RIM = 0.09F;
    MeshBuilder crown =
        Toothed(Lathe({{0.066F, 0}, {0.088F, RIM}}, POINTS * 2), RIM, 0.028F, POINTS).TwoSided().Gradient(ORANGE, SUN);
    crown.Add(sculpt.Detail(Gem(0.02F, CORAL).At(0, RIM / 2, 0.075F).Around(POINTS)));
    return {.painted = crown.At(0, 0.175F, 0).Turn(-4, 0, 0)};
}

DragonPiece Scarf(const DragonSculpt& sculpt, Vec3 girth)
{
    // A ring of radius 1 is stretched to the trunk's width and depth, so the collar fits any breed
    // while its height stays fixed.
    const MeshBuilder collar = Torus(1, 0.28F, sculpt.Sides(6), sculpt.Sides(3))
                                   .Scale(girth.x * 0.9F, 0.12F, girth.z * 0.95F)
                                   .At(0, 0.075F, 0.015F);
    const MeshBuilder tip =
        Extrude({{-0.07F, 0}, {0.07F, 0}, {0, -0.11F}}, 0.016F).Turn(-12, 0, 0).At(0, 0.065F, girth.z * 1.15F);
    return {.accent = Group({collar, tip})};
}

DragonPiece Armour(const DragonSculpt& sculpt, Vec3 girth, Color metal, Color gem)
{
    // The profile is in units of the girth. Around an ellipsoid trunk it stays clear at every
    // step: at 0.8 of the height the trunk's radius is 0.6, and the plate's is 0.8.
    const MeshBuilder cuirass = Lathe({{1.12F, -0.3F}, {1.16F, 0.15F}, {0.8F, 0.8F}}, sculpt.Sides(7))
                                    .Scale(girth.x, girth.y, girth.z)
                                    .At(0, 0, 0.008F);
    const MeshBuilder pauldron =
        Dome(0.066F, sculpt.Sides(5), sculpt.isFine ? 3 : 1).Turn(0, 0, -42).At(girth.x * 0.98F, 0.055F, 0.03F);
    return {
        .painted = Group(
            {Group({cuirass, MeshBuilder(pauldron).Mirrored()}).Gradient(Darker(metal, 0.12F), Lighter(metal, 0.2F)),
             Gem(0.042F, gem).At(0, 0.005F, girth.z * 1.15F + 0.006F)})};
}

} // namespace Content::DragonRegalia
