/*
 * Carries a visit through two flags. The button sets `_linkAttemptFlag` and opens the link;
 * regained focus trades that for `_showRewardPopup` if a reward is possible, and the next `Update`
 * records the visit, promises the points and opens the popup. Whether a reward is possible is
 * worked out afresh from the saved record and the clock, and the gift badge follows it in each
 * physics step. `Init` must run first, because it connects the button.
 */
#include "services/promotion/CrossPromotionModule.h"

#include "engine/ui/AnimatedPicture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GameFactor.h"
#include "foundation/save/GameSaveLoadManager.h"
#include "foundation/save/PlayerData.h"
#include "foundation/utility/DateTimeManager.h"
#include "screens/ScreenHelpers.h"
#include "screens/popups/PopupController.h"
#include "services/promotion/PendingReward.h"

namespace {

/// A visit pays this share of the dearer of the two next upgrades.
constexpr float SHARE_OF_UPGRADE_PRICE = 0.8F;

const RewardRecivedDataByZeltoLink& LinkRecord()
{
    return GameSaveLoadManager::Instance().SavedData.RewardRecivedDataByZeltoLink;
}

/// The time of the last reward, if that was on the day of `now`. A date that cannot be read counts as none.
std::optional<LocalTime> LastRewardToday(LocalTime now)
{
    if (!LinkRecord().GetRewardRecivedEverFlag())
        return std::nullopt;
    const std::optional<LocalTime> last = DateTimeManager::MakeStringToDateTime(LinkRecord().GetRewardRecivedDate());
    return last && DateTimeManager::CheckInputDatesIsSameDate(*last, now) ? last : std::nullopt;
}

} // namespace

std::string_view NameOf(ELinkedZeltoGame game)
{
    // The order must match the enum, whose value is the index; `at` throws for a value beyond
    // `Count`.
    constexpr std::array<std::string_view, 4> NAMES{"Lumaris", "Vexhollow", "Cindrel", "Count"};
    return NAMES.at(static_cast<std::size_t>(game));
}

const std::string& CrossPromotionModule::GameInfo::Link() const
{
    return Application::Platform() == ERuntimePlatform::Ios ? iOSLink : androidLink;
}

bool CrossPromotionModule::CheckRewardable()
{
    // The editor passes as well. Elsewhere the link still opens, but the visit earns nothing.
    const ERuntimePlatform platform = Application::Platform();
    if (platform != ERuntimePlatform::Android && platform != ERuntimePlatform::Editor)
        return false;

    const LocalTime now = Clock::Now();
    const std::optional<LocalTime> last = LastRewardToday(now);
    // Without a reward today neither the wait nor the count applies: one given at 23:50 does not
    // hold back a visit at 00:10.
    if (!last)
        return true;
    return !DateTimeManager::CheckTimeWithinMinutes(*last, now, GameFactor::ZeltoGameLinkLimitMinutes) &&
           LinkRecord().GetRewardRecivedNum() < GameFactor::ZeltoGameLinkRewardCount;
}

void CrossPromotionModule::Init()
{
    _currentZeltoGameForLink =
        static_cast<ELinkedZeltoGame>(Random::Range(0, static_cast<int>(ELinkedZeltoGame::Count)));
    _showRewardPopup = false;
    _linkAttemptFlag = false;

    auto& click = Object().Get<Button>("Dummy/CP_Button").OnClick;
    // Clearing first keeps a repeated `Init` from adding a second listener, which would open the
    // link twice for one press.
    click.RemoveAllListeners();
    click.AddListener([this] { LinkToOtherZeltoGame(); });

    if (CheckRewardable())
        UpdateRewardValue();
    UpdateRewardImage();
}

void CrossPromotionModule::ShowGIF()
{
    _wiring.gifPlayer->SetFileName(FindGameInfo(_currentZeltoGameForLink).filename);
    _wiring.gifPlayer->Play();
}

void CrossPromotionModule::LinkToOtherZeltoGame()
{
    // Set before the link opens, so that a focus change during the call already finds the attempt
    // noted.
    _linkAttemptFlag = true;
    Application::OpenUrl(GetCurrentLink());
}

const std::string& CrossPromotionModule::GetCurrentLink() const
{
    return FindGameInfo(_currentZeltoGameForLink).Link();
}

const CrossPromotionModule::GameInfo& CrossPromotionModule::FindGameInfo(ELinkedZeltoGame game) const
{
    const auto found = std::ranges::find(_wiring.zeltoGameInfo, game, &GameInfo::LinkedZeltoGame);
    if (found == _wiring.zeltoGameInfo.end())
        throw std::logic_error(fmt::format("{} does not know {}", Object().Path(), NameOf(game)));
    return *found;
}

/// The amount stays as the last set-up that found a reward possible priced it, however the prices move since. Only
/// when no set-up ever did is it priced as the badge first appears, so that a visit never pays nothing.
void CrossPromotionModule::UpdateRewardImage()
{
    // Asked again at each call, so the badge goes when a limit is reached and comes back once the
    // wait is over or the day has changed.
    const bool rewardable = CheckRewardable();
    if (rewardable && !_rewardValue)
        UpdateRewardValue();
    _wiring.giftImage->Object().SetActive(rewardable);
}

void CrossPromotionModule::UpdateRewardValue()
{
    const PlayerData& player = PlayerData::Instance();
    const float dearerUpgrade = std::max(player.GetAttackSpeedUpgradeCost(), player.GetAttackDamageUpgradeCost());
    // Upgrades at 1000 and 1500 give about 1200, or `LinkRewardMin` if that is higher.
    _rewardValue = std::max(dearerUpgrade * SHARE_OF_UPGRADE_PRICE, GameFactor::LinkRewardMin);
    _wiring.giftImage->Object().GetInChildren<Text>().SetText(Screens::PriceText(*_rewardValue));
}

void CrossPromotionModule::OnApplicationFocus(bool hasFocus)
{
    // Losing focus leaves the attempt standing, since `hasFocus` is tested first. Gaining it uses
    // the attempt up even when no reward is possible, so a later return cannot claim it.
    if (hasFocus && std::exchange(_linkAttemptFlag, false) && CheckRewardable())
        _showRewardPopup = true;
}

void CrossPromotionModule::Update()
{
    if (!std::exchange(_showRewardPopup, false))
        return;
    // No physics step need have run since the player came back.
    UpdateRewardImage();
    if (_rewardValue)
        ProcessRewardDateForZeltoGameLink(*_rewardValue);
}

void CrossPromotionModule::ProcessRewardDateForZeltoGameLink(double rewardValue)
{
    // The promise must precede the popup, which pays by taking points off the debt. Paying first
    // would leave the debt at zero, and a promise made afterwards would then be paid a second time
    // by `PayLeftOver`.
    UpdateSavedDataForRewardByZeltoLink();
    PendingReward::Promise(rewardValue);
    PopupController::Instance().CreateZeltoGameRewardPopup(rewardValue);
}

void CrossPromotionModule::UpdateSavedDataForRewardByZeltoLink()
{
    auto& saves = GameSaveLoadManager::Instance();
    const LocalTime now = Clock::Now();
    // `CheckRewardable` compares the count with a daily limit, so the old record is restarted
    // before the first reward of another day is entered. The very first reward has no earlier
    // record to restart.
    if (LinkRecord().GetRewardRecivedEverFlag() && !LastRewardToday(now))
        saves.InitRewardReciveDateByZeltoGameLink();
    saves.UpdateRewardReciveDateByZeltoGameLink(DateTimeManager::MakeDateTimeToString(now));
}
