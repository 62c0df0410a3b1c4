/*
 * Drives the game through its screens and hands control to a visitor at named stops. The public
 * tours launch a game with a prepared save, then move by Tap, Back and timed play, and call Stop
 * wherever there is something to see. Each launch replaces both the driver and its data folder, so
 * nothing saved carries over. Between launches the steps share one session, so each has to leave
 * the screen where the next one expects it.
 */
#include "tour/Tour.h"

#include "engine/render/Camera.h"
#include "foundation/GameFactor.h"
#include "foundation/tables/WeaponTable.h"
#include "run/flow/GameController.h"
#include "run/obstacles/Obstacle.h"
#include "run/ship/CharacterInGame.h"
#include "screens/popups/PopupController.h"

namespace Playtest {
namespace {

// Waited after each tap or step back, so that a stop does not catch a screen in motion.
constexpr float SETTLING_SECONDS = 0.9F;
constexpr std::string_view START = "#MainUI/Panel_Start";
constexpr std::string_view UNIT_SHOP = "#PerspectiveMainUI/Panel/Button_Unit";

/// Some hours into the game: the second character, half of her guns and two dragons.
void PlayedForAWhile(SaveData& save)
{
    constexpr int LAST_GUN_BOUGHT = 1015;
    for (int gun = SaveData::FIRST_BUYABLE_WEAPON; gun <= LAST_GUN_BOUGHT; ++gun)
        SelectGun(save, gun);
    // The next gun for sale is 1016, the one ShopAndUpgrades taps; the numbers have to change
    // together.
    save.CurrentBuyableWeaponTidForNormalChar = LAST_GUN_BOUGHT + 1;
    // 1.37 times the next gun's price, so the score covers it: a price of 1000 gives a score of
    // 1370 and a MaxScore of 34.
    save.AccumScore = Truncate<std::int64_t>(WeaponTable::Get(LAST_GUN_BOUGHT + 1)->PlatformPrice() * 1.37);
    save.MaxScore = save.AccumScore / 40;
    save.AttackDamageLevel = 24;
    save.AttackSpeedLevel = 17;
    save.DragonFruitCount = 128;
    // Copied before OwnAllDragons changes the list. Putting back the entries from the third
    // onwards leaves just the first two owned.
    const std::vector<DragonData> unowned = save.DragonDataList;
    OwnAllDragons(save, 14);
    std::copy(unowned.begin() + 2, unowned.end(), save.DragonDataList.begin() + 2);
}

/// Between the ship and the score display.
std::ptrdiff_t BlocksAhead()
{
    // Heights are fractions of the view, so the count does not depend on the window's size.
    return std::ranges::count_if(Scene::FindAll<Obstacle>(), [](const Obstacle* block) {
        const float height = Camera::Main()->WorldToViewportPoint(block->Object().Position()).y;
        return height > 0.28F && height < 0.74F;
    });
}

} // namespace

// The order matters: FirstLaunch needs a fresh game and ends at the quit question, so the lobby is
// launched anew. The steps after that run in this one session, each starting from the lobby.
void Tour::ShowScreens()
{
    FirstLaunch();
    LaunchToLobby(PlayedForAWhile);
    Stop("lobby");
    ShopAndUpgrades();
    Dragons();
    NormalRun();
    ExtraRun();
    SettingsAndServices();
}

// Uses two launches: the first stops at the terms, the second marks them as read to get past them
// to the tutorial.
void Tour::FirstLaunch()
{
    Launch();
    _driver->Wait(0.7F);
    Stop("splash");
    _driver->Wait(2);
    Stop("terms");
    Tap("#SceneLoaderUI/Terms/TermsScreen/Panel/Button_AgreeAll");
    Stop("terms-notice");

    Launch();
    // Set before the driver lets any time pass, so that the loading screen finds the terms already
    // read.
    Settings::SetInt("zelto_term_is_read", 1);
    _driver->WaitFor([] { return Scene::Find("CharacterSelection"); }, "the loading screen");
    Stop("loading");
    _driver->Wait(3);
    Stop("tutorial-1");
    Tap("#MainUI/Panel_Tutorial_01");
    Stop("tutorial-2");
    Tap("#MainUI/Panel_Tutorial_02");
    _driver->Wait(SETTLING_SECONDS);
    Stop("lobby-first");
    Back();
    Stop("quit-question");
    Back();
}

void Tour::SettingsAndServices()
{
    Tap("#MainUI/Panel_Top/Button_Facebook");
    // Losing and regaining focus plays the part of a user who visits the page and returns, before
    // the stop at the reward.
    _driver->Focus(false);
    _driver->Focus(true);
    _driver->Wait(SETTLING_SECONDS);
    Stop("reward");
    Back();
    _driver->Lobby();

    Tap("#MainUI/Panel_Top/Button_Setting");
    Stop("settings");
    // Back has to return to the settings panel each time, because the next button is tapped there.
    for (const auto& [button, stop] : {std::pair{"Button_Language", "languages"},
                                       {"Button_Achieve", "achievements"},
                                       {"Button_Ranking", "leaderboard"}}) {
        Tap(fmt::format("#MainUI/Panel_Top/Panel/{}", button));
        Stop(stop);
        Back();
    }
}

void Tour::ShopAndUpgrades()
{
    Tap(UNIT_SHOP);
    Stop("shop");
    Tap("Shop_Gun_1016");
    Stop("shop-question");
    Back();
    Tap("#MainUI/Panel_Weapon/Button_Right");
    Stop("shop-locked");
    Tap("#MainUI/Panel_Weapon/Button_Close");
    Stop("lobby-locked");
    Tap("#MainUI/Panel_Bottom/Button_Left");

    Tap("#PerspectiveMainUI/Panel/Button_Upgrade");
    Stop("upgrades");
    Back();
}

void Tour::Dragons()
{
    Tap("#MainUI/Panel_Top/DragonFruit/Icon/Button_AddFruit");
    Stop("daily-fruit");
    Tap("DragonFruitsPopup/Window/Panel/Button_OK");

    Tap("#PerspectiveMainUI/Panel/Button_Dragon");
    Stop("dragons");
    Tap("#DragonUI/Button_LevelUp");
    // Together with the wait inside Tap this gives the roll 1.9 seconds before the stop.
    _driver->Wait(1);
    Stop("dragons-roll");
    Tap("#DragonUI/Button_Confirm");
    for (const char* stop : {"dragons-for-sale", "dragons-fruit"}) {
        Tap("#DragonUI/Button_Next");
        Tap("#DragonUI/Button_Next");
        Stop(stop);
    }
    Tap("#DragonUI/Button_Back");
}

void Tour::NormalRun()
{
    Tap(START);
    _driver->Autoplay(12);
    Back();
    Stop("leave-question");
    Back();
    // Play resumes after the question and goes on for up to 20 seconds before the ship is made to
    // die.
    PlayAndDie(20);
    Stop("continue");
    Tap("#InGameUI/Panel_Result/Button_Skip");
    Stop("review");
    Tap("#InGameUI/Panel_Store/Window/Panel/Button_NO");
    Stop("result");
    Tap("#InGameUI/Panel_Result_Upgrade/Bg/Button_OK");
}

void Tour::ExtraRun()
{
    Tap("#MainUI/Button_ExtraStart");
    PlayUntilCrowded(25);
    Stop("run-extra");
    PlayAndDie(20);
    Tap("#InGameUI/Panel_Result/Button_Continue");
    // The stop comes 2.4 seconds after the tap, counting the wait inside Tap.
    _driver->Wait(1.5F);
    Stop("video");
    Back();
    _driver->Wait(2);
    Stop("result-extra");
    Tap("#InGameUI/Panel_Result_ExtraStage/Button_OK");
}

void Tour::ShowOtherTexts()
{
    LaunchToLobby([](SaveData& save) { save.AccumScore = GameFactor::MaxNum; });
    Tap(UNIT_SHOP);
    // The counter supplies the names while Button_Right turns the pages, so the two must stay in
    // step. The loop relies on None following the last character.
    for (int character = 1; character < static_cast<int>(ECharacter::None); ++character) {
        Stop(fmt::format("shop-{}", NameOf(static_cast<ECharacter>(character))));
        Tap("#MainUI/Panel_Weapon/Button_Right");
    }
    Back();
    for (const char* key : {"MainUI_TXT_Must_Buy_Character", "FEATURED_TEXT_RESUME", "NotEnoughPoint",
                            "ui_Unlock_NewCharacter_Popup", "UI_TEXT_DRAGON_GET", "UI_TEXT_DRAGON_TOUCHINFO",
                            "Cloud_Save_OK", "Cloud_Save_Fail", "Cloud_Load_OK", "Cloud_Load_Fail"}) {
        // Shown directly by key, which spares the tour from bringing about each situation. The key
        // also names the stop.
        PopupController::Instance().Tell(key);
        _driver->Wait(SETTLING_SECONDS);
        Stop(key);
    }
    for (const char* key :
         {"Ask_Cloud_Save", "Ask_Cloud_Load", "Game_PopUpText_LoginFailReDo", "Game_PopUpText_RecommandLoginWarning"}) {
        PopupController::Instance().Ask(key, {});
        _driver->Wait(SETTLING_SECONDS);
        Stop(key);
    }
}

// Goes through the guns with power that grows by stage: from the first to the last, damage level
// runs from 4 to 88, speed level from 4 to 25 and play time from 14 to 63 seconds. Odd stages get
// dragons too.
void Tour::ShowRuns()
{
    int stage = 0;
    for (const int gun : {1005, 1018, 1030, 1042, 1052, 1066, 1072, 1085}) {
        LaunchToLobby([&](SaveData& save) {
            SelectGun(save, gun);
            save.AttackDamageLevel = 4 + 12 * stage;
            save.AttackSpeedLevel = 4 + 3 * stage;
            if (stage % 2 == 1)
                OwnAllDragons(save, 4 * stage);
        });
        const std::string_view name = NameOf(WeaponTable::Get(gun)->Owner());
        Tap(START);
        // The stage goes up here, after the save edit and the play time have used it.
        PlayUntilCrowded(static_cast<float>(14 + 7 * stage++));
        Stop(fmt::format("run-{}", name));
    }
}

// The flag is read when Launch builds the driver, so it is set just for this launch and cleared
// for later ones.
void Tour::ShowDeveloperPanel()
{
    _options.developer = true;
    LaunchToLobby(PlayedForAWhile);
    _options.developer = false;
    _driver->Until("#MainUI/Cheater_Button");
    Tap("#MainUI/Cheater_Button");
    Stop("developer");
}

void Tour::Launch()
{
    // The old driver has to go first, since emplacing a new folder destroys the one it was using.
    _driver.reset();
    _options.dataFolder = _folder.emplace().Path();
    _driver.emplace(_options);
}

void Tour::LaunchToLobby(const SaveEdit& edit)
{
    Launch();
    // The driver must exist by now, and the edit has to come before the lobby is entered.
    PrepareSave(edit);
    _driver->Lobby();
    _driver->Wait(SETTLING_SECONDS);
}

void Tour::Stop(std::string_view name)
{
    _visit(*_driver, name);
}

void Tour::Tap(std::string_view path)
{
    // A failed tap throws and ends the tour there, so a renamed button shows up at once and not as
    // a wrong screen at a later stop.
    if (!_driver->Tap(path))
        throw DriverError(fmt::format("{} is out of reach", path));
    _driver->Wait(SETTLING_SECONDS);
}

void Tour::Back()
{
    _driver->Back();
    _driver->Wait(SETTLING_SECONDS);
}

/// Plays for that long, and on until plenty of blocks lie ahead. A run that ends before is played again.
void Tour::PlayUntilCrowded(float seconds)
{
    constexpr int PLENTY = 6;
    GameController& game = GameController::Instance();
    _driver->Autoplay(seconds);
    while (game.GameEndingFlag() || BlocksAhead() < PLENTY) {
        if (game.GameEndingFlag()) {
            game.SkipContinue();
            game.ReplayGame();
            // Halved on each replay, such as 14, 7, then 3.5 seconds, so a ship that keeps dying
            // is caught earlier in its run.
            _driver->Autoplay(seconds /= 2);
        } else {
            // Short steps, so that play halts soon after enough blocks are in view.
            _driver->Autoplay(0.3F);
        }
    }
}

void Tour::PlayAndDie(float seconds)
{
    // A run that has already ended is not played on, but ProcessDead is called in both cases.
    if (!GameController::Instance().GameEndingFlag())
        _driver->Autoplay(seconds);
    GameController::Instance().BattleShip()->ProcessDead();
    _driver->Wait(2);
}

} // namespace Playtest
