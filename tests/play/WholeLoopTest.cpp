/*
 * Plays through the whole game by tapping, from a run to the shop, the upgrades and the settings,
 * and checks the result after a restart. Both tests keep their own tally of the points and
 * subtract each price as they buy, so a wrong charge shows up against the real balance. The second
 * test follows the unlock chain from gun to gun and hero to hero until it ends.
 */
#include "engine/ui/Toggle.h"
#include "support/LobbyTest.h"

namespace {

using WholeLoop = LobbyTest;

TEST_F(WholeLoop, EverythingDoneWithOneFingerIsStillThereAfterARestart)
{
    constexpr std::int64_t POCKET_MONEY = 1'000'000;
    Launch();
    PrepareSave([](SaveData& save) {
        save.TutorialCompleteFlag = false;
        save.AccumScore = POCKET_MONEY;
    });
    driver->Lobby();
    EXPECT_TRUE(Saved().TutorialCompleteFlag);

    StartRun();
    Die();
    Tap("#InGameUI/Panel_Result/Button_Continue");
    driver->WaitFor([] { return !GameController::Instance().GameEndingFlag(); }, "the revival");
    // The run was revived once, so this death banks the score without another offer.
    Die();
    const std::int64_t score = PlayerData::Instance().CurrentGameScore();
    std::int64_t points = POCKET_MONEY + score;
    ASSERT_EQ(Points(), points);

    // The cost is read before the tap, because the upgrade raises it.
    points -= Truncate<std::int64_t>(PlayerData::Instance().GetAttackDamageUpgradeCost());
    Tap("#InGameUI/Panel_Result_Upgrade/Bg/Button_Upgrade_Power");
    // The text keeps showing what the run earned, not what is left after the purchase.
    EXPECT_EQ(TextAt("#InGameUI/Panel_Result_Upgrade/Bg/Text_Add"), Screens::ShortNumber(score));

    Tap("#InGameUI/Panel_Result_Upgrade/Button_Result_Unit");
    BuyGun(1002);
    BuyGun(1003);
    // Buying 1003 put it in the hero's hand, so 1002 has to be chosen again; the restart must
    // remember that.
    Tap(GunCell(1002));
    Tap(CLOSE_SHOP);
    points -= GunPrice(1002) + GunPrice(1003);

    points -= Truncate<std::int64_t>(PlayerData::Instance().GetAttackSpeedUpgradeCost());
    Tap(OPEN_UPGRADES);
    Tap("#MainUI/Panel_Upgrade/Bg/Button_Upgrade_Speed");
    Tap(CLOSE_UPGRADES);

    Tap(SETTINGS);
    Tap("#MainUI/Panel_Top/Panel/Button_BGM");
    ChooseLanguage(ELanguage::Ger);
    Tap(NEXT_HERO);
    driver->Back();
    Answer(true);
    EXPECT_TRUE(Application::IsQuitRequested());

    // Without a save editor this launch loads what the taps above stored.
    Play();
    EXPECT_EQ(Points(), points);
    EXPECT_EQ(TextAt(POINTS_TEXT), Screens::ShortNumber(points));
    EXPECT_EQ(TextAt("#MainUI/Panel_Top/TopScore/Text"), Screens::ShortNumber(score));
    EXPECT_EQ(TextAt("#MainUI/Panel_Top/TopScore/BestScore/BestScore"), "REKORD");
    EXPECT_EQ(TextAt("#MainUI/Panel_Upgrade/Bg/Panel_Info/Text_Level_Power"), "St. 2");
    EXPECT_EQ(TextAt("#MainUI/Panel_Upgrade/Bg/Panel_Info/Text_Level_Speed"), "St. 2");
    // Only the music button was tapped, so the two toggles must differ.
    EXPECT_TRUE(Playtest::ObjectAt("#MainUI/Panel_Top/Panel/Button_BGM").Get<Toggle>().IsOn());
    EXPECT_FALSE(Playtest::ObjectAt("#MainUI/Panel_Top/Panel/Button_Sound").Get<Toggle>().IsOn());
    EXPECT_EQ(Selected().CharacterSort(), ECharacter::MingMing);

    Tap(PREVIOUS_HERO);
    EXPECT_EQ(HeldGun(), 1002);
    Tap(OPEN_SHOP);
    // 1003 is owned and has no price, while 1004 is next in the chain: it shows a price and no
    // lock.
    EXPECT_FALSE(IsShown(GunCell(1003, "Coin_Box")));
    EXPECT_TRUE(IsShown(GunCell(1004, "Coin_Box")));
    EXPECT_FALSE(IsShown(GunCell(1004, "WeaponLock")));
}

TEST_F(WholeLoop, TheSharedChainLeadsFromTheFirstGunToBoomShakasLast)
{
    Play([](SaveData& save) { save.AccumScore = GameFactor::MaxNum; });
    Tap(OPEN_SHOP);

    std::int64_t points = Points();
    std::vector<ECharacter> bought;
    // A positive value is a gun to buy, a negative one is a hero with the sign turned round, and 0
    // ends the chain. So -3 would mean the character with the value 3.
    for (int next = 1002; next != 0;) {
        SCOPED_TRACE(next);
        if (next > 0) {
            BuyGun(next);
            points -= GunPrice(next);
            ASSERT_EQ(HeldGun(), next);
        } else {
            Tap(HERO_OFFER);
            Answer(true);
            bought.push_back(static_cast<ECharacter>(-next));
            points -= HeroPrice(bought.back());
            ASSERT_EQ(Selected().CharacterSort(), bought.back());
            ASSERT_FALSE(Selected().LockFlag());
            EXPECT_TRUE(Saved().FirstCharBuyArchivEnableFlag);
            EXPECT_EQ(Saved().LastCharBuyArchivEnableFlag, bought.back() == ECharacter::BoomShaka);
        }
        ASSERT_EQ(Points(), points);
        // The next step comes from the gun now held, so a bought hero must arrive with a gun that
        // carries the chain on.
        next = WeaponTable::Get(HeldGun())->NEXT_Unlock_TID;
    }

    using enum ECharacter;
    EXPECT_EQ(bought, (std::vector{MingMing, MiMi, ChaCha, Aska, BoomShaka}));
    Play();
    EXPECT_EQ(HeldGun(), 1066);
    StartRun();
}

} // namespace
