/*
 * Checks that the upgrade offers, point totals and buy marks follow the save, whether it changes
 * through a purchase, a restore or points added after a run. The lobby and the result screen each
 * have an upgrade panel, and the helpers read both at once, so a change that refreshes one and
 * forgets the other fails. Expected values are mostly the formatted texts a player sees.
 */
#include "engine/ui/Button.h"
#include "support/LobbyTest.h"

namespace {

class Upgrades : public LobbyTest {
protected:
    static constexpr std::array PANELS{"#MainUI/Panel_Upgrade", "#InGameUI/Panel_Result_Upgrade"};

    static std::string ButtonOf(std::string_view stat, std::string_view panel = PANELS[0])
    {
        return fmt::format("{}/Bg/Button_Upgrade_{}", panel, stat);
    }

    static void ExpectOffer(std::string_view stat, int level, std::string_view price, bool enabled)
    {
        // The trace names the button, because the same expectations run for both panels and a
        // failure would otherwise not tell which one is stale.
        for (const char* panel : PANELS) {
            SCOPED_TRACE(ButtonOf(stat, panel));
            EXPECT_EQ(TextAt(fmt::format("{}/Bg/Panel_Info/Text_Level_{}", panel, stat)),
                      fmt::format("{} {}", Localised("FEATURED_TEXT_LEVEL"), level));
            EXPECT_EQ(TextAt(ButtonOf(stat, panel)), price);
            EXPECT_EQ(Playtest::ObjectAt(ButtonOf(stat, panel)).Get<Button>().IsInteractable(), enabled);
        }
    }

    static void ExpectPointsEverywhere(std::string_view points)
    {
        for (const char* path : {POINTS_TEXT, "#MainUI/Panel_Upgrade/Bg/Wealth/Text_Accum",
                                 "#InGameUI/Panel_Result_Upgrade/Bg/Wealth/Text_Acc",
                                 "#InGameUI/Panel_Result_ExtraStage/Bg/Wealth/Text_Acc"})
            EXPECT_EQ(TextAt(path), points) << path;
    }

    static bool IsMarked(std::string_view button)
    {
        // This asks for the mark's own state, so it does not depend on whether the objects around
        // it are active.
        return Playtest::ObjectAt(fmt::format("#PerspectiveMainUI/Panel/{}/IconBuyMark", button)).IsActiveSelf();
    }
};

TEST_F(Upgrades, TheExactPriceBuysALevelAndEveryTextFollows)
{
    // Exactly the price of the first Power level. The purchase leaves 0 points, which must disable
    // not just the next Power level at 95.3K but also the untouched Speed offer.
    Play([](SaveData& save) { save.AccumScore = 85'000; });
    EXPECT_TRUE(IsMarked("Button_Upgrade"));
    Tap(OPEN_UPGRADES);
    ExpectOffer("Power", 1, "85K", true);

    Tap(ButtonOf("Power"));
    ExpectOffer("Power", 2, "95.3K", false);
    ExpectOffer("Speed", 1, "53.9K", false);
    ExpectPointsEverywhere("0");
    EXPECT_EQ(TextAt("#PerspectiveMainUI/Panel/Bg_Info/Bg_Power"), "54");
    EXPECT_FALSE(IsMarked("Button_Upgrade"));
}

TEST_F(Upgrades, ARestoreToTheCapsAndBackRewritesPricesAndPoints)
{
    Play();
    // A copy taken before anything changes, so the last restore can go back to precisely this
    // state.
    const SaveData fresh = Saved();
    Restore([](SaveData& save) {
        save.AccumScore = GameFactor::MaxNum;
        save.AttackDamageLevel = PlayerData::MAX_ATTACK_DAMAGE_LEVEL;
        save.AttackSpeedLevel = PlayerData::MAX_ATTACK_SPEED_LEVEL;
    });
    Tap(SETTINGS);
    // The language changes after the restore, so the level and maximum labels compared below must
    // have been rewritten in the new language as well.
    ChooseLanguage(ELanguage::Rus);
    Tap(OPEN_UPGRADES);
    Tap(ButtonOf("Power"));
    // The two caps look different: Power at 150 still shows a price and can be pressed, while
    // Speed at 50 shows the maximum text and cannot.
    ExpectOffer("Power", 150, Screens::PriceText(9.5e14F), true);
    ExpectOffer("Speed", 50, Localised("FEATURED_TEXT_MAX"), false);
    ExpectPointsEverywhere("1000T");

    Restore([&fresh](SaveData& save) { save = fresh; });
    ExpectOffer("Power", 1, "85K", false);
    ExpectOffer("Speed", 1, "53.9K", false);
    ExpectPointsEverywhere("0");
}

TEST_F(Upgrades, PointsAddedOnTheResultLeaveTheRunsScoreShowing)
{
    Play();
    StartRun();
    FinishRun();
    // Read before the points are added. The run's own score must keep showing in Text_Add, while
    // the totals grow to that score plus 5,000,000.
    const std::int64_t score = PlayerData::Instance().CurrentGameScore();
    GameController::Instance().UpdateAccumScoreInLobby(5'000'000);
    EXPECT_EQ(TextAt("#InGameUI/Panel_Result_Upgrade/Bg/Text_Add"), Screens::ShortNumber(score));
    ExpectPointsEverywhere(Screens::ShortNumber(score + 5'000'000));
}

TEST_F(Upgrades, TheDragonMarkNeedsFruitForALevelOrPointsForADragonNotYetOwned)
{
    Play();
    const int fruit = GameFactor::ConstantTable()->FruitCost_DragonLevelUp;
    const auto price = Truncate<std::int64_t>(Dragon::Get(2)->Price_Point);
    struct Case {
        int fruit;
        std::int64_t points;
        bool owned;
        bool marked;
    };
    // The first row is one short of both costs and must stay unmarked. Enough fruit or enough
    // points is then sufficient alone, but points no longer count once dragon 2 is owned.
    for (const Case& wealth : {Case{fruit - 1, price - 1, false, false},
                               {fruit, 0, false, true},
                               {0, price, false, true},
                               {0, price, true, false}}) {
        Restore([&wealth](SaveData& save) {
            save.DragonFruitCount = wealth.fruit;
            save.AccumScore = wealth.points;
            // Restore edits the current save and no row locks the dragon again, so the owned row
            // has to come last.
            if (wealth.owned)
                save.GetDraonData(2)->Unlock();
        });
        EXPECT_EQ(IsMarked("Button_Dragon"), wealth.marked) << wealth.fruit << " fruit, " << wealth.points;
    }
}

} // namespace
