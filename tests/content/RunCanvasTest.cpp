/*
 * Checks the overlays of a run: the flash must let input through, a popup must block it, and the
 * texts of results and popups must fit in the languages of the game. Input is tested by raycasts
 * into the event system.
 */
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "foundation/text/GameTextManager.h"
#include "run/effects/InGameSceneEffectUI.h"
#include "run/flow/SceneLoader.h"
#include "screens/popups/PopupController.h"
#include "support/Labels.h"
#include "support/PlayTest.h"

namespace {

using RunCanvasTest = PlayTest;

TEST_F(RunCanvasTest, TheFlashTakesNoInputStartsOverAndHidesItself)
{
    Play();
    StartRun();
    auto& flash = Playtest::ObjectAt("#InGameUI/Panel_AllKill").Get<InGameSceneEffectUI>();
    // The second round starts the flash while the first is still showing. At its check 0.6 seconds
    // have passed since the first start, yet the flash must be active; the same time after the
    // second start it must be gone. Only a restarted timer satisfies both.
    for (int clear = 0; clear < 2; ++clear) {
        flash.StartExterminationScreenEffect();
        driver->Wait(0.3F);
        EXPECT_TRUE(flash.Object().IsActiveSelf());
        EXPECT_EQ(EventSystem::Raycast(Screen::Size() * 0.5F), nullptr);
    }
    driver->Wait(0.3F);
    EXPECT_FALSE(flash.Object().IsActiveSelf());
}

TEST_F(RunCanvasTest, APopupBlocksTheCornersOfTheScreenWhileItIsStillSmall)
{
    Play();
    StartRun();
    PopupController::Instance().Tell("FEATURED_TEXT_RESUME");
    // A single frame catches the popup at the beginning of its growth.
    driver->Wait(Time::FRAME);
    EXPECT_TRUE(EventSystem::IsCovered(Playtest::ObjectAt("#InGameUI/Panel_Top/Button_Pause")));
    EXPECT_NE(EventSystem::Raycast({1, 1}), nullptr);
}

TEST_F(RunCanvasTest, TheResultsAndPopupsHoldTheirTextsInEveryLanguage)
{
    Play();
    StartRun();
    FinishRun();
    GameTextManager& texts = *SceneLoader::Instance().GameTextInSceneLoader;
    PopupController& popups = PopupController::Instance();
    SceneObject& canvas = Playtest::ObjectAt("#InGameUI");
    for (int language = 0; language < static_cast<int>(ELanguage::Count); ++language) {
        texts.UpdateGameText(static_cast<ELanguage>(language));
        popups.CreateDailyDragonFruitPopup(Localised("UI_TEXT_DRAGONFRUIT_DAILYBONUS_TITLE"), Localised("Confirm"), {},
                                           Localised("UI_TEXT_DRAGONFRUIT_DAILYBONUS_DESC"));
        popups.CreateZeltoGameRewardPopup(0);
        popups.Ask("Game_PopUpText_RecommandLoginWarning", {});
        popups.Tell("UI_TEXT_DRAGON_TOUCHINFO");
        driver->Wait(Time::FRAME);
        // The popups are not closed between languages, so a count of exactly four also shows that
        // those of the previous language do not pile up.
        ASSERT_EQ(canvas.Child("Panel_Popup").Children().size(), 4);
        ExpectLabelsToFit(canvas);
    }
}

} // namespace
