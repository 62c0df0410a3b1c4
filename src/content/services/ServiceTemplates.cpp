#include "content/services/ServiceTemplates.h"

#include "content/services/AdScreens.h"
#include "content/services/RecordScreens.h"
#include "content/ui/Theme.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/sdk/ServiceScreens.h"

namespace Content {
namespace {

void RegisterOverlay(std::string_view path, int sortOrder, void (*build)(SceneObject& canvas))
{
    Resources::RegisterTemplate(std::string(path), [sortOrder, build](SceneObject& root) {
        root.Add<Canvas>(sortOrder);
        root.Add<RectTransform>();
        build(root);
    });
}

} // namespace

void RegisterServiceTemplates()
{
    using namespace Sdk::ServiceScreens;
    RegisterOverlay(BANNER, Theme::OVERLAY_ORDER - 1, BuildBanner);
    RegisterOverlay(INTERSTITIAL, Theme::OVERLAY_ORDER, BuildInterstitial);
    RegisterOverlay(REWARDED_VIDEO, Theme::OVERLAY_ORDER, BuildRewardedVideo);
    RegisterOverlay(LEADERBOARD, Theme::OVERLAY_ORDER, BuildLeaderboard);
    RegisterOverlay(ACHIEVEMENTS, Theme::OVERLAY_ORDER, BuildAchievements);
}

} // namespace Content
