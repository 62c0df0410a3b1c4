/*
 * Works out the poses that FigureRig::Apply puts on a figure. Looping motion comes from Wave and
 * Blinking, which read the game's clock, while one-off motion comes from the seconds passed in.
 * Several poses start from another and change parts of it: Fall from Aim, Greet from ShowOff and
 * Doze from Wait, so a change to a base pose shows in those too.
 */
#include "content/characters/Poses.h"

#include "content/guns/Guns.h"
#include "engine/animation/Ease.h"

namespace Content::Poses {
namespace {

/// The point on the ship where bullets and beams start.
const Vec3 SHIP_MUZZLE{0, 0.4F, 0.6F};
/// Seen from high above, an upright figure is all head. So it leans into the run, which shows its back, and keeps
/// behind the ship's centre, which lets the gun show past its head.
constexpr float STANCE_LEAN = 17;
constexpr float STANCE_SETBACK = 0.62F;
constexpr float STANCE_SCALE = 0.9F;
// Relative to the figure, which is itself scaled, so on the ship the gun appears at 1.3 * 0.9 =
// 1.17.
constexpr float RUN_GUN_SCALE = 1.3F;
constexpr float LOBBY_GUN_SCALE = 0.88F;

/// A direction or offset of the ship's, as the leaning figure sees it.
Vec3 InStance(Vec3 onShip)
{
    // Undoes the lean and the scale but not the setback, which a caller adds beforehand where a
    // point is meant. A length of 0.9 on the ship comes out as 1.
    return AngleAxis(-STANCE_LEAN, RIGHT) * onShip / STANCE_SCALE;
}

/// A sine wave on the game's clock; `lag` is in cycles.
float Wave(double cyclesPerSecond, double lag = 0)
{
    // The sum stays in double until after the sine, so that the wave remains smooth when the clock
    // has run for long.
    return static_cast<float>(std::sin((Time::Now() * cyclesPerSecond - lag) * 2 * PI));
}

EEyes Blinking()
{
    constexpr double INTERVAL = 3.3;
    constexpr double LENGTH = 0.12;
    // The eyes are shut for the last 0.12 seconds of every 3.3, that is from 3.18 on.
    return std::fmod(Time::Now(), INTERVAL) > INTERVAL - LENGTH ? EEyes::Closed : EEyes::Open;
}

/// Rises from 0 to 1 and back while `progress` goes from 0 to 1.
float Arch(float progress)
{
    return std::sin(PI * Clamp01(progress));
}

} // namespace

FigurePose Aim(bool running)
{
    constexpr double PACE = 2.6;
    // Solves for the hand's place that brings the gun's fire point onto SHIP_MUZZLE. This holds
    // only with the offset, scale, gun angles and gun scale set below: the gun's pitch of -17
    // cancels the lean and levels it. The grip takes no part in the bob, so the muzzle keeps still
    // during the run.
    const Vec3 grip =
        InStance(SHIP_MUZZLE - GUN_FIRE_POINT * (RUN_GUN_SCALE * STANCE_SCALE) + FORWARD * STANCE_SETBACK);
    FigurePose pose{.offset = -FORWARD * STANCE_SETBACK,
                    .tumble = {STANCE_LEAN, 0, 0},
                    .scale = STANCE_SCALE,
                    .bob = 0.006F * Wave(0.8),
                    .gunHand = grip,
                    .gunAngles = {-STANCE_LEAN, 0, 0},
                    .gunScale = RUN_GUN_SCALE,
                    .freeHand = {-0.33F, 0.34F, 0.04F}};
    if (running) {
        const float step = Wave(PACE);
        // The absolute value gives two bounces per stride cycle, one for each step. It is set
        // before freeHand, which reads it.
        pose.bob = 0.045F * std::abs(step);
        pose.bodyAngles = {0, -7 * step, 3 * step};
        // The head hangs from the body, so its yaw of 7 cancels the body's -7 and the face stays
        // forward.
        pose.headAngles = {0, 7 * step, -5 * Wave(PACE, 0.1)};
        pose.stride = 52 * step;
        pose.freeHand = {-0.33F, 0.38F + pose.bob, 0.14F * step};
        pose.danglerAngles = {2 + 6 * Wave(2 * PACE, 0.2), 12 * Wave(PACE, 0.2), 6 * Wave(PACE, 0.25)};
    }
    return pose;
}

FigurePose Recoil(FigurePose pose, float seconds)
{
    // Fades evenly from 1 to 0: halfway, at 0.05 seconds, the gun is 0.03 back and the body tilts
    // by 1.25 degrees.
    const float kick = 1 - Clamp01(seconds / RECOIL_SECONDS);
    pose.gunHand -= InStance(FORWARD) * (0.06F * kick);
    pose.bodyAngles.x -= 2.5F * kick;
    return pose;
}

FigurePose Fall(float seconds)
{
    const float progress = seconds / FALL_SECONDS;
    // The turn onto the back is done at 1 / 1.4 of the time, which is 0.5 seconds; the clamp then
    // holds it there.
    const float over = Ease::OutCubic(Clamp01(progress * 1.4F));
    // Two hops, one after the other: 0.4 high until 65% of the fall, then 0.07 high until its end.
    // Arch gives 0 outside its own span, so they do not mix.
    const float bounce = 0.4F * Arch(progress / 0.65F) + 0.07F * Arch((progress - 0.65F) / 0.35F);
    FigurePose pose = Aim(false);
    pose.offset += Vec3(0, bounce + 0.14F * over, 0.2F * over);
    pose.tumble = Lerp(pose.tumble, Vec3(-68, 160, 0), over);
    pose.headAngles = Vec3(12, 0, 14) * over;
    pose.kick = 30 * over;
    pose.stride = 18 * over;
    pose.gunHand = Lerp(pose.gunHand, Vec3(0.42F, 0.42F, -0.05F), over);
    pose.gunAngles = Lerp(pose.gunAngles, Vec3(40, 80, 0), over);
    pose.gunScale = Lerp(pose.gunScale, LOBBY_GUN_SCALE, over);
    pose.freeHand = Lerp(pose.freeHand, Vec3(-0.42F, 0.48F, 0), over);
    pose.eyes = EEyes::Dazed;
    return pose;
}

FigurePose Wait(float shoulderWidth)
{
    // Added to both hands as well, since they do not follow the body's bob.
    const float breath = 0.006F * Wave(0.5);
    return {.bob = breath,
            .headAngles = {0, 6 * Wave(0.15), 0},
            .gunHand = {shoulderWidth + 0.14F, 0.33F + breath, 0.04F},
            .gunAngles = {22, 25, 0},
            .gunScale = LOBBY_GUN_SCALE,
            .freeHand = {-shoulderWidth - 0.13F, 0.3F + breath, 0.03F},
            .danglerAngles = {0, 0, 2 * Wave(0.5, 0.2)},
            .eyes = Blinking()};
}

FigurePose ShowOff(float shoulderWidth)
{
    constexpr double BEAT = 0.9;
    // Half the beat, so the body sways once, left and right, in the time of two bounces.
    const float sway = Wave(BEAT / 2);
    const float bounce = 0.012F * Wave(BEAT);
    return {.bob = bounce,
            .bodyAngles = {0, 0, 2.5F * sway},
            .headAngles = {-3, 5 * Wave(0.17), 3 * Wave(BEAT / 2, 0.12)},
            .gunHand = {shoulderWidth + 0.2F, 0.36F + bounce, 0.12F},
            .gunAngles = {-36 + 3 * Wave(BEAT, 0.15), 76, 0},
            .gunScale = LOBBY_GUN_SCALE,
            .freeHand = {-shoulderWidth - 0.15F, 0.32F + bounce, 0.06F},
            .danglerAngles = {0, 6 * Wave(BEAT / 2, 0.3), 4 * Wave(BEAT / 2, 0.25)},
            .eyes = Blinking()};
}

FigurePose Greet(float shoulderWidth, float seconds)
{
    constexpr float HOP_SECONDS = 0.4F;
    const float hop = Arch(seconds / HOP_SECONDS);
    // The factor 2.5 with the clamp makes a plateau: the hand is up from about 0.14 to 0.96
    // seconds. It is back at 0 when the greeting ends, as the hop is, so the change to ShowOff
    // shows no jump.
    const float raised = Clamp01(2.5F * Arch(seconds / GREETING_SECONDS));
    FigurePose pose = ShowOff(shoulderWidth);
    pose.offset.y = 0.16F * hop;
    pose.stride = 24 * hop;
    pose.danglerAngles.x += 14 * hop;
    pose.headAngles.z -= 8 * raised;
    pose.freeHand = Lerp(pose.freeHand, Vec3(-shoulderWidth - 0.24F, 0.56F + 0.05F * Wave(4), 0.13F), raised);
    return pose;
}

// Keeps Wait's breathing and hands, but replaces its turning head with a slow nod between 5 and 9
// degrees and its blinking with shut eyes.
FigurePose Doze(float shoulderWidth)
{
    FigurePose pose = Wait(shoulderWidth);
    pose.headAngles = {7 + 2 * Wave(0.3), 0, 7};

    pose.eyes = EEyes::Closed;
    return pose;
}

} // namespace Content::Poses
