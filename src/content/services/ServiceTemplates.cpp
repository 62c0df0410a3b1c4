/*
 * Registers the overlay screens of the local services as templates under the paths that
 * `Sdk::ServiceScreens` gives. A template first puts a canvas on its root and then has a build
 * function fill it. Full screens also get a motion that marks their canvas opaque; the banner goes
 * without it, since the game stays in view above it.
 */
#include "content/services/ServiceTemplates.h"

#include "content/services/AdScreens.h"
#include "content/services/RecordScreens.h"
#include "content/ui/Entrances.h"
#include "content/ui/Motion.h"
#include "content/ui/Theme.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/sdk/ServiceScreens.h"

namespace Content {
namespace {

Canvas& AddOverlayCanvas(SceneObject& root, int sortOrder)
{
    root.Add<RectTransform>();
    return root.Add<Canvas>(sortOrder);
}

/// For a screen that fades in over the game and then hides all of it, so that the game need not be drawn meanwhile.
void RegisterFullScreen(std::string_view path, void (*build)(SceneObject& canvas))
{
    Resources::RegisterTemplate(std::string(path), [build](SceneObject& root) {
        Canvas& canvas = AddOverlayCanvas(root, Theme::OVERLAY_ORDER);
        build(root);
        // Until the fade has ended the game still shows through, so the canvas must not count as
        // opaque before then.
        const auto turnOpaque = [&canvas](SceneObject&, float seconds) {
            canvas.SetOpaque(seconds >= Entrances::SECONDS);
        };
        root.Add<Motion>(turnOpaque, Entrances::SECONDS);
    });
}

} // namespace

void RegisterServiceTemplates()
{
    using namespace Sdk::ServiceScreens;
    Resources::RegisterTemplate(std::string(BANNER), [](SceneObject& root) {
        // One below the full screens, so that they cover the banner.
        AddOverlayCanvas(root, Theme::OVERLAY_ORDER - 1);
        BuildBanner(root);
    });
    RegisterFullScreen(INTERSTITIAL, BuildInterstitial);
    RegisterFullScreen(REWARDED_VIDEO, BuildRewardedVideo);
    RegisterFullScreen(LEADERBOARD, BuildLeaderboard);
    RegisterFullScreen(ACHIEVEMENTS, BuildAchievements);
}

} // namespace Content
