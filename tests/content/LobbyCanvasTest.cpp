#include "support/Labels.h"
#include "support/LobbyTest.h"

namespace {

using LobbyCanvasTest = LobbyTest;

TEST_F(LobbyCanvasTest, TheLobbyAndItsShopsHoldTheirTextsInEveryLanguage)
{
    Play([](SaveData& save) {
        save.AccumScore = save.MaxScore = GameFactor::MaxNum;
        save.DragonFruitCount = 1000;
        save.GetDraonData(2)->Unlock();
    });
    Tap(SETTINGS);
    for (int language = 0; language < static_cast<int>(ELanguage::Count); ++language) {
        ChooseLanguage(static_cast<ELanguage>(language));
        ASSERT_EQ(Saved().SavedLanguageSort, language);
        Tap(OPEN_SHOP);
        ExpectLabelsToFit(Playtest::ObjectAt("#MainUI"));
        ExpectLabelsToFit(Playtest::ObjectAt("#PerspectiveMainUI"));
        Tap(CLOSE_SHOP);
    }
}

TEST_F(LobbyCanvasTest, EveryGunsCellHoldsItsNameAndNumbers)
{
    Play();
    Tap(OPEN_SHOP);
    for (std::size_t hero = 0; hero < CharacterTable::dicTable().size(); ++hero) {
        ExpectLabelsToFit(Playtest::ObjectAt("#MainUI/Panel_Weapon"));
        Tap("#MainUI/Panel_Weapon/Button_Right");
    }
}

} // namespace
