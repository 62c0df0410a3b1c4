/*
 * Gives lobby tests the scene paths of the shops, upgrades and settings, and short ways to read
 * prices and the selected hero's gun. The actions go through PlayTest's Tap and Answer, so each
 * one waits for its panels to settle. The helpers read live singletons and tables, so a game must
 * be running before they are called.
 */
#pragma once

#include "foundation/tables/Tables.h"
#include "run/flow/GameController.h"
#include "run/ship/WeaponData.h"
#include "screens/ScreenHelpers.h"
#include "screens/lobby/CharacterInLobby.h"
#include "support/PlayTest.h"

/// A PlayTest that knows its way around the lobby and its shops.
class LobbyTest : public PlayTest {
protected:
    static constexpr const char* NEXT_HERO = "#MainUI/Panel_Bottom/Button_Right";
    static constexpr const char* PREVIOUS_HERO = "#MainUI/Panel_Bottom/Button_Left";
    static constexpr const char* OPEN_SHOP = "#PerspectiveMainUI/Panel/Button_Unit";
    static constexpr const char* CLOSE_SHOP = "#MainUI/Panel_Weapon/Button_Close";
    static constexpr const char* BUY_HERO = "#MainUI/Panel_Weapon/Button";
    static constexpr const char* HERO_OFFER = "#MainUI/Panel_Weapon/Scroll View/Viewport/Content/Shop_Character";
    static constexpr const char* OPEN_UPGRADES = "#PerspectiveMainUI/Panel/Button_Upgrade";
    static constexpr const char* CLOSE_UPGRADES = "#MainUI/Panel_Upgrade/Button_Close";
    static constexpr const char* SETTINGS = "#MainUI/Panel_Top/Button_Setting";
    static constexpr const char* POINTS_TEXT = "#MainUI/Panel_Top/Text_Wealth";

    // With a child the path goes on below the cell: (3, "Price") ends in Shop_Gun_3/Price, and (3)
    // alone in Shop_Gun_3 without a trailing slash.
    static std::string GunCell(int tid, std::string_view child = {})
    {
        return fmt::format("#MainUI/Panel_Weapon/Scroll View/Viewport/Content/Shop_Gun_{}{}{}", tid,
                           child.empty() ? "" : "/", child);
    }

    static std::int64_t GunPrice(int tid) { return Truncate<std::int64_t>(WeaponTable::Get(tid)->PlatformPrice()); }
    static std::int64_t HeroPrice(ECharacter hero)
    {
        return Truncate<std::int64_t>(CharacterTable::Get(hero)->PlatformPrice());
    }

    static CharacterInLobby& Selected() { return GameController::Instance().SelectedCharacter(); }
    static int HeldGun() { return Selected().CurrentEquipWeapon->WeaponTid; }

    /// Replaces the save as a cloud load does, by the present one so changed.
    void Restore(const SaveEdit& edit)
    {
        auto& saves = GameSaveLoadManager::Instance();
        // The edit is made on the live save only to turn it into text. The copy then goes back, so
        // that the load starts from the unedited state and the game meets the change as something
        // new.
        const SaveData present = Saved();
        edit(Saved());
        const std::string json = saves.GetSaveDataStringFromSaveData();
        Saved() = present;
        ASSERT_TRUE(saves.SetSaveDataFromString(json));
        driver->Step();
    }

    void BuyGun(int tid)
    {
        Tap(GunCell(tid));
        Answer(true);
    }

    void ChooseLanguage(ELanguage language)
    {
        Tap("#MainUI/Panel_Top/Panel/Button_Language");
        // Each row holds two languages, so the enum value is halved: values 4 and 5 are both in
        // Row_2.
        Tap(fmt::format("#MainUI/Panel_Language/Scroll View/Viewport/Content/Row_{}/Toggle_{}",
                        static_cast<int>(language) / 2, NameOf(language)));
        Tap("#MainUI/Panel_Language/Button_Close");
    }
};
