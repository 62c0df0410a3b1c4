/*
 * Builds the loading scene and joins its parts. The splash comes first because the terms screen is
 * laid on one of its layers, and the loader comes last because its wiring needs both. Afterwards
 * the events lead back into the loader: the end of the splash shows the terms, and their
 * completion runs the loader's next step.
 */
#include "content/scenes/Scenes.h"

#include "content/canvases/loading/SplashCanvas.h"
#include "content/services/TermsScreen.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "run/flow/SceneLoader.h"

namespace Content {

void BuildLoadingScene()
{
    const SplashParts splash = BuildSplashCanvas();
    ZeltoTerms& terms = BuildTermsScreen(splash.termsLayer);
    auto& loader = Scene::Create("SceneLoader")
                       .Add<SceneLoader>(SceneLoader::Wiring{
                           .SplashCamera = splash.camera.Object(),
                           .SplashCanvas = splash.canvas.Object(),
                           .DummyForGun = Scene::Create("DummyForGun").SetActive(false),
                           .PortraitTerm = terms,
                           .LoadingImage = splash.loadingImage,
                           .LoadingSlider = splash.loadingSlider,
                       });
    // Both handlers hold the loader by reference, so it must exist for as long as these events can
    // fire.
    splash.splash.OnComplete.Bind([&loader] { loader.ShowTermForEditor(); });
    terms.onTermComplete.Bind([&loader](bool) { loader.RunSplashEndFunction(); });
}

} // namespace Content
