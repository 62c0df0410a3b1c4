/*
 * Keeps a player's best scores in order without repeats, and turns them and the achievements into
 * JSON and back.
 */
#include "platform/services/PlayerRecords.h"

#include "services/sdk/ServiceScreens.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Platform {

void PlayerRecords::AddScore(Score score)
{
    // With `std::greater` this finds the first score that is not above the new one: 50 goes into
    // 90, 70, 40 just before the 40. A value that is already listed is not added again, so its
    // first date stays.
    const auto place = std::ranges::lower_bound(scores, score.value, std::greater(), &Score::value);
    if (place == scores.end() || place->value != score.value)
        scores.insert(place, std::move(score));
    if (std::ssize(scores) > Sdk::ServiceScreens::LEADERBOARD_PLACES)
        scores.pop_back();
}

std::string PlayerRecords::ToJson() const
{
    nlohmann::ordered_json json{{"scores", nlohmann::ordered_json::array()}, {"achievements", achievements}};
    for (const Score& score : scores)
        json["scores"].push_back({{"value", score.value}, {"date", score.date}});
    return json.dump();
}

std::optional<PlayerRecords> PlayerRecords::FromJson(const std::string& text)
{
    try {
        const auto json = nlohmann::ordered_json::parse(text);
        PlayerRecords records;
        json.at("achievements").get_to(records.achievements);
        // Going through AddScore puts the scores in order and drops repeats and surplus ones,
        // whatever the text holds.
        for (const auto& score : json.at("scores"))
            records.AddScore({score.at("value").get<std::int64_t>(), score.at("date").get<std::string>()});
        return records;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace Platform
