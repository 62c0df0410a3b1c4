/*
 * Follows the promotion links, leaves the game and comes back, and checks when a visit is
 * rewarded, how much it pays and that it pays once. Visit shows the popup, and ClosePopup turns it
 * into points. The amount is the larger of a fixed minimum and 80% of the next attack damage
 * upgrade. Time is moved with the driver's clock, so hours and days pass without waiting.
 */
#include "screens/ScreenHelpers.h"
#include "screens/popups/PopupController.h"
#include "services/promotion/PendingReward.h"
#include "support/PlayTest.h"

#include <gmock/gmock.h>

namespace {

constexpr std::string_view LINK = "#MainUI/Panel_Top/TitleMain/CrossPromotion/Dummy/CP_Button";
constexpr std::string_view BADGE = "#MainUI/Panel_Top/TitleMain/CrossPromotion/Dummy/Gift";
constexpr std::string_view SOCIAL_PAGE = "#MainUI/Panel_Top/Button_Facebook";
constexpr std::string_view POPUP = "ZeltoGameRewardPopup";
constexpr std::int64_t LEAST = 1'000'000;
constexpr int MINUTE = 60;

class VisitReward : public PlayTest {
protected:
    void Visit(std::string_view link)
    {
        Tap(link);
        // Losing and regaining focus stands for the trip to the store; the popup is expected after
        // the return.
        driver->Focus(false);
        driver->Focus(true);
        driver->Wait(1);
    }

    void ClosePopup()
    {
        Tap("ZeltoGameRewardPopup/Button_OK_And");
        driver->WaitFor([] { return !IsShown(POPUP); }, "the popup to close", 3);
    }

    /// Follows the sister game's link and returns the points that it brought.
    std::int64_t VisitAndCollect(std::string_view link = LINK)
    {
        const std::int64_t before = Points();
        Visit(link);
        EXPECT_EQ(Points(), before) << "the points rise when the popup closes";
        // A visit without a reward shows no popup, and the result is then 0.
        if (IsShown(POPUP))
            ClosePopup();
        return Points() - before;
    }
};

TEST_F(VisitReward, ThreeADayMoreThanAnHourApartAndAgainAfterMidnight)
{
    struct Return {
        int minutesLater;
        bool rewarded;
        int count;
    };
    Play();
    // In minutes from the start the visits fall at 0, 59, 61, -29, 122, 892 and 902. The second is
    // under an hour after the first reward, the fourth lies before the last one because the clock
    // went back, the sixth would be a fourth reward that day, and the last starts a new count at
    // 1.
    for (const Return visit : {Return{0, true, 1}, Return{59, false, 1}, Return{2, true, 2}, Return{-90, false, 2},
                               Return{151, true, 3}, Return{770, false, 3}, Return{10, true, 1}}) {
        SCOPED_TRACE(visit.minutesLater);
        driver->JumpClock(visit.minutesLater * MINUTE);
        driver->Wait(0.1F);
        EXPECT_EQ(IsShown(BADGE), visit.rewarded);
        EXPECT_EQ(VisitAndCollect(), visit.rewarded ? LEAST : 0);
        EXPECT_EQ(Saved().RewardRecivedDataByZeltoLink.RewardRecivedNum, visit.count);
        EXPECT_FALSE(IsShown(BADGE));
    }
    EXPECT_THAT(driver->Links(), testing::Each(testing::HasSubstr("/android/")));
}

TEST_F(VisitReward, TheIphoneOnlyOpensItsStore)
{
    options.platform = ERuntimePlatform::Ios;
    Play();
    EXPECT_FALSE(IsShown(BADGE));
    EXPECT_EQ(VisitAndCollect(), 0);
    EXPECT_THAT(driver->Links(), testing::ElementsAre(testing::HasSubstr("/ios/")));
}

TEST_F(VisitReward, ARewardThatBecomesPossibleLaterIsPricedThen)
{
    Play([](SaveData& save) {
        save.AttackDamageLevel = 100;
        save.RewardRecivedDataByZeltoLink.SetRewardDateAddingCount("03/07/2026 08:30:00");
    });
    const auto price = static_cast<std::int64_t>(PlayerData::Instance().GetAttackDamageUpgradeCost() * 0.8F);
    // Without this the minimum would hide whether the price was worked out at all.
    ASSERT_GT(price, LEAST);

    // The hour ends while the player is in the store.
    Tap(LINK);
    // The clock jumps between losing and regaining focus, so the visit begins too early for a
    // reward and ends late enough.
    driver->Focus(false);
    driver->JumpClock(31 * MINUTE);
    driver->Focus(true);
    ClosePopup();
    EXPECT_EQ(Points(), price);

    driver->JumpClock(61 * MINUTE);
    driver->Until(BADGE, 1);
    EXPECT_EQ(TextAt(BADGE), Screens::ShortNumber(price));
}

TEST_F(VisitReward, TheAmountIsTheOneOfferedWhenTheLobbyOpened)
{
    Play([](SaveData& save) {
        save.AttackDamageLevel = 60;
        // Pays for the twenty upgrades below and leaves room under MaxNum for the rewards.
        save.AccumScore = GameFactor::MaxNum / 2;
    });
    const auto offered = static_cast<std::int64_t>(PlayerData::Instance().GetAttackDamageUpgradeCost() * 0.8F);
    ASSERT_GT(offered, LEAST);
    EXPECT_EQ(VisitAndCollect(), offered);

    Tap("#PerspectiveMainUI/Panel/Button_Upgrade");
    // Going from level 60 to 80 raises the upgrade cost, but the offer must keep the amount from
    // before.
    for (int level = 0; level < 20; ++level)
        Tap("#MainUI/Panel_Upgrade/Bg/Button_Upgrade_Power");
    ASSERT_EQ(Saved().AttackDamageLevel, 80);
    Tap("#MainUI/Panel_Upgrade/Button_Close");
    driver->JumpClock(61 * MINUTE);
    driver->Until(BADGE, 1);
    EXPECT_EQ(TextAt(BADGE), Screens::ShortNumber(offered));
    EXPECT_EQ(VisitAndCollect(), offered);
}

TEST_F(VisitReward, ADateThatCannotBeReadCountsAsNeverRewarded)
{
    Play([](SaveData& save) {
        // The count of 3 would use up the day if the date were readable; instead counting starts
        // over, which leaves 1 after the visit.
        save.RewardRecivedDataByZeltoLink = {true, "7 March", 3};
        save.LastFacebookReward = "today";
    });
    EXPECT_EQ(VisitAndCollect(), LEAST);
    EXPECT_EQ(Saved().RewardRecivedDataByZeltoLink.RewardRecivedNum, 1);
    EXPECT_EQ(VisitAndCollect(SOCIAL_PAGE), LEAST);
}

TEST_F(VisitReward, ClosingTheGameUnderThePopupPaysOnceAtTheNextLaunch)
{
    std::int64_t earned = 0;
    Play();
    for (const std::string_view link : {LINK, SOCIAL_PAGE}) {
        Visit(link);
        ASSERT_TRUE(IsShown(POPUP));
        earned += LEAST;
        // The first launch pays the reward left under the popup, and the second shows that it was
        // not kept for another payment.
        for (int launch = 0; launch < 2; ++launch) {
            Play();
            EXPECT_EQ(Points(), earned);
        }
        EXPECT_EQ(VisitAndCollect(link), 0);
    }
}

TEST_F(VisitReward, AReplacedPopupPaysOnceEvenWhileItIsClosing)
{
    // Promises the points first and then shows the popup, which takes the place of the open one.
    const auto replace = [](double points) {
        PendingReward::Promise(points);
        PopupController::Instance().CreateZeltoGameRewardPopup(points);
    };
    Play();
    Visit(LINK);
    replace(20);
    driver->Wait(1);
    driver->Back();
    // The popup for 20 is already closing here, so being replaced must not pay it a second time.
    // The 3 stay unpaid until their own popup closes.
    replace(3);
    driver->Wait(3);
    EXPECT_EQ(Points(), LEAST + 20);

    driver->Back();
    driver->Wait(3);
    EXPECT_EQ(Points(), LEAST + 23);
    Play();
    EXPECT_EQ(Points(), LEAST + 23);
}

TEST_F(VisitReward, TheResultScreenRewardsAVisitToo)
{
    Play();
    StartRun();
    FinishRun();
    // The run is already banked, so the difference in points comes from the visit alone.
    EXPECT_EQ(VisitAndCollect("#InGameUI/Panel_Result_Upgrade/CrossPromotion/Dummy/CP_Button"), LEAST);
}

} // namespace
