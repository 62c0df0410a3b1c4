#pragma once

#include "foundation/Prelude.h"

namespace Content {

/// Each fills a canvas with an ad for the next of the sister games, which take turns.
/// @{
void BuildBanner(SceneObject& canvas);
void BuildInterstitial(SceneObject& canvas);
void BuildRewardedVideo(SceneObject& canvas);
/// @}

} // namespace Content
