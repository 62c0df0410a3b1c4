/*
 * Models the guns of eight lines, with one function for each line. All work the same way: the
 * grade's finish gives three colours, its rank gives sizes through Grown, and thresholds or small
 * tables by rank add and swap parts, so a gun changes in form as well as in size. The helpers set
 * the shared frame, in which z runs to the muzzle, y up and x out to the flanks. Honours serves
 * every line, and some parts give way to it. Nothing is kept between calls.
 */
#include "content/guns/GunLines.h"

#include "content/guns/Guns.h"
#include "content/models/Palette.h"
#include "content/models/Trimmings.h"

namespace Content {

// Gives the first value at rank 0 and the last at the end of the line; with eleven guns, rank 5 is
// halfway. The cast comes before the division, or every rank but the last would give 0.
float GunGrade::Grown(float first, float last) const
{
    return Lerp(first, last, static_cast<float>(rank) / (GUNS_PER_LINE - 1));
}

namespace GunLines {

using namespace Palette;
using namespace Shape;

namespace {

// Firecracker's fins and RayGun's dark spheres stop at this rank, where the wings come in.
constexpr int WINGED_RANK = 8;
// The scopes of PopGun and RayGun stop here, as the crown takes the place on top.
constexpr int CROWNED_RANK = 10;

/// A banded shape whose seams run along z.
MeshBuilder Barrel(const std::vector<Seam>& seams, int sides = 8)
{
    return Banded(seams, sides).AlongZ();
}

MeshBuilder Collar(float radius, float z, Color color, int sides = 8)
{
    return Barrel({{radius * 0.6F, z - 0.022F, color}, {radius, z, color}, {radius * 0.6F, z + 0.022F, color}}, sides);
}

/// A slab whose outline is drawn from the side, as (z, y) points.
MeshBuilder Plate(const std::vector<Vec2>& outline, float width, Color color)
{
    // Extrude draws in the xy plane; the turn carries x to z and lays the thickness across the
    // gun.
    return Extrude(outline, width).Turn(0, -90, 0).Paint(color);
}

MeshBuilder Grip(Color color)
{
    return Plate({{-0.04F, 0}, {0.06F, 0}, {0.025F, -0.19F}, {-0.085F, -0.17F}}, 0.06F, color);
}

/// Puts a flat drawing on both flanks.
MeshBuilder OnFlanks(MeshBuilder drawing, float halfWidth, float z)
{
    // The quarter turn points a drawing that faces +z along +x, and the mirror fills the other
    // flank. Flat drawings need slightly more than the body's half width, as in drum + 0.004F, or
    // they would sink into it.
    return drawing.Turn(0, 90, 0).At(halfWidth, 0, z).Mirrored();
}

/// `count` copies of a barrel round the axis, the first on top.
MeshBuilder Cluster(MeshBuilder barrel, int count, float spread)
{
    // A lone barrel stays on the axis and ignores the spread.
    return count == 1 ? barrel : barrel.At(0, spread, 0).Around(count, FORWARD);
}

MeshBuilder Scope(const GunFinish& finish, float y, float z)
{
    return Barrel({{0, -0.08F, finish.trim}, {0.03F, -0.08F, finish.trim}, {0.048F, 0.09F, ICE}, {0, 0.1F, ICE}}, 6)
        .At(0, y, z);
}

/// The honours of a line's last guns: wings, and at the very end a crown. They sit round (0, top, z).
MeshBuilder Honours(const GunGrade& grade, float top, float z)
{
    MeshBuilder honours;
    if (grade.rank >= WINGED_RANK) {
        const MeshBuilder wing = Plate(
            {{0.05F, 0}, {0, 0.13F}, {-0.2F, 0.24F}, {-0.15F, 0.14F}, {-0.2F, 0.12F}, {-0.12F, 0.06F}, {-0.14F, 0.02F}},
            0.018F, WHITE);
        // With eleven guns the scale comes to 0.8, 0.925 and 1.05 at ranks 8 to 10. The negative
        // start only makes the growth steeper, as lower ranks do not get here.
        honours.Add(MeshBuilder(wing)
                        .Gradient(grade.finish.accent, WHITE)
                        .Scale(grade.Grown(-0.2F, 1.05F))
                        .Turn(0, 0, -32)
                        .At(0.06F, top * 0.3F, z - 0.06F)
                        .Mirrored());
    }
    if (grade.rank >= CROWNED_RANK) {
        const auto prongs = [](Vec3 point) {
            // Only the rim at 0.085 lies above 0.05, so the base and the middle stay put. The
            // cosine has five crests, which takes ten sides: one for each prong and one for each
            // dip.
            return point + UP * (point.y > 0.05F ? 0.028F * std::cos(5 * std::atan2(point.x, point.z)) : 0);
        };
        honours.Add(Lathe({{0, 0}, {0.055F, 0}, {0.08F, 0.085F}, {0, 0.04F}}, 10)
                        .Warp(prongs)
                        .Gradient(Mix(ORANGE, SUN, 0.5F), SUN)
                        .At(0, top, z + 0.04F));
    }
    return honours;
}

} // namespace

MeshBuilder PopGun(const GunGrade& grade)
{
    const auto [body, trim, accent] = grade.finish;
    // Indexed by rank without a check, so the rank must lie within 0 to 10 and the table needs an
    // entry for each gun. The count does not simply rise: rank 4 drops back to one barrel, which
    // gets a flare of 2 instead of 1.3.
    const int barrels = std::array{1, 1, 1, 2, 1, 2, 3, 2, 3, 4, 4}[grade.rank];
    const float bore = barrels == 1 ? grade.Grown(0.045F, 0.08F) : 0.042F;
    const float flare = grade.rank == 4 ? 2.0F : 1.3F;
    const float drum = grade.Grown(0.075F, 0.115F);
    MeshBuilder gun = Group({
        Grip(Darker(WOOD, 0.1F)),
        Plate({{-0.07F, 0}, {-0.12F, 0.11F}, {-0.08F, 0.12F}, {-0.01F, 0.03F}}, 0.03F, trim),
        Barrel({{0, -0.07F, body},
                {drum * 0.7F, -0.04F, body},
                {drum * 0.75F, 0.04F, trim},
                {drum, 0.06F, trim},
                {drum, 0.19F, trim},
                {0, 0.22F, trim}}),
        Cluster(Barrel({{bore, 0.19F, body}, {bore, 0.48F, accent}, {bore * flare, 0.55F, INK}, {0, 0.54F, INK}},
                       barrels > 2 ? 5 : 7),
                barrels, 0.052F),
        Honours(grade, drum, 0.1F),
    });
    if (barrels == 1)
        gun.Add(Barrel({{bore * 0.7F, 0.54F, SAND}, {bore * 0.95F, 0.61F, SAND}, {0, 0.61F, SAND}}, 6));
    if (grade.rank >= 1)
        gun.Add(OnFlanks(Polygon(StarOutline(drum * 0.65F, drum * 0.3F)).Paint(accent), drum + 0.004F, 0.125F));
    // A cluster reaches 0.052 + 0.042 = 0.094 from the axis, so one collar of 0.115 goes round all
    // its barrels.
    if (grade.rank >= 2)
        gun.Add(Collar(barrels == 1 ? bore + 0.03F : 0.115F, 0.36F, trim));
    if (grade.rank >= 5 && grade.rank < CROWNED_RANK)
        gun.Add(Scope(grade.finish, drum + 0.035F, 0.2F));
    if (grade.rank >= 7)
        gun.Add(Plate({{0.2F, -0.06F}, {0.46F, -0.08F}, {0.42F, -0.15F}, {0.22F, -0.15F}}, 0.07F, WOOD));
    return gun;
}

MeshBuilder Firecracker(const GunGrade& grade)
{
    const auto [body, trim, accent] = grade.finish;
    // Needs one entry for each rank, as in PopGun. Rank 5 goes back to a single rocket, nearly
    // twice as thick as the bundled ones.
    const int rockets = std::array{1, 1, 1, 2, 2, 1, 3, 3, 3, 4, 4}[grade.rank];
    const float girth = rockets == 1 ? grade.Grown(0.062F, 0.15F) : 0.056F;
    // Zero for a lone rocket, so that girth + spread is the outer radius of the load in either
    // case. The collar, the fins, the honours and the part slung below all build on that sum.
    const float spread = rockets == 1 ? 0 : grade.Grown(0.05F, 0.085F);
    const MeshBuilder rocket = Barrel({{0, -0.04F, trim},
                                       {girth, -0.03F, trim},
                                       {girth, 0.03F, body},
                                       {girth, 0.38F, accent},
                                       {girth * 1.4F, 0.39F, accent},
                                       {0, 0.6F, accent}},
                                      rockets > 2 ? 5 : 7);
    MeshBuilder gun = Group({
        Grip(NIGHT).At(0, -0.02F, 0.03F),
        Cluster(rocket, rockets, spread),
        Tube({{{0, 0, -0.02F}, 0.014F}, {{0, 0.01F, -0.1F}, 0.014F}, {{0, 0.07F, -0.14F}, 0.012F}}, 3).Paint(SAND),
        Star(0.055F, 0.026F, 0.04F, 5).Paint(SUN).Turn(0, 90, 0).At(0, 0.1F, -0.15F),
        Honours(grade, girth + spread, 0.16F),
    });
    if (grade.rank >= 1)
        gun.Add(Collar(girth + spread + 0.022F, 0.27F, trim));
    // The roots start 0.012 inside the outer radius, so the first fin bites into the top rocket.
    if (grade.rank >= 2 && grade.rank < WINGED_RANK)
        gun.Add(Plate({{0.13F, 0}, {-0.03F, 0}, {-0.07F, 0.085F}}, 0.016F, accent)
                    .At(0, girth + spread - 0.012F, 0)
                    .Around(3, FORWARD));
    if (grade.rank >= 4)
        gun.Add(Banded({{0, -0.11F, SUN},
                        {0.018F, -0.05F, CORAL},
                        {0.052F, -0.025F, CORAL},
                        {0.052F, 0.02F, CORAL},
                        {0.018F, 0.045F, SUN},
                        {0, 0.09F, SUN}},
                       5)
                    .At(0, -girth - spread - 0.06F, 0.29F));
    return gun;
}

MeshBuilder CandyGun(const GunGrade& grade)
{
    const auto [body, trim, accent] = grade.finish;
    const float bore = grade.Grown(0.04F, 0.056F);
    const float belly = grade.Grown(0.095F, 0.13F);
    // At rank 0 the band matches the white around it, so the stripe first shows at rank 1.
    const Color stripe = grade.rank == 0 ? WHITE : trim;
    const MeshBuilder cane = Barrel({{bore, 0.14F, WHITE},
                                     {bore, 0.3F, stripe},
                                     {bore, 0.38F, WHITE},
                                     {bore, 0.47F, accent},
                                     {bore * 1.45F, 0.58F, INK},
                                     {0, 0.57F, INK}},
                                    6);
    // The cane is set off the axis by its bore and 0.016 more, then mirrored, which leaves a gap
    // of 0.032 between the two.
    MeshBuilder gun = Group({
        Grip(trim),
        Ellipsoid({belly, belly * 0.9F, 0.17F}, 8, 4).Paint(body).At(0, 0, 0.09F),
        MeshBuilder(cane).At(bore + 0.016F, 0, 0).Mirrored(),
        Plate({{-0.05F, 0}, {-0.17F, 0.085F}, {-0.14F, 0}, {-0.17F, -0.07F}}, 0.035F, accent),
        Honours(grade, belly + 0.15F, 0.06F),
    });
    if (grade.rank >= 2)
        gun.Add(OnFlanks(
            Polygon({{0, -0.05F}, {0.052F, 0.005F}, {0.03F, 0.04F}, {0, 0.018F}, {-0.03F, 0.04F}, {-0.052F, 0.005F}})
                .Paint(accent),
            belly + 0.002F, 0.09F));
    // The body's top is at belly * 0.9, so whatever stands here is sunk into it a little.
    const Vec3 top{0, belly * 0.8F, 0.1F};
    // One topper at a time, tested from the highest rank down, so the order of the branches
    // matters: 7 and up, 5 to 6, 3 to 4, 1 to 2, and none at rank 0.
    if (grade.rank >= 7) {
        gun.Add(Banded({{0.06F, 0, trim},
                        {0.11F, 0.04F, CREAM},
                        {0.1F, 0.095F, accent},
                        {0.065F, 0.135F, CREAM},
                        {0.055F, 0.175F, CREAM},
                        {0, 0.23F, CREAM}},
                       7)
                    .At(top));
    } else if (grade.rank >= 5) {
        gun.Add(Banded({{0, -0.025F, WHITE},
                        {0.035F, -0.022F, accent},
                        {0.07F, -0.018F, WHITE},
                        {0.105F, 0, WHITE},
                        {0.07F, 0.018F, accent},
                        {0.035F, 0.022F, WHITE},
                        {0, 0.025F, WHITE}})
                    .Turn(0, 0, 90)
                    .At(top + UP * 0.1F));
    } else if (grade.rank >= 3) {
        gun.Add(Banded({{0.05F, 0, trim},
                        {0.055F, 0.03F, ICE},
                        {0.085F, 0.09F, ICE},
                        {0.055F, 0.15F, accent},
                        {0, 0.18F, accent}},
                       7)
                    .At(top));
    } else if (grade.rank >= 1) {
        gun.Add(Sphere(0.042F, 6).Paint(CORAL).At(top + UP * 0.035F));
    }
    // Ranks 4, 6, 8 and 10. The stretch of 1.9 takes the collar round both canes: at the last rank
    // 0.086 * 1.9 = 0.163 against their outer edge at 0.128.
    if (grade.rank >= 4 && grade.rank % 2 == 0)
        gun.Add(Collar(bore + 0.03F, 0.3F, body).Scale(1.9F, 1, 1));
    return gun;
}

MeshBuilder BrassHorn(const GunGrade& grade)
{
    const auto [body, trim, accent] = grade.finish;
    const float pipe = grade.Grown(0.028F, 0.046F);
    const float bell = grade.Grown(0.1F, 0.21F);
    // The names body and trim are structured bindings, which some compilers will not let a plain
    // [&] capture, so they are copied in by name.
    const auto horn = [&, body = body, trim = trim](int sides) {
        // The last seam goes back to z = 0.5, behind the rim at 0.6, which makes the bell hollow.
        return Barrel({{pipe, 0, body},
                       {pipe * 1.2F, 0.34F, body},
                       {bell * 0.5F, 0.5F, body},
                       {bell * 0.9F, 0.575F, trim},
                       {bell, 0.6F, Darker(body, 0.4F)},
                       {0, 0.5F, INK}},
                      sides);
    };
    MeshBuilder gun = Group({
        Grip(accent),
        horn(10),
        Barrel({{0, -0.14F, trim}, {pipe * 1.7F, -0.13F, trim}, {pipe * 0.8F, -0.07F, body}, {pipe, 0, body}}, 6),
        Honours(grade, 0.14F, 0.12F),
    });
    // One valve for each rank up to three, at z = 0.1, 0.18 and 0.26; rank 0 has none.
    for (int valve = 0; valve < std::min(grade.rank, 3); ++valve)
        gun.Add(Banded({{0.018F, 0, trim}, {0.018F, 0.085F, accent}, {0.036F, 0.1F, accent}, {0, 0.125F, accent}}, 4)
                    .At(0, 0, 0.1F + 0.08F * static_cast<float>(valve)));
    if (grade.rank >= 4)
        gun.Add(Torus(grade.Grown(0.05F, 0.095F), 0.022F, 7, 3)
                    .Paint(body)
                    .Turn(0, 0, 90)
                    .Scale(1, 1, 1.4F)
                    .At(0, -0.07F, 0.24F));
    // Shrunk and tilted up about its own root before it is moved, so it branches off the pipe at z
    // = 0.17. Rank 7 carries both this and the feather.
    if (grade.rank == 5 || grade.rank == 7 || grade.rank >= 9)
        gun.Add(horn(6).Scale(0.55F).Turn(-38, 0, 0).At(0, 0.02F, 0.17F));
    if (grade.rank == 6 || grade.rank == 7)
        gun.Add(Feather(0.26F, 0.055F, MINT, CORAL).Turn(0, 90, 0).Turn(-35, 0, 0).At(0, 0.01F, 0.03F));
    return gun;
}

// The number of tails comes from a whole-number division: ranks 4, 7 and 10 bring the first,
// second and third. Rank 0 gives -1 / 3, which rounds towards zero and so means no tail. Each tail
// is pitched 32 degrees on from the one before, starting at -100.
MeshBuilder FoxBlade(const GunGrade& grade)
{
    const auto [body, trim, accent] = grade.finish;
    const float edge = grade.Grown(0.05F, 0.11F);
    const float girth = grade.Grown(0.055F, 0.08F);
    // The gap keeps the root edge off the axis, so that copies set round it do not meet in the
    // middle.
    const auto blade = [&, accent = accent](float gap) {
        return Plate({{0.18F, gap}, {0.62F, gap}, {0.42F, gap + edge}, {0.22F, gap + edge * 0.6F}}, 0.026F, WHITE)
            .Gradient(accent, WHITE);
    };
    MeshBuilder gun = Group({
        Grip(NIGHT),
        Barrel({{0, -0.1F, trim},
                {girth * 0.8F, -0.06F, body},
                {girth, 0.08F, body},
                {girth, 0.17F, trim},
                {girth * 1.5F, 0.19F, trim},
                {0, 0.23F, trim}},
               6),
        Honours(grade, girth, 0.04F),
    });
    // One flat point up to rank 2, then separate blades round a thin core: two at ranks 3 to 5,
    // three at 6 to 8, four from 9. The final turn of 35 degrees keeps the first blade off the
    // upright.
    if (grade.rank < 3) {
        gun.Add(Gem(edge * 1.4F, 0.44F, STEEL).Scale(0.45F, 1, 1).AlongZ().At(0, 0, 0.39F).Gradient(accent, WHITE));
    } else {
        gun.Add(blade(0.035F).Around(grade.rank < 6 ? 2 : grade.rank < 9 ? 3 : 4, FORWARD).Turn(0, 0, 35));
        gun.Add(Gem(0.034F, 0.34F, CORAL).AlongZ().At(0, 0, 0.35F));
    }
    if (grade.rank >= 1)
        gun.Add(
            Lathe({{0.04F, 0}, {0, 0.12F}}, 4).Paint(trim).Turn(-15, 0, -20).At(0.03F, girth * 0.7F, 0.1F).Mirrored());
    if (grade.rank >= 2)
        gun.Add(OnFlanks(Star(girth, girth * 0.35F, 0.03F, 4).Paint(accent), girth * 0.9F, 0.05F));
    // A fox spirit grows a tail for each great age.
    for (int tail = 0; tail < (grade.rank - 1) / 3; ++tail)
        gun.Add(Feather(0.24F, 0.06F, accent, WHITE)
                    .Turn(0, 90, 0)
                    .Turn(-100 + 32 * static_cast<float>(tail), 0, 0)
                    .At(0, 0, -0.04F));
    // The blades reach 0.035 + edge at most, so the ring passes just outside them.
    if (grade.rank == 5 || grade.rank >= 7)
        gun.Add(Torus(edge + 0.05F, 0.016F, 8, 3).Paint(trim).AlongZ().At(0, 0, 0.33F));
    return gun;
}

MeshBuilder LampCannon(const GunGrade& grade)
{
    const auto [body, trim, accent] = grade.finish;
    const float belly = grade.Grown(0.115F, 0.165F);
    const float bore = grade.Grown(0.03F, 0.065F);
    const Color band = grade.rank >= 1 ? trim : body;
    const MeshBuilder lamp = Banded({{0, -0.85F, trim},
                                     {0.55F, -0.85F, trim},
                                     {0.3F, -0.62F, body},
                                     {0.92F, -0.25F, band},
                                     {1, 0.1F, body},
                                     {0.6F, 0.5F, trim},
                                     {0.4F, 0.78F, trim},
                                     {0, 0.9F, trim}});
    // The spout starts inside the lamp and rises to the axis. The muzzle begins at z = 0.51,
    // before the spout ends at 0.53, so the two overlap and no seam opens.
    MeshBuilder gun = Group({
        MeshBuilder(lamp).Scale(belly * 0.85F, belly, belly * 1.15F).At(0, 0, 0.17F),
        Tube({{{0, -0.04F, 0.26F}, belly * 0.5F}, {{0, -0.04F, 0.41F}, bore * 1.15F}, {{0, 0, 0.53F}, bore}})
            .Paint(body),
        Barrel({{bore, 0.51F, trim}, {bore * 1.7F, 0.6F, MINT}, {0, 0.59F, MINT}}, 7),
        Torus(0.075F, 0.02F, 7, 3).Paint(trim).Turn(0, 0, 90).At(0, 0, -0.03F),
        Honours(grade, belly * 0.75F, 0.13F),
    });
    if (grade.rank >= 2)
        gun.Add(Gem(grade.Grown(0.025F, 0.055F), grade.Grown(0.08F, 0.2F), accent).At(0, belly + 0.03F, 0.17F));
    if (grade.rank >= 3)
        gun.Add(OnFlanks(Gem(0.04F, 0.11F, accent), belly * 0.8F, 0.17F));
    // Lowered by 0.035 because at z = 0.42 the spout still runs about that far below the axis.
    if (grade.rank >= 4)
        gun.Add(Collar(bore + 0.05F, 0.42F, accent, 7).At(0, -0.035F, 0));
    if (grade.rank == 5 || grade.rank == 7)
        gun.Add(Feather(0.24F, 0.055F, CORAL, PINK).Turn(0, 90, 0).Turn(-40, 0, 0).At(0, belly * 0.6F, 0.13F));
    if (grade.rank >= 6)
        gun.Add(Plate({{0, 0}, {0.09F, 0.04F}, {0.1F, 0.13F}, {0.04F, 0.06F}, {-0.05F, 0.04F}}, 0.02F, trim)
                    .At(0, bore * 0.6F, 0.47F)
                    .Around(grade.rank >= 9 ? 4 : 2, FORWARD));
    return gun;
}

MeshBuilder RayGun(const GunGrade& grade)
{
    const auto [body, trim, accent] = grade.finish;
    const float girth = grade.Grown(0.08F, 0.125F);
    const MeshBuilder emitter =
        Barrel({{0.022F, 0.2F, STEEL}, {0.022F, 0.5F, CORAL}, {0.045F, 0.55F, CORAL}, {0, 0.61F, CORAL}}, 5);
    MeshBuilder gun = Group({
        Grip(NIGHT),
        Barrel({{0, -0.12F, trim},
                {girth * 0.7F, -0.08F, trim},
                {girth, 0.01F, body},
                {girth, 0.16F, body},
                {girth * 0.6F, 0.27F, trim},
                {0, 0.3F, trim}}),
        Cluster(emitter, grade.rank >= 4 ? 3 : 1, grade.Grown(0.04F, 0.085F)),
        Honours(grade, girth, 0.08F),
    });
    // Up to rank 3 there are 1, 2, 3 and 3 coils round the lone emitter. From rank 4 there are two
    // wider ones, to enclose three emitters: at the last rank 0.125 * 1.15 = 0.144 against 0.085 +
    // 0.045 = 0.13.
    for (int coil = 0; coil < std::min(grade.rank + 1, grade.rank >= 4 ? 2 : 3); ++coil)
        gun.Add(Collar(girth * (grade.rank >= 4 ? 1.15F : 0.9F), 0.33F + 0.065F * static_cast<float>(coil), accent));
    if (grade.rank >= 1 && grade.rank < WINGED_RANK)
        gun.Add(Sphere(0.042F, 5, 3).Paint(NIGHT).At(girth * 0.6F, girth * 0.95F, 0.08F).Mirrored());
    if (grade.rank >= 3)
        gun.Add(OnFlanks(Polygon({{0.012F, 0.06F},
                                  {-0.04F, -0.01F},
                                  {-0.005F, -0.01F},
                                  {-0.012F, -0.06F},
                                  {0.04F, 0.012F},
                                  {0.005F, 0.012F}})
                             .Paint(accent),
                         girth + 0.003F, 0.085F));
    if (grade.rank >= 5)
        gun.Add(Banded({{0, -0.1F, trim}, {0.045F, -0.1F, LEAF}, {0.045F, 0, LEAF}}, 6)
                    .Turn(-15, 0, 0)
                    .At(0, -girth * 0.8F, 0.17F));
    if (grade.rank >= 6 && grade.rank < CROWNED_RANK)
        gun.Add(Scope(grade.finish, girth + 0.03F, 0.2F));
    if (grade.rank >= 7)
        gun.Add(Plate({{-0.02F, 0}, {-0.2F, 0.1F}, {-0.12F, -0.04F}}, 0.02F, accent)
                    .At(0, girth * 0.6F, 0)
                    .Around(3, FORWARD));
    return gun;
}

// Modelled level along z like the other lines, then tilted as a whole at the end. The staff is
// shifted so that the fire point's z lies at the origin, pitched by -7.5 degrees and shifted back,
// so the muzzle end keeps its place and the hand end drops.
MeshBuilder CrystalStaff(const GunGrade& grade)
{
    const auto [body, trim, accent] = grade.finish;
    const float stone = grade.Grown(0.06F, 0.115F);
    const float length = grade.Grown(0.2F, 0.32F);
    // Keeps the tip of the stone at 0.62 whatever its length: a stone of 0.2 is seated at 0.42,
    // one of 0.32 at 0.3.
    const float seat = 0.62F - length;
    MeshBuilder staff = Group({
        Barrel({{0, -0.22F, trim},
                {0.038F, -0.17F, trim},
                {0.022F, -0.13F, body},
                {0.028F, seat - 0.06F, trim},
                {stone * 0.75F, seat + 0.03F, trim},
                {0, seat + 0.03F, trim}},
               6),
        Gem(stone, length, accent, 5).AlongZ().At(0, 0, seat + length / 2),
        Honours(grade, 0.02F, 0.2F),
    });
    if (grade.rank >= 1)
        staff.Add(Collar(0.055F, 0.14F, trim, 6));
    if (grade.rank >= 2) {
        const MeshBuilder claw = Plate({{-0.03F, 0}, {0.05F, 0.03F}, {0.2F, 0.04F}, {0.06F, 0.085F}}, 0.02F, trim);
        // Scaled while its root is still at the origin, then moved out, so growth does not shift
        // where the claw meets the seat. There are two claws at ranks 2 and 3, three at 4 to 6,
        // and four from 7.
        staff.Add(MeshBuilder(claw)
                      .Scale(grade.Grown(0.8F, 1.3F))
                      .At(0, stone * 0.6F, seat)
                      .Around(grade.rank < 4   ? 2
                              : grade.rank < 7 ? 3
                                               : 4,
                              FORWARD));
    }
    if (grade.rank >= 3)
        staff.Add(Star(0.06F, 0.028F, 0.05F).Paint(SUN).Turn(0, 90, 0).At(0, 0, -0.22F));
    if (grade.rank >= 5)
        staff.Add(Torus(stone + 0.05F, 0.014F, 9, 3).Paint(SUN).AlongZ().At(0, 0, seat + length * 0.5F));
    // Tilted and moved out before Around copies it, so each small stone leans the same way
    // relative to the shaft.
    if (grade.rank >= 6)
        staff.Add(Gem(0.03F, 0.11F, accent)
                      .Turn(40, 0, 0)
                      .At(0, stone + 0.03F, seat - 0.06F)
                      .Around(grade.rank < 9 ? 2 : 4, FORWARD));
    // A staff is held by its shaft, so it rises from the hand to the muzzle.
    return staff.At(0, 0, -GUN_FIRE_POINT.z).Turn(-7.5F, 0, 0).At(0, 0, GUN_FIRE_POINT.z);
}

} // namespace GunLines
} // namespace Content
