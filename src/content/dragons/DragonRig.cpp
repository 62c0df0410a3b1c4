/*
 * Works out a dragon's whole pose from its state and the time, and keeps nothing between calls.
 * Pose shows the rig that suits the state, looks up a bearing for it, and lets PoseDragonRig turn
 * that into joint angles by sine waves. Then it animates the letters over a sleeper's bed and puts
 * the shadow under the dragon.
 */
#include "content/dragons/DragonRig.h"

#include "engine/animation/Ease.h"
#include "engine/render/TextMesh.h"

namespace Content {

namespace {

using EDragonState = DragonObject::EStatus;

/// Angles are in degrees.
struct DragonBearing {
    float beatsPerSecond = 0;
    /// How high the wings are held, and how far they beat from there.
    float wingLift = 0;
    float wingBeat = 0;
    float bob = 0;
    /// Forwards.
    float lean = 0;
    float nod = 0;
    float headTilt = 0;
    /// How far the head and the tail wander from side to side.
    float sway = 0;
    bool eyesShut = false;
};

// The nod counters the lean, 6 against -6 here and 32 against -28 when racing, so that the head
// keeps looking ahead.
constexpr DragonBearing HOVERING{
    .beatsPerSecond = 1.7F, .wingLift = 4, .wingBeat = 24, .bob = 0.028F, .lean = 6, .nod = -6, .sway = 9};
constexpr DragonBearing RACING{.beatsPerSecond = 3.4F, .wingBeat = 28, .bob = 0.03F, .lean = 32, .nod = -28, .sway = 4};
constexpr DragonBearing SLEEPING{.beatsPerSecond = 0.35F,
                                 .wingLift = -30,
                                 .wingBeat = 5,
                                 .bob = 0.012F,
                                 .lean = 24,
                                 .nod = -14,
                                 .headTilt = 16,
                                 .eyesShut = true};
constexpr DragonBearing DAZED{
    .beatsPerSecond = 0.6F, .wingLift = -48, .wingBeat = 4, .lean = 20, .nod = 18, .sway = 14, .eyesShut = true};

constexpr float ENTRANCE_SECONDS = 0.35F;
constexpr float BLINK_PERIOD = 3.4F;
constexpr float BLINK_SECONDS = 0.13F;
constexpr float SWAYS_PER_SECOND = 0.3F;
constexpr float SNORE_SECONDS = 2.7F;
constexpr float SHADOW_HEIGHT = 0.02F;

const DragonBearing& BearingIn(EDragonState state)
{
    switch (state) {
    case EDragonState::Sleeping: return SLEEPING;
    case EDragonState::Running: return RACING;
    case EDragonState::Dead: return DAZED;
    default: return HOVERING;
    }
}

// Sets every joint outright rather than nudging it, so times may come in any order. Bob, nod and
// tail share the phase of the wings, so a faster beat quickens them too.
void PoseDragonRig(const DragonRig& rig, const DragonBearing& bearing, float seconds)
{
    const float beat = 2 * PI * bearing.beatsPerSecond * seconds;
    const float sway = std::sin(2 * PI * SWAYS_PER_SECOND * seconds) * bearing.sway;
    // The body moves against the wings and 0.6 radians behind them, so it sinks just after they
    // rise.
    rig.body->SetLocalPosition(UP * bearing.bob * -std::sin(beat - 0.6F))
        .SetLocalRotation(AngleAxis(bearing.lean, RIGHT));
    rig.head->SetLocalRotation(Euler(bearing.nod + 2 * std::cos(beat), sway, bearing.headTilt + sway / 2));
    rig.tail->SetLocalRotation(Euler(7 * std::cos(beat), -2.5F * sway, 0));

    const float lift = bearing.wingLift + bearing.wingBeat * std::sin(beat);
    // The cosine puts the sweep a quarter beat out of step with the lift, so the wings circle
    // instead of flapping flat.
    const float sweep = 8 + bearing.wingBeat * 0.4F * std::cos(beat);
    rig.rightWing->SetLocalRotation(Euler(0, sweep, lift));
    rig.leftWing->SetLocalRotation(Euler(0, -sweep, -lift));

    const bool eyesShut = bearing.eyesShut || std::fmod(seconds, BLINK_PERIOD) > BLINK_PERIOD - BLINK_SECONDS;
    rig.openEyes->SetActive(!eyesShut);
    rig.shutEyes->SetActive(eyesShut);
}

void PoseSnores(const SceneObject& bed, float seconds)
{
    const auto count = static_cast<float>(bed.Children().size());
    for (float order = 0; SceneObject * letter : bed.Children()) {
        // Spreads the letters evenly over one cycle: three of them would start at ages 0, 0.33 and
        // 0.67.
        const float age = glm::fract(seconds / SNORE_SECONDS + order++ / count);
        letter->SetLocalPosition({0.06F * std::sin(7 * age) - 0.12F * age, 0.45F + 0.45F * age, 0.15F});
        letter->SetLocalScale(Vec3(0.45F + 0.75F * age));
        // Nothing at ages 0 and 1, so the jump from the top back to the bed goes unseen; full
        // between about 0.11 and 0.89.
        letter->Get<TextMesh>().opacity = Clamp01(3 * std::sin(PI * age));
    }
}

} // namespace

void DragonPuppet::Pose(float seconds) const
{
    const EDragonState state = dragon->Status();
    const bool isCloseUp = state == EDragonState::Preview;
    coarse.body->SetActive(!isCloseUp);
    fine.body->SetActive(isCloseUp);
    // The argument reaches 1 after 0.28 seconds. It uses the plain time, since the offset below
    // could skip the entrance.
    if (isCloseUp)
        fine.body->SetLocalScale(Vec3(Ease::OutBack(Clamp01(0.2F + seconds / ENTRANCE_SECONDS))));

    // Each dragon keeps a time of its own, or they would all beat and blink as one.
    const float ownTime = seconds + 0.77F * static_cast<float>(dragon->Property()->DragonDBIndex);
    PoseDragonRig(isCloseUp ? fine : coarse, BearingIn(state), ownTime);

    bed->SetActive(state == EDragonState::Sleeping);
    if (state == EDragonState::Sleeping)
        PoseSnores(*bed, seconds);

    const Vec3 position = dragon->Object().Position();
    shadow->SetPosition({position.x, SHADOW_HEIGHT, position.z});
}

} // namespace Content
