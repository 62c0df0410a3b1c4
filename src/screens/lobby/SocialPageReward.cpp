/*
 * Pays out points for a visit to the social page. GoToFaceBook only notes that the player left;
 * OnReturn settles the visit, saving the date and promising the points, and ShowQueuedPopup
 * presents them afterwards. IsDue decides both whether the mark is lit and whether a return pays.
 */
#include "screens/lobby/SocialPageReward.h"

#include "foundation/GameFactor.h"
#include "foundation/save/GameSaveLoadManager.h"
#include "foundation/save/PlayerData.h"
#include "foundation/utility/DateTimeManager.h"
#include "run/ship/MoveHandler.h"
#include "screens/popups/PopupController.h"
#include "services/ServiceConfig.h"
#include "services/promotion/PendingReward.h"
#include "services/statistics/StatisticsToolManager.h"

namespace {

constexpr float SHARE_OF_PRICE = 0.4F;
constexpr float SHARE_OF_PRICE_AT_CAP = 0.6F;

/// A share of the dearer upgrade's price, so that a visit stays worth its while.
double SocialVisitAmount()
{
    const auto& player = PlayerData::Instance();
    const float damageCost = player.GetAttackDamageUpgradeCost();
    const float speedCost = player.GetAttackSpeedUpgradeCost();
    // Looks at the level of the dearer upgrade only, with a tie going to damage.
    const bool atCap = damageCost >= speedCost
                           ? player.CurrentAttackDamageUpgradeLevel() == PlayerData::MAX_ATTACK_DAMAGE_LEVEL
                           : player.CurrentAttackSpeedUpgradeLevel() == PlayerData::MAX_ATTACK_SPEED_LEVEL;
    const double price = std::max(damageCost, speedCost);
    const double share = atCap ? SHARE_OF_PRICE_AT_CAP : SHARE_OF_PRICE;
    // With costs of 1000 and 800 and damage below its cap this gives about 400, at the cap about
    // 600, and never less than LinkRewardMin.
    return std::max<double>(price * share, GameFactor::LinkRewardMin);
}

} // namespace

void SocialPageReward::Init(SceneObject& mark)
{
    _faceBookRewardAlarmMark = mark.SetActive(false);
}

void SocialPageReward::Update()
{
    _faceBookRewardAlarmMark->SetActive(IsDue());
}

bool SocialPageReward::IsDue()
{
    const std::string& stored = GameSaveLoadManager::Instance().SavedData.LastFacebookReward;
    // The date is parsed again only when the stored text has changed, since Update asks
    // repeatedly.
    if (_lastRewardText.ChangeTo(stored))
        _lastRewardDate = DateTimeManager::MakeStringToDate(stored);
    return !_lastRewardDate ||
           !DateTimeManager::CheckTimeWithinDays(*_lastRewardDate, Clock::Now(), GameFactor::FacebookRewardLimitDays);
}

void SocialPageReward::GoToFaceBook()
{
    StatisticsToolManager::Instance().SendFaceBookVisitEvent(EEventKey::GoToFaceBook);
    Application::OpenUrl(ServiceConfig::Instance().socialPage);
    _goToFaceBookPageFlag = true;
}

void SocialPageReward::OnReturn()
{
    // The flag is cleared even when no reward is due, so one visit cannot pay on a later return.
    if (!std::exchange(_goToFaceBookPageFlag, false) || !IsDue())
        return;

    _finalReward = SocialVisitAmount();
    // The saved date is what IsDue reads, so it starts the wait for the next reward.
    GameSaveLoadManager::Instance().SaveLastFacebookReward(DateTimeManager::MakeDateToString(Clock::Now()));
    PendingReward::Promise(*_finalReward);
    // The browser may have swallowed the end of a drag.
    MoveHandler::Instance().MakeMoveHandlerDisable();
}

void SocialPageReward::ShowQueuedPopup()
{
    if (const auto reward = std::exchange(_finalReward, std::nullopt))
        PopupController::Instance().CreateZeltoGameRewardPopup(*reward);
}
