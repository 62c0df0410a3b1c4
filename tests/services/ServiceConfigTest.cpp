/*
 * Checks the service settings that ship with the game, and how missing or wrongly typed entries
 * are read.
 */
#include "services/ServiceConfig.h"
#include "services/promotion/CrossPromotionModule.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using ServiceConfigTest = EngineTest;
using testing::MatchesRegex;

TEST_F(ServiceConfigTest, TheShippedFileHasDistinctTokensAndAWebAddressForEveryLink)
{
    const ServiceConfig& config = ServiceConfig::Instance();
    std::set<std::string> tokens;
    for (const auto& [event, token] : config.attributionTokens) {
        EXPECT_THAT(token, MatchesRegex("[a-z0-9]{6}")) << event;
        // The set drops duplicates, so its size falls below 14 as soon as two events share a
        // token.
        tokens.insert(token);
    }
    EXPECT_EQ(tokens.size(), 14);

    std::vector links{config.storePage, config.socialPage, config.termsOfService, config.privacyPolicy};
    for (int game = 0; game < static_cast<int>(ELinkedZeltoGame::Count); ++game) {
        const ServiceConfig::StoreLinks pages = config.SisterGameLinks(NameOf(static_cast<ELinkedZeltoGame>(game)));
        links.insert(links.end(), {pages.android, pages.ios});
    }
    EXPECT_THAT(links, testing::Each(MatchesRegex("https://.+")));
}

TEST_F(ServiceConfigTest, WhatIsMissingReadsAsEmpty)
{
    EXPECT_EQ(ServiceConfig::Parse(R"({"links":{"storePage":"https://a"}})").socialPage, "");
    // Only absence is forgiven: a number where text is expected throws instead of reading as
    // empty.
    EXPECT_ANY_THROW(ServiceConfig::Parse(R"({"links":{"storePage":7}})"));

    host.assetFolder = "/no/such/folder";
    // Restarting makes Instance() load again, now from a folder that does not exist; the lookup
    // must then give an empty token, not an error.
    Restart();
    EXPECT_EQ(ServiceConfig::Instance().AttributionToken("Test"), "");
}

} // namespace
