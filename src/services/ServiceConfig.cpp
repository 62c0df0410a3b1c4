/*
 * Builds the service settings from a JSON asset and looks up tokens and store links by name. The
 * first call of `Instance` loads and parses the file, and later calls return that same object.
 * `Parse` lets its exceptions out; the loader behind `Instance` catches them, reports them and
 * falls back to a default config.
 */
#include "services/ServiceConfig.h"

#include "foundation/Prelude.h"

#include <nlohmann/json.hpp>

namespace {

constexpr std::string_view CONFIG_FILE = "config.json";

ServiceConfig LoadServiceConfig()
{
    // Covers both reading and parsing, so callers of `Instance` get a config in every case and
    // never see the exception.
    try {
        return ServiceConfig::Parse(Resources::LoadText(CONFIG_FILE).value_or(""));
    } catch (const std::exception& error) {
        Log::Report(fmt::format("cannot read {}: {}", Resources::FileOf(CONFIG_FILE), error.what()));
        return {};
    }
}

struct LoadedServiceConfig {
    ServiceConfig config = LoadServiceConfig();
};

} // namespace

const ServiceConfig& ServiceConfig::Instance()
{
    return GameLocal<LoadedServiceConfig>().config;
}

ServiceConfig ServiceConfig::Parse(std::string_view json)
{
    using Json = nlohmann::json;
    const Json root = Json::parse(json);
    // An absent section becomes an empty object, so its values take their defaults. A section that
    // is there but is not an object makes `value` throw, which rejects the whole config.
    const auto section = [&root](const char* name) { return root.value(name, Json::object()); };
    const Json ads = section("ads");
    const Json links = section("links");
    const Json games = section("sisterGames");

    ServiceConfig config{
        .adAppId = ads.value("appId", ""),
        .bannerUnit = ads.value("bannerUnit", ""),
        .interstitialUnit = ads.value("interstitialUnit", ""),
        .rewardedUnit = ads.value("rewardedUnit", ""),
        .analyticsUserId = section("analytics").value("userId", ""),
        .storePage = links.value("storePage", ""),
        .socialPage = links.value("socialPage", ""),
        .termsOfService = links.value("termsOfService", ""),
        .privacyPolicy = links.value("privacyPolicy", ""),
    };
    // Every token must be a string; one of another type throws.
    section("attributionTokens").get_to(config.attributionTokens);
    for (const auto& game : games.items())
        config.sisterGames[game.key()] = {game.value().value("android", ""), game.value().value("ios", "")};
    return config;
}

std::string ServiceConfig::AttributionToken(std::string_view event) const
{
    // The map's `std::less<>` lets it search by a `string_view` without building a `std::string`.
    const auto found = attributionTokens.find(event);
    return found == attributionTokens.end() ? std::string() : found->second;
}

ServiceConfig::StoreLinks ServiceConfig::SisterGameLinks(std::string_view game) const
{
    const auto found = sisterGames.find(game);
    return found == sisterGames.end() ? StoreLinks{} : found->second;
}
