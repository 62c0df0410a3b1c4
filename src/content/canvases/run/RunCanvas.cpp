/*
 * Builds the canvas that lies over a run, panel by panel, under one tagged root. BuildRunCanvas
 * makes the root, calls the builders in turn and prepares the graphics at the end. The builders
 * set up objects, names and looks, while the texts are mostly left empty. The screen flash also
 * gets an animator here: a trigger starts it, and it deactivates its own object when it is done.
 */
#include "content/canvases/run/RunCanvas.h"

#include "content/canvases/popups/Dialog.h"
#include "content/canvases/run/ResultPanels.h"
#include "content/ui/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/TagAndLayerInfo.h"
#include "run/effects/InGameSceneEffectUI.h"

namespace Content {
namespace {

constexpr float FLASH_SECONDS = 0.45F;

void PoseFlash(SceneObject& flash, SceneObject& burst, float progress)
{
    // Squared, so the flash drops quickly and then lingers: half way through, the opacity is
    // already down to 0.25. At 1 nothing is left to see.
    const float left = 1 - progress;
    flash.Get<CanvasGroup>().SetOpacity(left * left);
    burst.SetLocalScale(Vec3(Lerp(1.0F, 3.2F, Ease::OutCubic(progress))));
    burst.SetLocalRotation(AngleAxis(-40 * progress, FORWARD));
}

/// Takes no input: the player steers on through it.
void BuildScreenFlash(SceneObject& canvas)
{
    SceneObject& flash = Cover(canvas, "Panel_AllKill", Theme::CREAM.WithAlpha(0.7F)).TakesInput(false);
    SceneObject& burst = Picture(flash, "Burst", Centre(0, 120, 256, 256), "UI/Fx/rays").Tint(Theme::SUN);
    // Starts at opacity 0, and has to be there before the animator poses, because PoseFlash
    // fetches it.
    flash.Add<CanvasGroup>(0.0F);
    flash.Add<InGameSceneEffectUI>();

    const auto hide = [&flash] { flash.SetActive(false); };
    // The poses outlive this function. That works because flash and burst are references, so the
    // captures reach the scene objects themselves; a local Element captured in this way would
    // dangle. "Idle" holds progress 1, where the opacity is 0. As onEnd deactivates the object, it
    // has to be activated again for the next flash.
    flash.Add<Animator>()
        .IgnoreTimeScale()
        .AddState({.name = "Idle", .pose = [&](float) { PoseFlash(flash, burst, 1); }})
        .AddState({.name = "Flash",
                   .length = FLASH_SECONDS,
                   .pose = [&](float seconds) { PoseFlash(flash, burst, seconds / FLASH_SECONDS); },
                   .onEnd = hide})
        .AddTransition({.to = "Flash", .trigger = std::string(InGameSceneEffectUI::FLASH_TRIGGER)});
}

void BuildContinuePanel(SceneObject& canvas)
{
    const Element panel = Modal(canvas, "Panel_Result");
    const Element sheet = Panel(panel, "Bg", Centre(0, 0, 440, 420));
    const Element stage = Showcase(sheet, "Stage", Top(0, 124, 388, 196));
    Icon(stage, "Heart", Centre(0, 0, 140, 140), "heart").Pulse(0.07F);

    // From here on the pieces hang on the panel, so they count from the screen's middle, as the
    // result's exit row does. That row ends at -192 - 46 = -238, and the skip button starts just
    // below it at -270 + 30 = -240.
    Bar(panel, "Slider", Centre(14, -46, 360, 32), Theme::ORANGE);
    Icon(panel, "Clock", Centre(-170, -46, 54, 54), "clock");
    PrimaryButton(panel, "Button_Continue", Centre(0, -132, 372, 92)).Icon("video").Caption().Pulse(0.02F);
    // Clear of the result's buttons, so that a double tap starts nothing.
    QuietButton(panel, "Button_Skip", Centre(0, -270, 220, 60)).Caption();
}

void BuildReviewPanel(SceneObject& canvas)
{
    const Element panel = DialogPanel(Modal(canvas, "Panel_Store"), "");
    // From the outside in, so that the bigger stars come later and lie over their neighbours. The
    // outermost are 92 - 24 = 68 wide and sit at 8, the middle one is 92 wide and sits at -8,
    // which makes an arch. The PopIn values rise from left to right, from 0.16 to 0.44, whatever
    // the order of making.
    for (const float place : {-2.0F, 2.0F, -1.0F, 1.0F, 0.0F}) {
        const float side = 92 - 12 * std::abs(place);
        Icon(panel, "Star", Top(74 * place, 4 * place * place - 8, side, side), "star")
            .Tilt(-9 * place)
            .PopIn(0.3F + 0.07F * place);
    }
    // Here the names match the answers, so the back key presses "Button_NO".
    AddAnswers(panel, "Button_OK", "Button_NO");
}

void BuildAdOverlay(SceneObject& canvas)
{
    const Element overlay = Cover(canvas, "Ads_Panel", Theme::VIOLET).Hidden().FadeIn();
    overlay.Get<Image>().SetFootTint(Theme::STEEL);
    Rays(overlay, Centre(0, 60, 520, 520), Theme::WHITE.WithAlpha(0.3F));
    Icon(overlay, "Video", Centre(0, 60, 160, 160), "video").Bob();
    Icon(overlay, "Spinner", Centre(0, -110, 64, 64), "spinner").Spin(300);
}

} // namespace

void BuildRunCanvas()
{
    const Element canvas = CanvasRoot("InGameUI", Theme::RUN_ORDER).Tag(TagAndLayerInfo::InGameUITag);
    BuildScreenFlash(canvas);
    RoundButton(Group(canvas, "Panel_Top", TopRow(100)), "Button_Pause", TopRight(46, 46), "pause");
    BuildContinuePanel(canvas);
    BuildNormalResult(canvas);
    BuildExtraResult(canvas);
    BuildReviewPanel(canvas);
    BuildAdOverlay(canvas);
    // Left empty, and made after all the panels.
    Group(canvas, "Panel_Popup");
    // Comes last, when the objects built above are all on the canvas.
    canvas.Get<Canvas>().PrepareGraphics();
}

} // namespace Content
