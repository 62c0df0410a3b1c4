/*
 * Puts together a character for the lobby: its figure, a padlock with a buy mark in front of it,
 * and an Animator that chooses the pose. Two bools drive the Animator, and the three conditions
 * made from them exclude each other, so one target fits at any time. Each state's pose function
 * works out a pose from the shoulder width and applies it to the rig.
 */
#include "content/characters/LobbyFigure.h"

#include "content/characters/Poses.h"
#include "content/models/Model.h"
#include "content/models/Sway.h"
#include "content/models/Trimmings.h"
#include "engine/animation/Animator.h"

namespace Content {
namespace {

using namespace Palette;
using namespace Shape;

MeshBuilder Padlock(Color color, Color shade, bool open)
{
    MeshBuilder shackle = Torus(0.095F, 0.03F, 12, 4).AlongZ().Scale(1, 1.25F, 1).Paint(Lighter(STEEL, 0.6F));
    // The lower right quarter of the ring is cut away, which frees one leg of the shackle; then it
    // is tilted and lifted. The cut comes first because its test is in the upright ring's
    // coordinates.
    if (open)
        shackle.Without([](Vec3 face) { return face.x > 0 && face.y < -0.02F; }).Turn(0, 0, 18).At(-0.015F, 0.06F, 0);
    return Group({
        RoundedBox({0.32F, 0.25F, 0.12F}, 0.04F).Gradient(shade, Lighter(color, 0.25F)),
        shackle.At(0, 0.15F, 0),
        Oval(0.036F, 0.036F).Paint(INK).At(0, 0.02F, 0.065F),
        Polygon({{0, 0.03F}, {-0.028F, -0.07F}, {0.028F, -0.07F}}).Paint(INK).At(0, 0, 0.065F),
    });
}

MeshBuilder ExclamationBadge()
{
    // The bar and dot of the mark lie at z 0.035, clear of the disc, which is 0.03 thick.
    return Group({
        Cylinder(0.09F, 0.03F, 12).Paint(CORAL).AlongZ(),
        Polygon({{-0.019F, 0.06F}, {0.019F, 0.06F}, {0.011F, -0.014F}, {-0.011F, -0.014F}}).At(0, 0, 0.035F),
        Oval(0.016F, 0.016F, 6).At(0, -0.046F, 0.035F),
    });
}

void BuildLocker(SceneObject& model)
{
    // Not toon-shaded, so that it stays bright in front of the darkened figure.
    Material material = Material::Unlit();
    material.outlineWidth = INK_LINE;
    SceneObject& locker = model.AddChild("Locker").SetLocalPosition({0, 0.27F, 0.42F});
    AddModel(locker, "Lock", CachedMesh("Locker/Lock", [] { return Padlock(STEEL, Darker(STEEL), false); }), material);

    SceneObject& open =
        AddModel(locker, "Open", CachedMesh("Locker/Open", [] { return Padlock(SUN, ORANGE, true); }), material);
    // A factor of 0 turns the lock to -7 degrees, 0.5 sets it upright and 1 turns it to 7.
    Sway(open, 0.7F, [](SceneObject& object, float factor) { object.SetLocalRotation(Euler(0, 0, 14 * factor - 7)); });

    SceneObject& mark = AddModel(locker, "IconBuyMark", CachedMesh("Locker/Mark", ExclamationBadge), material);
    mark.SetLocalPosition({-0.18F, 0.13F, 0.09F});
    Sway(mark, 0.4F, [](SceneObject& object, float factor) { object.SetLocalScale(Vec3(1 + 0.2F * factor)); });
}

bool IsFigureLocked(const Animator& animator)
{
    return animator.GetBool("Lock");
}

bool IsFigureSelected(const Animator& animator)
{
    // Lock wins over Selected: with both set, the figure counts as locked and not as selected.
    return !IsFigureLocked(animator) && animator.GetBool("Selected");
}

bool IsFigureWaiting(const Animator& animator)
{
    return !IsFigureLocked(animator) && !IsFigureSelected(animator);
}

} // namespace

void BuildLobbyFigure(SceneObject& model, ECharacter character)
{
    FigureRig& rig = FigureRig::Build(model, character, EFigureStage::Lobby);
    const float width = rig.ShoulderWidth();
    BuildLocker(model);

    // The rig is captured by reference, as a component of the same model. Selection leads through
    // Greet, which passes on to Selected by itself; as only Wait and Lock lead to Greet, a figure
    // that stays selected is not greeted again. The transitions to Lock and Wait name no starting
    // state, so they can also cut a greeting short.
    model.Add<Animator>()
        .AddState({.name = "Wait", .pose = [&rig, width](float) { rig.Apply(Poses::Wait(width)); }})
        .AddState({.name = "Greet",
                   .length = Poses::GREETING_SECONDS,
                   .pose = [&rig, width](float seconds) { rig.Apply(Poses::Greet(width, seconds)); },
                   .next = "Selected"})
        .AddState({.name = "Selected", .pose = [&rig, width](float) { rig.Apply(Poses::ShowOff(width)); }})
        .AddState({.name = "Lock", .pose = [&rig, width](float) { rig.Apply(Poses::Doze(width)); }})
        .AddTransition({.to = "Lock", .when = IsFigureLocked})
        .AddTransition({.to = "Wait", .when = IsFigureWaiting})
        .AddTransition({.from = "Wait", .to = "Greet", .when = IsFigureSelected})
        .AddTransition({.from = "Lock", .to = "Greet", .when = IsFigureSelected});
}

} // namespace Content
