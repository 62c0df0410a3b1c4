/*
 * Gives a ship its character for the run and an Animator that turns bools, an integer and triggers
 * into poses. Idle and Move loop, Shoot lays a short recoil over either of them, and Death plays
 * the fall.
 */
#include "content/characters/RunFigure.h"

#include "content/characters/Poses.h"
#include "engine/animation/Animator.h"

namespace Content {
namespace {

bool IsFigureWalking(const Animator& animator)
{
    return animator.GetBool("IsWalking") && animator.GetInteger("Walk") != 0;
}

} // namespace

void BuildRunFigure(SceneObject& ship, ECharacter character)
{
    FigureRig& rig = FigureRig::Build(ship, character, EFigureStage::Run);
    // Puts the joints in place at once, without waiting for the Animator to apply a pose.
    rig.Apply(Poses::Aim(false));

    auto& animator = ship.Add<Animator>();
    // Asks again at each call whether the figure walks, so its legs can start or stop in the
    // middle of a shot.
    const auto recoil = [&rig, &animator](float seconds) {
        rig.Apply(Poses::Recoil(Poses::Aim(IsFigureWalking(animator)), seconds));
    };
    animator.AddState({.name = "Idle", .pose = [&rig](float) { rig.Apply(Poses::Aim(false)); }})
        .AddState({.name = "Move", .pose = [&rig](float) { rig.Apply(Poses::Aim(true)); }})
        .AddState({.name = "Shoot",
                   .length = Poses::RECOIL_SECONDS,
                   .pose = recoil,
                   .onEnd = [&animator] { animator.Play(IsFigureWalking(animator) ? "Move" : "Idle"); }})
        .AddState({.name = "Death", .length = Poses::FALL_SECONDS, .pose = [&rig](float seconds) {
                       rig.Apply(Poses::Fall(seconds));
                   }});

    // Death ends on Reset or on walking. A shot is refused there, as it would bring the fallen
    // figure back to its feet, but it may follow another shot and restart the recoil.
    animator.AddTransition({.to = "Death", .trigger = "Die"})
        .AddTransition({.to = "Idle", .trigger = "Reset"})
        .AddTransition({.to = "Shoot",
                        .trigger = "Shoot",
                        .when = [](const Animator& self) { return self.CurrentState() != "Death"; }})
        .AddTransition({.from = "Idle", .to = "Move", .when = IsFigureWalking})
        .AddTransition({.from = "Death", .to = "Move", .when = IsFigureWalking})
        .AddTransition({.from = "Move", .to = "Idle", .when = std::not_fn(IsFigureWalking)});
}

} // namespace Content
