/*
 * Checks the screens of the services for labels that overflow in some language, and checks that
 * the game stops being drawn once a screen covers it. The text tests change the language through
 * the scene loader's text manager and then hand the whole screen object to ExpectLabelsToFit. The
 * consent screen is reached by launching and tapping, while the other screens are instantiated
 * from their templates and destroyed again by the test.
 */
#include "services/sdk/ServiceScreens.h"
#include "foundation/text/GameTextManager.h"
#include "run/flow/SceneLoader.h"
#include "support/Labels.h"
#include "support/PlayTest.h"

namespace {

using namespace Sdk::ServiceScreens;
using ServiceScreens = PlayTest;

constexpr auto LANGUAGE_COUNT = static_cast<int>(ELanguage::Count);

void SwitchLanguageTo(int language)
{
    SceneLoader::Instance().GameTextInSceneLoader->UpdateGameText(static_cast<ELanguage>(language));
}

TEST_F(ServiceScreens, TheConsentScreenAndItsNoticesFitEveryLanguage)
{
    Launch();
    driver->Until("TermsScreen");
    SceneObject& screen = Playtest::ObjectAt("TermsScreen");
    for (int language = 0; language < LANGUAGE_COUNT; ++language) {
        SwitchLanguageTo(language);
        screen.SetActive(false).SetActive(true);
        // Two taps on the toggle bring up a notice each time. OK has to close the first before the
        // toggle is tapped again.
        for (int notice = 0; notice < 2; ++notice) {
            Tap("TermsScreen/Panel/Service/Toggle");
            ExpectLabelsToFit(screen);
            Tap("TermsScreen/Notice/Panel/Button_OK");
        }
    }
}

TEST_F(ServiceScreens, EveryAdAndRecordFitsEveryLanguage)
{
    Play();
    // The three sister games take turns, so three of a kind show them all.
    for (const std::string_view path :
         {BANNER, BANNER, BANNER, REWARDED_VIDEO, REWARDED_VIDEO, REWARDED_VIDEO, LEADERBOARD, ACHIEVEMENTS}) {
        SceneObject& screen = Resources::Instantiate(path);
        // Parts that start inactive are switched on, so their labels are measured too.
        screen.Visit(ESearch::IncludeInactive, [](SceneObject& part) { part.SetActive(true); });
        for (int language = 0; language < LANGUAGE_COUNT; ++language) {
            SwitchLanguageTo(language);
            ExpectLabelsToFit(screen);
        }
        screen.Destroy();
    }
}

TEST_F(ServiceScreens, TheGameIsNotDrawnUnderAScreenThatHidesIt)
{
    Play();
    const int lobby = driver->Draw().triangles;
    SceneObject& video = Resources::Instantiate(REWARDED_VIDEO);
    driver->Step(2);
    // For a lobby of 1000 triangles, more than 500 must still be drawn after two frames, but fewer
    // than 250 one second later.
    EXPECT_GT(driver->Draw().triangles, lobby / 2) << "it still shows through the fade";
    driver->Wait(1);
    EXPECT_LT(driver->Draw().triangles, lobby / 4);
    video.Destroy();
    EXPECT_GT(driver->Draw().triangles, lobby / 2);
}

} // namespace
