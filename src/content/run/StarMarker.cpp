/*
 * Builds a gold star that bobs above a block with turning rays and sparkles around it, and
 * registers it as a template. The builder hangs the star, rays and particles on one perch, and a
 * single pose function drives perch, star and rays from the same clock. That clock restarts when
 * the marker is shown again, so the motion begins from the same pose each time.
 */
#include "content/models/Model.h"
#include "content/run/RunTemplates.h"
#include "content/run/RunView.h"
#include "content/run/Sprites.h"
#include "engine/render/ParticleSystem.h"
#include "run/obstacles/ExterminationMarker.h"

namespace Content {
namespace {

/// Above the block's far edge, where it leaves the number free.
const Vec3 STAR_PERCH{0, 0.72F, 0.25F};

/// Light and deep gold in turn, whichever way the star is turned.
Color StarFacetColor(Vec3 centre)
{
    constexpr float POINTS = 5;
    // With x as its first argument, atan2 measures the angle from the y axis, and the sine changes
    // sign every 36 degrees, which makes ten wedges. A facet centred on (0.1, 0.3) lies at about
    // 18 degrees; five times that is about 92, the sine is positive and the facet is deep gold.
    // Its mirror image at (-0.1, 0.3) comes out light. As z is not read, front and back match.
    return std::sin(std::atan2(centre.x, centre.y) * POINTS) < 0 ? Color::FromHex(0xFFF06A) : Color::FromHex(0xFFBE26);
}

void BuildStarMarker(SceneObject& marker)
{
    marker.Add<ExterminationMarker>();
    SceneObject& perch = marker.AddChild("Perch");
    Billboard& rays = AddSprite(perch, "Rays", FxSprite::RAYS, 2.3F, Palette::Lighter(Palette::SUN, 0.6F));
    // The star's pose starts from the same RunView::FACING, so this offset stays on the axis the
    // star swings about and the rays keep a quarter unit clear of its middle.
    rays.Object().SetLocalPosition(RunView::FACING * FORWARD * 0.25F);
    rays.order = -1;

    // The builder captures nothing, so one mesh under this key serves all markers.
    const SharedMesh mesh =
        CachedMesh("MarkerStar", [] { return Shape::Star(0.54F, 0.29F, 0.36F).PaintFaces(StarFacetColor); });
    Material material = Material::Unlit();
    material.outlineWidth = INK_LINE;
    SceneObject& star = AddModel(perch, "Star", mesh, material);
    // Sits on the perch and not on the marker, so that the source bobs with the star. A rate of 8
    // and a lifetime of 0.7 keep five or six sparkles going at a time.
    perch.Add<ParticleSystem>(ParticleSystem::Setup{.rate = 8,
                                                    .lifetime = {0.7F},
                                                    .area = {0.55F, 0.3F, 0.3F},
                                                    .speed = {0.4F},
                                                    .size = {0.25F, 0.4F},
                                                    .endScale = 0.3F,
                                                    .material = SpriteMaterial(FxSprite::SPARKLE)});

    // The pose keeps references to the perch, star and rays. They hang below the marker that
    // carries the animator, so none of them may be removed while the marker goes on being
    // animated.
    AnimateWhileShown(marker, [&perch, &star, &rays](float seconds) {
        // Nothing else here places the perch, so without this line it would stay at the marker's
        // origin. The height swings between 0.62 and 0.82, once in 2 * PI / 6, or about 1.05
        // seconds.
        perch.SetLocalPosition(STAR_PERCH + UP * (0.1F * std::sin(seconds * 6)));
        // The turn and the tilt run at rates of 3 and 4, so the combined sway repeats only after 2
        // * PI seconds. At zero seconds both sines are 0 and the star faces straight ahead.
        star.SetLocalRotation(RunView::FACING * Euler(0, 25 * std::sin(seconds * 3), 9 * std::sin(seconds * 4)));
        rays.roll = seconds * -60;
    });
}

} // namespace

void RegisterStarMarker()
{
    // Hands over the function itself; no marker is built by registering it.
    Resources::RegisterTemplate(std::string(ExterminationMarker::EXTERMINATION_MARKER_PATH), BuildStarMarker);
}

} // namespace Content
