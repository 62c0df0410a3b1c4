/*
 * Builds the ground of a run: a chequered track with kerbs, land and props on both sides. Each of
 * the two tiles holds one track mesh and a rail for every landscape, and only the rail "0" starts
 * active. A rail is a row of identical stretches that share two cached meshes, one for the painted
 * land and one for the outlined props. Track and tile are centred on z = 0, while a stretch is
 * modelled from z = 0 to STRETCH_LENGTH, so AddRail has to shift the row back by half a plane.
 * Background receives both finished tiles.
 */
#include "content/models/Model.h"
#include "content/run/RunTemplates.h"
#include "content/run/ground/Landscapes.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/TagAndLayerInfo.h"
#include "run/ground/Background.h"
#include "run/obstacles/Footprint.h"

namespace Content {
namespace {

constexpr Color OPENING_GROUND = Color::FromHex(0x93B4FF);

/// A rail repeats one stretch, so that the stretches out of view cost nothing.
constexpr int STRETCH_LENGTH = 10;
// The division drops any remainder, so PLANE_SIZE has to be a multiple of STRETCH_LENGTH or the
// rails end short of the track.
constexpr int STRETCHES = static_cast<int>(Background::PLANE_SIZE) / STRETCH_LENGTH;
constexpr float KERB_WIDTH = 0.26F;
constexpr float KERB_HEIGHT = 0.2F;
// Puts the kerb's inner face exactly on FIELD_EDGE, with its middle 0.13 further out.
constexpr float KERB_MIDDLE = FIELD_EDGE + KERB_WIDTH / 2;
/// Beyond the top corners of the tallest screen, shaken.
constexpr float LAND_EDGE = 5.2F;

/// A level rectangle.
MeshBuilder Flagstone(Span x, Span z)
{
    // The polygon is drawn in x and y and then laid down. A turn of -90 degrees about x takes y to
    // -z, so the negated values land on the z that was asked for: a corner at y = -3 ends up at z
    // = 3.
    return Shape::Polygon({{x.min, -z.min}, {x.max, -z.min}, {x.max, -z.max}, {x.min, -z.max}}).Turn(-90, 0, 0);
}

/// The track's vertex colours darken the level's colour, and by their alpha let it pale.
MeshBuilder TrackMesh()
{
    constexpr Color PALE{1, 1, 1, 0.84F};
    constexpr Color KERB_SHADE{0.78F, 0.78F, 0.9F, 1};
    constexpr float SHADE_WIDTH = 0.3F;

    MeshBuilder track;
    for (int line = 0; line < static_cast<int>(Background::PLANE_SIZE); ++line) {
        // Rows are one unit deep and centred on the tile: the first begins at -PLANE_SIZE / 2 and
        // the last ends at PLANE_SIZE / 2.
        const Span z = Span::Around(static_cast<float>(line) + 0.5F - Background::PLANE_SIZE / 2, 1);
        for (int column = 0; column < OBSTACLE_WIDTH_NUM; ++column) {
            const Color color = (line + column) % 2 == 0 ? PALE : Color{};
            const Span x = Span::Around(static_cast<float>(column) + 0.5F - FIELD_EDGE, 1);
            const float inner = FIELD_EDGE - SHADE_WIDTH;
            // The outer columns are cut back to leave room for the shaded strips, which would
            // otherwise lie in the same plane as the squares. Column 0, for example, starts at
            // -inner and not at -FIELD_EDGE.
            track.Add(Flagstone({std::max(x.min, -inner), std::min(x.max, inner)}, z).Paint(color));
            // One pass per row is enough, because the strip is mirrored to the other side. Both
            // strips take the colour of column 0, which matches the last column only while
            // OBSTACLE_WIDTH_NUM is odd.
            if (column == 0) {
                const auto shade = [=](Vec3 at) {
                    // The limit lies halfway across the strip, so only its outer corners darken
                    // and the colour fades between them and the inner ones. The shade's alpha of 1
                    // leaves the square's own alpha as it was.
                    return at.x > FIELD_EDGE - SHADE_WIDTH / 2 ? color * KERB_SHADE : color;
                };
                // Shading has to come before mirroring, since the test looks for positive x only.
                track.Add(Flagstone({inner, FIELD_EDGE}, z).PaintBy(shade).Mirrored());
            }
        }
    }
    return track;
}

/// Where a prop stands on the right of a stretch. The left takes the same places half a stretch further on.
struct Plot {
    // Distance from the middle of the track; PlaceOf gives it the sign of the side.
    float x;
    // Distance from the start of the stretch, from 0 up to STRETCH_LENGTH.
    float z;
    float scale;
};

constexpr std::array<Plot, 4> LANDMARK_PLOTS{
    {{3.38F, 0.9F, 1}, {3.45F, 3.3F, 0.95F}, {3.34F, 5.9F, 0.85F}, {3.6F, 8.2F, 1.1F}}};
constexpr std::array<Plot, 5> TRIFLE_PLOTS{
    {{3.08F, 2.3F, 1}, {3.9F, 2.4F, 0.8F}, {3.2F, 4.8F, 0.8F}, {3.05F, 7.3F, 0.9F}, {3.75F, 9.6F, 1}}};

Vec3 PlaceOf(const Plot& plot, float side)
{
    // The left side is moved on by 3.7 so that the two sides do not mirror each other. The
    // remainder keeps the place inside the stretch: 0.9 becomes 4.6, while 8.2 becomes 11.9 and
    // wraps to 1.9.
    const float z = std::fmod(plot.z + (side < 0 ? 3.7F : 0), static_cast<float>(STRETCH_LENGTH));
    return {plot.x * side, 0, z};
}

/// The land and the kerbs, with the patches and shadows painted on.
MeshBuilder LandMesh(const Landscape& landscape)
{
    MeshBuilder land;
    for (int line = 0; line < STRETCH_LENGTH; ++line) {
        const float z = static_cast<float>(line) + 0.5F;
        land.Add(Flagstone({FIELD_EDGE, LAND_EDGE}, Span::Around(z, 1)).Paint(landscape.land));
        land.Add(Shape::Box({KERB_WIDTH, KERB_HEIGHT, 1})
                     .Without([](Vec3 centre) { return std::abs(centre.z) > 0.49F; })
                     .Paint(landscape.kerb[static_cast<std::size_t>(line % 2)])
                     .At(KERB_MIDDLE, KERB_HEIGHT / 2, z));
    }
    // Has to come before the discs below. They are placed for each side separately, and mirroring
    // them too would put a second set on the wrong plots.
    land.Mirrored();

    // The discs lie in thin layers to keep them from flickering against the land: patches at 0.01,
    // shadows above them at 0.02. Patches shift outwards on either side, but shadows shift towards
    // positive x on both, as the light comes from one direction.
    for (const float side : {-1.0F, 1.0F}) {
        for (const Plot& plot : TRIFLE_PLOTS)
            land.Add(Shape::Disc(0.5F * plot.scale, 12)
                         .Paint(landscape.patch)
                         .At(PlaceOf(plot, side) + Vec3(0.2F * side, 0.01F, 0)));
        for (const Plot& plot : LANDMARK_PLOTS)
            land.Add(Shape::Disc(0.5F * plot.scale, 12)
                         .Paint(Palette::Darker(landscape.land))
                         .At(PlaceOf(plot, side) + Vec3(0.12F, 0.02F, 0)));
    }
    return land;
}

// Merges all props of one stretch into a single mesh. Each landscape function runs once here; the
// results are const and are copied for every plot before being scaled and placed, so that one
// plot's changes do not carry over to the next.
MeshBuilder PropsMesh(const Landscape& landscape)
{
    constexpr int POSTS = 4;
    const std::array landmarks{landscape.landmarks[0](), landscape.landmarks[1]()};
    const MeshBuilder post = landscape.post();
    const MeshBuilder trifle = landscape.trifle();

    MeshBuilder props;
    for (const float side : {-1.0F, 1.0F}) {
        // Starts again for each side, so both begin with the first landmark and the four plots
        // alternate 0, 1, 0, 1.
        std::size_t count = 0;
        for (const Plot& plot : LANDMARK_PLOTS)
            props.Add(MeshBuilder(landmarks[count++ % 2]).Scale(plot.scale).At(PlaceOf(plot, side)));
        // The turn only varies the look: a plot at z = 2.3 is turned by 115 degrees. It precedes
        // At so that the prop spins on the spot and does not swing round the stretch's origin.
        for (const Plot& plot : TRIFLE_PLOTS)
            props.Add(MeshBuilder(trifle).Scale(plot.scale).Turn(0, plot.z * 50, 0).At(PlaceOf(plot, side)));
        // The half step at either end keeps the spacing even from one stretch to the next: posts
        // stand at 1.25, 3.75, 6.25 and 8.75, and the next at 11.25.
        for (int number = 0; number < POSTS; ++number)
            props.Add(MeshBuilder(post).At(side * (KERB_MIDDLE + 0.03F), 0,
                                           (static_cast<float>(number) + 0.5F) * STRETCH_LENGTH / POSTS));
    }
    return props;
}

void AddRail(SceneObject& tile, const Landscape& landscape)
{
    constexpr float SCENERY_LINE = 1.5F;
    // Also the stem of the mesh cache keys, so each landscape needs a rail name of its own; two
    // with the same name would ask for the same meshes. Both tiles use the same keys and so share
    // the meshes.
    const std::string name = fmt::format("Level{}", landscape.rail);
    const SharedMesh land = CachedMesh(name + "Land", [&] { return LandMesh(landscape); });
    const SharedMesh props = CachedMesh(name + "Props", [&] { return PropsMesh(landscape); });

    SceneObject& rail = tile.AddChild(name).SetActive(landscape.rail == "0");
    for (int stretch = 0; stretch < STRETCHES; ++stretch) {
        rail.AddChild("Stretch")
            .SetLocalPosition(FORWARD * (static_cast<float>(stretch * STRETCH_LENGTH) - Background::PLANE_SIZE / 2))
            .Add<MeshRenderer>(land, Material::Toon())
            .AddSlot(props, Material::Toon(SCENERY_LINE));
    }
}

// Adds a tile with the track and all rails, and leaves it at the root's origin.
SceneObject& AddTile(SceneObject& root, std::string name)
{
    SceneObject& tile = root.AddChild(std::move(name));
    AddModel(tile, "Ground", CachedMesh("Track", TrackMesh), Material::Ground(OPENING_GROUND));
    for (const Landscape& landscape : Landscapes())
        AddRail(tile, landscape);
    return tile;
}

void BuildGround(SceneObject& root)
{
    // The camera measures its view on this, wherever the tiles are and before they have been placed.
    constexpr float FLOOR_SIZE = 200;
    // Half a unit down, the box of height 1 has its top face at y = 0, level with the track.
    root.SetLayer(TagAndLayerInfo::BackGround).Add<BoxCollider>(Vec3(FLOOR_SIZE, 1, FLOOR_SIZE), UP * -0.5F);
    // The tiles are built while the wiring is being filled in, so both are complete before
    // Background is added. Braced initialisers run in order, which makes UpwardPlane the earlier
    // child.
    root.Add<Background>(Background::Wiring{.UpwardPlane = AddTile(root, "UpwardPlane"),
                                            .DownwardPlane = AddTile(root, "DownwardPlane")});
}

} // namespace

void RegisterGround()
{
    Resources::RegisterTemplate("Obj/SceneObj/Plane_Ground", BuildGround);
}

} // namespace Content
