#include "content/models/Model.h"
#include "content/run/RunTemplates.h"
#include "content/run/RunView.h"
#include "content/run/Sprites.h"
#include "engine/render/ParticleSystem.h"
#include "run/obstacles/ExterminationMarker.h"

namespace Content {
namespace {

/// Above the block's far edge, where it leaves the number free.
const Vec3 STAR_PERCH{0, 0.8F, 0.3F};

void BuildStarMarker(SceneObject& marker)
{
    marker.Add<ExterminationMarker>();
    SceneObject& perch = marker.AddChild("Perch");
    Billboard& rays = AddSprite(perch, "Rays", FxSprite::RAYS, 2.3F, Palette::Lighter(Palette::SUN, 0.6F));
    rays.Object().SetLocalPosition(RunView::FACING * FORWARD * 0.25F);
    rays.order = -1;

    const SharedMesh mesh = CachedMesh("MarkerStar", [] { return Shape::Star(0.5F, 0.26F, 0.36F).Paint(Palette::SUN); });
    SceneObject& star = AddModel(perch, "Star", mesh, Material::Block({}, INK_LINE));
    perch.Add<ParticleSystem>(ParticleSystem::Setup{.rate = 8,
                                                    .lifetime = {0.7F},
                                                    .area = {0.55F, 0.3F, 0.3F},
                                                    .speed = {0.4F},
                                                    .size = {0.25F, 0.4F},
                                                    .endScale = 0.3F,
                                                    .material = SpriteMaterial(FxSprite::SPARKLE)});

    AnimateWhileShown(marker, [&perch, &star, &rays](float seconds) {
        perch.SetLocalPosition(STAR_PERCH + UP * (0.1F * std::sin(seconds * 6)));
        star.SetLocalRotation(RunView::FACING * Euler(0, 25 * std::sin(seconds * 3), 9 * std::sin(seconds * 4)));
        rays.roll = seconds * -60;
    });
}

} // namespace

void RegisterStarMarker()
{
    Resources::RegisterTemplate(std::string(ExterminationMarker::EXTERMINATION_MARKER_PATH), BuildStarMarker);
}

} // namespace Content
