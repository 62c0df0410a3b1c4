#pragma once

#include "foundation/Prelude.h"

namespace Content {

/// The pieces of the loading scene's canvas that the start-up needs.
struct SplashParts {
    Camera& camera;
    Canvas& canvas;
    /// Completes when the studio's mark has been shown.
    TweenAnimation& splash;
    /// Hidden at first; its child "Text" takes the tip.
    Image& loadingImage;
    Slider& loadingSlider;
    /// Holds the terms screen: above the splash, below the popups and the busy indicator.
    SceneObject& termsLayer;
};

/// Builds the splash camera, the canvas tagged "SceneLoaderUI" and the object "EventSystem".
SplashParts BuildSplashCanvas();

} // namespace Content
