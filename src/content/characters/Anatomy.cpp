/*
 * Makes the parts of a character as meshes: skull, eyes, mouths, hair, hood, arms and legs.
 * Features of the face are drawn flat and then bent onto a rounded surface by Decal, whose layers
 * keep stacked drawings apart. Skull and hair are both shaped by HEAD_RADII, so they fit each
 * other when the head changes. The front is towards positive z. Each function returns a finished
 * builder and keeps no state, so parts can be made in any order.
 */
#include "content/characters/Anatomy.h"

namespace Content::Anatomy {

using namespace Palette;
using namespace Shape;

namespace {

// The eye on the side of positive x. Its z has no effect, since Decal works out the depth anew.
const Vec3 EYE_CENTRE{0.118F, -0.035F, 0};
constexpr float MOUTH_HEIGHT = -0.135F;

/// Puts a drawing on both eyes without mirroring it, so that both catch the light from one side.
MeshBuilder OnBothEyes(const MeshBuilder& drawing)
{
    return Group({MeshBuilder(drawing).At(EYE_CENTRE), MeshBuilder(drawing).At(-EYE_CENTRE.x, EYE_CENTRE.y, 0)});
}

} // namespace

MeshBuilder Decal(MeshBuilder drawing, int layer, Vec3 radii)
{
    constexpr float LAYER_GAP = 0.005F;
    return drawing.Warp([&](Vec3 point) {
        // Solves the ellipsoid's equation for z: the middle of the face gets the full radii.z, the
        // outline 0. Points beyond the outline would give a negative root and are held at 0. Each
        // layer lifts the drawing by 0.005, so that surfaces on top of one another don't flicker.
        const Vec2 across = Vec2(point) / Vec2(radii);
        const float depth = radii.z * std::sqrt(std::max(0.0F, 1 - glm::dot(across, across)));
        return Vec3(point.x, point.y, depth + LAYER_GAP * static_cast<float>(layer));
    });
}

MeshBuilder Skull(Color skin)
{
    // Leaves out the crown and most of the back, so hair or a hood has to cover them.
    return Ellipsoid(HEAD_RADII, 16, 9).Paint(skin).Without([](Vec3 face) {
        return face.y > 0.24F || (face.z < -0.1F && face.y > -0.2F);
    });
}

MeshBuilder OpenEyes(Color iris)
{

    // Ink, iris and glints take layers 1 to 3. The iris is lowered by 0.017, which leaves 0.045 of
    // ink above it and 0.011 below, like a heavy upper lid.
    return Group({
        Decal(OnBothEyes(Oval(0.052F, 0.068F, 12).Paint(INK)), 1),

        Decal(OnBothEyes(Oval(0.036F, 0.04F).Gradient(Lighter(iris, 0.2F), Darker(iris, 0.7F)).At(0, -0.017F, 0)), 2),
        Decal(OnBothEyes(Oval(0.02F, 0.022F).At(0.015F, 0.028F, 0)), 3),
        Decal(OnBothEyes(Oval(0.01F, 0.01F, 5).At(-0.018F, -0.026F, 0)), 3),
    });
}

MeshBuilder LashedEyes(Color iris)
{
    MeshBuilder lash = Polygon({{0.034F, 0.048F}, {0.074F, 0.044F}, {0.048F, 0.018F}}).Paint(INK);
    // Mirrored, unlike the eyes, because the lash has to point outwards on both sides.
    return OpenEyes(iris).Add(Decal(lash.At(EYE_CENTRE).Mirrored(), 1));
}

MeshBuilder ClosedEyes()
{
    return Decal(OnBothEyes(Stroke(0.058F, -0.026F, 0.02F).Paint(INK)), 1);
}

MeshBuilder DazedEyes()
{
    // Mirrored about its own middle before it is put on the eyes, so the slanted stroke becomes a
    // cross on each.
    return Decal(OnBothEyes(Stroke(0.068F, 0, 0.03F).Paint(INK).Turn(0, 0, 45).Mirrored()), 1);
}

MeshBuilder Cheeks(Color skin)
{
    return Decal(Oval(0.04F, 0.024F).Paint(Mix(skin, CORAL, 0.5F)).At(0.182F, -0.122F, 0).Mirrored(), 1);
}

MeshBuilder Smile()
{
    return Decal(Stroke(0.045F, -0.022F, 0.015F).Paint(INK).At(0, MOUTH_HEIGHT, 0), 1);
}

MeshBuilder Laugh()
{
    const MeshBuilder mouth = Polygon({{-0.046F, 0.008F},
                                       {-0.036F, -0.026F},
                                       {-0.014F, -0.044F},
                                       {0.014F, -0.044F},
                                       {0.036F, -0.026F},
                                       {0.046F, 0.008F}});
    // The small oval lies one layer above the mouth and stays inside it: it ends 0.039 below
    // MOUTH_HEIGHT, the mouth 0.044.
    return Group({
        Decal(MeshBuilder(mouth).Paint(Darker(CORAL, 0.7F)).At(0, MOUTH_HEIGHT, 0), 1),
        Decal(Oval(0.023F, 0.013F, 6).Paint(CORAL).At(0, MOUTH_HEIGHT - 0.026F, 0), 2),
    });
}

MeshBuilder CatMouth()
{
    return Group({
        Decal(Stroke(0.028F, -0.018F, 0.013F).Paint(INK).At(0.026F, MOUTH_HEIGHT, 0).Mirrored(), 1),
        Decal(Polygon({{-0.016F, 0}, {0.016F, 0}, {0, -0.02F}}).Paint(CORAL).At(0, MOUTH_HEIGHT + 0.03F, 0), 1),
    });
}

// `hairline` holds angles in degrees down from the crown, evenly spaced from the front to the back
// of the head, and both sides use the same ones. It needs at least two entries. With nine there
// are eight steps of 22.5 degrees, and the fifth entry is at the side of the head.
MeshBuilder Hair(const std::vector<float>& hairline, Color color)
{
    constexpr int RINGS = 6;
    constexpr float VOLUME = 1.13F;
    constexpr float TUCK = 0.94F;
    constexpr float FLANGE_DEGREES = 4;
    constexpr float LONGEST = 136;
    const int steps = static_cast<int>(hairline.size()) - 1;
    // A dome with a flange at its rim, each meridian cut off at the hairline; the flange tucks into the head and draws
    // a dark line there.
    std::vector<Vec2> profile{{2, 0}};
    // The radius is only a marker here: 0 to 1 is the share of the way down from the crown, and 2
    // stands for the flange. The heights stay 0 because drape gives the real shape.
    for (int ring = RINGS; ring >= 0; --ring)
        profile.emplace_back(static_cast<float>(ring) / RINGS, 0);
    const auto drape = [&](Vec3 point) {
        const float yaw = std::atan2(point.x, point.z);
        // The yaw's share of a half turn is at most 1, so the index never passes the last entry.
        const auto step = static_cast<std::size_t>(std::lround(std::abs(yaw) / PI * static_cast<float>(steps)));
        const float reach = glm::length(point);
        const bool isFlange = reach > 1.5F;
        // A ring half way out wants 0.5 * 136 = 68 degrees. Where the hairline is at 50 it stops
        // there, and the flange goes on to 54, sunk into the head by TUCK.
        const float polar =
            glm::radians(isFlange ? hairline[step] + FLANGE_DEGREES : std::min(hairline[step], reach * LONGEST));
        const Vec3 direction{std::sin(polar) * std::sin(yaw), std::cos(polar), std::sin(polar) * std::cos(yaw)};
        return direction * HEAD_RADII * (isFlange ? TUCK : VOLUME);
    };
    const auto shade = [&](Vec3 point) {
        // Hair stands at 1.13 times the head's radii and the flange at 0.94, so a length below 1
        // picks out the flange.
        const bool isTucked = glm::length(point / HEAD_RADII) < 1;
        return isTucked ? Darker(color, 0.9F) : Mix(Darker(color, 0.08F), Lighter(color, 0.12F), 0.5F + 2 * point.y);
    };
    // Twice the steps gives the meridians for both sides. The paint comes after the warp, because
    // shade measures the draped shape.
    return Lathe(profile, 2 * steps).Warp(drape).Smoothed().PaintBy(shade);
}

MeshBuilder Hood(Vec3 radii, Color color, Color rim)
{
    // Radius and height of each ring, close to a unit sphere. The last two turn back inwards and
    // give the opening a thick rim.
    const std::vector<Seam> seams{{0, -1, color},         {0.45F, -0.9F, color}, {0.78F, -0.63F, color},
                                  {0.97F, -0.24F, color}, {0.98F, 0.22F, color}, {0.82F, 0.62F, rim},
                                  {0.74F, 0.7F, rim},     {0.62F, 0.48F, rim}};
    // The turn brings the open end to the front, leaning slightly down. Scaling comes after it, so
    // that the radii apply to the head's own width, height and depth.
    return Banded(seams, 18).Turn(100, 0, 0).Scale(radii.x, radii.y, radii.z);
}

MeshBuilder Arm(Color sleeve, Color hand, float girth)
{
    // The sleeve stops 0.045 * girth short of the hand's middle, and the hand's radius is 0.056 *
    // girth, so they overlap at any girth.
    const float cuff = ARM_LENGTH - 0.045F * girth;
    return Group({
        Lathe({{0, -0.04F}, {0.046F * girth, 0}, {0.054F * girth, cuff}, {0, cuff}}, 6).Paint(sleeve),
        Sphere(0.056F * girth, 8, 4).Paint(hand).At(0, ARM_LENGTH, 0),
    });
}

MeshBuilder Leg(Color stocking, Color shoe, float girth)
{
    // Built standing on the ground and then lowered by HIP_HEIGHT, which puts the origin at the
    // hip to turn about. The stocking's open lower end at 0.09 is hidden in the shoe as long as
    // 0.11 * girth is higher than that.
    return Group({
                     Lathe({{0.04F * girth, 0.09F}, {0.056F * girth, HIP_HEIGHT + 0.03F}}, 6).Paint(stocking),
                     Lathe({{0, 0}, {0.068F, 0}, {0.07F, 0.05F}, {0.045F, 0.1F}, {0, 0.11F}}, 8)
                         .Scale(girth, girth, 1.3F * girth)
                         .Paint(shoe)
                         .At(0, 0, 0.02F),
                 })
        .At(0, -HIP_HEIGHT, 0);
}

} // namespace Content::Anatomy
