/*
 * Registers the run's short-lived effects: three muzzle flashes, hit sparks, a block's burst and
 * two bonus displays. Flare, Shockwave and Rubble return particle settings, which the Build
 * functions adjust and hand to Emit, and Emit adds each as a child emitter of the effect.
 * RegisterRunEffects stores the builders under names taken from the enums; the bonuses go through
 * RegisterBonus, which also prepares their glyphs and confetti.
 */
#include "content/models/Model.h"
#include "content/run/RunTemplates.h"
#include "content/run/Sprites.h"
#include "content/run/rows/Block.h"
#include "content/ui/Theme.h"
#include "engine/animation/Ease.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "run/effects/FireEffectObjectPool.h"
#include "run/effects/HitEffectObjectPool.h"

namespace Content {
namespace {

using namespace Palette;
using Particles = ParticleSystem::Setup;

/// Above the bullets and the blocks' numbers, below the score display.
constexpr int SPARK_ORDER = 5;
// The order of the rays. The label takes the next one up, so that the rays never cover its digits.
constexpr int BONUS_ORDER = 50;

// Each call makes a child of its own, so one effect can hold several emitters with different
// places and orders.
ParticleSystem& Emit(SceneObject& effect, Vec3 position, Particles setup, int order = SPARK_ORDER)
{
    auto& particles = effect.AddChild("Particles").SetLocalPosition(position).Add<ParticleSystem>(std::move(setup));
    particles.order = order;
    return particles;
}

/// One picture that swells where it stands and fades.
Particles Flare(std::string_view sprite, Color color, float size, float growth, float seconds)
{
    return {.burst = 1,
            .lifetime = {seconds},
            .speed = {0},
            .size = {size},
            .endScale = growth,
            .spin = 40,
            .material = SpriteMaterial(sprite, color)};
}

Particles Shockwave(Color color, float size, float growth, float seconds)
{
    // A flare laid flat. Growth multiplies the size, so 1.2 with a growth of 5 ends at 6 units.
    Particles wave = Flare(FxSprite::RING, color, size, growth, seconds);
    wave.level = true;
    return wave;
}

/// Pieces of a block, which take its colour.
Particles Rubble(int count, ParticleSystem::Range size, ParticleSystem::Range speed, float seconds)
{
    // Lifetimes vary from 70 to 100 percent of the given seconds, so that the pieces do not vanish
    // together. The cube is one cached mesh, sized by each use through `size`.
    return {.burst = count,
            .lifetime = {seconds * 0.7F, seconds},
            .spread = 65,
            .speed = speed,
            .gravity = 16,
            .floor = 0.08F,
            .size = size,
            .endScale = 0,
            .spin = 420,
            .endColor = WHITE,
            .chunk = CachedMesh("Rubble", [] { return Shape::Box(Vec3(1)).Paint(BLOCK_SHEEN); }),
            .material = Material::Block()};
}

void BuildMuzzleFlash(SceneObject& effect, Color color, float size, int sparks)
{
    constexpr float SECONDS = 0.09F;
    // The offset grows with the flash, so that a larger one does not spread further back over the
    // ship.
    const Vec3 ahead = FORWARD * (size * 0.3F);
    effect.Add<FireEffect>();
    Emit(effect, ahead, Flare(FxSprite::FLASH, color, size, 1.3F, SECONDS));
    // A white core at about half the size, one order higher so that the coloured flash cannot hide
    // it.
    Emit(effect, ahead, Flare(FxSprite::FLASH, WHITE, size * 0.55F, 1.2F, SECONDS), SPARK_ORDER + 1);
    Emit(effect, ahead,
         {.burst = sparks,
          .lifetime = {SECONDS * 1.5F},
          .direction = FORWARD,
          .spread = 55,
          .speed = {5, 8},
          .size = {0.16F},
          .stretch = 0.03F,
          .material = SpriteMaterial(FxSprite::SPARKLE, Lighter(color))});
}

/// It is placed on the ground, half a block before the face that was hit.
void BuildHitSparks(SceneObject& effect)
{
    const Vec3 impact{0, 0.4F, 0.4F};
    effect.Add<HitEffect>();
    // The longest chip life is the effect's own constant, so a change there carries over to the
    // chips.
    Particles chips = Rubble(4, {0.11F, 0.18F}, {5, 8}, HitEffect::HIT_EFFECT_LIFE_TIME);
    // Back at the shooter rather than up, where they would hide the number.
    chips.direction = {0, 0.15F, -1};

    Emit(effect, impact, chips);
    // Moved 0.3 back from the impact towards the shooter, which puts the flash in front of the
    // chips' starting point.
    Emit(effect, impact - FORWARD * 0.3F, Flare(FxSprite::FLASH, CREAM, 0.45F, 1.7F, 0.13F));
}

void BuildBlockBurst(SceneObject& effect)
{
    const Vec3 middle = UP * 0.3F;
    effect.Add<HitEffect>();
    // More, larger and longer-lived pieces than a mere hit throws, born across an area instead of
    // at one point.
    Particles pieces = Rubble(7, {0.2F, 0.36F}, {3.5F, 6.5F}, 0.85F);
    pieces.area = {0.3F, 0.1F, 0.3F};
    Emit(effect, middle, pieces);
    Emit(effect, middle,
         {.burst = 3,
          .lifetime = {0.25F, 0.4F},
          .spread = 90,
          .speed = {2.5F, 4},
          .drag = 6,
          .size = {0.55F, 0.7F},
          .endScale = 1.3F,
          .spin = 90,
          .material = SpriteMaterial(FxSprite::PUFF)});
    // The ring lies just above the ground and is drawn at -1, under the rubble and the puffs.
    Emit(effect, UP * 0.04F, Shockwave(WHITE, 0.8F, 2.4F, 0.3F), -1);
}

struct BonusLook {
    TextStyle text;
    // Colours both the rays behind the label and the wave on the ground.
    Color glory;
    std::string_view confetti;
    float waveGrowth;
};

/// The label springs out of its block, then rises and drifts inwards, so that a long number stays on screen.
void AnimateBonusLabel(SceneObject& effect, TextMesh& text, Billboard& rays)
{
    AnimateWhileShown(effect, [&effect, &text, &rays](float seconds) {
        const float progress = seconds / HitEffect::DEATH_EFFECT_LIFE_TIME;
        const float rise = Ease::OutCubic(Clamp01(progress));
        // The middle of the field is x = 0, so a share of the effect's own x is taken back: 30
        // percent at first, 60 at the end. From x = 2 the label moves from 1.4 to 0.8.
        const float inwards = -effect.Position().x * (0.3F + 0.3F * rise);
        text.Object().SetLocalPosition({inwards, 0.6F + 1.2F * rise, -1.2F * rise});
        // Factors of 5 confine the spring to the first fifth of the life and the fade to the last:
        // at a progress of 0.9 the opacity is 0.5.
        text.Object().SetLocalScale(Vec3(Ease::OutBack(Clamp01(progress * 5))));
        text.opacity = Clamp01((1 - progress) * 5);
        rays.GetMaterial().mainColor.a = text.opacity;
        rays.roll = seconds * 70;
    });
}

void BuildBonus(SceneObject& effect, const BonusLook& look)
{
    constexpr float TEXT_UNIT = 0.014F;
    effect.Add<HitEffect>();
    auto& text = effect.AddChild("Label").Add<TextMesh>(look.text, TEXT_UNIT);
    text.faceCamera = true;
    text.onTop = true;
    text.order = BONUS_ORDER + 1;

    // Hung on the label, so the rays follow its path and its scale. Their opacity is not
    // inherited, which is why the animation copies it.
    Billboard& rays = AddSprite(text.Object(), "Rays", FxSprite::RAYS, 3.8F, look.glory);
    rays.onTop = true;
    rays.order = BONUS_ORDER;
    AnimateBonusLabel(effect, text, rays);

    Emit(effect, UP * 0.05F, Shockwave(look.glory, 1.2F, look.waveGrowth, 0.5F), -1);
    Emit(effect, UP * 0.6F,
         {.burst = 14,
          .lifetime = {0.6F, 0.95F},
          .spread = 85,
          .speed = {6, 12},
          .drag = 3,
          .gravity = 3,
          .size = {0.6F, 0.95F},
          .endScale = 0,
          .spin = 260,
          .endColor = WHITE,
          .material = SpriteMaterial(look.confetti)});
}

// Muzzle flashes and hit effects share one folder, so the names of the two enums must not collide.
template <class Kind>
void RegisterEffect(Kind kind, const TemplateBuilder& build)
{
    Resources::RegisterTemplate(fmt::format("{}/{}", HitEffectObjectPool::FOLDER, NameOf(kind)), build);
}

void RegisterBonus(EHitEffect kind, const BonusLook& look)
{
    TextBlock::PrepareScores(look.text);
    PrepareSprite(look.confetti);
    // The look is copied because the caller's is a temporary, gone before the builder runs. The
    // copy's `confetti` still points at the caller's characters, so it needs a string that lasts,
    // such as a literal.
    RegisterEffect(kind, [look](SceneObject& effect) { BuildBonus(effect, look); });
}

} // namespace

void RegisterRunEffects()
{
    // From the first flash to the third the size grows and the sparks go from 0 to 3 to 6; with 0
    // the spark emitter is still added but bursts nothing.
    RegisterEffect(EFireEffect::FireEffect1, [](SceneObject& effect) { BuildMuzzleFlash(effect, SUN, 0.5F, 0); });
    RegisterEffect(EFireEffect::FireEffect2, [](SceneObject& effect) { BuildMuzzleFlash(effect, ORANGE, 0.65F, 3); });
    RegisterEffect(EFireEffect::FireEffect3, [](SceneObject& effect) { BuildMuzzleFlash(effect, CORAL, 0.85F, 6); });

    RegisterEffect(EHitEffect::Hit, BuildHitSparks);
    RegisterEffect(EHitEffect::Death, BuildBlockBurst);
    RegisterBonus(EHitEffect::Clear, {Theme::Heading(56), CREAM, "UI/Icon/coin", 5});
    // The star bonus outdoes the plain one in text size, 68 against 56, and in its wave, which
    // ends at 1.2 * 8 = 9.6 units instead of 6.
    RegisterBonus(EHitEffect::ClearStar, {Theme::Gold(68), Lighter(SUN, 0.55F), "UI/Icon/star", 8});
}

} // namespace Content
