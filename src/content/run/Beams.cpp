/*
 * Hangs glowing beams on a ship for BoomShaka, MingKu, Lucia and Aska. AddBeams picks a look and
 * the muzzle places for the character, AddBeamSet puts the main beams and a slanted pair under two
 * named roots, and AddBeam joins a line renderer and two flares to a BeamLineEffect. The ship's
 * figure must already stand, because Lucia's and Aska's beams are placed by muzzles looked up on
 * it.
 */
#include "content/run/RunView.h"
#include "content/run/ShipEquipment.h"
#include "content/run/Sprites.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/TagAndLayerInfo.h"
#include "run/attack/AttackStyles.h"
#include "run/attack/BeamLineEffect.h"

namespace Content {
namespace {

const Vec3 GUN_MUZZLE{0, 0.4F, 0.6F};
/// Aska's orbs float beside her lane, and aim at a point this far ahead so that they hit what she hits.
constexpr float ORB_FOCUS = 10;

struct BeamLook {
    Color color;
    /// At rest. A power-up sets the attack style's own width, which `thickness` scales likewise.
    float width;
    // Multiplies the line's width, so RED_RAY is 0.75 * 0.36 = 0.27 wide at rest.
    float thickness;
    float repeats;
};

constexpr BeamLook RED_NEEDLE{Color::FromHex(0xFF2D55), 0.36F, 0.8F, 2};
constexpr BeamLook GREEN_TORRENT{Color::FromHex(0x19E65C), 0.42F, 1.5F, 2};
constexpr BeamLook RED_RAY{Color::FromHex(0xFF4A2E), 0.75F, 0.36F, 4};
constexpr BeamLook BLUE_RAY{Color::FromHex(0x1F5BFF), 0.9F, 0.4F, 4};

/// From the muzzle to the top of the view, so that no block is worn down before it has been seen.
float BeamReach()
{
    constexpr float SHARE_AHEAD_OF_SHIP = 0.9F;
    // The muzzle's lead is taken off because the beam starts there and not at the ship's origin: a
    // field 20 long gives 18 - 0.6 = 17.4.
    return RunView::FittedExtent().fieldLength * SHARE_AHEAD_OF_SHIP - GUN_MUZZLE.z;
}

/// A flickering star in a glow.
SceneObject& AddFlare(SceneObject& beam, std::string name, Color color, float size, float ahead)
{
    // The flare is a child of the marker, so its offset ahead holds wherever the marker is put.
    SceneObject& marker = beam.AddChild(std::move(name));
    SceneObject& flare = marker.AddChild("Flare").SetLocalPosition(FORWARD * ahead);
    flare.Add<Billboard>(SpriteMaterial(FxSprite::GLOW, color), Vec2(size * 1.7F)).order = 1;
    flare
        .Add<ParticleSystem>(ParticleSystem::Setup{.rate = 30,
                                                   .lifetime = {0.08F},
                                                   .speed = {0},
                                                   .size = {size * 0.6F, size},
                                                   .spin = 200,
                                                   .material = SpriteMaterial(FxSprite::SPARKLE)})
        .order = 2;
    return marker;
}

void AddBeam(SceneObject& parent, const BeamLook& look, Vec3 position, float yaw = 0)
{
    SceneObject& beam = parent.AddChild("Beam").SetLocalPosition(position).SetLocalRotation(AngleAxis(yaw, UP));
    beam.Add<LineRenderer>(Material::Transparent(look.color), look.width).widthMultiplier = look.thickness;

    // Broader beams get bigger flares: RED_NEEDLE gives 0.3 + 0.36 * 0.8 * 0.7, about 0.5, and 1.3
    // times that at the impact.
    const float flare = 0.3F + look.width * look.thickness * 0.7F;
    beam.Add<BeamLineEffect>(
        BeamLineEffect::Wiring{.layerMask = MaskOf(TagAndLayerInfo::Obstacle),
                               .MaxBeamLength = BeamReach(),
                               .beamScale = look.repeats,
                               .UVTime = -4,
                               .rayImpact = AddFlare(beam, "Impact", look.color, flare * 1.3F, 0.2F),
                               .rayMuzzle = AddFlare(beam, "Muzzle", look.color, flare, 0)});
}

/// The main beams at those places on the ship, and the two three-way beams.
void AddBeamSet(SceneObject& ship, std::string_view rootName, const BeamLook& look, std::initializer_list<Vec3> places)
{
    SceneObject& main = ship.AddChild(std::string(rootName));
    for (const Vec3 place : places)
        AddBeam(main, look, place);

    // This pair starts at the gun muzzle even for Lucia, whose main beams do not. A negative yaw
    // turns a beam to the left.
    SceneObject& extra = ship.AddChild(std::string(BeamAttack::ITEM_BEAM_ROOT));
    for (const float side : {-1.0F, 1.0F})
        AddBeam(extra, look, GUN_MUZZLE, side * BeamAttack::THREE_WAY_ANGLE);
}

} // namespace

void AddBeams(SceneObject& ship, ECharacter character)
{
    // A difference of world positions, which is a local place only while the ship is neither
    // turned nor scaled.
    const auto placeOf = [&ship](std::string_view muzzle) { return ship.Child(muzzle).Position() - ship.Position(); };
    const Vec3 spacing = RIGHT * 0.22F;

    switch (character) {
    case ECharacter::BoomShaka: AddBeamSet(ship, ArabAttack::BEAM_ROOT, GREEN_TORRENT, {GUN_MUZZLE}); break;
    case ECharacter::MingKu:
        // The rays stand 0.22 apart but are 0.27 wide at rest, so neighbours overlap into one
        // broad band.
        AddBeamSet(ship, MingKuAttack::BEAM_ROOT, RED_RAY, {GUN_MUZZLE - spacing, GUN_MUZZLE, GUN_MUZZLE + spacing});
        break;
    case ECharacter::Lucia:
        AddBeamSet(ship, LuciaAttack::BEAM_ROOT, BLUE_RAY,
                   {placeOf("SubGun/Fire_Point1"), placeOf("SubGun/Fire_Point2")});
        break;
    case ECharacter::Aska:
        AddBeamSet(ship, AskaAttack::BEAM_ROOT, RED_NEEDLE, {GUN_MUZZLE});
        // These beams hang on the orbs themselves, outside both roots. Each turns towards the
        // ship's lane: an orb 1 to the right gets atan2(-1, 10), about -5.7 degrees.
        for (const std::string_view orb : {"Sub/Fire_Point1", "Sub2/Fire_Point2"})
            AddBeam(ship.Child(orb), RED_NEEDLE, Vec3(0), glm::degrees(std::atan2(-placeOf(orb).x, ORB_FOCUS)));
        break;
    default: break;
    }
}

} // namespace Content
