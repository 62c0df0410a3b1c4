/*
 * Checks what happens around a launch: the choice of language, a damaged table, a process that
 * exits in the middle of a run, and the text commands of the driver. Options are filled in before
 * the game is launched, and a second Play without a save editor reuses the save of the first.
 */
#include "playtest/Commands.h"
#include "run/flow/DeviceLanguage.h"
#include "support/PlayTest.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using StartUp = PlayTest;

TEST(DeviceLanguage, FollowsTheLanguageAndForChineseTheScript)
{
    using enum ELanguage;
    // The script outranks the region, so zh-Hant-CN gives Chn_Bu although zh_CN gives Chn_Ga, and
    // a bare zh falls back to English. kok_IN guards against matching only the first two letters,
    // which would read it as ko.
    const std::vector<std::pair<const char*, ELanguage>> cases{
        {"es_ES", Spn}, {"de_AT.UTF-8", Ger},   {"ja", Jpn}, {"zh_CN", Chn_Ga}, {"zh_HK", Chn_Bu},
        {"zh", Eng},    {"zh-Hant-CN", Chn_Bu}, {"", Eng},   {"kok_IN", Eng},   {"nl_NL", Eng}};
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST_F(StartUp, TheDeviceLanguageCountsOnlyAtTheFirstLaunch)
{
    options.language = "es_ES";
    Play();
    const std::string start = TextAt("#MainUI/Panel_Start");
    EXPECT_EQ(Saved().SavedLanguageSort, static_cast<int>(ELanguage::Spn));

    // The save already holds Spanish, so the new device language must not change the text.
    options.language = "ko_KR";
    Play();
    EXPECT_EQ(TextAt("#MainUI/Panel_Start"), start);
}

TEST_F(StartUp, TheGameDoesNotStartOnABrokenTable)
{
    // Works on a copy, because the row appended below would otherwise damage the assets that other
    // tests use.
    options.assetFolder = options.dataFolder + "/assets";
    std::filesystem::copy(KORVANI_ASSET_FOLDER, options.assetFolder, std::filesystem::copy_options::recursive);
    std::ofstream(options.assetFolder + "/Table/Constant.csv", std::ios::app) << "2,short\r\n";
    Launch();
    EXPECT_THROW(driver->Start(), std::runtime_error);
}

/// Xlib, for one, calls exit() when the display goes away, wherever the game happens to be.
TEST_F(StartUp, TheProcessCanExitWhileTheGameRuns)
{
    constexpr int STATUS = 3;
    // The statement runs in a child process, so exit() does not end the test program. A crash
    // during the exit would not give status 3.
    EXPECT_EXIT(
        {
            Play();
            StartRun();
            driver->Wait(1);
            std::exit(STATUS);
        },
        testing::ExitedWithCode(STATUS), "");
}

TEST_F(StartUp, TheDriverAnswersEveryLineAndCarriesOnAfterAnError)
{
    // The order matters: the setting lines read what the set lines stored, and autoplay needs the
    // run that the tap before it started.
    const std::vector<std::pair<const char*, const char*>> dialogue{
        {"set note two  words", R"({"ok":true})"},
        {"set count -3", R"({"ok":true})"},
        {"setting note", R"({"value":"two  words"})"},
        {"setting count", R"({"value":-3})"},
        {"setting KorvaniSave", R"({"value":null})"},
        {"state", R"({"points":0,"GameStartFlag":false,"links":[],"quit":false})"},
        {"dance", R"({"ok":false})"},
        {"wait soon", R"({"ok":false})"},
        {"lobby", R"({"ok":true})"},
        {"tap #InGameUI/Panel_Top/Button_Pause", R"({"ok":false})"},
        {R"(get "#MainUI/Panel_Weapon/Scroll View")", R"({"ok":true,"active":false})"},
        {"tap #MainUI/Panel_Start", R"({"hit":"Panel_Start"})"},
        {"autoplay 3", R"({"dead":false})"},
        {"until #MainUI 0.5", R"({"ok":false})"},
    };
    Launch();
    for (const auto& [line, expected] : dialogue) {
        const auto answer = nlohmann::json::parse(Playtest::Execute(*driver, line).text);
        // Merging the expected keys into a copy changes nothing if they already match, so further
        // keys in the answer are ignored while a wrong or absent one fails.
        auto withExpected = answer;
        withExpected.update(nlohmann::json::parse(expected));
        EXPECT_EQ(answer, withExpected) << line;
    }
}

} // namespace
