/*
 * Builds the loading scene's event system, camera and canvas, and returns references to the pieces
 * that the start-up drives. The studio's mark plays by itself, while the loading screen waits
 * beneath the later layers, hidden and with its bar at zero. The references are good only as long
 * as the scene's objects are.
 */
#include "content/canvases/loading/SplashCanvas.h"

#include "content/ui/Widgets.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "foundation/TagAndLayerInfo.h"

namespace Content {
namespace {

constexpr float SPLASH_SECONDS = 1.4F;
/// The shares of the splash in which the mark arrives and leaves.
constexpr float MARK_ARRIVAL = 0.25F;
// Of 1.4 seconds, the arrival takes the first 0.35 and the leaving the last 0.17 or so.
constexpr float MARK_LEAVING = 0.12F;

void PoseStudioMark(SceneObject& mark, float progress)
{
    const float arrived = Clamp01(progress / MARK_ARRIVAL);
    mark.SetLocalScale(Vec3(glm::mix(0.6F, 1.0F, Ease::OutBack(arrived))));
    // The lower of two ramps wins. The first reaches 1 halfway through the arrival, at progress
    // 0.125; the second drops below 1 only after 0.88 and ends at 0. In between the result is
    // above 1, up to 2.
    mark.Get<CanvasGroup>().SetOpacity(std::min(2 * arrived, (1 - progress) / MARK_LEAVING));
}

TweenAnimation& AddStudioMark(SceneObject& canvas)
{
    const Element mark = Group(canvas, "Splash", Centre(0, 30, 330, 220));
    mark->Add<CanvasGroup>();
    Picture(mark, "Glow", Centre(0, 0, 560, 560), "UI/Fx/glow").Tint(Theme::VIOLET.WithAlpha(0.8F));
    Picture(mark, "Mark", Stretch(), "UI/Logo/studio");
    // The ease is linear because PoseStudioMark reads progress as a share of the time and does its
    // own easing.
    return mark->Add<TweenAnimation>(Tween{.duration = SPLASH_SECONDS,
                                           .ease = Ease::Linear,
                                           .autoPlay = true,
                                           .ignoreTimeScale = true,
                                           .apply = PoseStudioMark});
}

Element AddLoadingScreen(SceneObject& canvas)
{
    const Element screen = Cover(canvas, "LoadingImage", Theme::CLEAR).Hidden();
    SkyBackdrop(screen);
    Rays(screen, Centre(0, 220, 520, 520), Theme::WHITE.WithAlpha(0.55F));
    Logo(screen, Centre(0, 220, 464, 174)).Bob();
    Panel(screen, "Tip", Centre(0, -10, 452, 200));
    Icon(screen, "TipIcon", Centre(-210, 80, 64, 64), "star").Tilt(14);
    Label(screen, "Text", Centre(0, 24, 384, 100), Theme::Body(25));
    Bar(screen, "Slider", Centre(0, -58, 388, 32), Theme::GO).Get<Slider>().SetValue(0);
    return screen;
}

} // namespace

SplashParts BuildSplashCanvas()
{
    Scene::Create("EventSystem").Add<EventSystem>();
    auto& camera =
        Scene::Create("SplashCamera").Add<Camera>(Camera::Setup{.skyTop = Theme::INK, .skyBottom = Theme::NIGHT});

    // Children added later lie on top, so the order below sets the layers: splash, loading screen,
    // terms, busy indicator, popups.
    const Element canvas = CanvasRoot("SplashCanvas", Theme::SPLASH_ORDER).Tag(TagAndLayerInfo::SceneLoaderUI);
    TweenAnimation& splash = AddStudioMark(canvas);
    const Element loading = AddLoadingScreen(canvas);
    const Element termsLayer = Group(canvas, "Terms");
    BusyIndicator(canvas);
    Group(canvas, "PopupRoot");
    return {camera, canvas.Get<Canvas>(), splash, loading.Get<Image>(), loading->Get<Slider>("Slider"), termsLayer};
}

} // namespace Content
