/*
 * Plays through buying and equipping guns and heroes in the lobby shop, and checks the saved state
 * against what the screen shows. A case starts by editing the save, either through Play at launch
 * or through Restore in a running game, then taps cells and buttons and reads popups, points and
 * marks. Prices come from the game's tables, so balances are set relative to them, such as one
 * point short. Shering and MingMing are the heroes whose records are edited; the fixture's helpers
 * prepare those records and read the marks.
 */
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollView.h"
#include "screens/shop/WeaponPanelUI.h"
#include "support/LobbyTest.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class UnitShop : public LobbyTest {
protected:
    static constexpr const char* UNIT_MARK = "#PerspectiveMainUI/Panel/Button_Unit/IconBuyMark";

    static Character& Record(SaveData& save, ECharacter hero) { return *save.GetCharacter(hero); }

    /// MingMing is selected and next to buy.
    static void ReachMingMing(SaveData& save)
    {
        save.CurrentBuyableCharTid = static_cast<int>(ECharacter::MingMing);
        save.CurrentBuyableWeaponTidForNormalChar = 1011;
        save.SavedCharacterShowIndexOffset = 2;
        // Together with the basic gun 1001 this gives Shering the whole range 1001 to 1011 that
        // MarkedAsEquipped looks through.
        for (int tid = 1002; tid <= 1011; ++tid)
            Record(save, ECharacter::Shering).UnlockedWeaponTidList.push_back(tid);
    }

    static std::vector<int> MarkedAsEquipped()
    {
        // Collecting the marked cells in a list lets a caller compare it with a single gun, which
        // fails both when no cell is marked and when an old mark is left beside the new one.
        std::vector<int> marked;
        for (int tid = 1001; tid <= 1011; ++tid) {
            if (IsShown(GunCell(tid, "Select_Box")))
                marked.push_back(tid);
        }
        return marked;
    }

    static bool CanPress(std::string_view path) { return Playtest::ObjectAt(path).Get<Button>().IsInteractable(); }

    static bool LockerShows(std::string_view child)
    {
        return Selected().Object().Child("Locker").Child(child).IsActiveInHierarchy();
    }
};

TEST_F(UnitShop, OnlyTheNextGunCanBeBoughtAndOnlyWithItsFullPrice)
{
    // One point below the price, so that the single point added later lands exactly on it and
    // checks the boundary from both sides.
    Play([](SaveData& save) { save.AccumScore = GunPrice(1002) - 1; });
    EXPECT_FALSE(IsShown(UNIT_MARK));
    Tap(OPEN_SHOP);
    EXPECT_FALSE(IsShown(GunCell(1001, "Coin_Box")));
    // The two covers mean different things: the next gun in line, 1002, has Black but no
    // WeaponLock, while 1003 behind it is still locked. Tapping either opens no question at this
    // balance.
    EXPECT_TRUE(IsShown(GunCell(1002, "Black")));
    EXPECT_FALSE(IsShown(GunCell(1002, "WeaponLock")));
    EXPECT_TRUE(IsShown(GunCell(1003, "WeaponLock")));
    Tap(GunCell(1002));
    EXPECT_EQ(PopupText(), "");
    Tap(CLOSE_SHOP);

    GameController::Instance().UpdateAccumScoreInLobby(1);
    EXPECT_TRUE(IsShown(UNIT_MARK));
    Tap(OPEN_SHOP);
    Tap(GunCell(1003));
    EXPECT_EQ(PopupText(), "");
    Tap(GunCell(1002));
    // Declining must cost nothing, so the balance is still the full price when the purchase is
    // made for real.
    Answer(false);
    EXPECT_EQ(Points(), GunPrice(1002));

    BuyGun(1002);
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(TextAt("#MainUI/Panel_Weapon/Wealth"), "0");
    EXPECT_EQ(MarkedAsEquipped(), std::vector{1002});
    // Buying 1002 moves the line on by one: 1003 loses its WeaponLock and takes the Black cover,
    // since the balance is now 0.
    EXPECT_TRUE(IsShown(GunCell(1003, "Black")));
    EXPECT_FALSE(IsShown(GunCell(1003, "WeaponLock")));
    EXPECT_FALSE(IsShown(UNIT_MARK));
}

TEST_F(UnitShop, ASavedGunThatCannotBeHeldGivesWayToTheBasicOne)
{
    struct Case {
        int saved;
        int held;
    };
    const auto equip = [](int tid) {
        return [tid](SaveData& save) {
            // Shering owns 1002 and 1003 here besides the basic gun, so 1009 and 1005 are guns of
            // the same range that the save does not own.
            Record(save, ECharacter::Shering).UnlockedWeaponTidList = {1002, 1003};
            Record(save, ECharacter::Shering).EquipWeapon = tid;
        };
    };
    Play(equip(1009));
    EXPECT_EQ(HeldGun(), 1001);
    Tap(OPEN_SHOP);

    // Absent, unknown, not owned and someone else's, each after an owned gun.
    for (const Case gun : {Case{-1, 1001}, {0, 1001}, {4711, 1001}, {1005, 1001}, {1012, 1001}, {1002, 1002}}) {
        SCOPED_TRACE(gun.saved);
        // An owned gun is equipped before each bad value. Otherwise a 1001 left over from the
        // previous round could pass for the fallback.
        Restore(equip(1003));
        ASSERT_EQ(HeldGun(), 1003);
        Restore(equip(gun.saved));
        EXPECT_EQ(HeldGun(), gun.held);
        EXPECT_EQ(MarkedAsEquipped(), std::vector{gun.held});
    }
}

TEST_F(UnitShop, AGunThatOpensTheCharacterOnShowOffersThatCharacter)
{
    // No shipped gun opens the character whose guns are on show, so here Shering's second gun opens Shering.
    options.assetFolder = options.dataFolder + "/assets";
    // The table is edited in a copy under the data folder, which leaves the shipped assets
    // untouched. The copy has to be complete before Play loads it.
    std::filesystem::copy(KORVANI_ASSET_FOLDER, options.assetFolder, std::filesystem::copy_options::recursive);
    const std::string weapons = options.assetFolder + "/Table/WeaponTable.csv";
    std::stringstream table;
    table << std::ifstream(weapons).rdbuf();
    std::string text = table.str();
    const std::string_view before = ",120000,120000,1003,";
    // If the table no longer holds this text, find returns npos and replace throws, so the case
    // stops here instead of running on an unedited table.
    text.replace(text.find(before), before.size(), ",120000,120000,-1,");
    // The stream is a temporary that closes at the end of this statement, so the file is fully
    // written before the game reads it.
    std::ofstream(weapons, std::ios::trunc) << text;

    Play([](SaveData& save) { save.AccumScore = 120'000; });
    Tap(OPEN_SHOP);
    ASSERT_FALSE(CanPress(BUY_HERO));
    BuyGun(1002);
    // The hero whose gun was just bought is now the one on offer, without leaving the panel: the
    // button that could not be pressed before shows the platform price.
    EXPECT_EQ(Saved().CurrentBuyableCharTid, static_cast<int>(ECharacter::Shering));
    EXPECT_TRUE(CanPress(BUY_HERO));
    EXPECT_EQ(TextAt(BUY_HERO), Screens::PriceText(CharacterTable::Get(ECharacter::Shering)->PlatformPrice()));
}

TEST_F(UnitShop, ACharacterThatCannotBeBoughtSaysWhy)
{
    Play([](SaveData& save) {
        ReachMingMing(save);
        save.AccumScore = HeroPrice(ECharacter::MingMing) - 1;
    });
    EXPECT_FALSE(LockerShows("IconBuyMark"));
    Tap("#MainUI/Panel_Start");
    EXPECT_EQ(PopupText(), Localised("MainUI_TXT_Must_Buy_Character"));
    Confirm();

    Tap("#MainUI/Panel_Bottom/Button_Shop");
    // The first round tries MingMing, who is next to buy but one point too dear. Button_Right then
    // moves on to the following hero, who is refused for a different reason, so the two messages
    // must come in this order.
    for (const char* refusal : {"NotEnoughPoint", "ui_Unlock_NewCharacter_Popup"}) {
        Tap(BUY_HERO);
        Answer(true);
        EXPECT_EQ(PopupText(), Localised(refusal));
        Confirm();
        EXPECT_TRUE(Selected().LockFlag());
        Tap("#MainUI/Panel_Weapon/Button_Right");
    }
    EXPECT_EQ(Points(), HeroPrice(ECharacter::MingMing) - 1);
}

TEST_F(UnitShop, ACharacterIsPaidForOnceAndOpensItsFirstGunWhicheverItHolds)
{
    Play([](SaveData& save) {
        ReachMingMing(save);
        // Three times the price leaves enough for a second charge, so paying twice would show up
        // as one price left instead of two.
        save.AccumScore = 3 * HeroPrice(ECharacter::MingMing);
        // MingMing already owns and holds 1015 while still locked. The purchase must nevertheless
        // make 1013 the next gun to buy rather than carry on from 1015.
        Record(save, ECharacter::MingMing).UnlockedWeaponTidList = {1015};
        Record(save, ECharacter::MingMing).EquipWeapon = 1015;
    });
    EXPECT_TRUE(LockerShows("IconBuyMark"));
    Tap(OPEN_SHOP);
    Tap(BUY_HERO);
    Answer(true);
    EXPECT_EQ(TextAt(BUY_HERO), Localised("ui_done_buy"));
    EXPECT_EQ(Saved().CurrentBuyableWeaponTidForNormalChar, 1013);
    EXPECT_FALSE(IsShown(GunCell(1013, "Black")));

    // This calls the purchase directly, past the button that already reads as done, to show that a
    // repeated call takes no points.
    GameController::Instance().GetWeaponPanelUI().PurchaseCharacter();
    EXPECT_EQ(Points(), 2 * HeroPrice(ECharacter::MingMing));
}

TEST_F(UnitShop, TheGunListTurnsWithTheWheelAsFarAsADragGoesUnlessItsHeroIsLocked)
{
    Play();
    Tap(OPEN_SHOP);
    const ScrollView& list = Playtest::ObjectAt("#MainUI/Panel_Weapon/Scroll View").Get<ScrollView>();
    // The wheel position is given as a fraction of the screen, hence the division of the pixel
    // centre by the screen size.
    const Vec2 overList = EventSystem::ScreenCentre(list.Object()) / Screen::Size();
    driver->Wheel(overList, -3);
    EXPECT_GT(list.Offset(), 0);
    EXPECT_LT(list.Offset(), list.MaxOffset());
    // Far more than the list can scroll, so the offset has to stop exactly at MaxOffset.
    driver->Wheel(overList, -1000);
    EXPECT_EQ(list.Offset(), list.MaxOffset());
    // The hero above the list is no part of it.
    driver->Wheel({0.5F, 0.75F}, 1000);
    EXPECT_EQ(list.Offset(), list.MaxOffset());

    Tap("#MainUI/Panel_Weapon/Button_Right");
    ASSERT_TRUE(Selected().LockFlag());
    driver->Wheel(overList, -3);
    // The offset was at its maximum for the previous hero, so 0 shows both that the list went back
    // to the top and that the wheel no longer moves it.
    EXPECT_EQ(list.Offset(), 0);
}

TEST_F(UnitShop, ARestoreDecidesAnewWhoIsOwnedAndWhoIsNext)
{
    Play([](SaveData& save) {
        ReachMingMing(save);
        save.AccumScore = HeroPrice(ECharacter::MingMing);
    });
    ASSERT_TRUE(LockerShows("Open"));

    Restore([](SaveData& save) {
        const std::int64_t points = save.AccumScore;
        // Init wipes the points too, so they are saved and put back. With the price still in hand,
        // a hero that is no longer buyable can only be due to the lost progress.
        save.Init();
        save.AccumScore = points;
    });
    EXPECT_FALSE(Selected().BuyableFlag());
    EXPECT_TRUE(LockerShows("Lock"));
    EXPECT_FALSE(LockerShows("IconBuyMark"));

    // Clearing the lock in the save is enough to own the hero: the shop button disappears and a
    // run can start, although nothing was bought.
    Restore([](SaveData& save) { Record(save, ECharacter::MingMing).LockFlag = false; });
    EXPECT_FALSE(IsShown("#MainUI/Panel_Bottom/Button_Shop"));
    StartRun();
}

} // namespace
