/*
 * Follows a player through the lobby: the tutorial, panels, the extra mode with its dragon fruit,
 * and the rewards for a visit to the social page. A test prepares a save, presses objects by their
 * path, and reads back texts, visibility or the save. Rules that hang on the date are tested by
 * jumping the clock, and what must be remembered by launching again.
 */
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "foundation/utility/DateTimeManager.h"
#include "services/ServiceConfig.h"
#include "support/LobbyTest.h"

namespace {

class LobbyScreen : public LobbyTest {
protected:
    static constexpr const char* EXTRA = "#MainUI/Button_ExtraStart";
    static constexpr const char* DAILY_FRUIT = "#MainUI/Panel_Top/DragonFruit/Icon/Button_AddFruit";
    static constexpr const char* SOCIAL_MARK = "#MainUI/Panel_Top/Button_Facebook/FacebookMark";
    static constexpr const char* REWARD_OK = "ZeltoGameRewardPopup/Button_OK_And";
    static constexpr double DAY = 24 * 60 * 60;

    static void OwnADragon(SaveData& save) { save.GetDraonData(1)->Unlock(); }
    static bool CanPress(std::string_view path) { return Playtest::ObjectAt(path).Get<Button>().IsInteractable(); }

    void VisitSocialPage()
    {
        Tap("#MainUI/Panel_Top/Button_Facebook");
        // Losing and regaining the focus stands for leaving the game for the page and coming back;
        // the second afterwards gives the reward's popup time to appear.
        driver->Focus(false);
        driver->Focus(true);
        driver->Wait(1);
    }

    void CollectReward()
    {
        Tap(REWARD_OK);
        driver->WaitFor([] { return !IsShown("ZeltoGameRewardPopup"); }, "the reward's payment");
    }
};

TEST_F(LobbyScreen, TheTutorialOpensAtEveryLaunchUntilItHasBeenCompleted)
{
    const auto launch = [this] {
        Launch();
        Settings::SetInt("zelto_term_is_read", 1);
        driver->WaitFor(Playtest::IsGameSceneUp, "the game scene");
        driver->Wait(3);
    };
    launch();
    // Tap returns the name of what was really hit, here the tutorial lying over the start button.
    EXPECT_EQ(driver->Tap("#MainUI/Panel_Start"), "Panel_Tutorial_01");
    EXPECT_TRUE(IsShown("#MainUI/Panel_Tutorial_02"));

    // The first launch got no further than page two, so the tutorial must begin again at page one.
    launch();
    Tap("#MainUI/Panel_Tutorial_01");
    Tap("#MainUI/Panel_Tutorial_02");

    launch();
    EXPECT_FALSE(IsShown("#MainUI/Panel_Tutorial_01"));
    Tap(SETTINGS);
    Tap("#MainUI/Panel_Top/Panel/Button_Tutorial");
    EXPECT_TRUE(IsShown("#MainUI/Panel_Tutorial_01"));
    driver->Back();
    EXPECT_FALSE(IsShown("#MainUI/Panel_Tutorial_01"));
    EXPECT_EQ(PopupText(), "");
}

TEST_F(LobbyScreen, APanelBlocksTheLobbyUntilTheBackKeyClosesIt)
{
    Play();
    // The settings stay open throughout the loop: the language button lies in them, and the back
    // key passes them by.
    Tap(SETTINGS);
    for (const auto& [opener, panel] : {std::pair{OPEN_SHOP, "#MainUI/Panel_Weapon"},
                                        {OPEN_UPGRADES, "#MainUI/Panel_Upgrade"},
                                        {"#MainUI/Panel_Top/Panel/Button_Language", "#MainUI/Panel_Language"}}) {
        SCOPED_TRACE(panel);
        Tap(opener);
        for (const char* beneath : {"#MainUI/Panel_Start", NEXT_HERO, SETTINGS, OPEN_SHOP})
            EXPECT_TRUE(EventSystem::IsCovered(Playtest::ObjectAt(beneath))) << beneath;

        driver->Back();
        driver->Wait(1);
        EXPECT_FALSE(IsShown(panel));
        EXPECT_EQ(PopupText(), "");
        driver->Back();
        EXPECT_EQ(PopupText(), Localised("UI_Ask_Quit"));
        // Declines the question, so that the next panel is opened from the lobby.
        Answer(false);
    }
}

TEST_F(LobbyScreen, SettingsLeftOpenForARunOpenAgainAtTheFirstPress)
{
    Play();
    Tap(SETTINGS);
    StartRun();
    FinishRun();
    Tap("#InGameUI/Panel_Result_Upgrade/Bg/Button_OK");
    EXPECT_FALSE(IsShown("#MainUI/Panel_Top/Panel/Button_Sound"));
    // One press must open them. Had the game still taken them for open, this press would close
    // them and the sound button would be out of reach.
    Tap(SETTINGS);
    Tap("#MainUI/Panel_Top/Panel/Button_Sound");
    EXPECT_FALSE(Saved().SoundEffectEnableFlag);
}

TEST_F(LobbyScreen, ADragonBringsTheExtraModeAndADailyBonusThatPaysForIt)
{
    Play();
    const auto startX = [] { return EventSystem::ScreenCentre(Playtest::ObjectAt("#MainUI/Panel_Start")).x; };
    EXPECT_NEAR(startX(), Screen::Size().x / 2, 1);
    EXPECT_FALSE(IsShown(EXTRA) || IsShown(DAILY_FRUIT) || IsShown("#PerspectiveMainUI/Panel/Button_Dragon"));

    Restore([](SaveData& save) {
        OwnADragon(save);
        // One try is already used today, so the next one costs fruit, and the save holds none.
        save.LastExtraModeDays = DateTimeManager::Today();
        save.DailyExtraModeTryCount = 1;
    });
    EXPECT_GT(startX(), Screen::Size().x / 2 + 1);
    EXPECT_TRUE(IsShown("#PerspectiveMainUI/Panel/Button_Dragon"));
    EXPECT_FALSE(CanPress(EXTRA));

    const int bundle = GameFactor::ConstantTable()->DailyFruitBundle;
    Tap(DAILY_FRUIT);
    Tap("DragonFruitsPopup/Window/Panel/Button_OK");
    driver->Wait(2);
    EXPECT_FALSE(IsShown(DAILY_FRUIT));
    EXPECT_EQ(TextAt("#MainUI/Panel_Top/DragonFruit/Text_DragonFruit"), std::to_string(bundle));
    EXPECT_TRUE(CanPress(EXTRA));

    driver->JumpClock(DAY);
    // A day later the bonus has to come back by itself while the lobby stays open.
    driver->Until(DAILY_FRUIT, 1.1F);
}

TEST_F(LobbyScreen, TheExtraResultCountsTheBonusAndPricesTheReplay)
{
    options.platform = ERuntimePlatform::Desktop;
    Play([](SaveData& save) {
        OwnADragon(save);
        // Exactly the price of the first try, so the run leaves no fruit, and the replay, priced
        // as the second try, is out of reach.
        save.DragonFruitCount = DataTableExtension::GetAdmissionFruit(1);
    });
    Tap(EXTRA);
    FinishRun();
    const std::string result = "#InGameUI/Panel_Result_ExtraStage/";
    ASSERT_EQ(Saved().DragonFruitCount, 0);
    EXPECT_EQ(TextAt(result + "Button_Replay/Text"), fmt::format("×{}", DataTableExtension::GetAdmissionFruit(2)));
    EXPECT_FALSE(CanPress(result + "Button_Replay"));

    // Drops the sign in front of the number. It must be a single byte, as substr counts bytes; a ×
    // would take two in UTF-8.
    const std::string bonus = TextAt(result + "Bg/Buttonx2/Dummy/Text").substr(1);
    Tap(result + "Bg/Buttonx2");
    EXPECT_EQ(TextAt(result + "DragonFruit/Text_DragonFruit"), bonus);
    EXPECT_EQ(TextAt(result + "Bg/Text_DragonFruitAdd"), bonus);
    EXPECT_FALSE(IsShown(result + "Bg/Buttonx2"));
    EXPECT_TRUE(CanPress(result + "Button_Replay"));
}

TEST_F(LobbyScreen, TheReviewRequestComesOnceMingMingIsOwnedUntilItIsAnswered)
{
    Play([](SaveData& save) { save.GetCharacter(ECharacter::MingMing)->LockFlag = false; });
    StartRun();
    FinishRun();
    Tap("#InGameUI/Panel_Store/Window/Panel/Button_OK");
    EXPECT_EQ(driver->Links(), std::vector{ServiceConfig::Instance().storePage});

    Tap("#InGameUI/Panel_Result_Upgrade/Button_Replay");
    // Once answered, the request must not return after the second run.
    FinishRun();
    EXPECT_FALSE(IsShown("#InGameUI/Panel_Store"));
}

TEST_F(LobbyScreen, ASocialVisitPaysEveryThreeDaysAndAnUnreadableDateCountsAsNone)
{
    Play([](SaveData& save) { save.LastFacebookReward = "last Tuesday"; });
    EXPECT_TRUE(IsShown(SOCIAL_MARK));
    VisitSocialPage();
    // Another return of the focus must not bring a second payment.
    driver->Focus(true);
    CollectReward();
    EXPECT_EQ(Points(), 1'000'000);

    // The days count from the midnight before the visit, which was at nine.
    driver->JumpClock(2.6 * DAY);
    VisitSocialPage();
    EXPECT_FALSE(IsShown(SOCIAL_MARK) || IsShown(REWARD_OK));

    // Nine hours, 2.6 days and 0.1 days make 3.075 days since that midnight; before this jump it
    // was 2.975, just short of three.
    driver->JumpClock(0.1 * DAY);
    Restore([](SaveData& save) { save.AttackDamageLevel = 40; });
    EXPECT_TRUE(IsShown(SOCIAL_MARK));
    VisitSocialPage();
    CollectReward();
    const double price = PlayerData::Instance().GetAttackDamageUpgradeCost();
    // The float 0.4F lies slightly above 0.4, so it is widened rather than written as a double: at
    // a price of a billion the two differ by almost 6 points.
    EXPECT_EQ(Points(), 1'000'000 + Truncate<std::int64_t>(price * static_cast<double>(0.4F)));
}

TEST_F(LobbyScreen, ASocialRewardIsPaidOnceEvenIfTheGameClosesUnderItsPopup)
{
    Play();
    VisitSocialPage();
    ASSERT_TRUE(IsShown(REWARD_OK));
    // The first new launch shows that the uncollected reward was paid, the second that it is not
    // paid again.
    for (int launch = 0; launch < 2; ++launch) {
        Play();
        EXPECT_EQ(Points(), 1'000'000);
        EXPECT_FALSE(IsShown(SOCIAL_MARK));
    }
}

} // namespace
