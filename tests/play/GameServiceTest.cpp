/*
 * Plays the sign-in, the cloud save, the achievements and the leaderboard through the game's own
 * buttons, with local services that can be switched off. Most tests start a signed-in game, while
 * some are led into a failed sign-in and answer its question in different ways. A repeated Play
 * restarts the game on the same data folder, which shows what was really stored. The busy
 * indicator is checked along the way, since it must not stay on after an answer.
 */
#include "run/flow/GameController.h"
#include "screens/popups/PopupController.h"
#include "services/gameservice/GameServiceMangerForKorvani.h"
#include "services/login/LoginManager.h"
#include "support/PlayTest.h"

#include <fstream>

namespace {

using Platform::EService;

constexpr std::string_view INDICATOR = "#MainUI/Indicator";
constexpr std::string_view SIGN_IN_BUTTON = "#MainUI/Panel_Top/Button_State";
constexpr std::string_view AUTOMATIC_SIGN_IN = "PGSLoginState_LoginEnabled";

class GameServicePlay : public PlayTest {
protected:
    static GameServiceMangerForKorvani& Facade() { return GameServiceMangerForKorvani::Instance(); }
    static bool IsSignedIn() { return Generic::LoginManager::Instance().IsLogin(); }

    void TapSetting(const std::string& button)
    {
        Tap("#MainUI/Panel_Top/Button_Setting");
        Tap("#MainUI/Panel_Top/Panel/" + button);
    }

    /// Says yes to the question of a cloud button, and expects that message at the end.
    void UseCloud(const std::string& button, std::string_view messageKey)
    {
        TapSetting(button);
        Answer(true);
        ExpectMessage(messageKey);
    }

    // The last tap closes the settings panel that TapSetting opened. Without it the next
    // TapSetting would close the panel instead of opening it.
    void ExpectMessage(std::string_view key)
    {
        EXPECT_EQ(PopupText(), Localised(key));
        EXPECT_FALSE(IsShown(INDICATOR));
        Confirm();
        Tap("#MainUI/Panel_Top/Button_Setting");
    }

    // Sign-in is switched off before the start goes on, so the first attempt fails. It ends with
    // the retry question open and the indicator still on, and each caller gives its own answer.
    void LaunchIntoFailedSignIn()
    {
        Launch();
        PrepareSave([](SaveData&) {});
        Settings::SetInt("zelto_term_is_read", 1);
        driver->SetService(EService::SignIn, false);
        driver->Until("TwoButtonTitlePopup");
        EXPECT_EQ(PopupText(), Localised("Game_PopUpText_LoginFailReDo"));
        EXPECT_TRUE(IsShown(INDICATOR));
    }
};

TEST_F(GameServicePlay, ACloudLoadBringsBackWhatWasSavedOnEveryPlatformWithAService)
{
    for (const auto platform : {ERuntimePlatform::Android, ERuntimePlatform::Ios, ERuntimePlatform::Desktop}) {
        // The points differ for each platform, so a copy left in the cloud by an earlier round
        // cannot pass for the right one.
        const int points = 1500 + static_cast<int>(platform) * 1000;
        SCOPED_TRACE(points);
        options.platform = platform;
        Play([points](SaveData& save) { save.AccumScore = points; });
        const SaveData saved = Saved();
        const std::string wealth = TextAt("#MainUI/Panel_Top/Text_Wealth");
        UseCloud("Button_Save", "Cloud_Save_OK");

        // A further run earns points, so the load has something to undo, and the assertion below
        // makes sure of that.
        StartRun();
        FinishRun();
        Play();
        ASSERT_GT(Points(), points);
        UseCloud("Button_Load", "Cloud_Load_OK");
        EXPECT_EQ(Saved(), saved);
        EXPECT_EQ(TextAt("#MainUI/Panel_Top/Text_Wealth"), wealth);
        // Another restart shows that the loaded game was also stored and not only shown.
        Play();
        EXPECT_EQ(Points(), points);
    }
}

TEST_F(GameServicePlay, ACloudCopyThatCannotBeRestoredFailsAndLeavesTheSave)
{
    for (const auto platform : {ERuntimePlatform::Android, ERuntimePlatform::Ios, ERuntimePlatform::Desktop}) {
        options.platform = platform;
        Play([](SaveData& save) { save.AccumScore = 777; });
        UseCloud("Button_Save", "Cloud_Save_OK");
        const std::string stored = Settings::GetString("KorvaniSave");
        // Nothing at all, an object that breaks off, and valid JSON that is not an object. Each
        // one must be refused before it touches the save.
        for (const char* content : {"", "{\"AccumScore\":5", "[1,2]"}) {
            SCOPED_TRACE(content);
            std::ofstream(options.dataFolder + "/cloud/saveFileName") << content;
            UseCloud("Button_Load", "Cloud_Load_Fail");
            EXPECT_EQ(Points(), 777);
            // The stored text is compared as well as the points, so even a rewrite with the same
            // points but other contents would be noticed.
            EXPECT_EQ(Settings::GetString("KorvaniSave"), stored);
        }
    }
}

TEST_F(GameServicePlay, TheCloudSaysSoWhenItCannotBeUsed)
{
    Play();
    // Nothing has been saved to the cloud yet, so there is nothing to load.
    UseCloud("Button_Load", "Cloud_Load_Fail");
    // One service is off at a time, which shows that either of them alone is enough to make the
    // save fail.
    for (const EService service : {EService::Network, EService::SignIn}) {
        driver->SetService(service, false);
        UseCloud("Button_Save", "Cloud_Save_Fail");
        driver->SetService(service, true);
    }

    // The player is signed in after the start, so this tap signs out. Saving then offers a sign-in
    // first, and refusing that offer ends in the usual failure message.
    Tap(SIGN_IN_BUTTON);
    TapSetting("Button_Save");
    Answer(true);
    EXPECT_EQ(PopupText(), Localised("Game_PopUpText_RecommandLoginWarning"));
    Answer(false);
    ExpectMessage("Cloud_Save_Fail");
    // The file cannot be opened, so none of the failed attempts has left a copy behind.
    EXPECT_FALSE(std::ifstream(options.dataFolder + "/cloud/saveFileName"));

    options.platform = ERuntimePlatform::Editor;
    Play();
    UseCloud("Button_Save", "Cloud_Save_Fail");
}

TEST_F(GameServicePlay, AFailedSignInCanBeRetried)
{
    LaunchIntoFailedSignIn();
    // The service has to be back before the answer, because saying yes starts the next attempt.
    driver->SetService(EService::SignIn, true);
    Answer(true);
    EXPECT_TRUE(IsSignedIn());
    EXPECT_FALSE(IsShown(INDICATOR));
    EXPECT_EQ(TextAt(SIGN_IN_BUTTON), Localised("Game_UI_Text_LOGOUT"));
}

TEST_F(GameServicePlay, RefusingTheRetryEndsAutomaticSignIn)
{
    LaunchIntoFailedSignIn();
    Answer(false);
    EXPECT_FALSE(IsShown(INDICATOR));
    // The refusal must outlast a restart: the player is still signed out a second after the lobby
    // is reached.
    Play();
    driver->Wait(1);
    EXPECT_FALSE(IsSignedIn());
}

TEST_F(GameServicePlay, AReplacedSignInQuestionEndsTheWaitAndKeepsThePlayersChoice)
{
    LaunchIntoFailedSignIn();
    bool declined = false;
    // Another question takes the place of the one about signing in. That ends the wait but is not
    // a refusal, so automatic sign-in stays on.
    PopupController::Instance().Ask("UI_Ask_Quit", {}, [&declined] { declined = true; });
    EXPECT_FALSE(IsShown(INDICATOR));
    EXPECT_EQ(Settings::GetInt(AUTOMATIC_SIGN_IN), 1);

    // For an ordinary question being replaced does count as a no, so its callback runs.
    PopupController::Instance().Ask("UI_Ask_Title", {});
    EXPECT_TRUE(declined) << "the next question is an ordinary one again";
}

TEST_F(GameServicePlay, AchievementsEarnedSignedOutAreReportedLaterOneAtATime)
{
    Play();
    Tap(SIGN_IN_BUTTON);
    // Signed out, neither call may open a popup or mark the achievement as reported, or it would
    // never be sent later.
    Facade().UnlockAchivement(EAchievment::AllUpgrade);
    Facade().UnlockAchivement(EAchievment::FirstCharBuy);
    driver->Wait(1);
    EXPECT_EQ(PopupText(), "");
    EXPECT_FALSE(IsShown(INDICATOR));
    EXPECT_FALSE(Saved().FirstCharBuyArchivProcessFlag);

    Tap(SIGN_IN_BUTTON);
    // Signing in reports only the first purchase. The other one has to wait, and after the save
    // and the restart below both are shown as won.
    EXPECT_TRUE(Saved().FirstCharBuyArchivProcessFlag);
    EXPECT_FALSE(Saved().AllUpgradeBuyArchivProcessFlag);

    GameSaveLoadManager::Instance().Save();
    Play();
    TapSetting("Button_Achieve");
    // LastCharBuy was never earned, so its row shows that the list does not mark everything as
    // won.
    for (const auto achievement : {EAchievment::FirstCharBuy, EAchievment::LastCharBuy, EAchievment::AllUpgrade}) {
        const std::string row = "Achievements/Window/Rows/" + Facade().AchievementId(achievement);
        EXPECT_EQ(IsShown(row + "/Won"), achievement != EAchievment::LastCharBuy) << row;
    }
    Tap("Achievements/Window/Button_Close");
    EXPECT_FALSE(IsShown("Achievements"));
}

TEST_F(GameServicePlay, ABestScoreReachesTheLeaderboardWhichTheBackKeyCloses)
{
    Play();
    StartRun();
    FinishRun();
    // Too large for 32 bits, so a score that was cut short on its way would show up in the list.
    Facade().UpdateLeaderboard(1'234'567'890'123);
    Play();
    TapSetting("Button_Ranking");
    EXPECT_EQ(TextAt("Leaderboard/Window/Rows/Place1/Won/Score"), "1,234,567,890,123");
    // The finished run takes second place with the date of the game's clock, and the third place
    // stays empty.
    EXPECT_EQ(TextAt("Leaderboard/Window/Rows/Place2/Won/Date"), "2026-03-07");
    EXPECT_FALSE(IsShown("Leaderboard/Window/Rows/Place3/Won"));

    driver->Back();
    driver->Wait(1);
    EXPECT_FALSE(IsShown("Leaderboard"));
    EXPECT_FALSE(IsShown(INDICATOR));
    // The back key closes the leaderboard and must not also reach the lobby below, where it would
    // open a question.
    EXPECT_EQ(PopupText(), "");
}

} // namespace
