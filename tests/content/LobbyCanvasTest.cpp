/*
 * Plays the lobby in its languages and checks that texts fit their places and keep off the logo's
 * sparkles. The tests drive the real screen by taps, then measure what is laid out on the canvas.
 */
#include "support/Labels.h"
#include "support/LobbyTest.h"

namespace {

using LobbyCanvasTest = LobbyTest;

// The comparisons are strict, so rectangles that merely share an edge do not overlap.
bool Overlap(const Rect& one, const Rect& other)
{
    return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
}

TEST_F(LobbyCanvasTest, TheLobbyAndItsShopsHoldTheirTextsInEveryLanguage)
{
    Play([](SaveData& save) {
        // Large scores and a four-digit fruit count give the labels long numbers to hold.
        save.AccumScore = save.MaxScore = GameFactor::MaxNum;
        save.DragonFruitCount = 1000;
        save.GetDraonData(2)->Unlock();
    });
    Tap(SETTINGS);
    for (int language = 0; language < static_cast<int>(ELanguage::Count); ++language) {
        ChooseLanguage(static_cast<ELanguage>(language));
        // Makes sure the choice took effect; otherwise the same language would be measured again
        // and again.
        ASSERT_EQ(Saved().SavedLanguageSort, language);
        Tap(OPEN_SHOP);
        ExpectLabelsToFit(Playtest::ObjectAt("#MainUI"));
        ExpectLabelsToFit(Playtest::ObjectAt("#PerspectiveMainUI"));
        Tap(CLOSE_SHOP);
    }
}

TEST_F(LobbyCanvasTest, TheTitleInThePlayersScriptLeavesTheLogosSparklesClear)
{
    Play();
    const SceneObject& logo = Playtest::ObjectAt("#MainUI/Panel_Top/TitleMain/Logo");
    const auto& title = Playtest::ObjectAt("#MainUI/Panel_Top/Text").Get<Text>();
    ASSERT_FALSE(logo.Children().empty());
    Tap(SETTINGS);
    int written = 0;
    for (int language = 0; language < static_cast<int>(ELanguage::Count); ++language) {
        ChooseLanguage(static_cast<ELanguage>(language));
        if (!title.IsEnabled())
            continue;
        ++written;
        const Rect ink = InkOnCanvas(title);
        for (const SceneObject* sparkle : logo.Children())
            EXPECT_FALSE(Overlap(ink, LayoutBox::OnCanvas(*sparkle).Extent())) << title.GetText();
    }
    // Languages with the title disabled are skipped, so this fails if no title was measured at
    // all.
    EXPECT_GT(written, 0);
}

TEST_F(LobbyCanvasTest, EveryGunsCellHoldsItsNameAndNumbers)
{
    Play();
    Tap(OPEN_SHOP);
    // The index only counts the taps: one step to the right for each entry of the table.
    for (std::size_t hero = 0; hero < CharacterTable::dicTable().size(); ++hero) {
        ExpectLabelsToFit(Playtest::ObjectAt("#MainUI/Panel_Weapon"));
        Tap("#MainUI/Panel_Weapon/Button_Right");
    }
}

} // namespace
