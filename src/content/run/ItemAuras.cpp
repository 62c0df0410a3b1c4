/*
 * Builds the effects a ship wears for its pick-ups, one hidden child for each name in
 * CharacterInGame::ITEM_EFFECT_NAMES. AddItemAuras makes the tagged children under a common root,
 * and BuildAura fills each with a wave in the item's colour and then the parts that suit its kind.
 * The parts are animated by their own components, so showing or hiding the child is enough to work
 * an aura.
 */
#include "content/run/ItemColors.h"
#include "content/run/ShipEquipment.h"
#include "content/run/Sprites.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/TagAndLayerInfo.h"
#include "run/behaviours/SimpleRotator.h"
#include "run/ship/CharacterInGame.h"

namespace Content {
namespace {

// Lifts the flat pictures off the aura's origin, since surfaces in one plane flicker against each
// other.
constexpr float DECAL_HEIGHT = 0.04F;

/// The wave that spreads when the pick-up is taken.
void AddPickUpWave(SceneObject& aura, Color color)
{
    // A single ring that grows from 0.8 to 0.8 * 5 = 4 units while it lasts.
    aura.AddChild("Wave")
        .SetLocalPosition(UP * DECAL_HEIGHT)
        .Add<ParticleSystem>(
            ParticleSystem::Setup{.burst = 1,
                                  .lifetime = {0.45F},
                                  .speed = {0},
                                  .size = {0.8F},
                                  .endScale = 5,
                                  .level = true,
                                  .material = SpriteMaterial(FxSprite::RING, Palette::Lighter(color))});
}

/// Auras that run together have wheels of different sizes.
void AddWheel(SceneObject& aura, Color color, float size, float degreesPerSecond)
{
    // The rotator sits on the parent and leaves the decal's own placement alone. The sign of the
    // speed sets the direction, so the speed-up wheel turns against the other two.
    SceneObject& wheel = aura.AddChild("Wheel");
    wheel.Add<SimpleRotator>(degreesPerSecond);
    AddDecal(wheel, "Decal", SpriteMaterial(FxSprite::AURA, color), Vec2(size), UP * DECAL_HEIGHT).order = -1;
}

void AddEmbers(SceneObject& aura)
{
    // At 28 a second, each living about 0.6 seconds, some 17 embers are alive at once.
    aura.AddChild("Embers").Add<ParticleSystem>(ParticleSystem::Setup{.rate = 28,
                                                                      .lifetime = {0.5F, 0.7F},
                                                                      .area = {0.8F, 0, 0.5F},
                                                                      .spread = 10,
                                                                      .speed = {1.8F, 2.8F},
                                                                      .size = {0.35F, 0.55F},
                                                                      .endScale = 0.2F,
                                                                      .spin = 160,
                                                                      .startColor = Palette::SUN,
                                                                      .endColor = Palette::CORAL,
                                                                      .material = SpriteMaterial(FxSprite::FLASH)});
}

void AddSlipstream(SceneObject& aura)
{
    // Sparks are born 0.8 ahead of the ship and blown back by 7 to 10 units a second. In 0.3
    // seconds they cover 2.1 to 3 units and so stream past the ship to end behind it.
    aura.AddChild("Slipstream")
        .SetLocalPosition({0, 0.4F, 0.8F})
        .Add<ParticleSystem>(ParticleSystem::Setup{.rate = 36,
                                                   .lifetime = {0.3F},
                                                   .area = {0.7F, 0.3F, 0.3F},
                                                   .direction = -FORWARD,
                                                   .spread = 4,
                                                   .speed = {7, 10},
                                                   .size = {0.14F},
                                                   .stretch = 0.12F,
                                                   .material = SpriteMaterial(FxSprite::SPARKLE)});
}

void AddArrowFan(SceneObject& aura, Color color)
{
    // The decal lies ahead of the fan's origin, so scaling the fan by 0.93 to 1.07 also pushes the
    // picture slightly forwards and back, about twice a second.
    SceneObject& fan = aura.AddChild("Fan");
    AddDecal(fan, "Decal", SpriteMaterial(FxSprite::FAN, color), Vec2(2.4F, 1.5F), {0, DECAL_HEIGHT, 1.05F}).order = -1;
    AnimateWhileShown(fan, [&fan](float seconds) { fan.SetLocalScale(Vec3(1 + 0.07F * std::sin(seconds * 11))); });
}

void BuildAura(SceneObject& aura, EItem kind)
{
    const Color color = ColorOfItem(kind);
    AddPickUpWave(aura, color);
    switch (kind) {
    case EItem::PowerUp:
        AddWheel(aura, color, 1.85F, 140);
        AddEmbers(aura);
        break;
    case EItem::SpeedUp:
        AddWheel(aura, color, 2.05F, -420);
        AddSlipstream(aura);
        break;
    case EItem::PowerAndSpeedUp:
        AddWheel(aura, color, 2.25F, 300);
        AddEmbers(aura);
        AddSlipstream(aura);
        break;
    // Takes TwoWay and whatever other kind has no case above.
    default: AddArrowFan(aura, color); break;
    }
}

} // namespace

void AddItemAuras(SceneObject& ship)
{
    SceneObject& root = ship.AddChild(std::string(CharacterInGame::ITEM_EFFECT_ROOT));
    int number = 0;
    for (const std::string_view name : CharacterInGame::ITEM_EFFECT_NAMES) {
        // Switched off before BuildAura fills it, so that the effects are added to a hidden
        // object.
        SceneObject& aura = root.AddChild(std::string(name)).SetTag(TagAndLayerInfo::ItemEffect).SetActive(false);
        // The position in the list becomes the kind, so the names must stand in the order of
        // EItem, counted from 0. Swapping two names would swap their looks.
        BuildAura(aura, static_cast<EItem>(number++));
    }
}

} // namespace Content
