/*
 * Counts a run's score and fruit in memory, banks them into the save, and sells gun upgrades for
 * the banked points. `Init` copies scores and levels from the save record, so
 * `GameSaveLoadManager` has to have loaded it first, and again after the record is replaced. From
 * then on the copies here lead, and changes to them are written through. Hooks tell the rest of
 * the game about best scores, milestones and purchases.
 */
#include "foundation/save/PlayerData.h"

#include "foundation/GameHooks.h"
#include "foundation/save/GameSaveLoadManager.h"
#include "foundation/utility/Extension.h"

#include <algorithm>
#include <array>
#include <limits>

using Generic::Extension::SafeInvoke;

namespace {

/// A milestone event and the best scores that may send it.
struct ScoreMilestone {
    EEventKey Key;
    // `From` is included in the band and `Below` is not.
    std::int64_t From;
    std::int64_t Below;
};

constexpr std::int64_t MILLION = 1'000'000;
constexpr std::int64_t BILLION = 1000 * MILLION;
constexpr std::int64_t TRILLION = 1000 * BILLION;

// The first unsent one that fits is sent, so a second best score within a thousandfold band sends that band's next
// milestone early. The reports made so far count on it.
constexpr std::array<ScoreMilestone, 7> SCORE_MILESTONES{{
    {EEventKey::ScoreArchive1M, MILLION, 10 * MILLION},
    {EEventKey::ScoreArchive10M, MILLION, 100 * MILLION},
    {EEventKey::ScoreArchive100M, MILLION, BILLION},
    {EEventKey::ScoreArchive1B, BILLION, 10 * BILLION},
    {EEventKey::ScoreArchive10B, BILLION, 100 * BILLION},
    {EEventKey::ScoreArchive100B, BILLION, TRILLION},
    {EEventKey::ScoreArchive1T, TRILLION, std::numeric_limits<std::int64_t>::max()},
}};

/// Adds to a score without leaving its range, however large the amount.
std::int64_t CappedScoreSum(std::int64_t score, std::int64_t amount)
{
    // Limits the amount and not the sum, so the addition cannot overflow. It relies on a score
    // already between 0 and `MaxNum`: 100 with -250 adds -100 and gives 0, and 5 below the maximum
    // an amount of 20 adds 5.
    return score + std::clamp(amount, -score, GameFactor::MaxNum - score);
}

} // namespace

void PlayerData::Init()
{
    const SaveData& saved = GameSaveLoadManager::Instance().SavedData;
    _bestScore = saved.MaxScore;
    _accumulateGameScroe = saved.AccumScore;
    _currentAttackDamageUpgradeLevel = saved.AttackDamageLevel;
    _currentAttackSpeedUpgradeLevel = saved.AttackSpeedLevel;
}

void PlayerData::InitGamePlayData()
{
    // Needed before each run, since banking leaves both values standing and the next run would
    // bank them again.
    _currentGamescore = 0;
    _currentDragonFruit = 0;
}

void PlayerData::AddScore(std::int64_t addAmount)
{
    _currentGamescore = CappedScoreSum(_currentGamescore, addAmount);
}

void PlayerData::UpdateDragonFruits() const
{
    GameSaveLoadManager::Instance().AddDragonFruit(_currentDragonFruit);
}

void PlayerData::UpdateGameScore()
{
    if (_currentGamescore > _bestScore) {
        // Set before the report, which reads the field. An equal score reports nothing.
        _bestScore = _currentGamescore;
        ReportBestScore();
    }
    GameSaveLoadManager::Instance().SaveMaxScore(_bestScore);
    SetAccumScore(CappedScoreSum(_accumulateGameScroe, _currentGamescore));
}

void PlayerData::SetAccumScore(std::int64_t newScore)
{
    _accumulateGameScroe = std::clamp<std::int64_t>(newScore, 0, GameFactor::MaxNum);
    GameSaveLoadManager::Instance().SaveAccumScore(_accumulateGameScroe);
}

std::optional<PlayerData::Upgrade> PlayerData::UpgradeAttackDamage()
{
    return BuyLevel(DAMAGE_UPGRADE, _currentAttackDamageUpgradeLevel, &GameSaveLoadManager::SaveAtaackDamageLevel);
}

std::optional<PlayerData::Upgrade> PlayerData::UpgradeAttackSpeed()
{
    return BuyLevel(SPEED_UPGRADE, _currentAttackSpeedUpgradeLevel, &GameSaveLoadManager::SaveAttackSpeedLevel);
}

std::optional<PlayerData::Upgrade> PlayerData::BuyLevel(const UpgradeTrack& track, int& level, SaveLevel saveLevel)
{
    const float price = track.PriceAt(level);
    const bool affordable = price <= static_cast<float>(_accumulateGameScroe);
    if (level >= track.MaxLevel || !affordable)
        return std::nullopt;

    // `level` refers to one of the two level fields, so the check for all upgrades below already
    // sees the new value.
    ++level;
    (GameSaveLoadManager::Instance().*saveLevel)(level);
    // As a float the points may round up to the price; paying then leaves 0.
    SetAccumScore(_accumulateGameScroe - static_cast<std::int64_t>(price));

    const GameHooks& hooks = GameHooks::Instance();
    SafeInvoke(hooks.UpgradeBought, track.Statistic, level);
    // A purchase beyond the top has returned above, so this is reached by buying the last level
    // still missing.
    if (_currentAttackDamageUpgradeLevel == MAX_ATTACK_DAMAGE_LEVEL &&
        _currentAttackSpeedUpgradeLevel == MAX_ATTACK_SPEED_LEVEL)
        SafeInvoke(hooks.AchievementEarned, EAchievment::AllUpgrade);
    // At the top level `NextCost` is still filled in, though the next purchase will be refused.
    return Upgrade{.Level = level, .NextCost = track.PriceAt(level)};
}

void PlayerData::ReportBestScore() const
{
    const GameHooks& hooks = GameHooks::Instance();
    SafeInvoke(hooks.BestScoreBeaten, _bestScore);

    const SaveData& saved = GameSaveLoadManager::Instance().SavedData;
    // One call reports at most one milestone. A best score of 2 million sends the 1M event; once
    // that is marked as sent, 3 million sends the 10M event. The mark is not set here, and without
    // it the same event is found again.
    const auto* const due = std::ranges::find_if(SCORE_MILESTONES, [&](const ScoreMilestone& milestone) {
        return _bestScore >= milestone.From && _bestScore < milestone.Below && !saved.IsScoreEventSent(milestone.Key);
    });
    if (due != SCORE_MILESTONES.end())
        SafeInvoke(hooks.MilestoneReached, due->Key);
}
