/*
 * Drives a fresh game through its consent screen by taps and checks the settings and service logs
 * it leaves behind. OpenTerms launches the game and waits for the screen. One test then agrees to
 * everything with a single button, the other toggles the two documents separately, and both ask
 * ZeltoTerms whether consent is complete.
 */
#include "foundation/tables/GameText.h"
#include "foundation/text/TextFormat.h"
#include "services/ServiceConfig.h"
#include "services/terms/ZeltoTerms.h"
#include "support/PlayTest.h"
#include "support/ServiceLogs.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Terms : public PlayTest {
protected:
    void OpenTerms()
    {
        Launch();
        driver->Until("TermsScreen");
        driver->Wait(1);
    }

    static std::string Notice(std::string_view key, std::string_view date)
    {
        return FormatText(Localised(key), Localised("Contact_Popup_GameTitle"), date);
    }
};

TEST_F(Terms, NothingIsReportedBeforeConsentWhichIsAskedOnceInTheDevicesLanguage)
{
    // Launch builds the driver from the options, so the language must be set before OpenTerms.
    options.language = "de_DE";
    OpenTerms();
    driver->Wait(5);
    EXPECT_EQ(TextAt("TermsScreen/Panel/Title"), GameText::Get("Contact_Title")->Ger);
    EXPECT_EQ(Settings::GetInt("LaunchAppCount"), 0);
    EXPECT_THAT(ServiceLogs::Analytics(options.dataFolder), IsEmpty());
    EXPECT_THAT(ServiceLogs::Attribution(options.dataFolder), IsEmpty());

    Tap("TermsScreen/Panel/Button_AgreeAll");
    EXPECT_FALSE(ZeltoTerms::IsRead()) << "consent completes only with the notice's button";
    Tap("TermsScreen/Notice/Panel/Button_OK");
    EXPECT_TRUE(ZeltoTerms::IsRead());
    EXPECT_FALSE(ZeltoTerms::IsDisabledNightPush());
    EXPECT_EQ(Settings::GetInt("LaunchAppCount"), 1);

    // This launch reuses the data folder and taps nothing, so the lobby can appear only if consent
    // was stored.
    Launch();
    driver->Until("#MainUI");
    EXPECT_EQ(Settings::GetInt("LaunchAppCount"), 2);
}

TEST_F(Terms, StartNeedsBothDocumentsAndRemembersTheNightChoice)
{
    OpenTerms();
    Tap("TermsScreen/Panel/Service/Button_Read");
    Tap("TermsScreen/Panel/Privacy/Button_Read");
    const ServiceConfig& config = ServiceConfig::Instance();
    EXPECT_THAT(driver->Links(), ElementsAre(config.termsOfService, config.privacyPolicy));

    const auto toggleService = [this](std::string_view noticeKey, std::string_view date) {
        Tap("TermsScreen/Panel/Service/Toggle");
        EXPECT_EQ(TextAt("TermsScreen/Notice"), Notice(noticeKey, date));
        Tap("TermsScreen/Notice/Panel/Button_OK");
    };
    toggleService("Contact_Popup_AdAgree", "2026.03.07");
    Tap("TermsScreen/Panel/Button_Start");
    driver->JumpClock(24 * 3600);
    // Service is now off and Privacy goes on, so this start has the opposite half of the consent
    // that the first start had; neither half may suffice.
    toggleService("Contact_Popup_AdDisAgree", "2026.03.08");
    Tap("TermsScreen/Panel/Privacy/Toggle");
    Tap("TermsScreen/Panel/Button_Start");
    EXPECT_FALSE(ZeltoTerms::IsRead());

    toggleService("Contact_Popup_AdAgree", "2026.03.08");
    Tap("TermsScreen/Panel/Button_Start");
    EXPECT_TRUE(ZeltoTerms::IsRead());
    // Nothing here agreed to night pushes, so they stay disabled, whereas the agree-all button
    // enables them.
    EXPECT_TRUE(ZeltoTerms::IsDisabledNightPush());
    driver->Until("#MainUI");
}

} // namespace
