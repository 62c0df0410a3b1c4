#pragma once

#include <map>
#include <string>
#include <string_view>

/// The identifiers and web addresses of the outside world, from assets/config.json. A value that is missing there is
/// empty, which costs the player that one link or ad and nothing more.
struct ServiceConfig {
    struct StoreLinks {
        std::string android;
        std::string ios;
    };

    /// Read at first use, which must be on the main thread. It never changes afterwards, so any thread may keep it.
    static const ServiceConfig& Instance();
    /// Throws `std::exception` when the text is not JSON of the expected shape.
    static ServiceConfig Parse(std::string_view json);

    std::string adAppId;
    std::string bannerUnit;
    std::string interstitialUnit;
    std::string rewardedUnit;

    /// The same for every install: nothing that is reported identifies a player.
    std::string analyticsUserId;

    std::string storePage;
    std::string socialPage;
    std::string termsOfService;
    std::string privacyPolicy;

    std::map<std::string, std::string, std::less<>> attributionTokens;
    std::map<std::string, StoreLinks, std::less<>> sisterGames;

    /// By the name of an `EEventKey`, or "Test".
    std::string AttributionToken(std::string_view event) const;
    StoreLinks SisterGameLinks(std::string_view game) const;
};
