/*
 * Owns the local services and the dispatcher they share, and hands the game pointers to them
 * through `OutsideServices`. A component in the scene drives the dispatcher: input begins its
 * frame and the late update ends it, so queued events run in the gap between. The services exist
 * from construction on, which lets their switches be set before `Install`.
 */
#include "platform/services/LocalServices.h"

#include "engine/core/GameLocal.h"
#include "engine/scene/Scene.h"
#include "platform/services/Dispatcher.h"
#include "platform/services/LocalAds.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalAttribution.h"
#include "platform/services/LocalGameService.h"
#include "platform/services/LocalSocial.h"
#include "services/sdk/OutsideServices.h"

namespace Platform {

using namespace Engine;

namespace {

/// The services' presence in the scene: it passes the frame and the focus on to them.
class ServiceTicker : public Component {
public:
    ServiceTicker(Dispatcher& dispatcher, LocalSocial& social) : _dispatcher(dispatcher), _social(social) {}

private:
    void OnInput() override { _dispatcher.BeginFrame(); }
    void LateUpdate() override { _dispatcher.EndFrame(); }
    void OnApplicationFocus(bool hasFocus) override { _social.OnFocus(hasFocus); }

    Dispatcher& _dispatcher;
    LocalSocial& _social;
};

} // namespace

// The dispatcher is declared first, so it is built before the services that refer to it and
// destroyed after them.
struct LocalServices::Parts {
    explicit Parts(const std::string& folder)
        : ads(dispatcher), gameService(dispatcher, folder), analytics(dispatcher, folder + "/analytics.jsonl"),
          attribution(dispatcher, folder + "/attribution.jsonl"), social(dispatcher)
    {
    }

    Dispatcher dispatcher;
    LocalAds ads;
    LocalGameService gameService;
    LocalAnalytics analytics;
    LocalAttribution attribution;
    LocalSocial social;
    bool online = true;
    Ref<SceneObject> ticker;
};

LocalServices::LocalServices(const std::string& dataFolderPath) : _parts(std::make_unique<Parts>(dataFolderPath)) {}

LocalServices::~LocalServices()
{
    // Comes first because running events and work may still use the services. Leaving it to the
    // dispatcher's own destructor would be too late, as the services are gone by then.
    _parts->dispatcher.Finish();
    if (_parts->ticker) {
        // The ticker refers to the dispatcher and the social service, so it must go before they
        // do.
        _parts->ticker->Destroy();
        GameLocal<OutsideServices>() = {};
    }
}

void LocalServices::Install()
{
    Parts& parts = *_parts;
    GameLocal<OutsideServices>() = {.ads = &parts.ads,
                                    .gameService = &parts.gameService,
                                    .analytics = &parts.analytics,
                                    .attribution = &parts.attribution,
                                    .social = &parts.social};
    // The ticker also marks that `Install` has run: without it the destructor leaves
    // `OutsideServices` alone.
    parts.ticker = Scene::Create("LocalServices");
    parts.ticker->Add<ServiceTicker>(parts.dispatcher, parts.social);
}

void LocalServices::SetWorking(EService service, bool working)
{
    switch (service) {
    // This changes what `Reachability` reports and nothing else; ads, sign-in and analytics keep
    // their own switches.
    case EService::Network: _parts->online = working; break;
    case EService::Ads: _parts->ads.SetWorking(working); break;
    // Reaches further than signing in: scores, achievements and saved games are refused as well
    // while it is off.
    case EService::SignIn: _parts->gameService.SetWorking(working); break;
    case EService::Analytics: _parts->analytics.SetWorking(working); break;
    }
}

EReachability LocalServices::Reachability() const
{
    return _parts->online ? EReachability::LocalNetwork : EReachability::NotReachable;
}

} // namespace Platform
